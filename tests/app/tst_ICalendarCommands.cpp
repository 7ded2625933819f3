/*
 * Tests the iCalendar import and export commands through the main form's menu actions, through the
 * command line's ImportICalendar, and through AnswerImportRequest, which serves an import another
 * start asks for. init gives each test a fresh temporary folder as the app path, a fixed current
 * date, a hook that records message boxes in FBoxes instead of showing them, and a file dialog
 * hook that records whether a save was asked and returns FAnswer. cleanup removes the hooks before
 * the folder goes. Market holds one dated event and one without a start, so a whole import reports
 * one note added and one event skipped.
 */
#include "app/ICalendarCommands.h"
#include "app/ZorvellMainFrm.h"
#include "calendar/SimpleCal.h"
#include "controls/MessageBoxes.h"
#include "core/ZorvellGlobal.h"
#include "tests/TestFiles.h"

#include <QAction>
#include <QDataStream>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

const QByteArray Market = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n"
                          "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20260320\r\n"
                          "SUMMARY:Market\r\nEND:VEVENT\r\n"
                          "BEGIN:VEVENT\r\nUID:2\r\nSUMMARY:Whenever\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n";

// One message box as it would have been shown.
struct TBox
{
    TMessageBoxKind Kind;
    QString Title;
    QString Text;
};

} // namespace

class TestICalendarCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuImportAndExport();
    void cancelledOrBrokenImport();
    void menuWorksWithNotesSwitchedOff();
    void commandLine_data();
    void commandLine();
    void requestOfAnotherStart_data();
    void requestOfAnotherStart();

private:
    QString Path(const QString& Name) const { return FFolder->filePath(Name); }

    std::unique_ptr<QTemporaryDir> FFolder;
    std::vector<TBox> FBoxes;
    std::unique_ptr<TMessageBoxOverride> FBoxOverride;
    // The file name the dialog hook returns; left empty it acts as a cancelled dialog.
    QString FAnswer;
    // One entry per dialog opened: true for a save dialog, false for an open dialog.
    std::vector<bool> FAsked;
};

void TestICalendarCommands::init()
{
    FFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(FFolder->isValid());
    SetAppPath(FFolder->path());
    // A fixed today keeps the results from depending on the day the tests run.
    SetCurrentDateSource([] { return EncodeDate(2026, 3, 14); });
    FBoxes.clear();
    FAsked.clear();
    FAnswer.clear();
    FBoxOverride = std::make_unique<TMessageBoxOverride>(
        [this](TMessageBoxKind Kind, const QString& Title, const QString& Text) {
            FBoxes.push_back({Kind, Title, Text});
        });
    SetICalendarFileAnswer([this](bool Save) {
        FAsked.push_back(Save);
        return FAnswer;
    });
}

void TestICalendarCommands::cleanup()
{
    SetICalendarFileAnswer({});
    FBoxOverride.reset();
    SetCurrentDateSource({});
    FFolder.reset();
}

void TestICalendarCommands::menuImportAndExport()
{
    TTolvaneZorvellMainForm Form;
    WriteAll(Path("market.ics"), Market);
    FAnswer = Path("market.ics");
    Form.ImportICalendarAction->trigger();
    // Import opened exactly one dialog, an open dialog.
    QCOMPARE(FAsked, std::vector<bool>{false});
    QCOMPARE(Form.MainCalendar->Events()->GetEventText(2026, 3, 20), QStringLiteral("Market"));
    // Importing also writes the notes file on disk, not only the calendar in memory.
    QVERIFY(ReadAll(EventsFileName()).contains("Market"));
    QCOMPARE(FBoxes.size(), std::size_t(1));
    QCOMPARE(FBoxes[0].Kind, TMessageBoxKind::Information);
    QCOMPARE(FBoxes[0].Title, QStringLiteral("Import iCalendar"));
    QCOMPARE(
        FBoxes[0].Text,
        QStringLiteral("1 note added from “%1”. 1 event without a date was skipped.").arg(FAnswer));

    FAnswer = Path("out.ics");
    Form.ExportICalendarAction->trigger();
    QCOMPARE(FAsked.back(), true);
    QVERIFY(ReadAll(FAnswer).contains("SUMMARY:Market\r\n"));
    QCOMPARE(FBoxes.size(), std::size_t(2));
    QCOMPARE(FBoxes[1].Title, QStringLiteral("Export iCalendar"));
    QCOMPARE(FBoxes[1].Text, QStringLiteral("1 note exported to “%1”.").arg(FAnswer));
}

void TestICalendarCommands::cancelledOrBrokenImport()
{
    TTolvaneZorvellMainForm Form;
    // With FAnswer empty both dialogs are cancelled: each was opened, yet no box appears and no
    // notes file is made.
    Form.ImportICalendarAction->trigger();
    Form.ExportICalendarAction->trigger();
    QCOMPARE(FAsked.size(), std::size_t(2));
    QVERIFY(FBoxes.empty());
    QVERIFY(!QFile::exists(EventsFileName()));

    WriteAll(Path("broken.ics"), "not a calendar");
    FAnswer = Path("broken.ics");
    Form.ImportICalendarAction->trigger();
    QCOMPARE(FBoxes.size(), std::size_t(1));
    QCOMPARE(FBoxes[0].Kind, TMessageBoxKind::Error);
    QCOMPARE(FBoxes[0].Text,
             QStringLiteral("Cannot import “%1”: it is not an iCalendar file.").arg(FAnswer));
    // A file that is not a calendar leaves the notes file unwritten.
    QVERIFY(!QFile::exists(EventsFileName()));
}

