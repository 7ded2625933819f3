#pragma once

#include "core/Colours.h"
#include "ical/ReadOnlyCalendars.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QTimer;

// Where a hint of the given size goes for a cursor point: at the point, pushed
// back inside the desktop when it would stick out on any side.
QRect PlaceHintWindow(const QPoint& Point, const QSize& Size, const QRect& Desktop);

// What a hint shows of a text: its first HintMaxLines lines with LF line breaks, each
// cut to HintMaxLineLength characters. A cut line ends in an ellipsis, and one more
// line holding only an ellipsis stands for the lines left out.
inline constexpr int HintMaxLines = 25;
inline constexpr int HintMaxLineLength = 120;
QString HintExcerpt(const QString& Text);

// The lines a hint shows for a day's events of the calendars only looked at: each
// calendar's name, then its events one to a line below it, each with its time
// ("  18:00 Choir", "  all day Fair"). Empty when there are none.
QString DayEventsHintText(const std::vector<TDayCalendar>& Calendars);

// A small pop-up showing a day's note below the mouse cursor. It never takes the
// focus or the mouse: input passes to the window beneath it. Its holder deletes
// it to hide it.
class TSimpleHintWindow : public QWidget
{
    Q_OBJECT

public:
    // The usual delay before a hint appears.
    static constexpr int HintPause = 500;

    // HideTime 0 or less keeps the window until its holder deletes it; Delayed
    // waits HintPause before the first showing. The window shows the HintExcerpt of
    // Text, and is never larger than the work area of the screen it shows on.
    TSimpleHintWindow(QWidget* Owner, const QString& Text, int HideTime, TColor Colour,
                      bool RaisedBorder, bool Delayed);
    ~TSimpleHintWindow() override;

    // What the window shows.
    const QString& Text() const { return FText; }
    int HideTime() const { return FHideTime; }
    bool RaisedBorder() const { return FRaisedBorder; }
    // The window's place on the screen since the last ShowAtCursor.
    const QRect& Placement() const { return FPlacement; }
    void ShowAtCursor();
    // Shows the window from now on at Point (screen coordinates), not at the cursor.
    void SetAnchor(const QPoint& Point) { FAnchor = Point; }

    // Called at the start of the destruction so that a holder can drop its pointer.
    std::function<void(TSimpleHintWindow* Sender)> OnDestroy;

protected:
    virtual void DrawBorder(QPainter& Canvas);
    void paintEvent(QPaintEvent* Event) override;

private:
    QString FText;
    QRect FPlacement;
    std::optional<QPoint> FAnchor;
    // One-shot timers owned by the window: the delay before the first showing
    // and the display time.
    QTimer* FShowTimer;
    QTimer* FHideTimer;
    int FHideTime;
    bool FRaisedBorder;
};
