/*
 * Renders the month calendar through TCalendarFixture and checks the grabbed picture pixel by
 * pixel. Each test sets up notes, theme colours, styles, hooks or read-only calendar files, grabs
 * the parent with the calendar on it, and counts exact colours inside the cell rectangles the
 * calendar reports. Where the calendar draws nothing, the parent's picture is expected instead,
 * checked with ShowsPicture or TPictureParent::PictureAt. The helpers in the anonymous namespace
 * cut glyph ink out of an image, so week numbers can be compared to freshly drawn text. They also
 * build iCalendar files of all-day events for the read-only calendar tests.
 */
#include "CalendarFixture.h"
#include "tests/TestFiles.h"

#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

namespace {

// Colours the tests look for in the grabs, matched by exact RGB value, so a blended shade counts
// towards none of them.
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Gray(128, 128, 128);
const QColor Silver(192, 192, 192);
const QColor Teal(0, 128, 128);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);

// The pixels of Colour inside Area, cut down to the smallest rectangle holding them.
QImage InkOf(const QImage& Image, const QRect& Area, const QColor& Colour)
{
    // A union of one-pixel rectangles grows to the bounding box of every matching pixel; a null
    // QRect united with a rectangle gives that rectangle. With no match it stays null and the mask
    // is an empty image.
    QRect ink;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            if (Image.pixelColor(x, y).rgb() == Colour.rgb())
                ink |= QRect(x, y, 1, 1);
    // The mask is one bit per pixel and only as large as the bounding box, so two masks compare
    // equal when the shapes match, wherever they stood in the source. It is zeroed first because a
    // new QImage's pixels are not initialised.
    QImage mask(ink.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (Image.pixelColor(ink.left() + x, ink.top() + y).rgb() == Colour.rgb())
                mask.setPixel(x, y, 1);
    return mask;
}

// Text as the calendar's font writes it in Colour.
QImage InkOfText(const QString& Text, const QColor& Colour)
{
    // The black ground keeps pixels from matching the pen colour by accident. The baseline at (10,
    // 30) leaves room above and to the left, so short numbers fall wholly inside the 60x40 image.
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter canvas(&image);
    canvas.setFont(TestFont());
    canvas.setPen(Colour);
    canvas.drawText(QPoint(10, 30), Text);
    // Painting is ended before the image is read back.
    canvas.end();
    return InkOf(image, image.rect(), Colour);
}

// An iCalendar file with an all-day event on each of Days (yyyyMMdd).
QByteArray CalendarOfDays(std::initializer_list<const char*> Days)
{
    // CRLF line ends throughout. Each VEVENT has only a DTSTART with VALUE=DATE, which makes it an
    // all-day event on that day.
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n";
    for (const char* day : Days)
        text += QByteArray("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:") + day +
                "\r\nSUMMARY:Holiday\r\nEND:VEVENT\r\n";
    return text + "END:VCALENDAR\r\n";
}

} // namespace

// Each slot builds its own fixture, so no calendar state carries from one test to the next.
class TestSimpleCalPaint : public QObject
{
    Q_OBJECT

private slots:
    void dayColours_data();
    void dayColours();
    void todayWithNote();
    void parentShowsBetweenNumbers();
    void doubleBufferedIsOpaque();
    void drawDateHookChangesColours();
    void drawDateHookRunsOncePerCellInWalkOrder();
    void hoverFrameDrawnAndErased();
    void hoverFrameOverTransparentPixels();
    void buttonLooks();
    void themedButtonFrame();
    void pictures();
    void holidaysInWeekendColour();
    void calendarsInTheirOwnColours();
    void weekNumbers_data();
    void weekNumbers();
};

// Colour of the day number, and whether the note box shows, for cells of November 2008.
void TestSimpleCalPaint::dayColours_data()
{
    // Columns and rows count from 1 with Monday in column 1. November 2008 starts the grid on
    // Monday 27 October, so (1, 1) is 27 October, (3, 3) Wednesday the 12th, (7, 3) Sunday the
    // 16th, (4, 4) Thursday the 20th and (6, 6) Saturday 6 December.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("number");
    QTest::addColumn<bool>("box");
    QTest::newRow("ordinary Wednesday 12th") << 3 << 3 << Black << false;
    QTest::newRow("weekend Sunday 16th") << 7 << 3 << Teal << false;
    QTest::newRow("leading 27 October") << 1 << 1 << Silver << false;
    QTest::newRow("trailing Saturday 6 December") << 6 << 6 << Silver << false;
    QTest::newRow("note on the 20th") << 4 << 4 << Black << true;
    // A note outranks the silver of another month's day, so 28 October gets a black number and the
    // box.
    QTest::newRow("note on leading 28 October") << 2 << 1 << Black << true;
}

