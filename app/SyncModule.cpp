#include "app/SyncModule.h"

#include "sync/NoteSyncModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

TNoteSyncModule* LoadNoteSyncModule(QString& Problem)
{
    // Where the build and the package put it, from the program's own folder.
    QPluginLoader Loader(
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral(ZORVELL_SYNC_MODULE_FROM_PROGRAM "/zorvell-sync.so")));
    // The instance is Qt's, and the module stays loaded after the loader is gone.
    if (auto* Module = qobject_cast<TNoteSyncModule*>(Loader.instance()))
        return Module;
    qWarning("Cannot load the sync module: %s", qPrintable(Loader.errorString()));
    Problem = QCoreApplication::translate("SyncModule",
                                          "The notes cannot sync: the sync module %1 is missing "
                                          "or damaged. Install Zorvell again.")
                  .arg(QDir::toNativeSeparators(Loader.fileName()));
    return nullptr;
}
