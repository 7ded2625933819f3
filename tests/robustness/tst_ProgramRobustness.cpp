#include "app/ZorvellMainFrm.h"
#include "calendar/SimpleCal.h"
#include "controls/MessageBoxes.h"
#include "controls/XExtCtrls.h"
#include "core/SimpleCalEvents.h"
#include "core/XMLRegFile.h"
#include "core/ZorvellGlobal.h"
#include "dialogs/ZorvellEventFrm.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <malloc.h>
#include <memory>

// The whole program under long use and failing saves: a year of days with a set clock
// keeps its memory and its timers as they were, and a note whose save fails stays in the
// open editor until a save succeeds.
class TProgramRobustnessTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void YearOfDays();
    void EditorKeepsNoteWhenSaveFails();

private:
    void WriteSettings(bool DeletePastEvents);
    std::unique_ptr<TTolvaneZorvellMainForm> StartProgram();

    QTemporaryDir FFolder;
    TDateTime FToday = 0;
};

namespace {

const int DateCheckIntervalMs = 30000;

bool WriteBytes(const QString& Path, const QByteArray& Bytes)
{
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size();
}

// A note on every day of the year.
QByteArray NotesForEveryDay(int Year)
{
    QByteArray Text = "<?xml version=\"1.0\"?>\r\n<Events>\r\n  <Year value=\"" +
                      QByteArray::number(Year) + "\">\r\n";
    for (int Month = 1; Month <= 12; ++Month) {
        Text += "    <Month value=\"" + QByteArray::number(Month) + "\">\r\n";
        for (int Day = 1; Day <= DaysInMonth(Word(Year), Word(Month)); ++Day)
            Text += "      <Day value=\"" + QByteArray::number(Day) + "\">Note of " +
                    QByteArray::number(Month) + "/" + QByteArray::number(Day) + "</Day>\r\n";
        Text += "    </Month>\r\n";
    }
    return Text + "  </Year>\r\n</Events>\r\n";
}

// Heap in use, where the allocator can tell (not under AddressSanitizer, whose leak check
// at exit stands in for this).
std::optional<std::size_t> HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return std::nullopt;
#else
    return mallinfo2().uordblks;
#endif
}

struct TSnapshot
{
    std::optional<std::size_t> Heap;
    qsizetype Windows = 0;
    qsizetype Objects = 0;
};

TSnapshot Snapshot(QObject& Program)
{
    return {HeapInUse(), QApplication::topLevelWidgets().size(),
            Program.findChildren<QObject*>().size()};
}

// Timers that would wake the idle program more often than the date check does.
QStringList FrequentTimers(QObject& Program)
{
    QStringList Found;
    QList<QObject*> Objects = Program.findChildren<QObject*>();
    Objects += &Program;
    for (QObject* Object : Objects)
        for (const QAbstractEventDispatcher::TimerInfo& Timer :
             QAbstractEventDispatcher::instance()->registeredTimers(Object))
            if (Timer.interval < DateCheckIntervalMs)
                Found += QStringLiteral("%1 every %2 ms")
                             .arg(QString::fromLatin1(Object->metaObject()->className()))
                             .arg(Timer.interval);
    return Found;
}

} // namespace

void TProgramRobustnessTest::init()
{
    QVERIFY(FFolder.isValid());
    SetAppPath(FFolder.path() + u'/');
    FToday = EncodeDate(2025, 1, 1);
    SetCurrentDateSource([this] { return FToday; });
}

void TProgramRobustnessTest::cleanup()
{
    SetCurrentDateSource({});
}

void TProgramRobustnessTest::WriteSettings(bool DeletePastEvents)
{
    TXMLRegistryFile Settings(SettingsFileName());
    QVERIFY(Settings.OpenKey("Zorvell", true));
    Settings.WriteBool("ShowEventAlerts", false);
    Settings.WriteBool("DeletePastEvents", DeletePastEvents);
    Settings.WriteBool("EnableEvents", true);
}

std::unique_ptr<TTolvaneZorvellMainForm> TProgramRobustnessTest::StartProgram()
{
    auto Program = std::make_unique<TTolvaneZorvellMainForm>();
    Program->show();
    QCoreApplication::processEvents();
    return Program;
}