// The calendar's own store holds nothing while notes are off; the commands still
// work on the notes file, and the calendar stays as it was.
void TestICalendarCommands::menuWorksWithNotesSwitchedOff()
{
    // The settings file switching notes off must exist before the form is built, since the form
    // reads it then.
    WriteAll(SettingsFileName(), "<?xml version=\"1.0\"?>\r\n<Settings>\r\n  <Zorvell>"
                                 "<EnableEvents>No</EnableEvents></Zorvell>\r\n</Settings>\r\n");
    TTolvaneZorvellMainForm Form;
    QVERIFY(!Form.MainCalendar->Events()->Enabled());
    WriteAll(Path("market.ics"), Market);
    FAnswer = Path("market.ics");
    Form.ImportICalendarAction->trigger();
    QVERIFY(ReadAll(EventsFileName()).contains("Market"));
    // Importing does not switch notes back on.
    QVERIFY(!Form.MainCalendar->Events()->Enabled());

    FAnswer = Path("out.ics");
    Form.ExportICalendarAction->trigger();
    QVERIFY(ReadAll(FAnswer).contains("SUMMARY:Market\r\n"));
    QCOMPARE(FBoxes.size(), std::size_t(2));
    QCOMPARE(FBoxes[1].Kind, TMessageBoxKind::Information);
}

void TestICalendarCommands::commandLine_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("imported");
    QTest::newRow("a calendar") << QStringLiteral("market.ics") << 0 << true;
    QTest::newRow("missing file") << QStringLiteral("none.ics") << 1 << false;
}

void TestICalendarCommands::commandLine()
{
    QFETCH(QString, file);
    QFETCH(int, result);
    QFETCH(bool, imported);
    WriteAll(Path("market.ics"), Market);
    // The current folder makes the relative names resolve in the test folder; a missing file gives
    // exit code 1 and no note.
    QVERIFY(QDir::setCurrent(FFolder->path()));
    QCOMPARE(ImportICalendar(file), result);
    QCOMPARE(ReadAll(EventsFileName()).contains("Market"), imported);
}

void TestICalendarCommands::requestOfAnotherStart_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    // The report names the file as the request gave it, not by its full path.
    const QString added =
        QStringLiteral("1 note added from “market.ics”. 1 event without a date was skipped.");
    QTest::newRow("this copy's notes") << ""
                                       << "market.ics" << 0 << added;
    QTest::newRow("missing file") << ""
                                  << "none.ics" << 1 << "Cannot import “none.ics”: ";
    // Not this copy's to do: the command line imports by itself.
    QTest::newRow("other notes file") << "other/ZorvellEvents.xml"
                                      << "market.ics" << -1 << "";
    // With an empty file column, both the path and the given name are the bare relative
    // "market.ics", which the running copy does not take up.
    QTest::newRow("relative path") << ""
                                   << "" << -1 << "";
}

// The running copy's side of zorvell --import: it imports into the calendar's own
// notes and answers the report, named as the command line was given the file.
void TestICalendarCommands::requestOfAnotherStart()
{
    QFETCH(QString, notes);
    QFETCH(QString, file);
    QFETCH(int, result);
    QFETCH(QString, text);
    TTolvaneZorvellMainForm Form;
    WriteAll(Path("market.ics"), Market);
    QByteArray Request;
    QDataStream Out(&Request, QIODevice::WriteOnly);
    // A request is three strings: the notes file's absolute path, the path of the file to import,
    // and the name as the command line was given it.
    Out << (notes.isEmpty() ? QFileInfo(EventsFileName()).absoluteFilePath() : Path(notes))
        << (file.isEmpty() ? QStringLiteral("market.ics") : Path(file))
        << (file.isEmpty() ? QStringLiteral("market.ics") : file);
    const QByteArray Answer = AnswerImportRequest(*Form.MainCalendar->Events(), Request);
    // The calendar gains the note only when the import succeeded.
    QCOMPARE(Form.MainCalendar->Events()->GetEventText(2026, 3, 20).isEmpty(), result != 0);
    // A negative result stands for a request the running copy leaves alone: its answer is empty.
    if (result < 0) {
        QVERIFY(Answer.isEmpty());
        return;
    }
    QDataStream In(Answer);
    qint32 ExitCode = -1;
    QString Said;
    // An answer is the exit code as a qint32 followed by the message to print.
    In >> ExitCode >> Said;
    QCOMPARE(ExitCode, result);
    QVERIFY2(Said.startsWith(text), qPrintable(Said));
    // Bytes that do not read as a request also get an empty answer.
    QVERIFY(AnswerImportRequest(*Form.MainCalendar->Events(), "not a request").isEmpty());
}

QTEST_MAIN(TestICalendarCommands)
#include "tst_ICalendarCommands.moc"
