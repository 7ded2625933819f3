#pragma once

#include <QApplication>

// The application object. Qt lets no exception cross its event loop, so every
// event goes through notify, which shows an escaped error in an error box and
// carries on with the next event. That is the last resort: errors are handled
// where their context is known, and one that gets here has skipped the rest of
// the handler it left.
class TZorvellApplication : public QApplication
{
    Q_OBJECT

public:
    TZorvellApplication(int& argc, char** argv);

    bool notify(QObject* Receiver, QEvent* Event) override;
};
