/*
 * Implements a month calendar widget. It keeps the shown month and the focus day, lays out the
 * grid through FLayout and FGrid, and paints the header, weekday names, days and optional week
 * numbers. Mouse and keyboard input turn into date changes, date clicks and callbacks. Changes to
 * the theme, the notes and the read-only calendars come back through their OnChange hooks and end
 * in Redraw, which BeginUpdate and EndUpdate can hold back. Hovering over a day shows a hint
 * window, and a polling timer catches the pointer leaving. Focus moves among three parts: the two
 * month buttons and the days.
 */
#include "calendar/SimpleCal.h"

#include "calendar/SimpleCalAccessible.h"
#include "calendar/SimpleCalButton.h"
#include "calendar/SimpleHintWin.h"
#include "core/CalendarMetricsCache.h"
#include "core/TolvaneGenUtils.h"

#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// The range of years the control moves within; the month buttons and the focus keys stop at its
// ends.
constexpr Word FirstYear = 1;
constexpr Word LastYear = 9999;
// Milliseconds between checks of whether the pointer has left the control.
constexpr int LeavePollInterval = 100;
// The largest border that SetBorder accepts; larger values are ignored.
constexpr int MaxBorder = 49;

// Puts the canvas back as it was when a drawing step ends, also when an
// OnDrawDate handler throws.
class TCanvasState
{
public:
    explicit TCanvasState(QPainter& Canvas) : FCanvas(Canvas) { FCanvas.save(); }
    ~TCanvasState() { FCanvas.restore(); }
    TCanvasState(const TCanvasState&) = delete;
    TCanvasState& operator=(const TCanvasState&) = delete;

private:
    QPainter& FCanvas;
};

// The one-pixel outline of Rect as four edges that share no pixel.
std::array<QRect, 4> FrameEdges(const QRect& Rect)
{
    // Top and bottom take the full width, and the sides skip the corner rows. For example, a 10x6
    // rect gives two 10x1 edges and two 1x4 edges, 28 pixels in all with no pixel counted twice.
    return {QRect(Rect.left(), Rect.top(), Rect.width(), 1),
            QRect(Rect.left(), Rect.bottom(), Rect.width(), 1),
            QRect(Rect.left(), Rect.top() + 1, 1, Rect.height() - 2),
            QRect(Rect.right(), Rect.top() + 1, 1, Rect.height() - 2)};
}

// Text drawn with its top-left corner at (X, Y), without background.
void DrawTextAt(QPainter& Canvas, int X, int Y, const QString& Text)
{
    // drawText with a point puts the baseline there, so adding the ascent moves the top of the
    // text to Y.
    Canvas.drawText(QPoint(X, Y + Canvas.fontMetrics().ascent()), Text);
}

// Maps Qt's modifiers and held buttons onto the TShiftState flags. Qt includes the pressed button
// in buttons() on a press but not on a release.
TShiftState ShiftStateOf(const QMouseEvent* Event, bool DoubleClick)
{
    TShiftState shift;
    const Qt::KeyboardModifiers modifiers = Event->modifiers();
    const Qt::MouseButtons buttons = Event->buttons();
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    if (DoubleClick)
        shift |= ssDouble;
    return shift;
}

} // namespace

TCustomSimpleCalendar::TCustomSimpleCalendar(QWidget* Owner) : QWidget(Owner)
{
    // Moves without a button held drive the hover frame and the month buttons.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    InstallSimpleCalendarAccessible();
    // The shown date and today both start at the current date.
    FToday = CurrentDate();
    DecodeDate(FToday, FTodayYear, FTodayMonth, FTodayDay);
    FDate = FToday;
    FDateYear = FTodayYear;
    FDateMonth = FTodayMonth;
    // The sub-objects report their changes through OnChange; the destructor clears these hooks
    // again.
    FTheme.OnChange = [this](TSimpleCalendarTheme*) { SubObjectChanged(); };
    FPrevButton = std::make_unique<TSimpleCalendarButton>(this, QStringLiteral("SCPREVMON"));
    FNextButton = std::make_unique<TSimpleCalendarButton>(this, QStringLiteral("SCNEXTMON"));
    FEvents.OnChange = [this](TSimpleCalendarEvents*) { SubObjectChanged(); };
    FReadOnlyCalendars.OnChange = [this](TReadOnlyCalendars*) { SubObjectChanged(); };
    // Metrics come from a cache shared by font. ApplyAutoSize then sizes the control and rebuilds
    // the grid, which places the month buttons, so the buttons must already exist at this point.
    FLayout.SetMetrics(TCalendarMetricsCache::Instance().MetricsFor(font()));
    ApplyAutoSize();
}

TCustomSimpleCalendar::~TCustomSimpleCalendar()
{
    // The hint window goes first, while the widget is still whole.
    FreeHintWindow();
    FTheme.OnChange = nullptr;
    FEvents.OnChange = nullptr;
    FReadOnlyCalendars.OnChange = nullptr;
}

// ---- update lock and redraw ----

void TCustomSimpleCalendar::BeginUpdate()
{
    // Nested calls add up; as long as the count is above zero, Redraw does nothing.
    ++FUpdateCount;
}

void TCustomSimpleCalendar::EndUpdate()
{
    // An unmatched EndUpdate leaves the count at zero rather than going negative. Only the call
    // that reaches zero actually repaints.
    if (FUpdateCount > 0)
        --FUpdateCount;
    Redraw();
}

void TCustomSimpleCalendar::Redraw()
{
    if (FUpdateCount > 0)
        return;
    // When double buffered, repaint paints at once; otherwise update queues one paint event, and
    // Qt merges queued ones.
    if (FDoubleBuffered)
        repaint();
    else
        update();
}

