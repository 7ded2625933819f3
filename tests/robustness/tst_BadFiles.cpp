/*
 * Builds damaged notes and settings files in a temporary folder and checks how
 * TSimpleCalendarEvents and TXMLRegistryFile treat each one. Each data row gives how the file is
 * put in place, its bytes, whether it should load, and the note expected on 15 March 2008 (or the
 * "Note" value). A refused load must throw std::runtime_error and leave the bytes as they were. A
 * loaded file must still give the expected value when a new object rereads it after a later write.
 * The unreadable case runs in a child process so that the owner-only permission really blocks the
 * read.
 */
#include "core/SimpleCalEvents.h"
#include "core/XMLRegFile.h"
#include "tests/robustness/RobustnessChildProcess.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

// Damaged notes and settings files: each one either loads as a good file would, and
// keeps its notes through a later save, or is refused with a message that names the
// file, the position and the reason, and is never written over.
class TBadFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void NotesFile_data();
    void NotesFile();
    void NoteHoldingElements();
    void SettingsFile_data();
    void SettingsFile();
};

namespace {

// How MakeFile puts the damaged file in place; NotesFile sends Unreadable through a child process
// instead of opening it here.
enum class TKind
{
    Content,
    Folder,
    Unreadable
};

// When the child quits with this status and its answer is empty, the tests read it as the child
// running as root without giving root up, and skip.
const int CannotDropPrivileges = 77;

// Turns every line feed into CR LF, so "a\nb" becomes "a\r\nb"; the built files all use CR LF line
// ends.
QByteArray Crlf(const char* Text)
{
    return QByteArray(Text).replace("\n", "\r\n");
}

// Days is put between the opening and closing Month tags of year 2008, month 3 unchanged, so its
// own line ends stay as given; Root names the root element at both ends.
QByteArray NotesFileText(const QByteArray& Days, const QByteArray& Root = "Events")
{
    return Crlf("<?xml version=\"1.0\"?>\n<") + Root +
           Crlf(">\n  <Year value=\"2008\">\n    <Month value=\"3\">\n") + Days +
           Crlf("\n    </Month>\n  </Year>\n</") + Root + ">\r\n";
}

// The one well-formed file the other rows cut, extend or swap the root of.
QByteArray GoodNotes()
{
    return NotesFileText("      <Day value=\"15\">Dentist at 9</Day>");
}

QByteArray SettingsFileText(const QByteArray& Values, const QByteArray& Root = "Settings")
{
    return Crlf("<?xml version=\"1.0\"?>\n<") + Root + Crlf(">\n  <Zorvell>\n") + Values +
           Crlf("\n  </Zorvell>\n</") + Root + ">\r\n";
}

// Depth Year elements nested inside each other, then as many closing tags; the row with Depth
// 100000 expects the file to be refused.
QByteArray DeeplyNested(int Depth)
{
    return "<Events>" + QByteArray("<Year value=\"2008\">").repeated(Depth) +
           QByteArray("</Year>").repeated(Depth) + "</Events>";
}

// About 20 MB of notes, the one to look for at the very end.
QByteArray TwentyMegabytesOfNotes()
{
    QByteArray Days;
    const QByteArray Text = QByteArray(240, 'w');
    // Each pass adds one year from 3000 upward with 28 days of 240-byte notes, about 7,600 bytes.
    // It takes about 2,640 years to pass 20,000,000 bytes.
    for (int Year = 3000; Days.size() < 20'000'000; ++Year) {
        Days +=
            "  <Year value=\"" + QByteArray::number(Year) + "\">\r\n    <Month value=\"1\">\r\n";
        for (int Day = 1; Day <= 28; ++Day)
            Days += "      <Day value=\"" + QByteArray::number(Day) + "\">" + Text + "</Day>\r\n";
        Days += "    </Month>\r\n  </Year>\r\n";
    }
    // The years go right after the root's opening tag, ahead of the 2008 year, so the checked note
    // comes last in the file.
    return GoodNotes().replace("<Events>\r\n", "<Events>\r\n" + Days);
}

// An empty array when the path cannot be opened for reading, as with a folder.
QByteArray FileBytes(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// True only when the file opens and every byte is written.
bool WriteBytes(const QString& Path, const QByteArray& Bytes)
{
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size();
}

// Puts the damaged file in place: its bytes, a folder of that name, or bytes nobody may read.
bool MakeFile(const QString& Path, TKind Kind, const QByteArray& Content)
{
    if (Kind == TKind::Folder)
        return QDir().mkdir(Path);
    if (!WriteBytes(Path, Content))
        return false;
    // Unreadable files keep only the owner's write bit, so even the owner cannot open them for
    // reading.
    return Kind != TKind::Unreadable || QFile::setPermissions(Path, QFile::WriteOwner);
}

void CheckRefusal(const QString& Message, const QString& File, bool WithPosition)
{
    const qsizetype At = Message.indexOf(File);
    QVERIFY2(At >= 0, qPrintable(Message));
    const QString Rest = Message.mid(At + File.size());
    if (WithPosition)
        QVERIFY2(Rest.contains(QRegularExpression(QStringLiteral("line \\d+, column \\d+ \\S"))),
                 qPrintable(Message));
    else
        QVERIFY2(Rest.contains(QRegularExpression(QStringLiteral("\\w{3}"))), qPrintable(Message));
}

// As an ordinary user (the permission is what is tested) the child opens the file.
QString OpenUnreadableNotes(TRobustnessChild& Child, const QString& File)
{
    // The child starts with --unprivileged only under root, and then it needs the folder handed
    // over to reach the file.
    GiveToUnprivilegedUser(QFileInfo(File).path());
    QStringList Arguments{QStringLiteral("notes"), File};
    if (RunningAsRoot())
        Arguments.prepend(QStringLiteral("--unprivileged"));
    if (!Child.Start(Arguments))
        return {};
    // An empty result means the child did not start or gave no answer.
    return Child.Send(QStringLiteral("open"));
}

} // namespace

// Lets QTest data columns hold TKind.
Q_DECLARE_METATYPE(TKind)

void TBadFilesTest::NotesFile_data()
{
    QTest::addColumn<TKind>("Kind");
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<bool>("Loads");
    QTest::addColumn<QString>("Note"); // of 15 March 2008, when the file loads

    const QString Dentist = QStringLiteral("Dentist at 9");

    // 90 bytes end inside the Year element, so closing tags are missing.
    QTest::newRow("truncated") << TKind::Content << GoodNotes().left(90) << false << QString();
    QTest::newRow("not XML") << TKind::Content << QByteArray("Dentist at 9, 15 March\n") << false
                             << QString();
    QTest::newRow("empty") << TKind::Content << QByteArray() << false << QString();
    // The length is passed because the bytes hold zeros; built from the bare literal, the array
    // would stop at the first one.
    QTest::newRow("binary") << TKind::Content << QByteArray("\x00\x01\xfe\xff<\x00", 6) << false
                            << QString();
    // Not well-formed, but the parser takes the first root and a save keeps the second.
    QTest::newRow("two roots") << TKind::Content << GoodNotes() + "<Events/>" << true << Dentist;
    QTest::newRow("nested without bound")
        << TKind::Content << DeeplyNested(100000) << false << QString();
    // Each invalid byte must read as U+FFFD: 0xE9 before a space gives one, and 0xFF and 0xFE give
    // one each.
    QTest::newRow("bytes that are not UTF-8")
        << TKind::Content << NotesFileText("      <Day value=\"15\">caf\xe9 \xff\xfe</Day>") << true
        << QStringLiteral("caf\uFFFD \uFFFD\uFFFD");
    QTest::newRow("declared ISO-8859-1")
        << TKind::Content
        << NotesFileText("      <Day value=\"15\">Caf\xe9 cr\xe8me</Day>")
               .replace("version=\"1.0\"", "version=\"1.0\" encoding=\"ISO-8859-1\"")
        << true << QStringLiteral("Café crème");
    const QString Utf16Text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
                                             "<Events><Year value=\"2008\"><Month value=\"3\">"
                                             "<Day value=\"15\">Grüße, 日本</Day>"
                                             "</Month></Year></Events>");
    // utf16() gives the host's byte order, so these bytes match the FF FE mark only on a
    // little-endian machine.
    QTest::newRow("UTF-16 with byte order mark")
        << TKind::Content
        << QByteArray("\xff\xfe") +
               QByteArray(reinterpret_cast<const char*>(Utf16Text.utf16()), Utf16Text.size() * 2)
        << true << QStringLiteral("Grüße, 日本");
    QTest::newRow("root of another name")
        << TKind::Content << NotesFileText("      <Day value=\"15\">Dentist at 9</Day>", "Calendar")
        << true << Dentist;
    // Days whose values are padded, not numbers, negative, too large or missing, or that carry an
    // extra attribute, stand beside the good 15th. The row checks only that the file loads and the
    // 15th still reads.
    QTest::newRow("odd values")
        << TKind::Content
        << NotesFileText("      <Day value=\"05\">a</Day><Day value=\"abc\">b</Day>"
                         "<Day value=\"-3\">c</Day><Day value=\"99999999999999999999\">d</Day>"
                         "<Day>e</Day><Day value=\"15\" extra=\"x\">Dentist at 9</Day>")
        << true << Dentist;
    QTest::newRow("20 MB") << TKind::Content << TwentyMegabytesOfNotes() << true << Dentist;
    QTest::newRow("a folder") << TKind::Folder << QByteArray() << false << QString();
    QTest::newRow("no read permission") << TKind::Unreadable << GoodNotes() << false << QString();
}