void TestSimpleCalPaint::dayColours()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QColor, number);
    QFETCH(bool, box);
    TCalendarFixture fixture;
    fixture.EnableNotes(false);
    fixture.AddNote(2008, 11, 20, QStringLiteral("Dentist"));
    fixture.AddNote(2008, 10, 28, QStringLiteral("Trip"));
    fixture.Show();
    const QImage image = fixture.Grab();
    const QRect cell = fixture.Calendar->Cells(column, row).Rect;
    // Two pixels in from each edge keeps the box outline out of the colour counts.
    const QRect inside = cell.adjusted(2, 2, -2, -2);
    // More than three pixels of the expected colour, and none of the other number colours, fixes
    // which colour the number was drawn in.
    QVERIFY(CountColour(image, inside, number) > 3);
    for (const QColor& other : {Black, Teal, Silver})
        if (other != number)
            QCOMPARE(CountColour(image, inside, other), 0);
    const QRect boxFrame = cell.adjusted(1, 1, -1, -1);
    // The corners one pixel in are grey when the note box is drawn. Otherwise they must match the
    // parent's picture at that spot, since an empty cell paints nothing there.
    QCOMPARE(image.pixelColor(boxFrame.topLeft()),
             box ? Gray : TPictureParent::PictureAt(boxFrame.left(), boxFrame.top()));
    QCOMPARE(image.pixelColor(boxFrame.bottomRight()),
             box ? Gray : TPictureParent::PictureAt(boxFrame.right(), boxFrame.bottom()));
    // Red fill appears inside the cell exactly when there is a note.
    QCOMPARE(CountColour(image, inside, Red) > 0, box);
    // The box leaves the cell's outermost pixels to the parent.
    QVERIFY(ShowsPicture(image, QRect(cell.topLeft(), QSize(cell.width(), 1))));
}

void TestSimpleCalPaint::todayWithNote()
{
    TCalendarFixture fixture;
    fixture.EnableNotes(false);
    fixture.AddNote(2008, 11, 15, QStringLiteral("Birthday"));
    fixture.Show();
    const QRect cell = fixture.Calendar->Cells(6, 3).Rect;
    QImage image = fixture.Grab();
    // Saturday the 15th is today and has a note. The green today mark and its white number sit
    // over the red note fill, inside the grey box.
    QVERIFY(CountColour(image, cell, Green) > 20);
    QVERIFY(CountColour(image, cell, White) > 3);
    QVERIFY(CountColour(image, cell, Red) > 0);
    QCOMPARE(image.pixelColor(cell.topLeft() + QPoint(1, 1)), Gray);
    // The ellipse has a black outline: its leftmost point lies on the box's inner edge.
    QCOMPARE(image.pixelColor(cell.left() + 1, cell.center().y()), Black);

    // With today hidden, the same cell falls back to the plain note look: much red, no green or
    // white, and a black number.
    fixture.Calendar->SetShowToday(false);
    image = fixture.Grab();
    QCOMPARE(CountColour(image, cell, Green), 0);
    QCOMPARE(CountColour(image, cell, White), 0);
    QVERIFY(CountColour(image, cell, Red) > 20);
    QVERIFY(CountColour(image, cell.adjusted(2, 2, -2, -2), Black) > 3);
}

void TestSimpleCalPaint::parentShowsBetweenNumbers()
{
    TCalendarFixture fixture;
    // Without other months, the leading and trailing cells are left empty for the parent to show
    // through.
    fixture.Calendar->SetShowOtherMonths(false);
    fixture.Show();
    const QImage image = fixture.Grab();
    TSimpleCalendar& calendar = *fixture.Calendar;
    // The border, the header beside the caption and the gaps between numbers.
    QVERIFY(ShowsPicture(image, QRect(0, 0, calendar.width(), calendar.Border())));
    QVERIFY(
        ShowsPicture(image, QRect(calendar.CalendarRect().left(), calendar.CalendarRect().top(),
                                  calendar.CaptionRect().left() - calendar.CalendarRect().left(),
                                  calendar.Layout().HeaderHeight())));
    const QRect cell = calendar.Cells(3, 3).Rect;
    // The two leftmost pixel columns of a cell. No note is added, so no box is drawn, and the
    // number is centred away from them.
    QVERIFY(ShowsPicture(image, QRect(cell.left(), cell.top(), 2, cell.height())));
    // The caption is centred over the grid.
    const QRect caption = calendar.CaptionRect();
    // The caption's left and right margins inside the calendar rectangle may differ by one pixel
    // when the leftover width is odd.
    QVERIFY(qAbs((caption.left() - calendar.CalendarRect().left()) -
                 (calendar.CalendarRect().right() - caption.right())) <= 1);
}

