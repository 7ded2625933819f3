#pragma once

#include "calendar/SimpleCalButton.h"
#include "core/Colours.h"
#include "core/SimpleCalDates.h"
#include "core/SimpleCalEvents.h"
#include "core/SimpleCalGrid.h"
#include "core/SimpleCalLayout.h"
#include "core/SimpleCalTheme.h"
#include "core/ZorvellSettings.h"
#include "ical/ReadOnlyCalendars.h"

#include <QFlags>
#include <QSet>
#include <QWidget>
#include <functional>
#include <memory>

class QPainter;
class QTimer;
class TSimpleHintWindow;

// What GetAreaAt reports for a point of the calendar.
inline constexpr Byte AreaNone = 0;
inline constexpr Byte AreaHeader = 1;
inline constexpr Byte AreaDayNames = 2;
inline constexpr Byte AreaToday = 4;
inline constexpr Byte AreaDay = 5;
inline constexpr Byte AreaEvent = 6;
inline constexpr Byte AreaInactiveDay = 7;
inline constexpr Byte AreaWeekend = 8;
inline constexpr Byte AreaPrevButton = 9;
inline constexpr Byte AreaNextButton = 10;

// Keys and buttons held during a mouse event; ssDouble marks the press of a double click.
enum TShiftStateFlag : unsigned
{
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// A month calendar that paints only its foreground, so that its parent's picture
// (the wallpaper on the desktop) shows between the numbers.
class TCustomSimpleCalendar : public QWidget
{
    Q_OBJECT

public:
    enum TAlign
    {
        alNone,
        alTop,
        alBottom,
        alLeft,
        alRight,
        alClient
    };

    using TNotifyEvent = std::function<void(TCustomSimpleCalendar* Sender)>;
    using TSimpleCalOnDrawDate =
        std::function<void(TCustomSimpleCalendar* Sender, Word AYear, Word AMonth, Word ADay,
                           TColor& BGColour, TColor& ElipseColour, TColor& FontColour)>;
    using TSimpleCalOnDateClick =
        std::function<void(TCustomSimpleCalendar* Sender, Word AYear, Word AMonth, Word ADay)>;
    using TMouseEvent = std::function<void(TCustomSimpleCalendar* Sender, Qt::MouseButton Button,
                                           TShiftState Shift, int X, int Y)>;
    using TMouseMoveEvent =
        std::function<void(TCustomSimpleCalendar* Sender, TShiftState Shift, int X, int Y)>;
    using TPaintBeneathEvent =
        std::function<void(TCustomSimpleCalendar* Sender, QPainter& Canvas, const QRect& Area)>;
    // ScreenPos is where the menu should open, in screen coordinates.
    using TContextMenuEvent = std::function<void(TCustomSimpleCalendar* Sender, QPoint ScreenPos)>;

    // What the keyboard acts on: the days, or one of the month buttons.
    enum TFocusPart
    {
        fpDays,
        fpPrevButton,
        fpNextButton
    };

    // Throws std::runtime_error when a month button's glyph cannot be loaded.
    explicit TCustomSimpleCalendar(QWidget* Owner = nullptr);
    ~TCustomSimpleCalendar() override;

    void BeginUpdate();
    void EndUpdate();

    virtual int PreferredWidth();
    virtual int PreferredHeight();
    QSize sizeHint() const override;
    // Takes the measures of the font again, as a change of font does.
    void RefreshMetrics();