void TCustomSimpleCalendar::SubObjectChanged()
{
    Redraw();
}

// ---- properties ----

void TCustomSimpleCalendar::SetAlign(TAlign Value)
{
    if (Value == FAlign)
        return;
    FAlign = Value;
    ApplyAutoSize();
}

void TCustomSimpleCalendar::SetAutoSize(bool Value)
{
    if (Value == FAutoSize)
        return;
    FAutoSize = Value;
    ApplyAutoSize();
    // This update bypasses the update lock, unlike Redraw.
    update();
}

void TCustomSimpleCalendar::SetDate(TDateTime Value)
{
    if (Value == FDate)
        return;
    FDate = Value;
    Word day = 0;
    // Only the year and month are kept decoded; the day is read from FDate whenever it is needed.
    DecodeDate(FDate, FDateYear, FDateMonth, day);
    RebuildGrid();
    Redraw();
}

void TCustomSimpleCalendar::SetToday(TDateTime Value)
{
    if (Value == FToday)
        return;
    FToday = Value;
    DecodeDate(FToday, FTodayYear, FTodayMonth, FTodayDay);
    Redraw();
}

// Accepts weekdays 1 to 7 and returns whether the field changed. An out-of-range or equal value
// leaves everything untouched.
bool TCustomSimpleCalendar::SetWeekSetting(Byte& Field, Byte Value)
{
    if (Value < 1 || Value > 7 || Value == Field)
        return false;
    Field = Value;
    return true;
}

void TCustomSimpleCalendar::SetFirstDayOfWeek(Byte Value)
{
    if (!SetWeekSetting(FFirstDayOfWeek, Value))
        return;
    // The first weekday decides the column order, so the grid is rebuilt; the weekend days only
    // change colours.
    RebuildGrid();
    Redraw();
}

void TCustomSimpleCalendar::SetWeekendDay1(Byte Value)
{
    if (SetWeekSetting(FWeekendDay1, Value))
        Redraw();
}

void TCustomSimpleCalendar::SetWeekendDay2(Byte Value)
{
    if (SetWeekSetting(FWeekendDay2, Value))
        Redraw();
}

void TCustomSimpleCalendar::SetShowToday(bool Value)
{
    if (Value == FShowToday)
        return;
    FShowToday = Value;
    Redraw();
}

void TCustomSimpleCalendar::SetBorder(int Value)
{
    // A value out of range is ignored, not clamped.
    if (Value < 0 || Value > MaxBorder || Value == FBorder)
        return;
    FBorder = Value;
    ApplyAutoSize();
    Redraw();
}

void TCustomSimpleCalendar::SetShowOtherMonths(bool Value)
{
    if (Value == FShowOtherMonths)
        return;
    FShowOtherMonths = Value;
    // Without the buttons the keyboard can only be on the days.
    if (!FShowOtherMonths)
        FFocusPart = fpDays;
    Redraw();
}

void TCustomSimpleCalendar::SetShowWeekNumbers(bool Value)
{
    // The week-number column changes the width, so the size and the grid follow.
    if (Value == FLayout.ShowWeekNumbers())
        return;
    FLayout.SetShowWeekNumbers(Value);
    ApplyAutoSize();
    Redraw();
}

void TCustomSimpleCalendar::SetCalendarLooks(const QMap<QString, TCalendarLook>& Value)
{
    if (Value == FCalendarLooks)
        return;
    FCalendarLooks = Value;
    Redraw();
}

// ---- layout and hit-testing ----

int TCustomSimpleCalendar::PreferredWidth()
{
    return FLayout.AutoWidth(FBorder);
}

int TCustomSimpleCalendar::PreferredHeight()
{
    return FLayout.AutoHeight(FBorder);
}

QSize TCustomSimpleCalendar::sizeHint() const
{
    return QSize(FLayout.AutoWidth(FBorder), FLayout.AutoHeight(FBorder));
}

void TCustomSimpleCalendar::ApplyAutoSize()
{
    // Tells the parent's layout that the size hint has changed, before any resize.
    updateGeometry();
    if (AutoSizing())
        resize(sizeHint());
    // A hidden control gets its resize event only when it is shown: the grid follows the
    // size and the measures here.
    RebuildGrid();
}

// Recomputes the calendar rect for the current size and mirroring, rebuilds the cells for the
// shown month and first weekday, and places and mirrors the month buttons. Size, metrics,
// direction, month and first weekday changes all lead here.
void TCustomSimpleCalendar::RebuildGrid()
{
    FLayout.SetRightToLeft(isRightToLeft());
    FLayout.CalcCalendarRect(width(), height());
    FGrid.Build(FLayout, FDateYear, FDateMonth, FFirstDayOfWeek);
    FPrevButton->SetRect(FLayout.PrevButtonRect());
    FNextButton->SetRect(FLayout.NextButtonRect());
    FPrevButton->SetMirrored(isRightToLeft());
    FNextButton->SetMirrored(isRightToLeft());
}

QRect TCustomSimpleCalendar::CaptionRect() const
{
    QFont bold = font();
    bold.setBold(true);
    // The caption is drawn in bold, so it is measured in bold too; measured in the plain font, its
    // rect would be narrower than its text.
    return FGrid.CaptionRect(QFontMetrics(bold).size(0, CaptionText()));
}

void TCustomSimpleCalendar::RefreshMetrics()
{
    FLayout.SetMetrics(TCalendarMetricsCache::Instance().MetricsFor(font()));
    ApplyAutoSize();
    Redraw();
}

