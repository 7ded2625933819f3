#include "app/NoteSyncKeeper.h"

#include "app/SyncModule.h"
#include "core/ZorvellGlobal.h"
#include "platform/SecretStore.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString BesideNotes(const char* Suffix)
{
    const QFileInfo Notes(EventsFileName());
    return Notes.dir().filePath(Notes.completeBaseName() + QLatin1String(Suffix));
}

} // namespace

TNoteSyncKeeper::TNoteSyncKeeper(TSimpleCalendarEvents& Notes, QObject* Parent)
    : QObject(Parent), FFiles{EventsFileName(), BesideNotes(".sync.xml"),
                              BesideNotes(".others.ics")}
{
    QString Problem;
    TNoteSyncModule* Module = LoadNoteSyncModule(Problem);
    if (!Module) {
        FStatus.Kind = TSyncStatus::TKind::Failed;
        FStatus.Outcome = Problem;
        return;
    }
    FService = Module->MakeService(Notes, FFiles);
    FService->OnStatusChanged = [this](const TSyncStatus& Status) {
        if (OnStatusChanged)
            OnStatusChanged(Status);
    };
    FService->OnOthersChanged = [this] {
        if (OnOthersChanged)
            OnOthersChanged();
    };
}

TNoteSyncKeeper::~TNoteSyncKeeper() = default;

void TNoteSyncKeeper::SetAccount(const QString& Url, const QString& User)
{
    if (!FService) {
        TellUnavailable();
        return;
    }
    // The keyring may first ask the user to unlock it: no sync runs meanwhile with a
    // password that is about to come. Its answers come in the order asked.
    ReadSyncPassword(Url, User, this, [this, Url, User](const QString& Password, TSecretPlace) {
        FService->SetAccount({QUrl(Url), User, Password});
    });
}

void TNoteSyncKeeper::NotesChanged()
{
    if (FService)
        FService->NotesChanged();
}

void TNoteSyncKeeper::SyncNow()
{
    if (FService)
        FService->SyncNow();
    else
        TellUnavailable();
}

void TNoteSyncKeeper::TellUnavailable()
{
    // Told like any other outcome, from the event loop as a sync's would be.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (OnStatusChanged)
                OnStatusChanged(FStatus);
        },
        Qt::QueuedConnection);
}

const TSyncStatus& TNoteSyncKeeper::Status() const
{
    return FService ? FService->Status() : FStatus;
}

QString TNoteSyncKeeper::OthersFile() const
{
    return FFiles.Others;
}
