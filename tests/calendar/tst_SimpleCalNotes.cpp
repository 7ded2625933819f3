#include "CalendarFixture.h"
#include "app/ZorvellApplication.h"
#include "controls/MessageBoxes.h"
#include "tests/TestFiles.h"

#include <QAccessible>
#include <QCursor>
#include <QTest>

namespace {

const char* const MarkupFile = R"(<?xml version="1.0"?>
<Events>
  <Year value="2008">
    <Month value="11">
      <Day value="12">Call <b>Anna</b></Day>
      <Day value="13">Dentist</Day>
    </Month>
  </Year>
</Events>
)";

// Keeps the warnings logged while it lives.
class TWarningLog
{
public:
    TWarningLog() : FPrevious(qInstallMessageHandler(Collect)) { Warnings.clear(); }
    ~TWarningLog() { qInstallMessageHandler(FPrevious); }
    TWarningLog(const TWarningLog&) = delete;
    TWarningLog& operator=(const TWarningLog&) = delete;

    static inline QStringList Warnings;

private:
    static void Collect(QtMsgType Type, const QMessageLogContext&, const QString& Message)
    {
        if (Type == QtWarningMsg)
            Warnings.append(Message);
    }

    QtMessageHandler FPrevious;
};

} // namespace

class TestSimpleCalNotes : public QObject
{
    Q_OBJECT

private slots:
    void unreadableNoteShowsAMarker();
};

// A note that holds markup (a hand-edited or merged file) cannot be read as text. Its
// hint says so, with no error box and without cutting the mouse handling short, and
// the file is reported once however often the day is hovered.
void TestSimpleCalNotes::unreadableNoteShowsAMarker()
{
    QStringList boxes;
    const TMessageBoxOverride recorder(
        [&boxes](TMessageBoxKind, const QString&, const QString& Text) { boxes << Text; });
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    const QString fileName = fixture.Folder.filePath(QStringLiteral("ZorvellEvents.xml"));
    WriteAll(fileName, MarkupFile);
    fixture.EnableNotes(true);
    fixture.Show();
    const TWarningLog log;
    const QString marker = TCustomSimpleCalendar::tr("(this note cannot be read)");
    MoveTo(&calendar, fixture.CellCentre(3, 3));
    QVERIFY(HintOf(&calendar));
    QCOMPARE(HintOf(&calendar)->Text(), marker);
    // The leave poll runs: the cursor goes away unannounced, and the hover with it.
    QCursor::setPos(fixture.Parent.mapToGlobal(QPoint(calendar.width() + 30, 5)));
    QTRY_COMPARE(calendar.HoverCol(), -1);
    QVERIFY(!HintOf(&calendar));

    // The hint goes on working, for this day and the others.
    for (int pass = 1; pass <= 2; ++pass) {
        MoveTo(&calendar, fixture.CellCentre(4, 3));
        QVERIFY(HintOf(&calendar));
        QCOMPARE(HintOf(&calendar)->Text(), QStringLiteral("Dentist"));
        MoveTo(&calendar, fixture.CellCentre(3, 3));
        QVERIFY(HintOf(&calendar));
        QCOMPARE(HintOf(&calendar)->Text(), marker);
    }
    QAccessibleInterface* cell =
        QAccessible::queryAccessibleInterface(&calendar)->tableInterface()->cellAt(2, 2);
    QCOMPARE(cell->text(QAccessible::Description), marker);

    // Said once, naming the file (the platform may log warnings of its own).
    QCOMPARE(TWarningLog::Warnings.filter(fileName).size(), 1);
    QCOMPARE(boxes, QStringList());
}

// The application's last-resort catch is in place, as in the program: an error that
// escaped to it would show as a box.
int main(int argc, char* argv[])
{
    TZorvellApplication application(argc, argv);
    TestSimpleCalNotes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SimpleCalNotes.moc"