void TestSimpleCalPaint::doubleBufferedIsOpaque()
{
    TCalendarFixture fixture;
    const QColor background(10, 200, 30);
    QPalette palette = fixture.Calendar->palette();
    palette.setColor(fixture.Calendar->backgroundRole(), background);
    fixture.Calendar->setPalette(palette);
    fixture.Calendar->SetDoubleBuffered(true);
    fixture.Show();
    const QImage image = fixture.Grab();
    // geometry() is in parent coordinates, which is what the grab uses.
    const QRect area = fixture.Calendar->geometry();
    // With double buffering, every pixel in the calendar's area must be the background or one of
    // the calendar's own colours, so nothing of the parent's picture shows through.
    QCOMPARE(CountColour(image, area, background) + CountColour(image, area, Black) +
                 CountColour(image, area, White) + CountColour(image, area, Teal) +
                 CountColour(image, area, Silver) + CountColour(image, area, Green),
             area.width() * area.height());
    QCOMPARE(image.pixelColor(0, 0), background);
    QVERIFY(CountColour(image, fixture.Calendar->Cells(6, 3).Rect, Green) > 20);
}

void TestSimpleCalPaint::drawDateHookChangesColours()
{
    TCalendarFixture fixture;
    // The hook gets each date's colours by reference and may overwrite them. Day 12 gets a yellow
    // background. Day 15 (today) gets clNone as its ellipse colour, which leaves no green while
    // its number stays white.
    fixture.Calendar->OnDrawDate = [](TCustomSimpleCalendar*, Word, Word, Word Day,
                                      TColor& BGColour, TColor& ElipseColour, TColor&) {
        if (Day == 12)
            BGColour = clYellow;
        if (Day == 15)
            ElipseColour = clNone;
    };
    fixture.Show();
    const QImage image = fixture.Grab();
    const QRect ordinary = fixture.Calendar->Cells(3, 3).Rect;
    QVERIFY(CountColour(image, ordinary, QColor(255, 255, 0)) > 20);
    // A changed background still keeps the grey box outline.
    QCOMPARE(image.pixelColor(ordinary.topLeft() + QPoint(1, 1)), Gray);
    const QRect today = fixture.Calendar->Cells(6, 3).Rect;
    QCOMPARE(CountColour(image, today, Green), 0);
    QVERIFY(CountColour(image, today, White) > 3);
}

void TestSimpleCalPaint::drawDateHookRunsOncePerCellInWalkOrder()
{
    TCalendarFixture fixture;
    QList<QDate> seen;
    fixture.Calendar->OnDrawDate = [&seen](TCustomSimpleCalendar*, Word Year, Word Month, Word Day,
                                           TColor&, TColor&,
                                           TColor&) { seen.append(QDate(Year, Month, Day)); };
    // grab() paints without the fixture being shown, which is enough to run the hook.
    fixture.Calendar->grab();
    // Six rows of seven days make 42 cells, from Monday 27 October to Sunday 7 December 2008 (27
    // October plus 41 days), each one day after the one before.
    QCOMPARE(seen.size(), 42);
    QCOMPARE(seen.first(), QDate(2008, 10, 27));
    for (int i = 1; i < seen.size(); ++i)
        QCOMPARE(seen[i - 1].daysTo(seen[i]), 1);
}

