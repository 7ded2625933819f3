#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

// One of the two month buttons in the calendar's header. It is no widget of its
// own: the calendar places it with its grid and draws it in its header.
// At rest only the triangle shows over the header's background.
class TSimpleCalendarButton
{
public:
    // Throws std::runtime_error when the glyph resource cannot be loaded.
    TSimpleCalendarButton(QWidget* Calendar, const QString& ResourceName);
    virtual ~TSimpleCalendarButton() = default;

    // Focused: the keyboard is on the button, which then shows its raised frame.
    void Draw(QPainter& Canvas, bool Focused = false) const;
    virtual void DrawFrame(QPainter& Canvas, const QRect& R, bool Pressed) const;

    const QRect& Rect() const { return FRect; }
    void SetRect(const QRect& Value) { FRect = Value; }
    bool Down() const { return FDown; }
    void SetDown(bool Value) { FDown = Value; }
    bool Hot() const { return FHot; }
    void SetHot(bool Value) { FHot = Value; }
    const QPixmap& Glyph() const { return FGlyph; }
    // Right to left the months run the other way, and the triangle points with them.
    void SetMirrored(bool Value);

private:
    static QPixmap LoadGlyph(const QString& ResourceName);

    QWidget* FCalendar;
    QPixmap FGlyph;
    QRect FRect{0, 0, 0, 0};
    bool FDown = false;
    bool FHot = false;
    bool FMirrored = false;
};
