#pragma once

#include <QImage>
#include <QObject>
#include <QRect>

class QPainter;
class QWidget;

// Paints the part of the desktop background that lies under a widget, so that
// the widget reads as part of the wallpaper. The picture comes from the root
// window's background pixmap (as wallpaper setters publish it, tiled when it is
// smaller than the screen); without one the desktop colour is used. Where a
// compositing manager runs, top-level windows are translucent instead and
// nothing needs painting.
class TWallpaper : public QObject
{
    Q_OBJECT

public:
    // Repaints Widget whenever the wallpaper changes or its window moves.
    explicit TWallpaper(QWidget* Widget);

    // Paints Area (widget coordinates) with the desktop picture under it.
    void Paint(QPainter& Painter, const QRect& Area);

    // True when a compositing manager draws the screen; a window created
    // translucent then shows the real desktop behind it.
    static bool DesktopIsComposited();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Invalidate();
    QRect RootGeometry() const;

    QWidget* FWidget;
    QRect FCachedRect;
    QImage FCache;
};