    Byte GetAreaAt(int X, int Y) const;
    // False, leaving the outputs untouched, when the point is not on a day.
    bool DateAt(int X, int Y, Word& Year, Word& Month, Word& Day) const;
    int ColAt(int X) const { return FLayout.ColAt(X); }
    int RowAt(int Y) const { return FLayout.RowAt(Y); }
    bool PointInDays(int X, int Y) const { return FLayout.PointInDays(X, Y); }
    const TSimpleCalendarLayout& Layout() const { return FLayout; }
    const QRect& CalendarRect() const { return FLayout.CalendarRect(); }
    // The caption's text measured now, so that building the calendar loads no font.
    QRect CaptionRect() const;
    // Column 1..7, row 1..6.
    const TSimpleCalendarCell& Cells(int Column, int Row) const { return FGrid.Cell(Column, Row); }
    // Cell Index, 0 .. 41 row by row.
    const TSimpleCalendarCell& CellAt(int Index) const
    {
        return Cells(Index % CalendarColumns + 1, Index / CalendarColumns + 1);
    }
    int HoverCol() const { return FHoverCol; }
    int HoverRow() const { return FHoverRow; }
    const TSimpleCalendarButton& PrevButton() const { return *FPrevButton; }
    const TSimpleCalendarButton& NextButton() const { return *FNextButton; }

    // The shown month's full name and the year, as the header draws it.
    QString CaptionText() const;
    TFocusPart FocusPart() const { return FFocusPart; }
    // Whether the day is the keyboard's focus day, which is always Date.
    bool IsFocusDay(Word Year, Word Month, Word Day) const;
    // The focus day's cell, 0 .. 41 row by row; -1 when the month shown lacks it.
    int FocusCellIndex() const;

    bool IsToday(Word Year, Word Month, Word Day) const;
    bool ColumnIsWeekend(int Column) const;
    bool DayHasEvent(Word Year, Word Month, Word Day) const;
    // A day with an event in a read-only calendar is drawn like a weekend day, in the
    // colour of its calendar when that has one.
    bool DayIsHoliday(Word Year, Word Month, Word Day) const;
    // That colour: the first calendar in the list with events that day decides, as the
    // day's number takes one colour; clNone for a day without such events.
    TColor HolidayColour(Word Year, Word Month, Word Day) const;
    // Shows the next (Forward) or the previous month; nothing happens beyond
    // December 9999 or before January of year 1.
    void ChangeMonth(bool Forward);

    TSimpleCalOnDateClick OnDateClick;
    TNotifyEvent OnDateChange;
    TSimpleCalOnDrawDate OnDrawDate;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    // Paints, opaque, what shows beneath the calendar in Area. Set by an owner whose
    // window leaves the desktop to a compositor as transparent pixels, so that an
    // inverted frame shows the inverse of the desktop and not inverted emptiness.
    TPaintBeneathEvent OnPaintBeneath;
    // The context-menu key or Shift+F10.
    TContextMenuEvent OnContextMenu;

protected:
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    // Qt::ArrowCursor stands for the default cursor.
    Qt::CursorShape DayCursor() const { return FDayCursor; }
    void SetDayCursor(Qt::CursorShape Value) { FDayCursor = Value; }
    TSimpleCalendarTheme* Theme() { return &FTheme; }
    const TSimpleCalendarTheme* Theme() const { return &FTheme; }
    void SetTheme(const TSimpleCalendarTheme& Value) { FTheme.Assign(&Value); }
    TSimpleCalendarEvents* Events() { return &FEvents; }
    const TSimpleCalendarEvents* Events() const { return &FEvents; }
    void SetEvents(const TSimpleCalendarEvents& Value) { FEvents.Assign(&Value); }
    TReadOnlyCalendars* ReadOnlyCalendars() { return &FReadOnlyCalendars; }
    const TReadOnlyCalendars* ReadOnlyCalendars() const { return &FReadOnlyCalendars; }
    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetDoubleBuffered(bool Value) { FDoubleBuffered = Value; }
    TDateTime Date() const { return FDate; }
    void SetDate(TDateTime Value);
    Word DateMonth() const { return FDateMonth; }
    Word DateYear() const { return FDateYear; }
    TDateTime Today() const { return FToday; }
    void SetToday(TDateTime Value);
    Word TodayYear() const { return FTodayYear; }
    Word TodayMonth() const { return FTodayMonth; }
    Word TodayDay() const { return FTodayDay; }
    Byte FirstDayOfWeek() const { return FFirstDayOfWeek; }
    void SetFirstDayOfWeek(Byte Value);
    Byte WeekendDay1() const { return FWeekendDay1; }
    void SetWeekendDay1(Byte Value);
    Byte WeekendDay2() const { return FWeekendDay2; }
    void SetWeekendDay2(Byte Value);
    bool ShowToday() const { return FShowToday; }
    void SetShowToday(bool Value);
    int Border() const { return FBorder; }
    void SetBorder(int Value);
    bool ShowOtherMonths() const { return FShowOtherMonths; }
    void SetShowOtherMonths(bool Value);
    bool ShowWeekNumbers() const { return FLayout.ShowWeekNumbers(); }
    void SetShowWeekNumbers(bool Value);
    // The colours and names of the read-only calendars, by their entries.
    const QMap<QString, TCalendarLook>& CalendarLooks() const { return FCalendarLooks; }
    void SetCalendarLooks(const QMap<QString, TCalendarLook>& Value);