void TCustomSimpleCalendar::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    // New font metrics change every measure, so the size and the grid follow.
    if (Event->type() == QEvent::FontChange)
        RefreshMetrics();
    if (Event->type() == QEvent::LayoutDirectionChange) {
        RebuildGrid();
        Redraw();
    }
}

void TCustomSimpleCalendar::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    RebuildGrid();
    // Whoever resizes an automatically sized calendar gets the automatic size back.
    if (AutoSizing() && size() != sizeHint())
        resize(sizeHint());
}

// Outside the days it returns false and leaves the three outputs unchanged.
bool TCustomSimpleCalendar::DateAt(int X, int Y, Word& Year, Word& Month, Word& Day) const
{
    if (!PointInDays(X, Y))
        return false;
    const TSimpleCalendarCell& cell = Cells(ColAt(X), RowAt(Y));
    Year = cell.Year;
    Month = cell.Month;
    Day = cell.Day;
    return true;
}

// Tells which colour area a point shows. Within the days it checks, in order, today, then notes,
// then days of other months, then weekend columns and holidays.
Byte TCustomSimpleCalendar::GetAreaAt(int X, int Y) const
{
    if (!CalendarRect().contains(X, Y))
        return AreaNone;
    if (FLayout.InHeader(Y)) {
        // Without the buttons, the whole header row counts as caption.
        if (!FShowOtherMonths)
            return AreaHeader;
        if (FPrevButton->Rect().contains(X, Y))
            return AreaPrevButton;
        if (FNextButton->Rect().contains(X, Y))
            return AreaNextButton;
        return AreaHeader;
    }
    // The week numbers are drawn in the weekday names' colour and pick it too.
    if (FLayout.InDayNames(Y) || FLayout.InWeekNumbers(X))
        return AreaDayNames;
    const int column = ColAt(X);
    const TSimpleCalendarCell& cell = Cells(column, RowAt(Y));
    if (IsToday(cell.Year, cell.Month, cell.Day))
        return AreaToday;
    if (DayHasEvent(cell.Year, cell.Month, cell.Day))
        return AreaEvent;
    if (cell.Month != FDateMonth)
        return AreaInactiveDay;
    if (ColumnIsWeekend(column) || DayIsHoliday(cell.Year, cell.Month, cell.Day))
        return AreaWeekend;
    return AreaDay;
}

QString TCustomSimpleCalendar::CaptionText() const
{
    // The system locale supplies the month name and the digits of the year.
    const QLocale locale = QLocale::system();
    return locale.standaloneMonthName(FDateMonth, QLocale::LongFormat) + QLatin1Char(' ') +
           CalendarNumber(locale, FDateYear);
}

// Matches the full date of FDate, so a cell showing the same day number in another month does not
// match.
bool TCustomSimpleCalendar::IsFocusDay(Word Year, Word Month, Word Day) const
{
    Word year = 0;
    Word month = 0;
    Word day = 0;
    DecodeDate(FDate, year, month, day);
    return Year == year && Month == month && Day == day;
}

// Scans every cell and returns -1 when the focus day is not on the grid; ShowFocusHint then leaves
// the hint unanchored.
int TCustomSimpleCalendar::FocusCellIndex() const
{
    for (int index = 0; index < CalendarColumns * CalendarRows; ++index) {
        const TSimpleCalendarCell& cell = CellAt(index);
        if (IsFocusDay(cell.Year, cell.Month, cell.Day))
            return index;
    }
    return -1;
}

bool TCustomSimpleCalendar::IsToday(Word Year, Word Month, Word Day) const
{
    return Year == FTodayYear && Month == FTodayMonth && Day == FTodayDay;
}

bool TCustomSimpleCalendar::ColumnIsWeekend(int Column) const
{
    const int weekday = ColumnToWeekday(Column, FFirstDayOfWeek - 1);
    return weekday == FWeekendDay1 || weekday == FWeekendDay2;
}

bool TCustomSimpleCalendar::DayHasEvent(Word Year, Word Month, Word Day) const
{
    // With notes switched off, no day counts as having a note.
    return FEvents.Enabled() && FEvents.HasEvent(Year, Month, Day);
}

bool TCustomSimpleCalendar::DayIsHoliday(Word Year, Word Month, Word Day) const
{
    return FReadOnlyCalendars.HasEvents(Year, Month, Day);
}

// The day's first read-only calendar decides the colour: its own look colour if it has one, else
// the theme's weekend colour. The result is clNone when no calendar has the day.
TColor TCustomSimpleCalendar::HolidayColour(Word Year, Word Month, Word Day) const
{
    const std::vector<TDayCalendar>& calendars = FReadOnlyCalendars.DayEvents(Year, Month, Day);
    if (calendars.empty())
        return clNone;
    const TColor own = FCalendarLooks.value(calendars.front().Entry).Colour;
    return own != clNone ? own : FTheme.WeekendColour();
}

// ---- callbacks ----

void TCustomSimpleCalendar::DoDateChange()
{
    if (OnDateChange)
        OnDateChange(this);
}

void TCustomSimpleCalendar::DoDrawDate(Word AYear, Word AMonth, Word ADay, TColor& BGColour,
                                       TColor& ElipseColour, TColor& FontColour)
{
    if (OnDrawDate)
        OnDrawDate(this, AYear, AMonth, ADay, BGColour, ElipseColour, FontColour);
}

void TCustomSimpleCalendar::DoDateClick(Word AYear, Word AMonth, Word ADay)
{
    if (OnDateClick)
        OnDateClick(this, AYear, AMonth, ADay);
}

void TCustomSimpleCalendar::DoContextMenu(QPoint ScreenPos)
{
    if (OnContextMenu)
        OnContextMenu(this, ScreenPos);
}

