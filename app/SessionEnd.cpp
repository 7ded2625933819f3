#include "app/SessionEnd.h"

#include "app/ZorvellMainFrm.h"
#include "platform/QuitSignals.h"

#include <QGuiApplication>
#include <QSessionManager>

TSessionEnd::TSessionEnd(TTolvaneZorvellMainForm* MainForm)
    : QObject(MainForm), FMainForm(MainForm), FSignals(new TQuitSignals(this))
{
    FSignals->OnQuit = [this](int) { FMainForm->CloseActionExecute(); };
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TSessionEnd::SaveForSession);
    connect(qGuiApp, &QGuiApplication::saveStateRequest, this, &TSessionEnd::SaveForSession);
}

void TSessionEnd::SaveForSession(QSessionManager& Manager)
{
    // The session manager ends the program itself once every client is ready.
    if (!FMainForm->SaveOpenWork())
        Manager.cancel();
}