    virtual void DoDateChange();
    virtual void DoDrawDate(Word AYear, Word AMonth, Word ADay, TColor& BGColour,
                            TColor& ElipseColour, TColor& FontColour);
    virtual void DoDateClick(Word AYear, Word AMonth, Word ADay);
    virtual void DoContextMenu(QPoint ScreenPos);
    virtual void StartLeaveTimer();
    virtual void DrawHoverFrame(QPainter& Canvas, int Column, int Row);
    // The look of the hover frame: the 1-pixel outline of Rect, inverted.
    void DrawInvertedFrame(QPainter& Canvas, const QRect& Rect);
    // The keyboard's frame: two rings of a pixel each, white outside, black inside.
    void DrawFocusFrame(QPainter& Canvas, const QRect& Rect);
    virtual void Redraw();
    virtual void DrawCalendar(QPainter& Canvas);

    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    bool focusNextPrevChild(bool Next) override;

    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseDown(Qt::MouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(Qt::MouseButton Button, TShiftState Shift, int X, int Y);
    void MouseLeave();

private:
    void SubObjectChanged();
    bool AutoSizing() const { return FAutoSize && FAlign == alNone; }
    void ApplyAutoSize();
    void PaintCalendar(QPainter& Canvas);
    void RebuildGrid();
    void DrawHeader(QPainter& Canvas);
    void DrawDayNames(QPainter& Canvas, int Top);
    void DrawDays(QPainter& Canvas);
    void DrawWeekNumbers(QPainter& Canvas);
    void DrawDay(QPainter& Canvas, int Column, int Row, bool IsTodayCell, bool HasNote);
    // False, and nothing changes, for a value out of range or the current one.
    bool SetWeekSetting(Byte& Field, Byte Value);
    bool NoteTracking() const;
    void SetHover(int Column, int Row);
    void ClearHover();
    bool TrackButton(TSimpleCalendarButton& Button, const TSimpleCalendarButton& Other, int X,
                     int Y);
    void UpdateButton(const TSimpleCalendarButton& Button);
    void ResetButton(TSimpleCalendarButton& Button);
    void ShowEventHint(Word Year, Word Month, Word Day);
    // The focus day's note beside its cell, for the keyboard as the hover shows
    // it for the mouse; no hint while the keyboard is elsewhere.
    void ShowFocusHint();
    // The day's note as the hint and assistive technology show it: a note the store
    // cannot read stands as a short marker, and its file is reported once.
    QString ReadableNote(Word Year, Word Month, Word Day);
    void FreeHintWindow();
    void StopLeaveTimer();
    void LeaveTimerTick();
    void ShowDayCursor();
    void RestoreDefaultCursor();
    bool KeyOnDays(const QKeyEvent& Event);
    void MoveFocusDate(TDateTime Value);
    void MoveFocusMonth(bool Forward);
    void SetFocusPart(TFocusPart Value);
    bool ShowsFocusFrame(int Column, int Row) const;

    bool FAutoSize = true;
    TAlign FAlign = alNone;
    Qt::CursorShape FDayCursor = Qt::ArrowCursor;
    bool FDoubleBuffered = false;
    int FBorder = 2;
    TDateTime FDate = 0;
    Word FDateMonth = 0;
    Word FDateYear = 0;
    TDateTime FToday = 0;
    Word FTodayYear = 0;
    Word FTodayMonth = 0;
    Word FTodayDay = 0;
    Byte FFirstDayOfWeek = 1;
    Byte FWeekendDay1 = 6;
    Byte FWeekendDay2 = 7;
    bool FShowToday = true;
    bool FShowOtherMonths = false;
    int FUpdateCount = 0;
    int FHoverCol = -1;
    int FHoverRow = -1;
    TFocusPart FFocusPart = fpDays;
    TSimpleCalendarLayout FLayout;
    TSimpleCalendarGrid FGrid;
    TSimpleCalendarTheme FTheme;
    std::unique_ptr<TSimpleCalendarButton> FPrevButton;
    std::unique_ptr<TSimpleCalendarButton> FNextButton;
    TSimpleCalendarEvents FEvents;
    TReadOnlyCalendars FReadOnlyCalendars;
    QMap<QString, TCalendarLook> FCalendarLooks;
    // A child of the control, so it goes with it; it exists only while polling.
    QTimer* FLeaveTimer = nullptr;
    TSimpleHintWindow* FHintWindow = nullptr;
    // Notes files already reported for a note that cannot be read.
    QSet<QString> FUnreadableReported;

    friend class TSimpleCalendarAccessible;
};

// The calendar with all its properties open to its owner.
class TSimpleCalendar : public TCustomSimpleCalendar
{
    Q_OBJECT

public:
    using TCustomSimpleCalendar::TCustomSimpleCalendar;

