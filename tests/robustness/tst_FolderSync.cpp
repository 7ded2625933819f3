// A file put in place by a rename or a link is only safe from a power loss once its
// folder is flushed too: the notes, the settings and the draft, each time, seen in the
// system calls of a child that saves them.
#include "tests/robustness/RobustnessChildProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct TPlacement
{
    QString Name;
    bool FolderSynced = false;
};

// The renames and links that put one of Names in place in Folder, in order, each marked
// when the folder was flushed after it and before the next one. Lines are strace's with
// -y, which prints each descriptor's path.
QList<TPlacement> PlacementsIn(const QByteArray& Trace, const QString& Folder,
                               const QStringList& Names)
{
    static const QRegularExpression Placing(
        QStringLiteral("\\b(rename|renameat|renameat2|link|linkat)\\((.*)\\) = 0$"));
    static const QRegularExpression Quoted(QStringLiteral("\"([^\"]*)\""));
    static const QRegularExpression Flushing(QStringLiteral("\\bfsync\\(\\d+<([^>]*)>\\) = 0$"));
    QList<TPlacement> Placements;
    for (const QByteArray& Raw : Trace.split('\n')) {
        const QString Line = QString::fromUtf8(Raw);
        if (const auto Flush = Flushing.match(Line); Flush.hasMatch()) {
            if (!Placements.isEmpty() && Flush.captured(1) == Folder)
                Placements.last().FolderSynced = true;
            continue;
        }
        const auto Place = Placing.match(Line);
        if (!Place.hasMatch())
            continue;
        QString Target;
        for (auto Path = Quoted.globalMatch(Place.captured(2)); Path.hasNext();)
            Target = Path.next().captured(1);
        if (QFileInfo(Target).path() == Folder && Names.contains(QFileInfo(Target).fileName()))
            Placements.append({QFileInfo(Target).fileName(), false});
    }
    return Placements;
}

} // namespace

class TestFolderSync : public QObject
{
    Q_OBJECT

private slots:
    void everyFilePutInPlaceHasItsFolderFlushed_data();
    void everyFilePutInPlaceHasItsFolderFlushed();
};

void TestFolderSync::everyFilePutInPlaceHasItsFolderFlushed_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("placed");
    // A first save links a new file in, a later one renames over the old.
    QTest::newRow("notes and drafts")
        << "notes"
        << "ZorvellEvents.xml"
        << QStringList{"open", "set 2026 1 5 first", "set 2026 1 5 second", "draft 2026 1 6 typed",
                       "draft 2026 1 6 typed more"}
        << QStringList{"ZorvellEvents.xml", "ZorvellEvents.xml", "ZorvellEvents.draft.xml",
                       "ZorvellEvents.draft.xml"};
    QTest::newRow("settings") << "settings"
                              << "Zorvell.xml" << QStringList{"open", "write Colour 1", "close",
                                                              "open", "write Colour 2", "close"}
                              << QStringList{"Zorvell.xml", "Zorvell.xml"};
}

void TestFolderSync::everyFilePutInPlaceHasItsFolderFlushed()
{
    QFETCH(QString, mode);
    QFETCH(QString, file);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, placed);
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Folder = QFileInfo(Dir.path()).canonicalFilePath();
    const QString Log = QDir(Folder).filePath("trace");
    TRobustnessChild Child;
    QVERIFY(Child.Start({mode, QDir(Folder).filePath(file)},
                        {"strace", "-f", "-y", "-qq", "-o", Log, "-e",
                         "trace=fsync,fdatasync,rename,renameat,renameat2,link,linkat",
                         // LeakSanitizer cannot work in a traced process.
                         "-E", "ASAN_OPTIONS=detect_leaks=0"}));
    for (const QString& Command : commands) {
        const QString Answer = Child.Send(Command);
        QVERIFY2(Answer == "ok" || Answer == "ok 1" || Answer == "saved",
                 qPrintable(Command + ": " + Answer));
    }
    QCOMPARE(Child.Quit(), 0);

    QFile Trace(Log);
    QVERIFY(Trace.open(QIODevice::ReadOnly));
    const QList<TPlacement> Placements = PlacementsIn(
        Trace.readAll(), Folder, {"ZorvellEvents.xml", "ZorvellEvents.draft.xml", "Zorvell.xml"});
    QStringList Names;
    for (const TPlacement& Placement : Placements) {
        Names << Placement.Name;
        QVERIFY2(Placement.FolderSynced,
                 qPrintable(QStringLiteral("no fsync of the folder after placing %1 (#%2)")
                                .arg(Placement.Name)
                                .arg(Names.size())));
    }
    QCOMPARE(Names, placed);
}

QTEST_GUILESS_MAIN(TestFolderSync)
#include "tst_FolderSync.moc"
