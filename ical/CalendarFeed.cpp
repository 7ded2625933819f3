/*
 * Fetches a calendar published at a web address by running curl as a child process and keeps the
 * last good copy in the cache folder, under a name hashed from the address. Fetch checks the
 * address, opens a QSaveFile over the kept copy and starts curl. Receive streams curl's output
 * into the file while counting bytes and keeping the first ones. Finished runs Conclude, which
 * reads the status code and headers from curl's standard error and then commits or discards the
 * new copy. The ETag and Last-Modified are kept beside the copy and sent back, so an unchanged
 * feed answers 304 and the copy stays.
 */
#include "ical/CalendarFeed.h"

#include "ical/ICalendarFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <utility>

namespace {

// The translation context of the texts here.
struct TCalendarFeedText
{
    Q_DECLARE_TR_FUNCTIONS(TCalendarFeed)
};

// Where a calendar starts, after a byte order mark or blank lines.
constexpr qsizetype HeadSize = 64;

bool IsLoopback(const QString& Host)
{
    if (Host == QLatin1String("localhost") || Host == QLatin1String("::1"))
        return true;
    const QStringList Parts = Host.split(QLatin1Char('.'));
    bool Numbers = Parts.size() == 4;
    for (const QString& Part : Parts) {
        bool Number = false;
        Numbers = Numbers && Part.toUInt(&Number) < 256 && Number;
    }
    return Numbers && Parts.front() == QLatin1String("127");
}

// The address curl fetches: webcal:// is the https:// address of a subscription.
QUrl FetchedUrl(const QString& Entry)
{
    QUrl Url(Entry, QUrl::StrictMode);
    if (Url.scheme().compare(QLatin1String("webcal"), Qt::CaseInsensitive) == 0)
        Url.setScheme(QStringLiteral("https"));
    return Url;
}

bool IsPlainHttp(const QUrl& Url)
{
    return Url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
}

// The ETag and Last-Modified of the copy kept, one to a line, beside it.
QString ValidatorsOf(const QString& Copy)
{
    // For example, feed-<hash>.ics keeps its validators in feed-<hash>.ics.validators.
    return Copy + QStringLiteral(".validators");
}

QString CurlFailure(int ExitCode)
{
    // Turns curl's exit code into the end of a sentence that follows the feed's name in Fail's
    // message. Any code not listed is reported by its number.
    switch (ExitCode) {
    case 1:
        return TCalendarFeedText::tr("it redirects to an address that is not https://.");
    case 6:
    case 7:
        return TCalendarFeedText::tr("the server cannot be reached.");
    case 28:
        return TCalendarFeedText::tr("the server did not answer in time.");
    case 47:
        return TCalendarFeedText::tr("it redirects more than %1 times.").arg(MaxFeedRedirects);
    case 63:
        return CalendarTooLarge();
    // The server's certificate: not signed by an authority the system trusts, for
    // another name, expired or revoked.
    case 35:
    case 51:
    case 58:
    case 60:
    case 77:
    case 83:
    case 90:
    case 91:
        return TCalendarFeedText::tr("the server's certificate is not trusted.");
    default:
        return TCalendarFeedText::tr("curl ended with code %1.").arg(ExitCode);
    }
}

} // namespace

bool IsCalendarFeed(const QString& Entry)
{
    // Only the start is checked, in any case; FeedAddressProblem checks the rest.
    for (const char* Scheme : {"https://", "webcal://", "http://"})
        if (Entry.startsWith(QLatin1String(Scheme), Qt::CaseInsensitive))
            return true;
    return false;
}

QString FeedAddressProblem(const QString& Entry)
{
    if (!IsCalendarFeed(Entry))
        return TCalendarFeedText::tr("it is not an https:// or webcal:// address.");
    const QUrl Url = FetchedUrl(Entry);
    if (!Url.isValid() || Url.host().isEmpty())
        return TCalendarFeedText::tr("it is not a web address.");
    // Plain http passes only to a loopback host.
    if (IsPlainHttp(Url) && !IsLoopback(Url.host()))
        return TCalendarFeedText::tr("only https:// is fetched from other computers.");
    return {};
}