void TBadFilesTest::NotesFile()
{
    QFETCH(TKind, Kind);
    QFETCH(QByteArray, Content);
    QFETCH(bool, Loads);
    QFETCH(QString, Note);
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("ZorvellEvents.xml"));
    QVERIFY(MakeFile(File, Kind, Content));

    // Runs in the child, as an ordinary user when the test runs as root, since root could read the
    // file anyway.
    if (Kind == TKind::Unreadable) {
        TRobustnessChild Child;
        const QString Answer = OpenUnreadableNotes(Child, File);
        if (Answer.isEmpty() && Child.Quit() == CannotDropPrivileges)
            QSKIP("running as root and unable to give up root, so the file stays readable");
        QVERIFY2(Answer.startsWith(QLatin1String("error ")), qPrintable(Answer));
        CheckRefusal(Answer, File, false);
        // After the refused open, a change sent to the child must still get an answer.
        QCOMPARE(Child.Send(QStringLiteral("set 2008 3 16 new")), QStringLiteral("ok 0"));
        QCOMPARE(Child.Quit(), 0);
        QCOMPARE(FileBytes(File), Content);
        return;
    }

    TSimpleCalendarEvents Events;
    Events.SetEnabled(true);
    // The first load throws from SetFileName. Turning the store off and on makes it load again,
    // and that second attempt's message is the one checked. A folder gives no line and column, so
    // the position is required only for Content.
    if (!Loads) {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Events.SetFileName(File));
        try {
            Events.SetEnabled(false);
            Events.SetEnabled(true); // a second attempt fails the same way
            QFAIL("the damaged file opened on the second attempt");
        } catch (const std::runtime_error& Error) {
            CheckRefusal(QString::fromUtf8(Error.what()), File, Kind == TKind::Content);
        }
        // After a refusal, nothing reads and changes fail. Deleting everything must not touch the
        // file either, which the byte comparison below proves.
        QVERIFY(!Events.HasEvent(2008, 3, 15));
        QVERIFY(!Events.SetEventText(2008, 3, 16, QStringLiteral("new")));
        QVERIFY(!Events.SetEventText(2008, 3, 15, QString()));
        Events.DeleteEventsBefore(9999, 12, 31);
        if (Kind == TKind::Folder)
            QVERIFY(QFileInfo(File).isDir());
        else
            QCOMPARE(FileBytes(File), Content);
        return;
    }

    Events.SetFileName(File);
    QCOMPARE(Events.GetEventText(2008, 3, 15), Note);
    // Writing a new date saves the file. The fresh object below proves the old note survived that
    // save in its loaded form.
    QVERIFY(Events.SetEventText(2030, 1, 1, QStringLiteral("new")));
    TSimpleCalendarEvents Reread;
    Reread.SetEnabled(true);
    Reread.SetFileName(File);
    QCOMPARE(Reread.GetEventText(2008, 3, 15), Note);
    QCOMPARE(Reread.GetEventText(2030, 1, 1), QStringLiteral("new"));
}

