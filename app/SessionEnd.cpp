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
    // The session manager ends the program itself once every client is ready. The user
    // has seen why the save failed; the logout may be cancelled only with leave to
    // interact, which is asked for here.
    if (!FMainForm->SaveOpenWork() && Manager.allowsErrorInteraction())
        Manager.cancel();
}
