/*
 * Implements the calendar test fixture and its pixel and pointer helpers. The parent widget paints
 * a fixed 4-pixel checkerboard computed from coordinates alone, so a grabbed image can be checked
 * against it anywhere the calendar drew nothing. The constructor pins today's date before the
 * calendar is created. The destructor clears that source again. Show and ShowActive wait for the
 * window, then park the pointer in the parent's bottom-right corner. Grab returns the whole parent
 * as RGB32, which CountColour and ShowsPicture compare pixel by pixel.
 */
#include "CalendarFixture.h"

#include <QCursor>
#include <QDir>
#include <QPainter>
#include <QTest>

QColor TPictureParent::PictureAt(int X, int Y)
{
    // The 4-by-4 squares alternate: (0,0) gives 0 and the purple colour, while (4,0) gives 1 and
    // the blue one.
    return ((X / 4 + Y / 4) % 2) ? QColor(30, 60, 120) : QColor(120, 40, 90);
}

void TPictureParent::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    // Steps of 4 from 0 match the squares PictureAt computes. Squares at the right and bottom
    // edges are clipped by the widget.
    for (int y = 0; y < height(); y += 4)
        for (int x = 0; x < width(); x += 4)
            canvas.fillRect(x, y, 4, 4, PictureAt(x, y));
}

QFont TestFont()
{
    // A fixed pixel size keeps cell sizes the same on screens of any DPI.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    // Exact colours: no blended edge pixels.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

TCalendarFixture::TCalendarFixture()
{
    // Set before the calendar exists, so its Today and Date start at 15 November 2008.
    SetCurrentDateSource([] { return EncodeDate(2008, 11, 15); });
    // Set on the parent before the calendar is created, so the calendar inherits this font.
    Parent.setFont(TestFont());
    Parent.resize(240, 200);
    // Owned by Parent and deleted with it. Parent is declared after Folder, so the calendar goes
    // before the folder does.
    Calendar = new TSimpleCalendar(&Parent);
}

TCalendarFixture::~TCalendarFixture()
{
    SetCurrentDateSource({});
}

void TCalendarFixture::EnableNotes(bool ShowHints)
{
    // Inside the fixture's temporary folder, which is removed with the fixture.
    Calendar->Events()->SetFileName(Folder.filePath(QStringLiteral("ZorvellEvents.xml")));
    Calendar->Events()->SetEnabled(true);
    Calendar->Events()->SetShowHints(ShowHints);
}

void TCalendarFixture::AddNote(Word Year, Word Month, Word Day, const QString& Text)
{
    Calendar->Events()->SetEventText(Year, Month, Day, Text);
}

void TCalendarFixture::Show()
{
    Parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Parent));
    // An active window gives its only control the focus by itself; the pictures
    // show no keyboard frame unless a test gives the focus on purpose.
    Calendar->clearFocus();
    // Start with the pointer beside the calendar, away from where the last test left it.
    const QPoint beside(Parent.width() - 5, Parent.height() - 5);
    // Moves the real cursor and also sends the move event, so both the cursor position and the
    // control's own hover state leave the calendar.
    QCursor::setPos(Parent.mapToGlobal(beside));
    QTest::mouseMove(&Parent, beside);
}

void TCalendarFixture::ShowActive()
{
    Show();
    Parent.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Parent));
}

QImage TCalendarFixture::Grab()
{
    // RGB32 gives every grab the same format before pixels are compared.
    return Parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint TCalendarFixture::CellCentre(int Column, int Row) const
{
    return Calendar->Cells(Column, Row).Rect.center();
}

void MoveTo(QWidget* Widget, const QPoint& Point)
{
    QCursor::setPos(Widget->mapToGlobal(Point));
    QTest::mouseMove(Widget, Point);
}

TSimpleHintWindow* HintOf(TSimpleCalendar* Calendar)
{
    return Calendar->findChild<TSimpleHintWindow*>();
}

// Both bounds are inclusive. rgb() gives an opaque value, so alpha plays no part in the match.
int CountColour(const QImage& Image, const QRect& Area, const QColor& Colour)
{
    int count = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            if (Image.pixelColor(x, y).rgb() == Colour.rgb())
                ++count;
    return count;
}

// Image coordinates are taken as parent coordinates, so Image must be a grab of the whole parent,
// as Grab returns. An empty Area gives true; the first differing pixel gives false.
bool ShowsPicture(const QImage& Image, const QRect& Area)
{
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            if (Image.pixelColor(x, y).rgb() != TPictureParent::PictureAt(x, y).rgb())
                return false;
    return true;
}

void SaveArtefact(const QImage& Image, const QString& Name)
{
    const QString folder = qEnvironmentVariable("ZORVELL_TEST_ARTEFACTS");
    // With the variable unset or empty, nothing is saved.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    Image.save(QDir(folder).filePath(Name + QStringLiteral(".png")));
}