// A Day that holds elements is no note: reading or changing it fails with a message naming
// the file, and the day and the rest of the file are kept through later saves.
void TBadFilesTest::NoteHoldingElements()
{
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("ZorvellEvents.xml"));
    const QByteArray Content = NotesFileText("      <Day value=\"14\">Pi <b>day</b></Day>\r\n"
                                             "      <Day value=\"15\">Dentist at 9</Day>");
    QVERIFY(WriteBytes(File, Content));
    TSimpleCalendarEvents Events;
    Events.SetEnabled(true);
    Events.SetFileName(File);

    // The day counts as present even though its text cannot be read.
    QVERIFY(Events.HasEvent(2008, 3, 14));
    try {
        Events.GetEventText(2008, 3, 14);
        QFAIL("a Day holding elements read as a note");
    } catch (const std::runtime_error& Error) {
        QVERIFY2(QString::fromUtf8(Error.what()).contains(File), Error.what());
    }
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             Events.SetEventText(2008, 3, 14, QStringLiteral("changed")));
    // The failed change left the file byte for byte as it was.
    QCOMPARE(FileBytes(File), Content);

    QVERIFY(Events.SetEventText(2008, 3, 16, QStringLiteral("new")));
    Events.DeleteEventsBefore(2008, 3, 14);
    TSimpleCalendarEvents Reread;
    Reread.SetEnabled(true);
    Reread.SetFileName(File);
    QVERIFY(Reread.HasEvent(2008, 3, 14));
    // The inline markup must come through the other day's save and the delete verbatim, not
    // flattened to text.
    QVERIFY(FileBytes(File).contains("<Day value=\"14\">Pi <b>day</b>"));
    QCOMPARE(Reread.GetEventText(2008, 3, 15), QStringLiteral("Dentist at 9"));
    QCOMPARE(Reread.GetEventText(2008, 3, 16), QStringLiteral("new"));
}