// ---- month buttons ----

void TCustomSimpleCalendar::ChangeMonth(bool Forward)
{
    // Refuses to go before January of the first year or past December of the last. Otherwise the
    // date jumps to the 1st of the new month, so the focus day moves there too.
    Word month = FDateMonth;
    Word year = FDateYear;
    if (Forward) {
        if (year == LastYear && month == 12)
            return;
        NextMonth(month, year);
    } else {
        if (year == FirstYear && month == 1)
            return;
        PrevMonth(month, year);
    }
    FDateMonth = month;
    FDateYear = year;
    FDate = EncodeDate(year, month, 1);
    RebuildGrid();
    // Listeners hear of the change after the grid is rebuilt, so they see the new cells.
    DoDateChange();
    Redraw();
    AnnounceSimpleCalendarMonth(this);
}

// ---- painting ----

void TCustomSimpleCalendar::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    PaintCalendar(canvas);
}

void TCustomSimpleCalendar::PaintCalendar(QPainter& Canvas)
{
    // Without double buffering it draws straight onto the widget.
    if (!FDoubleBuffered) {
        // Nothing clears the surface: what the calendar leaves out keeps the parent's picture.
        DrawCalendar(Canvas);
        return;
    }
    // The image is built at the screen's pixel ratio, so it stays sharp on high-density screens,
    // and it is filled with the background colour before drawing.
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(backgroundRole()));
    {
        // The inner painter must end, at the closing brace, before the image is drawn onto the
        // widget.
        QPainter imageCanvas(&image);
        imageCanvas.setFont(font());
        DrawCalendar(imageCanvas);
    }
    Canvas.drawImage(0, 0, image);
}

void TCustomSimpleCalendar::DrawCalendar(QPainter& Canvas)
{
    Canvas.setFont(font());
    DrawHeader(Canvas);
    // The weekday names start just below the header.
    DrawDayNames(Canvas, CalendarRect().top() + FLayout.HeaderHeight());
    DrawDays(Canvas);
    if (FLayout.ShowWeekNumbers())
        DrawWeekNumbers(Canvas);
}

void TCustomSimpleCalendar::DrawHeader(QPainter& Canvas)
{
    const TCanvasState state(Canvas);
    QFont bold = Canvas.font();
    bold.setBold(true);
    Canvas.setFont(bold);
    Canvas.setBrush(Qt::NoBrush);
    Canvas.setPen(ColorToQColor(FTheme.HeaderFontColour()));
    // Placed by CaptionRect, which measures in the same bold font that was set above.
    DrawTextAt(Canvas, CaptionRect().left(), CaptionRect().top(), CaptionText());
    if (!FShowOtherMonths)
        return;
    // A month button with the keyboard focus shows its raised look.
    FPrevButton->Draw(Canvas, hasFocus() && FFocusPart == fpPrevButton);
    FNextButton->Draw(Canvas, hasFocus() && FFocusPart == fpNextButton);
}

void TCustomSimpleCalendar::DrawDayNames(QPainter& Canvas, int Top)
{
    const TCanvasState state(Canvas);
    Canvas.setBrush(Qt::NoBrush);
    Canvas.setPen(ColorToQColor(FTheme.DayNameColour()));
    const QLocale locale = QLocale::system();
    for (int column = 1; column <= CalendarColumns; ++column) {
        const QString name = CalendarDayName(locale, ColumnToWeekday(column, FFirstDayOfWeek - 1));
        const QSize extent = Canvas.fontMetrics().size(0, name);
        // Centred in the cell; an odd leftover pixel falls to the right and bottom.
        DrawTextAt(Canvas, FLayout.ColumnLeft(column) + (FLayout.CellWidth() - extent.width()) / 2,
                   Top + (FLayout.DayNameHeight() - extent.height()) / 2, name);
    }
}

void TCustomSimpleCalendar::DrawDays(QPainter& Canvas)
{
    // Row by row, left to right: the order in which OnDrawDate hears of the days.
    for (int row = 1; row <= CalendarRows; ++row)
        for (int column = 1; column <= CalendarColumns; ++column) {
            const TSimpleCalendarCell& cell = Cells(column, row);
            DrawDay(Canvas, column, row, IsToday(cell.Year, cell.Month, cell.Day),
                    DayHasEvent(cell.Year, cell.Month, cell.Day));
        }
}

void TCustomSimpleCalendar::DrawWeekNumbers(QPainter& Canvas)
{
    const TCanvasState state(Canvas);
    Canvas.setBrush(Qt::NoBrush);
    Canvas.setPen(ColorToQColor(FTheme.DayNameColour()));
    for (int row = 1; row <= CalendarRows; ++row) {
        // Each row shows the week number that FGrid computed for it, in the system locale's
        // digits.
        const QString number = CalendarNumber(QLocale::system(), FGrid.WeekNumber(row));
        const QSize extent = Canvas.fontMetrics().size(0, number);
        DrawTextAt(Canvas,
                   FLayout.WeekNumbersLeft() + (FLayout.WeekNumberWidth() - extent.width()) / 2,
                   Cells(1, row).Rect.top() + (FLayout.CellHeight() - extent.height()) / 2, number);
    }
}

