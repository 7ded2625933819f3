#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <functional>
#include <memory>

class QSaveFile;

// Calendars published on the web as .ics feeds: an https:// or webcal:// address, or
// http:// to this computer only (127.0.0.0/8, ::1, localhost), since anything on the
// way could change a calendar fetched in the clear. The feed is fetched with curl, so
// no network library is loaded into the calendar at all, with the system's
// certificates and never without checking them. Its last good copy is kept in the
// cache folder, where the calendar reads it like any calendar file, also offline and
// at the next start before anything is fetched.

// Whether a calendar files entry names a feed rather than a file or folder.
bool IsCalendarFeed(const QString& Entry);
// Why Entry is not an address a feed is fetched from, ready to follow "cannot be
// added: "; empty when it is one.
QString FeedAddressProblem(const QString& Entry);
// Where the last good copy of the feed is kept: a name made from a hash of the address.
QString CalendarFeedCopy(const QString& Entry);

// Redirects followed before a feed is refused.
inline constexpr int MaxFeedRedirects = 5;

class TCalendarFeed : public QObject
{
    Q_OBJECT

public:
    explicit TCalendarFeed(const QString& Entry);
    ~TCalendarFeed() override;

    const QString& Entry() const { return FEntry; }
    // Asks the server for a copy newer than the one kept (ETag, If-Modified-Since);
    // during a fetch, once more after it.
    void Fetch();

    // A newer copy replaced the one kept.
    std::function<void(TCalendarFeed* Sender)> OnFetched;
    // Why a fetch failed, with the feed's address; told once until a fetch succeeds.
    // The copy kept stays.
    std::function<void(TCalendarFeed* Sender, const QString& Message)> OnFailed;

private:
    QStringList CurlArguments() const;
    void Receive();
    void Finished(int ExitCode, QProcess::ExitStatus Status);
    void Conclude(int ExitCode, QProcess::ExitStatus Status);
    void Fail(const QString& Reason);
    void Succeed();

    QString FEntry;
    QString FCopy;
    QProcess* FProcess = nullptr;
    std::unique_ptr<QSaveFile> FNewCopy;
    qint64 FReceived = 0;
    // The first bytes received, to tell a calendar from an error page.
    QByteArray FHead;
    bool FTooLarge = false;
    bool FToldFailure = false;
    bool FFetchAgain = false;
};