void TBadFilesTest::SettingsFile_data()
{
    QTest::addColumn<TKind>("Kind");
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<bool>("Loads");
    QTest::addColumn<QString>("Note"); // the value "Note", when the file loads

    const QByteArray Good = SettingsFileText("    <XPos>40</XPos>\r\n    <Note>plain</Note>");
    // 60 bytes end before the Zorvell element closes.
    QTest::newRow("truncated") << TKind::Content << Good.left(60) << false << QString();
    QTest::newRow("not XML") << TKind::Content << QByteArray("XPos=40\n") << false << QString();
    QTest::newRow("bytes that are not UTF-8")
        << TKind::Content << SettingsFileText("    <Note>caf\xe9</Note>") << true
        << QStringLiteral("caf\uFFFD");
    QTest::newRow("declared ISO-8859-1")
        << TKind::Content
        << SettingsFileText("    <Note>Caf\xe9</Note>")
               .replace("version=\"1.0\"", "version=\"1.0\" encoding=\"ISO-8859-1\"")
        << true << QStringLiteral("Café");
    QTest::newRow("root of another name")
        << TKind::Content << SettingsFileText("    <Note>plain</Note>", "Preferences") << true
        << QStringLiteral("plain");
    // Expects the 20,000,000-character value back whole, with no truncation.
    QTest::newRow("20 MB value") << TKind::Content
                                 << SettingsFileText("    <Note>" + QByteArray(20'000'000, 'v') +
                                                     "</Note>")
                                 << true << QString(20'000'000, u'v');
    QTest::newRow("a folder") << TKind::Folder << QByteArray() << false << QString();
}

void TBadFilesTest::SettingsFile()
{
    QFETCH(TKind, Kind);
    QFETCH(QByteArray, Content);
    QFETCH(bool, Loads);
    QFETCH(QString, Note);
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("Zorvell.xml"));
    QVERIFY(MakeFile(File, Kind, Content));

    if (!Loads) {
        try {
            // Refusal comes from the constructor; the catch then checks the message just as for
            // notes.
            TXMLRegistryFile Settings(File);
            QFAIL("the damaged settings file opened");
        } catch (const std::runtime_error& Error) {
            CheckRefusal(QString::fromUtf8(Error.what()), File, Kind == TKind::Content);
        }
        if (Kind == TKind::Folder)
            QVERIFY(QFileInfo(File).isDir());
        else
            QCOMPARE(FileBytes(File), Content);
        return;
    }

    {
        // The block ends before Reread opens the file. Reread finding YPos shows the write had
        // reached the disk by then.
        TXMLRegistryFile Settings(File);
        QVERIFY(Settings.OpenKey("Zorvell", false));
        QCOMPARE(QString::fromStdString(Settings.ReadString("Note")), Note);
        Settings.WriteInteger("YPos", 7);
    }
    TXMLRegistryFile Reread(File);
    QVERIFY(Reread.OpenKey("Zorvell", false));
    QCOMPARE(QString::fromStdString(Reread.ReadString("Note")), Note);
    QCOMPARE(Reread.ReadInteger("YPos"), 7);
}

QTEST_GUILESS_MAIN(TBadFilesTest)
#include "tst_BadFiles.moc"
