#pragma once

#include <QObject>

class QSessionManager;
class TQuitSignals;
class TTolvaneZorvellMainForm;

// Ends the program the way the tray's Close does, whatever asks for the end: a
// termination signal (a shutdown, kill, Ctrl+C, a closed terminal), or the session
// manager at logout, which is given the open work saved first. A save that fails keeps
// the program running with the error shown, and cancels a logout.
class TSessionEnd : public QObject
{
    Q_OBJECT

public:
    explicit TSessionEnd(TTolvaneZorvellMainForm* MainForm);

private:
    void SaveForSession(QSessionManager& Manager);

    TTolvaneZorvellMainForm* FMainForm;
    TQuitSignals* FSignals;
};
