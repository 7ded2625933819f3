#include "app/NoteSyncKeeper.h"

#include "core/ZorvellGlobal.h"
#include "platform/SecretStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

QString BesideNotes(const char* Suffix)
{
    const QFileInfo Notes(EventsFileName());
    return Notes.dir().filePath(Notes.completeBaseName() + QLatin1String(Suffix));
}

QString ModulePath()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(ZORVELL_SYNC_MODULE_FROM_PROGRAM "/zorvell-sync.so"));
}

} // namespace

TNoteSyncKeeper::TNoteSyncKeeper(TSimpleCalendarEvents& Notes, QObject* Parent)
    : QObject(Parent), FFiles{EventsFileName(), BesideNotes(".sync.xml"),
                              BesideNotes(".others.ics")}
{
    // The loader keeps the module loaded for the rest of the run: its instance is Qt's.
    QPluginLoader Loader(ModulePath());
    if (auto* Module = qobject_cast<TNoteSyncModule*>(Loader.instance())) {
        FService = Module->MakeService(Notes, FFiles);
        FService->OnStatusChanged = [this](const TSyncStatus& Status) {
            if (OnStatusChanged)
                OnStatusChanged(Status);
        };
        FService->OnOthersChanged = [this] {
            if (OnOthersChanged)
                OnOthersChanged();
        };
        return;
    }
    qWarning("Cannot load the sync module: %s", qPrintable(Loader.errorString()));
    FStatus.Kind = TSyncStatus::TKind::Failed;
    FStatus.Outcome = tr("The notes cannot sync: the sync module %1 is missing or damaged. "
                         "Install Zorvell again.")
                          .arg(QDir::toNativeSeparators(Loader.fileName()));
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
