#include "calendar/SimpleCalButton.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <qdrawutil.h>
#include <stdexcept>

// XPM files are C source: compiled in, the glyphs are read by Qt's own XPM reader,
// with no image file to open and no image plugin to ask.
#include "resources/SCNEXTMON.xpm"
#include "resources/SCPREVMON.xpm"

namespace {

const char* const* GlyphResource(const QString& Name)
{
    if (Name == QLatin1String("SCPREVMON"))
        return SCPREVMON;
    if (Name == QLatin1String("SCNEXTMON"))
        return SCNEXTMON;
    return nullptr;
}

} // namespace

TSimpleCalendarButton::TSimpleCalendarButton(QWidget* Calendar, const QString& ResourceName)
    : FCalendar(Calendar), FGlyph(LoadGlyph(ResourceName))
{
}

QPixmap TSimpleCalendarButton::LoadGlyph(const QString& ResourceName)
{
    const char* const* Resource = GlyphResource(ResourceName);
    const QImage image = Resource ? QImage(Resource) : QImage();
    if (image.isNull())
        throw std::runtime_error("Unable to load the bitmap resource " +
                                 ResourceName.toStdString());
    // The colour of the bottom-left pixel is the transparent one.
    QPixmap glyph = QPixmap::fromImage(image);
    glyph.setMask(
        QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1))));
    return glyph;
}

void TSimpleCalendarButton::SetMirrored(bool Value)
{
    if (Value == FMirrored)
        return;
    FMirrored = Value;
    FGlyph = QPixmap::fromImage(FGlyph.toImage().mirrored(true, false));
}

void TSimpleCalendarButton::Draw(QPainter& Canvas, bool Focused) const
{
    // At rest nothing but the triangle is drawn: the parent has already painted
    // the background beneath the calendar.
    if (FHot || FDown || Focused)
        DrawFrame(Canvas, FRect, FDown && FHot);
    if (FGlyph.isNull())
        return;
    const int shift = FDown && FHot ? 1 : 0;
    Canvas.drawPixmap(FRect.left() + (FRect.width() - FGlyph.width()) / 2 + shift,
                      FRect.top() + (FRect.height() - FGlyph.height()) / 2 + shift, FGlyph);
}

void TSimpleCalendarButton::DrawFrame(QPainter& Canvas, const QRect& R, bool Pressed) const
{
    const QPalette& palette = FCalendar->palette();
    const QBrush face = palette.brush(QPalette::Button);
    if (FCalendar->style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0) {
        if (Pressed)
            qDrawPlainRect(&Canvas, R, palette.color(QPalette::Dark), 1, &face);
        else
            qDrawWinButton(&Canvas, R, palette, false, &face);
        return;
    }
    QStyleOptionButton option;
    option.initFrom(FCalendar);
    option.rect = R;
    option.state |= QStyle::State_Enabled | QStyle::State_MouseOver |
                    (Pressed ? QStyle::State_Sunken : QStyle::State_Raised);
    FCalendar->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &Canvas, FCalendar);
}