QString CalendarFeedCopy(const QString& Entry)
{
    // The SHA-256 of the address as written names the copy, so two spellings of one address get
    // two copies.
    const QByteArray Hash =
        QCryptographicHash::hash(Entry.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Zorvell/feed-") + QString::fromLatin1(Hash) + QStringLiteral(".ics");
}

TCalendarFeed::TCalendarFeed(const QString& Entry) : FEntry(Entry), FCopy(CalendarFeedCopy(Entry))
{
}

TCalendarFeed::~TCalendarFeed()
{
    // Disconnecting first keeps a killed curl from reaching Finished while this object is being
    // destroyed. The wait lets the process end before its QProcess goes with this object.
    if (FProcess) {
        FProcess->disconnect(this);
        FProcess->kill();
        FProcess->waitForFinished();
    }
}

void TCalendarFeed::Fetch()
{
    // Asked for while a fetch is under way, maybe after a change on the server: that
    // fetch may have been answered already.
    if (FProcess) {
        FFetchAgain = true;
        return;
    }
    if (const QString Problem = FeedAddressProblem(FEntry); !Problem.isEmpty()) {
        Fail(Problem);
        return;
    }
    // The cache folder may not exist yet on a first fetch.
    if (!QDir().mkpath(QFileInfo(FCopy).absolutePath())) {
        Fail(TCalendarFeedText::tr("the cache folder cannot be made."));
        return;
    }
    // QSaveFile writes beside the kept copy and replaces it only on commit in Conclude. A copy
    // that is dropped uncommitted leaves the kept one untouched.
    FNewCopy = std::make_unique<QSaveFile>(FCopy);
    if (!FNewCopy->open(QIODevice::WriteOnly)) {
        Fail(FNewCopy->errorString());
        FNewCopy.reset();
        return;
    }
    // The counters of the previous fetch are cleared.
    FReceived = 0;
    FHead.clear();
    FTooLarge = false;
    // A non-null FProcess is what marks a fetch as under way.
    FProcess = new QProcess(this);
    // The answer's code and headers go apart from the feed itself.
    FProcess->setReadChannel(QProcess::StandardOutput);
    connect(FProcess, &QProcess::readyReadStandardOutput, this, &TCalendarFeed::Receive);
    connect(FProcess, &QProcess::finished, this, &TCalendarFeed::Finished);
    // A curl that fails to start never emits finished, so it is concluded here with exit code -1.
    connect(FProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError Error) {
        if (Error == QProcess::FailedToStart)
            Finished(-1, QProcess::CrashExit);
    });
    FProcess->start(QStringLiteral("curl"), CurlArguments());
}

QStringList TCalendarFeed::CurlArguments() const
{
    // The first request may use only the scheme checked. A plain http feed may redirect to https,
    // while an https feed may go only to https. --write-out puts the status code, a newline and
    // the headers as JSON on standard error, apart from the feed.
    const QUrl Url = FetchedUrl(FEntry);
    // -q first: a ~/.curlrc could otherwise turn the certificate check off.
    QStringList Arguments = {
        QStringLiteral("-q"),
        QStringLiteral("--silent"),
        QStringLiteral("--location"),
        QStringLiteral("--max-redirs"),
        QString::number(MaxFeedRedirects),
        QStringLiteral("--proto"),
        IsPlainHttp(Url) ? QStringLiteral("=http") : QStringLiteral("=https"),
        QStringLiteral("--proto-redir"),
        IsPlainHttp(Url) ? QStringLiteral("=http,https") : QStringLiteral("=https"),
        QStringLiteral("--max-filesize"),
        QString::number(MaxCalendarFileSize),
        QStringLiteral("--compressed"),
        QStringLiteral("--connect-timeout"),
        QStringLiteral("30"),
        QStringLiteral("--max-time"),
        QStringLiteral("300"),
        QStringLiteral("--write-out"),
        QStringLiteral("%{stderr}%{http_code}\n%{header_json}"),
    };
    // Conditional headers are sent only while the kept copy exists. Without it, a 304 would leave
    // nothing to read.
    QFile Validators(ValidatorsOf(FCopy));
    if (QFileInfo::exists(FCopy) && Validators.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> Lines = Validators.readAll().split('\n');
        if (Lines.size() > 0 && !Lines[0].isEmpty())
            Arguments << QStringLiteral("--header")
                      << QStringLiteral("If-None-Match: ") + QString::fromLatin1(Lines[0]);
        if (Lines.size() > 1 && !Lines[1].isEmpty())
            Arguments << QStringLiteral("--header")
                      << QStringLiteral("If-Modified-Since: ") + QString::fromLatin1(Lines[1]);
    }
    // The URL is passed fully encoded and last.
    return Arguments << QStringLiteral("--url") << Url.toString(QUrl::FullyEncoded);
}