void TestSimpleCalPaint::hoverFrameDrawnAndErased()
{
    TCalendarFixture fixture;
    fixture.EnableNotes(false);
    fixture.Show();
    const QImage before = fixture.Grab();
    const QRect cell = fixture.Calendar->Cells(3, 3).Rect;
    // Hovering over Wednesday the 12th sets HoverCol to its column.
    QTest::mouseMove(fixture.Calendar, cell.center());
    QCOMPARE(fixture.Calendar->HoverCol(), 3);
    const QImage framed = fixture.Grab();
    for (const QPoint& corner : {cell.topLeft(), cell.topRight(), cell.bottomLeft(),
                                 cell.bottomRight(), QPoint(cell.left(), cell.center().y())}) {
        // The frame inverts the RGB of each border pixel, for example white 0xFFFFFF becomes
        // 0x000000. Alpha is masked off because ~ flips it as well.
        const QRgb inverted = ~before.pixel(corner) & RGB_MASK;
        QCOMPARE(framed.pixel(corner) & RGB_MASK, inverted);
    }
    // Only the outline is inverted.
    QCOMPARE(framed.pixel(cell.topLeft() + QPoint(1, 1)),
             before.pixel(cell.topLeft() + QPoint(1, 1)));
    SaveArtefact(framed, QStringLiteral("calendar-hover"));

    // Moving onto the header, two pixels below the calendar's top, clears the hover. The picture
    // must then equal the one before, so erasing the frame leaves no trace.
    QTest::mouseMove(fixture.Calendar,
                     QPoint(cell.center().x(), fixture.Calendar->CalendarRect().top() + 2));
    QCOMPARE(fixture.Calendar->HoverCol(), -1);
    QCOMPARE(fixture.Grab(), before);
}

// In a translucent window the desktop lies beneath as transparent pixels; the
// owner paints the picture under the frame, so the frame shows its inverse.
void TestSimpleCalPaint::hoverFrameOverTransparentPixels()
{
    TCalendarFixture fixture;
    fixture.EnableNotes(false);
    const QColor wallpaper(250, 240, 200);
    QList<QRect> beneath;
    // Records each area the calendar asks its owner to fill beneath it, and paints the wallpaper
    // colour there.
    fixture.Calendar->OnPaintBeneath = [&](TCustomSimpleCalendar*, QPainter& Canvas,
                                           const QRect& Area) {
        beneath.append(Area);
        Canvas.fillRect(Area, wallpaper);
    };
    fixture.Show();
    const QRect cell = fixture.Calendar->Cells(3, 3).Rect;
    QTest::mouseMove(fixture.Calendar, cell.center());
    QCOMPARE(fixture.Calendar->HoverCol(), 3);

    // A transparent ARGB target stands for a translucent window: pixels the calendar and the hook
    // leave alone keep alpha 0.
    QImage image(fixture.Calendar->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    beneath.clear();
    fixture.Calendar->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // One render with the frame up makes exactly four beneath-paint requests.
    QCOMPARE(beneath.size(), 4);
    for (const QPoint& edge :
         {cell.topLeft(), cell.bottomRight(), QPoint(cell.left(), cell.center().y()),
          QPoint(cell.center().x(), cell.bottom())})
        QCOMPARE(image.pixelColor(edge), QColor(5, 15, 55));
    // Inside the frame the desktop stays to the compositor.
    QCOMPARE(qAlpha(image.pixel(cell.topLeft() + QPoint(1, 1))), 0);
    SaveArtefact(image, QStringLiteral("calendar-hover-translucent"));
}

void TestSimpleCalPaint::buttonLooks()
{
    // A widget does not own the style it is given.
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("windows")));
    TCalendarFixture fixture;
    // The style's unique_ptr is declared before the fixture, so it is destroyed after the widget
    // that uses it.
    fixture.Calendar->setStyle(style.get());
    fixture.Calendar->SetShowOtherMonths(true);
    fixture.Show();
    QImage image = fixture.Grab();
    const QRect button = fixture.Calendar->PrevButton().Rect();
    // Under the windows style, the previous-month button measures 26x21.
    QCOMPARE(button.size(), QSize(26, 21));
    // At rest: the triangle only, its widest row at glyph row 5, columns 1..5.
    const QPoint glyph = button.topLeft() + QPoint(9, 4);
    QCOMPARE(image.pixelColor(glyph + QPoint(1, 5)), Black);
    QCOMPARE(image.pixelColor(glyph + QPoint(5, 1)), Black);
    // Exactly 2 × (1 + 2 + 3 + 4 + 5) = 30 black pixels in the whole button, so at rest no black
    // frame is drawn around the glyph.
    QCOMPARE(CountColour(image, button, Black), 2 * (1 + 2 + 3 + 4 + 5));
    // The top four rows of the button show the parent, which confirms that no frame is drawn at
    // rest.
    QVERIFY(ShowsPicture(image, QRect(button.topLeft(), QSize(button.width(), 4))));

    // Hot: a raised frame filled with the button face, the triangle unmoved.
    QTest::mouseMove(fixture.Calendar, button.center());
    QVERIFY(fixture.Calendar->PrevButton().Hot());
    image = fixture.Grab();
    const QColor face = fixture.Calendar->palette().color(QPalette::Button);
    QCOMPARE(image.pixelColor(button.topLeft() + QPoint(3, 3)), face);
    QCOMPARE(image.pixelColor(glyph + QPoint(1, 5)), Black);
    // A raised frame draws its light and dark edges in different colours, so the bottom-right and
    // top-left corners differ.
    QVERIFY(image.pixelColor(button.bottomRight()) != image.pixelColor(button.topLeft()));

    // Pressed while hot: a flat frame and the triangle one pixel right and down.
    QTest::mousePress(fixture.Calendar, Qt::LeftButton, {}, button.center());
    image = fixture.Grab();
    // Pressed, the glyph moves one pixel right and down: face colour where its widest row began,
    // black one pixel diagonally on.
    QCOMPARE(image.pixelColor(glyph + QPoint(1, 5)), face);
    QCOMPARE(image.pixelColor(glyph + QPoint(2, 6)), Black);
    // The flat frame has matching corners.
    QCOMPARE(image.pixelColor(button.bottomRight()), image.pixelColor(button.topLeft()));
    SaveArtefact(image, QStringLiteral("calendar-button-pressed"));

    // Moved off while pressed: the raised frame again, triangle unshifted.
    QTest::mouseMove(fixture.Calendar, fixture.Calendar->CaptionRect().center());
    image = fixture.Grab();
    // The button stays Down after the pointer leaves; only its look returns to hot.
    QVERIFY(fixture.Calendar->PrevButton().Down());
    QCOMPARE(image.pixelColor(glyph + QPoint(1, 5)), Black);
    QCOMPARE(image.pixelColor(button.topLeft() + QPoint(3, 3)), face);

    // Released away from both buttons: back at rest, no step.
    QTest::mouseRelease(fixture.Calendar, Qt::LeftButton, {},
                        fixture.Calendar->CaptionRect().center());
    QVERIFY(ShowsPicture(fixture.Grab(), QRect(button.topLeft(), QSize(button.width(), 4))));
    // Releasing away from the button does not step the month, which stays November.
    QCOMPARE(fixture.Calendar->DateMonth(), Word(11));
}

