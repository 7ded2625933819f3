/*
 * Builds and shows the calendar's hover hint. The free functions turn a note or a day's events
 * into hint text and fit a rectangle onto the desktop. TSimpleHintWindow shows that text in a
 * frameless tool-tip window. The constructor trims the text with HintExcerpt, then calls
 * ShowAtCursor at once or lets the show timer call it after HintPause. ShowAtCursor measures,
 * sizes and places the window and starts the hide timer, whose timeout deletes the window; the
 * destructor then calls OnDestroy.
 */
#include "calendar/SimpleHintWin.h"

#include "platform/CursorMetrics.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <climits>
#include <qdrawutil.h>

namespace {

// The text sits inside a one-pixel frame and two more pixels in from its top left;
// the window adds six pixels to the text's width and height.
constexpr int FrameWidth = 1;
constexpr int TextInset = 2;
constexpr int Padding = 6;

const QChar Ellipsis(0x2026);

// The first characters of a line, with an ellipsis in place of the rest.
void AppendLine(QString& Excerpt, QStringView Line)
{
    // Sizes count UTF-16 code units, so a line of exactly 120 units is kept whole.
    if (Line.size() <= HintMaxLineLength) {
        Excerpt += Line;
        return;
    }
    // One unit is left for the ellipsis, so a cut line is HintMaxLineLength units long: a 200-unit
    // line becomes 119 units plus the ellipsis, or 118 when a surrogate pair would be split.
    QStringView kept = Line.left(HintMaxLineLength - 1);
    // A character beyond the BMP stays whole.
    if (kept.back().isHighSurrogate())
        kept.chop(1);
    Excerpt += kept;
    Excerpt += Ellipsis;
}

} // namespace

QString HintExcerpt(const QString& Text)
{
    QString excerpt;
    int count = 0;
    // tokenize keeps empty parts by default, so blank lines count toward HintMaxLines.
    for (QStringView line : QStringView(Text).tokenize(u'\n')) {
        // The separator comes before the limit check. With 30 lines, the 26th token adds a
        // newline, then a lone ellipsis line, after the 25 kept lines.
        if (count > 0)
            excerpt += QLatin1Char('\n');
        if (count == HintMaxLines) {
            excerpt += Ellipsis;
            break;
        }
        // CR LF line breaks, as the notes store gives them, become LF.
        if (line.endsWith(u'\r'))
            line.chop(1);
        AppendLine(excerpt, line);
        ++count;
    }
    return excerpt;
}

QString DayEventsHintText(const std::vector<TDayCalendar>& Calendars)
{
    // The user's clock to the minute: some locales' short format has seconds too.
    static const QRegularExpression seconds(QStringLiteral("[:.]?s+"));
    // Removing an optional separator and its seconds turns a format such as "HH:mm:ss" into
    // "HH:mm".
    const QString timeFormat = QLocale().timeFormat(QLocale::ShortFormat).remove(seconds);
    QStringList lines;
    for (const TDayCalendar& calendar : Calendars) {
        lines << calendar.Name;
        for (const TDayEvent& event : calendar.Events) {
            // Timed events show their time in that format; untimed ones are labelled as continued
            // or as all day.
            const QString when = event.Time ? QLocale().toString(*event.Time, timeFormat)
                                 : event.Continued
                                     ? QCoreApplication::translate("TSimpleHintWindow", "continued")
                                     : QCoreApplication::translate("TSimpleHintWindow", "all day");
            lines << QStringLiteral("  %1 %2").arg(when, event.Summary);
        }
    }
    // The lines are joined with CR LF; HintExcerpt strips each CR again when this text is handed
    // to a hint window.
    return lines.join(QStringLiteral("\r\n"));
}

// The checks run in this order so that the top and left edges win. On a desktop with bottom 1079,
// a 1200-high hint at y 500 is first moved up to top -120, then down to top 0.
QRect PlaceHintWindow(const QPoint& Point, const QSize& Size, const QRect& Desktop)
{
    QRect placement(Point, Size);
    if (placement.bottom() > Desktop.bottom())
        placement.moveBottom(Desktop.bottom());
    if (placement.right() > Desktop.right())
        placement.moveRight(Desktop.right());
    if (placement.left() < Desktop.left())
        placement.moveLeft(Desktop.left());
    if (placement.top() < Desktop.top())
        placement.moveTop(Desktop.top());
    return placement;
}

TSimpleHintWindow::TSimpleHintWindow(QWidget* Owner, const QString& Text, int HideTime,
                                     TColor Colour, bool RaisedBorder, bool Delayed)
    : QWidget(Owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
      FText(HintExcerpt(Text)), FShowTimer(new QTimer(this)), FHideTimer(new QTimer(this)),
      FHideTime(HideTime), FRaisedBorder(RaisedBorder)
{
    FShowTimer->setSingleShot(true);
    connect(FShowTimer, &QTimer::timeout, this, &TSimpleHintWindow::ShowAtCursor);
    FHideTimer->setSingleShot(true);
    // The window deletes itself when the display time runs out, so holders must drop their
    // pointers through OnDestroy.
    connect(FHideTimer, &QTimer::timeout, this, &QObject::deleteLater);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::Window, ColorToQColor(Colour));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(QToolTip::font());
    if (Delayed)
        FShowTimer->start(HintPause);
    else
        ShowAtCursor();
}

// OnDestroy runs before the QWidget base is torn down, while the window's members still exist.
TSimpleHintWindow::~TSimpleHintWindow()
{
    if (OnDestroy)
        OnDestroy(this);
}

void TSimpleHintWindow::ShowAtCursor()
{
    // An anchor set by SetAnchor takes the place of the cursor position, which is moved down by
    // the cursor height margin.
    const QPoint point = FAnchor.value_or(QCursor::pos() + QPoint(0, CursorHeightMargin()));
    // Unlimited width: lines break only where the text breaks them.
    const QRect measured = fontMetrics().boundingRect(QRect(0, 0, INT_MAX, 0), 0, FText);
    // With Padding 6, the text starts 3 pixels in (frame plus inset) and has 3 pixels to spare on
    // the right and bottom.
    QSize size(measured.width() + Padding, measured.height() + Padding);
    // screenAt returns null for a point off every screen; in that case the primary screen is used.
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size());
    // With no screen at all, the desktop is the hint's own rectangle, so PlaceHintWindow leaves
    // the hint where it is.
    const QRect desktop = screen ? screen->virtualGeometry() : QRect(point, size);
    FPlacement = PlaceHintWindow(point, size, desktop);
    setGeometry(FPlacement);
    show();
    raise();
    update();
    // Each call restarts the display time.
    if (FHideTime > 0)
        FHideTimer->start(FHideTime);
}

void TSimpleHintWindow::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    canvas.setPen(palette().color(QPalette::ToolTipText));
    // Flags 0 draw from the top left, breaking lines only at LF, as in the measurement in
    // ShowAtCursor.
    canvas.drawText(rect().adjusted(FrameWidth + TextInset, FrameWidth + TextInset, 0, 0), 0,
                    FText);
    DrawBorder(canvas);
}

void TSimpleHintWindow::DrawBorder(QPainter& Canvas)
{
    // A raised border is a shaded panel from the palette; otherwise the frame is a plain rectangle
    // in the text colour.
    if (FRaisedBorder)
        qDrawShadePanel(&Canvas, rect(), palette(), false, FrameWidth);
    else
        qDrawPlainRect(&Canvas, rect(), palette().color(QPalette::ToolTipText), FrameWidth);
}
