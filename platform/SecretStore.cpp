/*
 * Keeps sync passwords in the desktop keyring through QtKeychain, keyed by URL and user, and uses
 * an in-process map when the keyring refuses. Each call starts a job that deletes itself. Its
 * finished handler runs from the event loop, updates the map, and calls the answer only while
 * Context still exists, which a QPointer tracks.
 */
#include "platform/SecretStore.h"

#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <qt6keychain/keychain.h>

namespace {

Q_LOGGING_CATEGORY(SecretLog, "zorvell.secrets")

const QString Service = QStringLiteral("Zorvell");

// A valid URL holds no space, so the key names one account only.
QString KeyOf(const QString& Url, const QString& User)
{
    return Url + QLatin1Char(' ') + User;
}

// The passwords no keyring took, by key: gone when the program ends.
QHash<QString, QString>& SessionPasswords()
{
    static QHash<QString, QString> passwords;
    return passwords;
}

bool KeyringAnswered(const QKeychain::Job& Job)
{
    // A missing entry still means the keyring was reached and answered.
    return Job.error() == QKeychain::NoError || Job.error() == QKeychain::EntryNotFound;
}

void ReportSessionOnly(const QKeychain::Job& Job)
{
    qCInfo(SecretLog, "No keyring took the sync password (%s); it is kept for this session only.",
           qPrintable(Job.errorString()));
}

// Starts Job, then calls Finished with it whether or not Context still lives; Finished
// decides what reaches Context.
template <typename TJob, typename TFinished>
void Start(TJob* Job, const QString& Key, TFinished Finished)
{
    // The job deletes itself after finished, so no caller holds or frees it.
    Job->setAutoDelete(true);
    // QtKeychain's own fallback would write the password into a settings file.
    Job->setInsecureFallback(false);
    Job->setKey(Key);
    // The job is the connection's context, so the handler runs whatever became of the caller's
    // object.
    QObject::connect(Job, &QKeychain::Job::finished, Job, Finished);
    Job->start();
}

} // namespace

void ReadSyncPassword(const QString& Url, const QString& User, QObject* Context,
                      TPasswordAnswer Answer)
{
    const QString key = KeyOf(Url, User);
    Start(new QKeychain::ReadPasswordJob(Service), key,
          [key, context = QPointer<QObject>(Context), Answer](QKeychain::Job* Done) {
              if (!context)
                  return;
              const auto* job = static_cast<QKeychain::ReadPasswordJob*>(Done);
              if (job->error() == QKeychain::NoError) {
                  Answer(job->textData(), TSecretPlace::Keyring);
                  return;
              }
              // After a keyring error, a password kept for this session is used instead.
              const auto kept = SessionPasswords().constFind(key);
              if (kept != SessionPasswords().cend())
                  Answer(*kept, TSecretPlace::SessionOnly);
              else
                  Answer(QString(),
                         KeyringAnswered(*job) ? TSecretPlace::Keyring : TSecretPlace::SessionOnly);
          });
}

void StoreSyncPassword(const QString& Url, const QString& User, const QString& Password,
                       QObject* Context, TPasswordStored Answer)
{
    const QString key = KeyOf(Url, User);
    const auto finished = [key, Password, context = QPointer<QObject>(Context),
                           Answer](QKeychain::Job* Done) {
        const bool inKeyring = KeyringAnswered(*Done);
        // A successful write, or any removal, clears the session copy, so a later read cannot
        // return a stale fallback.
        if (inKeyring || Password.isEmpty()) {
            SessionPasswords().remove(key);
        } else {
            ReportSessionOnly(*Done);
            SessionPasswords().insert(key, Password);
        }
        // The session map is updated even after Context is gone; only the answer is dropped.
        if (context && Answer)
            Answer(inKeyring ? TSecretPlace::Keyring : TSecretPlace::SessionOnly);
    };
    if (Password.isEmpty()) {
        Start(new QKeychain::DeletePasswordJob(Service), key, finished);
        return;
    }
    auto* job = new QKeychain::WritePasswordJob(Service);
    job->setTextData(Password);
    Start(job, key, finished);
}