void TestSimpleCalPaint::themedButtonFrame()
{
    // A widget does not own the style it is given.
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("fusion")));
    TCalendarFixture fixture;
    fixture.Calendar->setStyle(style.get());
    fixture.Calendar->SetShowOtherMonths(true);
    fixture.Show();
    const QRect button = fixture.Calendar->NextButton().Rect();
    QVERIFY(ShowsPicture(fixture.Grab(), QRect(button.topLeft(), QSize(button.width(), 4))));
    QTest::mouseMove(fixture.Calendar, button.center());
    QVERIFY(fixture.Calendar->NextButton().Hot());
    const QImage image = fixture.Grab();
    SaveArtefact(image, QStringLiteral("calendar-button-themed-hot"));
    // Hot under fusion, the themed frame draws into the top rows that were clear at rest.
    QVERIFY(!ShowsPicture(image, QRect(button.topLeft(), QSize(button.width(), 4))));
}

void TestSimpleCalPaint::pictures()
{
    TCalendarFixture fixture;
    fixture.EnableNotes(false);
    fixture.AddNote(2008, 11, 20, QStringLiteral("Dentist"));
    fixture.AddNote(2008, 11, 15, QStringLiteral("Birthday"));
    fixture.Calendar->SetShowOtherMonths(true);
    fixture.Show();
    SaveArtefact(fixture.Grab(), QStringLiteral("calendar-default-colours"));

    // Theme setters show on the next grab without the calendar being shown again.
    TSimpleCalendarTheme* theme = fixture.Calendar->Theme();
    theme->SetHeaderFontColour(clYellow);
    theme->SetDayNameColour(clAqua);
    theme->SetDayColour(clWhite);
    theme->SetWeekendColour(clFuchsia);
    theme->SetEventColour(clNavy);
    theme->SetEventFontColour(clWhite);
    theme->SetTodayColour(clYellow);
    theme->SetTodayFontColour(clBlack);
    theme->SetInactiveDayColour(clGray);
    // 7 puts Sunday in the first column.
    fixture.Calendar->SetFirstDayOfWeek(7);
    const QImage custom = fixture.Grab();
    SaveArtefact(custom, QStringLiteral("calendar-custom-colours"));
    // Only the yellow caption is checked here; the two saved pictures are for inspection.
    QVERIFY(CountColour(custom, fixture.Calendar->CaptionRect(), QColor(255, 255, 0)) > 10);
}