// Every day the calendar moves on, purges the day before and repaints; after the first
// month nothing more is held: no window, object, timer or heap memory is left behind.
void TProgramRobustnessTest::YearOfDays()
{
    WriteSettings(true);
    const QString NotesFile = AppPath() + QStringLiteral("ZorvellEvents.xml");
    QVERIFY(WriteBytes(NotesFile, NotesForEveryDay(2025)));
    auto Program = StartProgram();

    TSnapshot AfterAMonth;
    for (int Day = 1; Day <= 365; ++Day) {
        FToday = EncodeDate(2025, 1, 1) + Day;
        Program->RefreshTimerTimer();
        Program->grab();
        QCoreApplication::processEvents();
        if (Day == 31)
            AfterAMonth = Snapshot(*Program);
    }
    QCOMPARE(Program->MainCalendar->TodayYear(), Word(2026));
    QCOMPARE(Program->MainCalendar->TodayDay(), Word(1));

    const TSnapshot AtTheEnd = Snapshot(*Program);
    QCOMPARE(AtTheEnd.Windows, AfterAMonth.Windows);
    QCOMPARE(AtTheEnd.Objects, AfterAMonth.Objects);
    if (AtTheEnd.Heap && AfterAMonth.Heap)
        QVERIFY2(*AtTheEnd.Heap < *AfterAMonth.Heap + 512 * 1024,
                 qPrintable(QStringLiteral("heap in use grew from %1 to %2 bytes")
                                .arg(*AfterAMonth.Heap)
                                .arg(*AtTheEnd.Heap)));
    QCOMPARE(FrequentTimers(*Program), QStringList());

    // Every note of 2025 went with its day, and the file says so.
    TSimpleCalendarEvents Reread;
    Reread.SetEnabled(true);
    Reread.SetFileName(NotesFile);
    QVERIFY(!Reread.HasEvent(2025, 1, 1));
    QVERIFY(!Reread.HasEvent(2025, 12, 31));
    QFile File(NotesFile);
    QVERIFY(File.open(QIODevice::ReadOnly));
    QVERIFY(!File.readAll().contains("Day"));
}

// The notes file turns into a folder while the editor is open: closing the editor reports
// the failure and keeps it open with its text; once the folder is gone, the next close
// saves the note together with the notes already there.
void TProgramRobustnessTest::EditorKeepsNoteWhenSaveFails()
{
    WriteSettings(false);
    const QString NotesFile = AppPath() + QStringLiteral("ZorvellEvents.xml");
    QVERIFY(WriteBytes(NotesFile, NotesForEveryDay(2025)));
    QStringList Errors;
    TMessageBoxOverride Boxes(
        [&](TMessageBoxKind, const QString&, const QString& Text) { Errors << Text; });
    auto Program = StartProgram();

    Program->OpenEventEditor(2025, 3, 15);
    QPointer<TZorvellEventForm> Editor;
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (auto* Found = qobject_cast<TZorvellEventForm*>(Window))
            Editor = Found;
    QVERIFY(Editor);
    QVERIFY(QFile::remove(NotesFile));
    QVERIFY(QDir().mkdir(NotesFile));

    Editor->EventEdit->selectAll();
    QTest::keyClicks(Editor->EventEdit, QStringLiteral("precious"));
    QTest::mouseClick(Editor->CloseButton, Qt::LeftButton);
    QCOMPARE(Errors.size(), 1);
    QVERIFY2(Errors.first().contains(NotesFile), qPrintable(Errors.first()));
    QVERIFY(Editor && Editor->isVisible() && !Editor->Closing());
    QCOMPARE(Editor->EventEdit->toPlainText(), QStringLiteral("precious"));

    QVERIFY(QDir().rmdir(NotesFile));
    QTest::mouseClick(Editor->CloseButton, Qt::LeftButton);
    QTRY_VERIFY(Editor.isNull());
    TSimpleCalendarEvents Reread;
    Reread.SetEnabled(true);
    Reread.SetFileName(NotesFile);
    QCOMPARE(Reread.GetEventText(2025, 3, 15), QStringLiteral("precious"));
    QCOMPARE(Reread.GetEventText(2025, 12, 31), QStringLiteral("Note of 12/31"));
}

QTEST_MAIN(TProgramRobustnessTest)
#include "tst_ProgramRobustness.moc"