// Picks the background, circle and text colours, lets OnDrawDate change them, and then paints the
// rectangle, the circle, the number and at most one frame. A colour left as clNone means that
// shape is not drawn.
void TCustomSimpleCalendar::DrawDay(QPainter& Canvas, int Column, int Row, bool IsTodayCell,
                                    bool HasNote)
{
    const TCanvasState state(Canvas);
    Canvas.setBrush(Qt::NoBrush);
    const TSimpleCalendarCell& cell = Cells(Column, Row);
    const QString number = CalendarNumber(QLocale::system(), cell.Day);
    const QSize extent = Canvas.fontMetrics().size(0, number);
    // With ShowToday off, today looks like any other day.
    const bool markToday = IsTodayCell && FShowToday;
    TColor background = HasNote ? FTheme.EventColour() : clNone;
    TColor ellipse = markToday ? FTheme.TodayColour() : clNone;
    TColor fontColour = FTheme.DayColour();
    // Text colour precedence: marked today, then a note, then another month, then a holiday
    // colour, then a weekend column, else the day colour.
    if (markToday)
        fontColour = FTheme.TodayFontColour();
    else if (HasNote)
        fontColour = FTheme.EventFontColour();
    else if (cell.Month != FDateMonth)
        fontColour = FTheme.InactiveDayColour();
    else if (const TColor holiday = HolidayColour(cell.Year, cell.Month, cell.Day);
             holiday != clNone)
        fontColour = holiday;
    else if (ColumnIsWeekend(Column))
        fontColour = FTheme.WeekendColour();
    // The handler may change all three colours; if it throws, TCanvasState restores the canvas.
    DoDrawDate(cell.Year, cell.Month, cell.Day, background, ellipse, fontColour);

    // The outline of a 1-pixel pen covers one pixel more than the rectangle it is given.
    const QRect outline = cell.Rect.adjusted(1, 1, -2, -2);
    if (background != clNone) {
        Canvas.setPen(ColorToQColor(clGray));
        Canvas.setBrush(ColorToQColor(background));
        Canvas.drawRect(outline);
        Canvas.setBrush(Qt::NoBrush);
    }
    if (ellipse != clNone) {
        Canvas.setPen(Qt::black);
        Canvas.setBrush(ColorToQColor(ellipse));
        Canvas.drawEllipse(outline);
        Canvas.setBrush(Qt::NoBrush);
    }
    Canvas.setPen(ColorToQColor(fontColour));
    DrawTextAt(Canvas, cell.Rect.left() + (FLayout.CellWidth() - extent.width()) / 2,
               cell.Rect.top() + (FLayout.CellHeight() - extent.height()) / 2, number);
    // The focus frame wins over the hover frame on the same cell.
    if (ShowsFocusFrame(Column, Row))
        DrawFocusFrame(Canvas, cell.Rect);
    else if (Column == FHoverCol && Row == FHoverRow)
        DrawHoverFrame(Canvas, Column, Row);
}

bool TCustomSimpleCalendar::ShowsFocusFrame(int Column, int Row) const
{
    const TSimpleCalendarCell& cell = Cells(Column, Row);
    // Only while the widget has focus and the days are the focused part.
    return hasFocus() && FFocusPart == fpDays && IsFocusDay(cell.Year, cell.Month, cell.Day);
}

void TCustomSimpleCalendar::DrawHoverFrame(QPainter& Canvas, int Column, int Row)
{
    DrawInvertedFrame(Canvas, Cells(Column, Row).Rect);
}

void TCustomSimpleCalendar::DrawFocusFrame(QPainter& Canvas, const QRect& Rect)
{
    // A white ring around a black one: whatever the picture beneath, one of
    // them stands out, where an inverted mid-grey stays mid-grey.
    for (const QRect& edge : FrameEdges(Rect))
        Canvas.fillRect(edge, Qt::white);
    // The black ring sits one pixel inside the white one, so the two rings share no pixel.
    for (const QRect& edge : FrameEdges(Rect.adjusted(1, 1, -1, -1)))
        Canvas.fillRect(edge, Qt::black);
}

void TCustomSimpleCalendar::DrawInvertedFrame(QPainter& Canvas, const QRect& Rect)
{
    const TCanvasState state(Canvas);
    // Edges that share no pixel, so each pixel is inverted exactly once and
    // drawing the frame twice restores the picture.
    const std::array<QRect, 4> edges = FrameEdges(Rect);
    // A handler gets each edge first, to paint what lies beneath it there before the inversion.
    if (OnPaintBeneath) {
        for (const QRect& edge : edges)
            OnPaintBeneath(this, Canvas, edge);
    }
    // NotDestination inverts the pixels already there; the colour of the fill does not matter.
    Canvas.setCompositionMode(QPainter::RasterOp_NotDestination);
    for (const QRect& edge : edges)
        Canvas.fillRect(edge, Qt::black);
    // The inversion takes in the alpha channel of a translucent window's pixels;
    // an inverted opaque pixel must stay opaque for a compositor to show it.
    Canvas.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    // Opaque black ORs nothing into the colour channels and sets alpha to 255.
    for (const QRect& edge : edges)
        Canvas.fillRect(edge, QColor(0, 0, 0, 255));
}

// ---- mouse ----

void TCustomSimpleCalendar::mouseMoveEvent(QMouseEvent* Event)
{
    // Positions are rounded to whole pixels.
    const QPoint point = Event->position().toPoint();
    // Without a mouse capture, moves beyond the control belong to whatever lies there.
    if (rect().contains(point))
        MouseMove(ShiftStateOf(Event, false), point.x(), point.y());
}

void TCustomSimpleCalendar::mousePressEvent(QMouseEvent* Event)
{
    const QPoint point = Event->position().toPoint();
    MouseDown(Event->button(), ShiftStateOf(Event, false), point.x(), point.y());
}

void TCustomSimpleCalendar::mouseDoubleClickEvent(QMouseEvent* Event)
{
    const QPoint point = Event->position().toPoint();
    // A double click goes through MouseDown with ssDouble, which on the header jumps back to
    // today.
    MouseDown(Event->button(), ShiftStateOf(Event, true), point.x(), point.y());
}

