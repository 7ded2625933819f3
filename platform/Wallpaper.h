#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>

class QPainter;
class QWidget;
class TDesktopWindowPicture;

// Paints the part of the desktop background that lies under a widget, so that
// the widget reads as part of the wallpaper. Where a compositing manager runs
// and the window is translucent, the real desktop shows through transparent
// pixels; otherwise the picture comes from the root window's background pixmap
// (as wallpaper setters publish it, tiled when it is smaller than the screen),
// else from a file manager's desktop window under the calendar, or is the root
// window's plain background colour when there is neither. The
// choice follows the compositing manager at run time.
class TWallpaper : public QObject
{
    Q_OBJECT

public:
    // Repaints Widget whenever the wallpaper or the compositing manager changes,
    // or its window moves.
    explicit TWallpaper(QWidget* Widget);

    // Paints Area (widget coordinates) with the desktop under it.
    void Paint(QPainter& Painter, const QRect& Area);

    // Paints Area with the desktop picture, opaque, where Paint leaves transparent
    // pixels for the compositor; does nothing where Paint already put the picture.
    // So an inverting frame drawn afterwards shows the inverse of the wallpaper.
    void PaintOpaqueBeneath(QPainter& Painter, const QRect& Area);

    // True on X11 when the server offers windows with an alpha channel: a window
    // created translucent can then show the desktop whenever a compositor runs.
    static bool TranslucencyPossible();

    // The desktop colour: the root window's own background where there is no
    // wallpaper picture (read from the root on X11; a fixed colour elsewhere).
    static QColor DesktopColour();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool ShowsThrough() const;
    void Refresh();
    void ReadPictureAgain();
    void PaintPicture(QPainter& Painter, const QRect& Area);
    QRect RootGeometry() const;

    QWidget* FWidget;
    QRect FCachedRect;
    QImage FCache;
    QColor FDesktopColour;
    bool FCacheFromRoot = false;
    // Null without X11.
    TDesktopWindowPicture* FDesktopPicture = nullptr;
};