    using TCustomSimpleCalendar::Align;
    using TCustomSimpleCalendar::AutoSize;
    using TCustomSimpleCalendar::Border;
    using TCustomSimpleCalendar::CalendarLooks;
    using TCustomSimpleCalendar::Date;
    using TCustomSimpleCalendar::DateMonth;
    using TCustomSimpleCalendar::DateYear;
    using TCustomSimpleCalendar::DayCursor;
    using TCustomSimpleCalendar::DoubleBuffered;
    using TCustomSimpleCalendar::Events;
    using TCustomSimpleCalendar::FirstDayOfWeek;
    using TCustomSimpleCalendar::ReadOnlyCalendars;
    using TCustomSimpleCalendar::SetAlign;
    using TCustomSimpleCalendar::SetAutoSize;
    using TCustomSimpleCalendar::SetBorder;
    using TCustomSimpleCalendar::SetCalendarLooks;
    using TCustomSimpleCalendar::SetDate;
    using TCustomSimpleCalendar::SetDayCursor;
    using TCustomSimpleCalendar::SetDoubleBuffered;
    using TCustomSimpleCalendar::SetEvents;
    using TCustomSimpleCalendar::SetFirstDayOfWeek;
    using TCustomSimpleCalendar::SetShowOtherMonths;
    using TCustomSimpleCalendar::SetShowToday;
    using TCustomSimpleCalendar::SetShowWeekNumbers;
    using TCustomSimpleCalendar::SetTheme;
    using TCustomSimpleCalendar::SetToday;
    using TCustomSimpleCalendar::SetWeekendDay1;
    using TCustomSimpleCalendar::SetWeekendDay2;
    using TCustomSimpleCalendar::ShowOtherMonths;
    using TCustomSimpleCalendar::ShowToday;
    using TCustomSimpleCalendar::ShowWeekNumbers;
    using TCustomSimpleCalendar::Theme;
    using TCustomSimpleCalendar::Today;
    using TCustomSimpleCalendar::TodayDay;
    using TCustomSimpleCalendar::TodayMonth;
    using TCustomSimpleCalendar::TodayYear;
    using TCustomSimpleCalendar::WeekendDay1;
    using TCustomSimpleCalendar::WeekendDay2;
};