void TCalendarFeed::Receive()
{
    const QByteArray Chunk = FProcess->readAllStandardOutput();
    // For example, with the limit at N bytes, the chunk that brings the total past N stops the
    // fetch.
    FReceived += Chunk.size();
    // Without a Content-Length curl cannot know the size before it is exceeded.
    if (FReceived > MaxCalendarFileSize) {
        // The partial file is never committed, because Conclude sees FTooLarge.
        FTooLarge = true;
        FProcess->kill();
        return;
    }
    if (FHead.size() < HeadSize)
        FHead += Chunk.left(HeadSize - FHead.size());
    FNewCopy->write(Chunk);
}

void TCalendarFeed::Finished(int ExitCode, QProcess::ExitStatus Status)
{
    Conclude(ExitCode, Status);
    // A Fetch asked for during this one runs now, once, however many times it was asked.
    if (std::exchange(FFetchAgain, false))
        Fetch();
}

void TCalendarFeed::Conclude(int ExitCode, QProcess::ExitStatus Status)
{
    // Standard error is read while the process still exists; it carries the --write-out text.
    const QByteArray Answer = FProcess->readAllStandardError();
    const QProcess::ProcessError Error = FProcess->error();
    // Output still buffered when curl ended is written before the process goes. After a kill for
    // size, or a crash, it is not wanted.
    if (!FTooLarge && Status == QProcess::NormalExit)
        Receive();
    // deleteLater, since this runs from the process's own signal.
    FProcess->deleteLater();
    FProcess = nullptr;
    const int Newline = Answer.indexOf('\n');
    // For example, "304\n{...}" gives Code 304 and, after the newline, the headers object.
    const int Code = Answer.left(Newline).toInt();
    const QJsonObject Headers = QJsonDocument::fromJson(Answer.mid(Newline + 1)).object();
    QString Reason;
    // Reasons are chosen in order: size, then curl missing, then curl's own failure, then an HTTP
    // code other than 200 or 304.
    if (FTooLarge)
        Reason = CalendarTooLarge();
    else if (Error == QProcess::FailedToStart)
        Reason = TCalendarFeedText::tr("curl, which fetches calendars from the web, is not "
                                       "installed.");
    else if (Status != QProcess::NormalExit || ExitCode != 0)
        Reason = CurlFailure(ExitCode);
    else if (Code != 200 && Code != 304)
        Reason = TCalendarFeedText::tr("the server answered %1.").arg(Code);
    // A 304 means the kept copy is current: nothing is written, and the fetch counts as a success.
    if (!Reason.isEmpty() || Code == 304) {
        // Not committed: the copy kept stays as it is.
        FNewCopy.reset();
        if (Reason.isEmpty())
            Succeed();
        else
            Fail(Reason);
        return;
    }
    // A page of the server in place of the calendar must not replace the good copy.
    if (!FHead.contains("BEGIN:VCALENDAR")) {
        FNewCopy.reset();
        Fail(TCalendarFeedText::tr("it is not an iCalendar file."));
        return;
    }
    // Commit replaces the kept copy in one step.
    const bool Saved = FNewCopy->commit();
    FNewCopy.reset();
    if (!Saved) {
        Fail(TCalendarFeedText::tr("the copy cannot be saved."));
        return;
    }
    // Each header is an array of values in the JSON, and the first is taken. An absent header
    // gives an empty line, which CurlArguments then skips.
    const auto Header = [&Headers](const char* Name) {
        return Headers.value(QLatin1String(Name)).toArray().at(0).toString().toLatin1();
    };
    QSaveFile Validators(ValidatorsOf(FCopy));
    if (Validators.open(QIODevice::WriteOnly)) {
        Validators.write(Header("etag") + '\n' + Header("last-modified") + '\n');
        Validators.commit();
    }
    // Succeed runs before OnFetched, so a later failure is reported again.
    Succeed();
    if (OnFetched)
        OnFetched(this);
}

void TCalendarFeed::Fail(const QString& Reason)
{
    // A failure is told once, until Succeed clears the flag.
    if (FToldFailure)
        return;
    FToldFailure = true;
    if (OnFailed)
        //: %2 is the reason, which ends the sentence.
        OnFailed(this, tr("Cannot fetch the calendar “%1”: %2").arg(FEntry, Reason));
}

void TCalendarFeed::Succeed()
{
    FToldFailure = false;
}