// December 2020 runs from ISO week 49 through 53 into week 1 of 2021; the
// numbers are read back from the rendered column by their ink.
void TestSimpleCalPaint::weekNumbers_data()
{
    QTest::addColumn<int>("firstDayOfWeek");
    QTest::newRow("Monday first") << 1;
    QTest::newRow("Sunday first") << 7;
    QTest::newRow("Thursday first") << 4;
}

void TestSimpleCalPaint::weekNumbers()
{
    QFETCH(int, firstDayOfWeek);
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    // Week numbers are drawn in the day-name colour, so one ink finds them. The tests later check
    // that the day names themselves sit outside the week column.
    const QColor ink(255, 255, 0);
    calendar.Theme()->SetDayNameColour(QColorToColor(ink));
    calendar.SetFirstDayOfWeek(Byte(firstDayOfWeek));
    calendar.SetDate(EncodeDate(2020, 12, 1));
    // The parent is made wide enough for the calendar once the week column is added.
    fixture.Parent.resize(300, 220);
    fixture.Show();
    const QImage plain = fixture.Grab();
    const int plainWidth = calendar.width();
    const QRect plainFirstCell = calendar.Cells(1, 1).Rect;

    calendar.SetShowWeekNumbers(true);
    const QImage image = fixture.Grab();
    const TSimpleCalendarLayout& layout = calendar.Layout();
    // Turning week numbers on widens the widget by exactly the column width and shifts every cell
    // right by it.
    QCOMPARE(calendar.width(), plainWidth + layout.WeekNumberWidth());
    QCOMPARE(calendar.Cells(1, 1).Rect, plainFirstCell.translated(layout.WeekNumberWidth(), 0));
    // Every week starting Monday 30 November through Monday 4 January, whatever
    // the first column: in Thursday-first grids the Monday stands in column 5.
    const QList<int> weeks{49, 50, 51, 52, 53, 1};
    for (int row = 1; row <= CalendarRows; ++row) {
        // The week-number cell of each row: at the calendar's left edge, GridTop below its top,
        // one column wide and one cell high.
        const QRect cell(calendar.CalendarRect().left(),
                         calendar.CalendarRect().top() + layout.GridTop() +
                             (row - 1) * layout.CellHeight(),
                         layout.WeekNumberWidth(), layout.CellHeight());
        const QString expected = QString::number(weeks[row - 1]);
        // Cut-out ink shapes are compared, so only the glyphs must match, not their position in
        // the cell.
        QCOMPARE(InkOf(image, cell, ink), InkOfText(expected, ink));
        // Centred in its cell, like the day numbers.
        QRect inked;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (image.pixelColor(x, y).rgb() == ink.rgb())
                    inked |= QRect(x, y, 1, 1);
        // The gaps on either side of the number may differ by up to 2 pixels.
        QVERIFY(qAbs((inked.left() - cell.left()) - (cell.right() - inked.right())) <= 2);
    }
    // The weekday names move right with the days; nothing draws in the column
    // beside them.
    const QRect namesBeside(calendar.CalendarRect().left(),
                            calendar.CalendarRect().top() + layout.HeaderHeight(),
                            layout.WeekNumberWidth(), layout.DayNameHeight());
    QCOMPARE(CountColour(image, namesBeside, ink), 0);
    // Ink outside the week column is unchanged: the plain total equals the new total minus what
    // lies in the column.
    QCOMPARE(CountColour(plain, calendar.rect(), ink),
             CountColour(image, calendar.rect(), ink) -
                 CountColour(image,
                             QRect(calendar.CalendarRect().left(),
                                   calendar.CalendarRect().top() + layout.GridTop(),
                                   layout.WeekNumberWidth(), 6 * layout.CellHeight()),
                             ink));

    calendar.SetShowWeekNumbers(false);
    QCOMPARE(calendar.width(), plainWidth);
    // Turning week numbers off restores the exact earlier width and picture.
    QCOMPARE(fixture.Grab(), plain);
}

