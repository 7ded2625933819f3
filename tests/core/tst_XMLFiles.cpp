/*
 * Tests atomic saving and XML loading on a POSIX file system. The permission table sets the
 * process umask through TUmask, optionally creates the target and a mode model with chosen modes,
 * saves a fixed body through TAtomicFileSave, and checks both the content and the resulting mode
 * bits. The draft test checks that TNoteDraftFile takes the notes file's current mode on each
 * write. The load tests feed broken XML to LoadXMLFile and check the EFileError message, its
 * separate parser detail, and that the document stays empty. init gives every test a fresh
 * temporary folder.
 */
#include "core/NoteDraft.h"
#include "core/XMLFiles.h"
#include "tests/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// ModeModel names a file whose permissions the saved file should take; an empty string means none.
// Commit takes the failure message with %1 and %2 placeholders.
void Save(const QString& FileName, const QString& ModeModel = QString())
{
    TAtomicFileSave File(FileName, ModeModel);
    File.Write("<Events/>\n");
    File.Commit("Cannot save \"%1\": %2");
}

// The process's umask for the life of the object.
class TUmask
{
public:
    // ::umask installs the new mask and returns the old one, which the destructor restores, so a
    // QVERIFY that returns early still puts the mask back.
    explicit TUmask(mode_t Mask) : FOld(::umask(Mask)) {}
    ~TUmask() { ::umask(FOld); }

private:
    mode_t FOld;
};

} // namespace

class TestXMLFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;

    // Paths resolve inside the folder made by init for the current test.
    QString Path(const QString& Name) const { return FDir->filePath(Name); }

private slots:
    void init()
    {
        // QtTest calls init before each test function and each data row, so every row starts in an
        // empty folder; the replaced QTemporaryDir removes the previous one.
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }

    // -1: no such file before the save.
    void permissionsOfTheSavedFile_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // With umask 022 a new file gets 0666 & ~022 = 0644; with 077 it gets 0600.
        QTest::newRow("new file follows the umask") << 022 << -1 << -1 << 0644;
        QTest::newRow("new file, strict umask") << 077 << -1 << -1 << 0600;
        // An existing target keeps its own mode through the replace, even when the umask would
        // allow more.
        QTest::newRow("replaced file keeps its mode") << 022 << -1 << 0600 << 0600;
        QTest::newRow("new file takes a private model's") << 022 << 0600 << -1 << 0600;
        QTest::newRow("model over the file's own mode") << 022 << 0600 << 0644 << 0600;
        // The model's 0640 is applied even though umask 077 would strip the group bits.
        QTest::newRow("model wider than the umask") << 077 << 0640 << -1 << 0640;
        // -2 passes a model path but creates no such file, so the target's own 0640 is kept.
        QTest::newRow("missing model: the file's own") << 022 << -2 << 0640 << 0640;
    }

    void permissionsOfTheSavedFile()
    {
        QFETCH(int, umask);
        QFETCH(int, model);
        QFETCH(int, before);
        QFETCH(int, after);
        // Only the nine permission bits of the table value reach umask.
        const TUmask Mask(mode_t(umask & 0777));
        const QString Target = Path("ZorvellEvents.draft.xml");
        if (before >= 0) {
            WriteAll(Target, "old");
            // chmod sets the mode exactly, unaffected by the umask.
            QVERIFY(::chmod(QFile::encodeName(Target).constData(), mode_t(before)) == 0);
        }
        QString Model;
        if (model != -1) {
            Model = Path("ZorvellEvents.xml");
            if (model >= 0) {
                WriteAll(Model, "<Events/>");
                QVERIFY(::chmod(QFile::encodeName(Model).constData(), mode_t(model)) == 0);
            }
        }
        Save(Target, Model);
        QCOMPARE(ReadAll(Target), QByteArray("<Events/>\n"));
        // Modes are compared as octal strings, so a failure prints readable values such as 644.
        QCOMPARE(QString::number(PermissionBits(Target), 8), QString::number(after, 8));
    }

    // What the editor keeps of a private note stays as private as the note, and only the
    // draft follows the notes file: the notes file itself is left as it was.
    void draftOfAPrivateNotesFileIsPrivate()
    {
        const TUmask Mask(022);
        const QString Notes = Path("ZorvellEvents.xml");
        WriteAll(Notes, "<Events/>");
        QVERIFY(::chmod(QFile::encodeName(Notes).constData(), 0600) == 0);
        const TNoteDraftFile Draft = TNoteDraftFile::Beside(Notes);
        Draft.Write({2026, 3, 1, "", "private"});
        QCOMPARE(QString::number(PermissionBits(Draft.FileName()), 8), "600");
        // Widening the notes file between writes shows the draft's mode is taken from the notes
        // file at each write, not once.
        QVERIFY(::chmod(QFile::encodeName(Notes).constData(), 0640) == 0);
        Draft.Write({2026, 3, 1, "", "shared with the group"});
        QCOMPARE(QString::number(PermissionBits(Draft.FileName()), 8), "640");
        // The notes file keeps exactly the mode that chmod gave it.
        QCOMPARE(QString::number(PermissionBits(Notes), 8), "640");
    }

    // The user reads the caller's sentence with the file and a reason of our own; what
    // the parser said, in English, is kept apart for the log.
    void loadFailureSaysWhereAndKeepsTheParserDetail_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("maxDepth");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("hasDetail");
        QTest::newRow("mismatched tag") << QByteArray("<Events>\n  <Year></Yea>\n</Events>") << 0
                                        << "line 2, column 11 is not well-formed XML" << true;
        // Counting characters, the trailing '<' sits at column 13; counting UTF-8 bytes it would
        // be column 17.
        QTest::newRow("column in characters, not bytes")
            << QByteArray("<Events>\n<Ä>grüße</Ä><") << 0
            << "line 2, column 13 is not well-formed XML" << true;
        // With a depth limit of 2 the third-level <c> is refused, and this reason is expected with
        // no parser detail.
        QTest::newRow("too deep") << QByteArray("<a><b><c/></b></a>") << 2
                                  << "line 1, column 8 nests elements more than 2 deep" << false;
    }

    void loadFailureSaysWhereAndKeepsTheParserDetail()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, maxDepth);
        QFETCH(QString, reason);
        QFETCH(bool, hasDetail);
        // A "%2" in the name must stay as it is, not take the reason's place.
        const QString FileName = Path("100%2 notes.xml");
        WriteAll(FileName, content);
        pugi::xml_document Document;
        try {
            // QString::arg with two arguments fills %1 and %2 in one pass, so the name's own "%2"
            // comes through literally in the expected text.
            LoadXMLFile(Document, FileName, "Cannot read “%1”: %2.", pugi::parse_default, maxDepth);
            QFAIL("the broken file was read");
        } catch (const EFileError& Error) {
            QCOMPARE(QString::fromUtf8(Error.what()),
                     QStringLiteral("Cannot read “%1”: %2.").arg(FileName, reason));
            // In these rows a detail is present for the parser's errors and absent for the depth
            // limit.
            QCOMPARE(!Error.Detail().isEmpty(), hasDetail);
            QCOMPARE(FileErrorDetail(Error), Error.Detail());
        }
        // A failed load leaves the document with no child nodes.
        QVERIFY(!Document.first_child());
    }
};

QTEST_GUILESS_MAIN(TestXMLFiles)
#include "tst_XMLFiles.moc"