void TCustomSimpleCalendar::mouseReleaseEvent(QMouseEvent* Event)
{
    const QPoint point = Event->position().toPoint();
    // A release outside the control is never seen: the control takes no mouse capture.
    if (rect().contains(point))
        MouseUp(Event->button(), ShiftStateOf(Event, false), point.x(), point.y());
}

void TCustomSimpleCalendar::enterEvent(QEnterEvent* Event)
{
    QWidget::enterEvent(Event);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TCustomSimpleCalendar::leaveEvent(QEvent* Event)
{
    QWidget::leaveEvent(Event);
    MouseLeave();
}

// Decides whether hovering shows the day cursor, the hover frame and hints.
bool TCustomSimpleCalendar::NoteTracking() const
{
    // Read-only calendars have hints to show also while notes are switched off.
    return (FEvents.Enabled() && FEvents.HasFileName()) || !FReadOnlyCalendars.Files().isEmpty();
}

// The handler runs first, then the month buttons' hot state, then the hovered day.
void TCustomSimpleCalendar::MouseMove(TShiftState Shift, int X, int Y)
{
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
    bool changed = false;
    if (FShowOtherMonths) {
        // changed stands on the right of ||, so both calls always run and the first true result
        // does not skip the second call.
        changed = TrackButton(*FPrevButton, *FNextButton, X, Y) || changed;
        changed = TrackButton(*FNextButton, *FPrevButton, X, Y) || changed;
    }
    if (!NoteTracking()) {
        RestoreDefaultCursor();
    } else if (FPrevButton->Down() || FNextButton->Down()) {
        // Hovering over days waits while a month button is held.
    } else if (PointInDays(X, Y)) {
        const int column = ColAt(X);
        const int row = RowAt(Y);
        // Only a move to another cell redraws and opens a new hint; moves within one cell do
        // nothing.
        if (column != FHoverCol || row != FHoverRow) {
            SetHover(column, row);
            ShowDayCursor();
            changed = true;
            if (FEvents.ShowHints()) {
                const TSimpleCalendarCell& cell = Cells(column, row);
                ShowEventHint(cell.Year, cell.Month, cell.Day);
            }
        }
    } else if (FHoverCol > 0 && FHoverRow > 0) {
        ClearHover();
        RestoreDefaultCursor();
        FreeHintWindow();
    }
    // The leave poll starts with the first hover or button change and runs until the pointer is
    // seen outside.
    if (changed && !FLeaveTimer)
        StartLeaveTimer();
}

void TCustomSimpleCalendar::MouseDown(Qt::MouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
    if (FShowOtherMonths) {
        // A press only marks a button down; the month changes on the release.
        if (FPrevButton->Rect().contains(X, Y)) {
            FPrevButton->SetDown(true);
            UpdateButton(*FPrevButton);
        } else if (FNextButton->Rect().contains(X, Y)) {
            FNextButton->SetDown(true);
            UpdateButton(*FNextButton);
        } else if ((Shift & ssDouble) && GetAreaAt(X, Y) == AreaHeader) {
            SetDate(FToday);
        }
    }
    Word year = 0;
    Word month = 0;
    Word day = 0;
    // Any button pressed on a day reports a click, and a double click reports two, one per press.
    if (DateAt(X, Y, year, month, day))
        DoDateClick(year, month, day);
}

void TCustomSimpleCalendar::MouseUp(Qt::MouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
    if (!FShowOtherMonths)
        return;
    // A release over the previous-month button changes the month even when the press began
    // elsewhere.
    if (FPrevButton->Rect().contains(X, Y)) {
        FPrevButton->SetDown(false);
        UpdateButton(*FPrevButton);
        ChangeMonth(false);
    } else if (FPrevButton->Down()) {
        FPrevButton->SetDown(false);
        UpdateButton(*FPrevButton);
    } else if (FNextButton->Rect().contains(X, Y)) {
        FNextButton->SetDown(false);
        UpdateButton(*FNextButton);
        ChangeMonth(true);
    } else if (FNextButton->Down()) {
        FNextButton->SetDown(false);
        UpdateButton(*FNextButton);
    }
}

void TCustomSimpleCalendar::MouseLeave()
{
    // Hot or held buttons go back to normal when the pointer leaves.
    if (FShowOtherMonths) {
        ResetButton(*FPrevButton);
        ResetButton(*FNextButton);
    }
    if (NoteTracking()) {
        if (FHoverCol > 0 && FHoverRow > 0)
            ClearHover();
        FreeHintWindow();
    }
    RestoreDefaultCursor();
    if (OnMouseLeave)
        OnMouseLeave(this);
}

// Makes a button hot when the pointer enters it, unless the other button is held. It returns true
// only when the button turns hot, not when it cools.
bool TCustomSimpleCalendar::TrackButton(TSimpleCalendarButton& Button,
                                        const TSimpleCalendarButton& Other, int X, int Y)
{
    if (Button.Rect().contains(X, Y)) {
        if (Other.Down() || Button.Hot())
            return false;
        Button.SetHot(true);
        UpdateButton(Button);
        return true;
    }
    if (Button.Hot()) {
        Button.SetHot(false);
        UpdateButton(Button);
    }
    return false;
}

void TCustomSimpleCalendar::UpdateButton(const TSimpleCalendarButton& Button)
{
    // Repaints only the button's rect, through update, so the update lock does not hold it back.
    update(Button.Rect());
}

void TCustomSimpleCalendar::ResetButton(TSimpleCalendarButton& Button)
{
    if (!Button.Hot() && !Button.Down())
        return;
    Button.SetHot(false);
    Button.SetDown(false);
    UpdateButton(Button);
}

void TCustomSimpleCalendar::SetHover(int Column, int Row)
{
    // The old cell is repainted to remove its frame, and the new one to draw it.
    if (FHoverCol > 0 && FHoverRow > 0)
        update(Cells(FHoverCol, FHoverRow).Rect);
    FHoverCol = Column;
    FHoverRow = Row;
    update(Cells(FHoverCol, FHoverRow).Rect);
}

void TCustomSimpleCalendar::ClearHover()
{
    // Expects a hovered cell; callers check this first. The value -1 marks no hover.
    update(Cells(FHoverCol, FHoverRow).Rect);
    FHoverCol = -1;
    FHoverRow = -1;
}

void TCustomSimpleCalendar::ShowDayCursor()
{
    // The arrow is the default, so it is set by clearing the widget's own cursor.
    if (FDayCursor == Qt::ArrowCursor)
        RestoreDefaultCursor();
    else
        setCursor(FDayCursor);
}

void TCustomSimpleCalendar::RestoreDefaultCursor()
{
    // unsetCursor is called only when this widget set a cursor of its own.
    if (testAttribute(Qt::WA_SetCursor))
        unsetCursor();
}

// ---- note hints and the leave poll ----

void TCustomSimpleCalendar::ShowEventHint(Word Year, Word Month, Word Day)
{
    // Only one hint exists at a time, so the old one goes first.
    FreeHintWindow();
    // What the read-only calendars hold for the day stands above the day's own note.
    QString text = ReadableNote(Year, Month, Day);
    std::vector<TDayCalendar> calendars = FReadOnlyCalendars.DayEvents(Year, Month, Day);
    // A look with a name replaces the calendar's own name in the hint.
    for (TDayCalendar& calendar : calendars)
        if (const QString name = FCalendarLooks.value(calendar.Entry).Name; !name.isEmpty())
            calendar.Name = name;
    if (const QString holidays = DayEventsHintText(calendars); !holidays.isEmpty())
        text = holidays + (TrimmedLength(text) > 0 ? QStringLiteral("\r\n") + text : QString());
    if (TrimmedLength(text) <= 0)
        return;
    // OnDestroy clears the pointer, so a hint window that closes itself leaves no dangling pointer
    // here.
    FHintWindow = new TSimpleHintWindow(this, text, 0, clInfoBk, false, true);
    FHintWindow->OnDestroy = [this](TSimpleHintWindow*) { FHintWindow = nullptr; };
}

void TCustomSimpleCalendar::ShowFocusHint()
{
    FreeHintWindow();
    // Only with focus on the days, tracking on and hints enabled.
    if (!hasFocus() || FFocusPart != fpDays || !NoteTracking() || !FEvents.ShowHints())
        return;
    Word year = 0;
    Word month = 0;
    Word day = 0;
    DecodeDate(FDate, year, month, day);
    ShowEventHint(year, month, day);
    if (!FHintWindow)
        return;
    if (const int index = FocusCellIndex(); index >= 0)
        FHintWindow->SetAnchor(mapToGlobal(CellAt(index).Rect.topRight() + QPoint(1, 0)));
}

QString TCustomSimpleCalendar::ReadableNote(Word Year, Word Month, Word Day)
{
    try {
        return FEvents.GetEventText(Year, Month, Day);
    } catch (const std::runtime_error& Error) {
        // A hand-edited or merged file can hold markup in a note. Said once per file:
        // hovering goes on over the day, and a box on every move would stop the mouse.
        if (!FUnreadableReported.contains(FEvents.FileName())) {
            FUnreadableReported.insert(FEvents.FileName());
            qWarning("%s", Error.what());
        }
        return tr("(this note cannot be read)");
    }
}

void TCustomSimpleCalendar::FreeHintWindow()
{
    // Deleting a null pointer does nothing, so this is fine with no hint open.
    delete FHintWindow;
    FHintWindow = nullptr;
}

void TCustomSimpleCalendar::StartLeaveTimer()
{
    // Only one poll timer runs at a time.
    StopLeaveTimer();
    FLeaveTimer = new QTimer(this);
    FLeaveTimer->setInterval(LeavePollInterval);
    connect(FLeaveTimer, &QTimer::timeout, this, [this] { LeaveTimerTick(); });
    FLeaveTimer->start();
}

void TCustomSimpleCalendar::StopLeaveTimer()
{
    if (!FLeaveTimer)
        return;
    // The tick that stops the timer runs inside the timer's own signal.
    FLeaveTimer->stop();
    FLeaveTimer->deleteLater();
    FLeaveTimer = nullptr;
}

void TCustomSimpleCalendar::LeaveTimerTick()
{
    // A tick that arrives after the timer stopped, or with the pointer still inside, does nothing.
    if (!FLeaveTimer || rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    StopLeaveTimer();
    MouseLeave();
}

// ---- keyboard ----

void TCustomSimpleCalendar::keyPressEvent(QKeyEvent* Event)
{
    // The Menu key and Shift+F10 both open the context menu.
    const bool menuKey = Event->key() == Qt::Key_Menu ||
                         (Event->key() == Qt::Key_F10 && Event->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
        // The menu drops from the caption, where a right click would open it.
        DoContextMenu(mapToGlobal(QPoint(CaptionRect().left(), CaptionRect().bottom() + 1)));
        return;
    }
    // Escape takes a note's hint away, as it does a tooltip.
    if (Event->key() == Qt::Key_Escape && FHintWindow) {
        FreeHintWindow();
        return;
    }
    const bool press = Event->key() == Qt::Key_Space || Event->key() == Qt::Key_Return ||
                       Event->key() == Qt::Key_Enter;
    // On a month button, Space, Return or Enter without modifiers acts like a click on that
    // button.
    if (FFocusPart != fpDays) {
        if (press && Event->modifiers() == Qt::NoModifier)
            ChangeMonth(FFocusPart == fpNextButton);
        else
            QWidget::keyPressEvent(Event);
        return;
    }
    if (!KeyOnDays(*Event))
        QWidget::keyPressEvent(Event);
}

bool TCustomSimpleCalendar::KeyOnDays(const QKeyEvent& Event)
{
    // Any modifier other than the keypad one leaves the key to QWidget, so combinations such as
    // Ctrl+arrows pass on.
    if (Event.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (Event.key()) {
    // The arrows move the way they point on the mirrored grid too.
    case Qt::Key_Left:
        MoveFocusDate(isRightToLeft() ? FDate + 1 : FDate - 1);
        return true;
    case Qt::Key_Right:
        MoveFocusDate(isRightToLeft() ? FDate - 1 : FDate + 1);
        return true;
    case Qt::Key_Up:
        // TDateTime counts in days, so 7 moves one week and keeps the weekday column.
        MoveFocusDate(FDate - 7);
        return true;
    case Qt::Key_Down:
        MoveFocusDate(FDate + 7);
        return true;
    case Qt::Key_PageUp:
        MoveFocusMonth(false);
        return true;
    case Qt::Key_PageDown:
        MoveFocusMonth(true);
        return true;
    case Qt::Key_Home:
        MoveFocusDate(FToday);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        Word year = 0;
        Word month = 0;
        Word day = 0;
        DecodeDate(FDate, year, month, day);
        DoDateClick(year, month, day);
        return true;
    }
    default:
        return false;
    }
}

void TCustomSimpleCalendar::MoveFocusDate(TDateTime Value)
{
    // A move past the first or last day of the range is ignored.
    if (Value < EncodeDate(FirstYear, 1, 1) || Value > EncodeDate(LastYear, 12, 31))
        return;
    const Word month = FDateMonth;
    const Word year = FDateYear;
    // SetDate does nothing for an equal value, but the notifications below still run.
    SetDate(Value);
    // The shown month follows the focus day, as the month buttons would move it.
    if (FDateMonth != month || FDateYear != year) {
        DoDateChange();
        AnnounceSimpleCalendarMonth(this);
    } else {
        NotifySimpleCalendarAccessible(this);
    }
    ShowFocusHint();
}

void TCustomSimpleCalendar::MoveFocusMonth(bool Forward)
{
    Word year = 0;
    Word month = 0;
    Word day = 0;
    DecodeDate(FDate, year, month, day);
    if (Forward ? (year == LastYear && month == 12) : (year == FirstYear && month == 1))
        return;
    // The month steps from the focus day's month, which is also the shown month.
    if (Forward)
        NextMonth(month, year);
    else
        PrevMonth(month, year);
    // The same day of the month, or the last day of a shorter month.
    MoveFocusDate(EncodeDate(year, month, std::min(day, DaysInMonth(year, month))));
}

void TCustomSimpleCalendar::SetFocusPart(TFocusPart Value)
{
    // Without the month buttons, only the days can take the focus.
    if (!FShowOtherMonths)
        Value = fpDays;
    if (Value == FFocusPart)
        return;
    FFocusPart = Value;
    // This update bypasses the update lock, so the focus look changes at once.
    update();
    NotifySimpleCalendarAccessible(this);
    ShowFocusHint();
}

void TCustomSimpleCalendar::focusInEvent(QFocusEvent* Event)
{
    QWidget::focusInEvent(Event);
    // Tab enters at the first part, Shift+Tab at the last, a click at the days.
    if (Event->reason() == Qt::TabFocusReason)
        SetFocusPart(fpPrevButton);
    else if (Event->reason() == Qt::BacktabFocusReason || Event->reason() == Qt::MouseFocusReason)
        SetFocusPart(fpDays);
    // The focus look changes on every focus-in, whatever the reason.
    update();
    // Qt tells of the calendar's own focus after this handler, and a screen reader
    // then reads the month only: the focused day is told once that has passed.
    QMetaObject::invokeMethod(
        this, [this] { NotifySimpleCalendarAccessible(this); }, Qt::QueuedConnection);
    // A click shows the hover's hint already.
    if (Event->reason() != Qt::MouseFocusReason)
        ShowFocusHint();
}

void TCustomSimpleCalendar::focusOutEvent(QFocusEvent* Event)
{
    QWidget::focusOutEvent(Event);
    FreeHintWindow();
    update();
}

bool TCustomSimpleCalendar::focusNextPrevChild(bool Next)
{
    // The month buttons are parts of this control, so Tab walks through them
    // (previous, next, then the days) before it leaves.
    if (hasFocus() && FShowOtherMonths) {
        // The order Tab walks inside the control.
        static constexpr TFocusPart Order[] = {fpPrevButton, fpNextButton, fpDays};
        const auto at = std::find(std::begin(Order), std::end(Order), FFocusPart);
        if (Next && at + 1 != std::end(Order)) {
            SetFocusPart(*(at + 1));
            return true;
        }
        if (!Next && at != std::begin(Order)) {
            SetFocusPart(*(at - 1));
            return true;
        }
    }
    // Past either end, Qt moves the focus on as usual.
    const bool moved = QWidget::focusNextPrevChild(Next);
    // Alone in its window, the calendar gets the focus back: start over inside it.
    if (hasFocus())
        SetFocusPart(Next ? fpPrevButton : fpDays);
    return moved;
}