// A day with an event in a read-only calendar is drawn and picked like a weekend
// day; today, a note and a day of another month still come first.
void TestSimpleCalPaint::holidaysInWeekendColour()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    fixture.EnableNotes(false);
    fixture.AddNote(2008, 11, 20, QStringLiteral("Dentist"));
    const QString holidays = fixture.Folder.filePath(QStringLiteral("holidays.ics"));
    // All-day events on Wednesday the 12th, the noted 20th, 28 October from the previous month and
    // Saturday the 15th, which is today.
    WriteAll(holidays, CalendarOfDays({"20081112", "20081120", "20081028", "20081115"}));
    fixture.Show();
    const QRect wednesday = calendar.Cells(3, 3).Rect.adjusted(2, 2, -2, -2);
    // Before the file is loaded, the 12th is an ordinary black day.
    QVERIFY(CountColour(fixture.Grab(), wednesday, Black) > 3);

    // Once the file is loaded, the 12th turns teal, and the hit test reports it as a weekend area.
    calendar.ReadOnlyCalendars()->SetFiles({holidays});
    const QImage image = fixture.Grab();
    QVERIFY(CountColour(image, wednesday, Teal) > 3);
    QCOMPARE(CountColour(image, wednesday, Black), 0);
    // Both sides are cast to int so that QCOMPARE compares plain values.
    QCOMPARE(int(calendar.GetAreaAt(wednesday.left(), wednesday.top())), int(AreaWeekend));
    // The note on the 20th, 28 October and today keep their own looks.
    QVERIFY(CountColour(image, calendar.Cells(4, 4).Rect, Red) > 20);
    QVERIFY(CountColour(image, calendar.Cells(2, 1).Rect.adjusted(2, 2, -2, -2), Silver) > 3);
    QVERIFY(CountColour(image, calendar.Cells(6, 3).Rect, Green) > 20);
    SaveArtefact(image, QStringLiteral("calendar-holidays.png"));
}

// A calendar with a colour of its own marks its days in it, a weekend day too; one
// without keeps the weekend colour. Where two calendars meet, the first in the list
// decides.
void TestSimpleCalPaint::calendarsInTheirOwnColours()
{
    const QColor Purple(128, 0, 128);
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    fixture.EnableNotes(false);
    const QString family = fixture.Folder.filePath(QStringLiteral("family.ics"));
    // family marks the 12th, 13th and Sunday the 16th; team marks the 12th and 14th. Columns 3 to
    // 7 of row 3 are the 12th to the 16th.
    WriteAll(family, CalendarOfDays({"20081112", "20081113", "20081116"}));
    const QString team = fixture.Folder.filePath(QStringLiteral("team.ics"));
    WriteAll(team, CalendarOfDays({"20081112", "20081114"}));
    calendar.ReadOnlyCalendars()->SetFiles({family, team});
    // Only family gets a colour of its own; team's days keep the weekend teal.
    calendar.SetCalendarLooks({{family, {clPurple, QStringLiteral("Family")}}});
    fixture.Show();
    const auto day = [&calendar](int Column) {
        return calendar.Cells(Column, 3).Rect.adjusted(2, 2, -2, -2);
    };
    QImage image = fixture.Grab();
    SaveArtefact(image, QStringLiteral("calendar-colours.png"));
    // The 12th (in both files, family listed first), the 13th and Sunday the 16th are purple and
    // show no teal, so a calendar's own colour beats the weekend colour.
    for (const int column : {3, 4, 7}) {
        QVERIFY2(CountColour(image, day(column), Purple) > 3, qPrintable(QString::number(column)));
        QCOMPARE(CountColour(image, day(column), Teal), 0);
    }
    // The 14th, in team only, is teal.
    QVERIFY(CountColour(image, day(5), Teal) > 3);
    QCOMPARE(CountColour(image, day(5), Purple), 0);

    // With team listed first, the 12th follows team and turns teal, while the 13th, in family
    // only, stays purple.
    calendar.ReadOnlyCalendars()->SetFiles({team, family});
    image = fixture.Grab();
    QVERIFY(CountColour(image, day(3), Teal) > 3);
    QCOMPARE(CountColour(image, day(3), Purple), 0);
    QVERIFY(CountColour(image, day(4), Purple) > 3);
}

// Creates the application and runs every private slot, once for each data row.
QTEST_MAIN(TestSimpleCalPaint)
#include "tst_SimpleCalPaint.moc"
