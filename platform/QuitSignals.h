#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Turns the signals that ask a program to end (SIGTERM from a shutdown or kill, SIGINT
// from Ctrl+C, SIGHUP from a closed terminal) into a call on the GUI thread. The handler
// only writes the signal number to a pipe; the work happens in OnQuit, from the event
// loop, where saving and showing errors is safe. One instance per program.
class TQuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit TQuitSignals(QObject* Parent = nullptr);
    ~TQuitSignals() override;

    // Receives the signal number. Unassigned, the signal is ignored.
    std::function<void(int Signal)> OnQuit;

private:
    void ReadSignals();

    QSocketNotifier* FNotifier = nullptr;
};
