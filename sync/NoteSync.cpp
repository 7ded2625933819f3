/*
 * Runs one TSyncPass at a time and folds any number of Sync calls made during it into a single
 * follow-up. Sync only sets FAgain while a pass exists; Done is reached through a zero-delay timer
 * after the pass reports, drops the pass, records the status and then starts again if asked.
 */
#include "sync/NoteSync.h"

#include <QDateTime>
#include <QTimer>

TNoteSync::TNoteSync(TSimpleCalendarEvents& Notes, TSyncFiles Files, QObject* Parent)
    : QObject(Parent), FNotes(Notes), FFiles(std::move(Files))
{
}

TNoteSync::~TNoteSync() = default;

void TNoteSync::Sync()
{
    if (FPass) {
        FAgain = true;
        return;
    }
    FAgain = false;
    FPass = std::make_unique<TSyncPass>(FNotes, FAccount, FFiles);
    FPass->OnDone = [this](TSyncStatus::TKind Kind, const QString& Message) {
        // The pass is still on the stack: it goes once the event loop is back.
        QTimer::singleShot(0, this, [this, Kind, Message] { Done(Kind, Message); });
    };
    FPass->OnOthersChanged = [this] {
        if (OnOthersChanged)
            OnOthersChanged(this);
    };
    // The previous Outcome stays shown while syncing.
    SetStatus(TSyncStatus::TKind::Syncing, FStatus.Outcome);
    FPass->Start();
}

void TNoteSync::Done(TSyncStatus::TKind Kind, const QString& Message)
{
    // FPass is reset before Sync is called again, so the repeat starts a new pass instead of just
    // setting FAgain.
    FPass.reset();
    if (Kind == TSyncStatus::TKind::Ok)
        FStatus.LastSuccess = QDateTime::currentDateTime();
    SetStatus(Kind, Message);
    if (FAgain)
        Sync();
}

void TNoteSync::SetStatus(TSyncStatus::TKind Kind, const QString& Outcome)
{
    FStatus.Kind = Kind;
    FStatus.Outcome = Outcome;
    if (OnStatusChanged)
        OnStatusChanged(this, FStatus);
}
