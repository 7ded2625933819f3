#include "calendar/SimpleCalButton.h"

#include <QBitmap>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <qdrawutil.h>
#include <stdexcept>

// The glyphs live in a static library, whose resource initialiser the linker
// would otherwise drop.
static void InitCalendarResources()
{
    Q_INIT_RESOURCE(calendar);
}

TSimpleCalendarButton::TSimpleCalendarButton(QWidget* Calendar, const QString& ResourceName)
    : FCalendar(Calendar), FGlyph(LoadGlyph(ResourceName))
{
}

QPixmap TSimpleCalendarButton::LoadGlyph(const QString& ResourceName)
{
    InitCalendarResources();
    QImageReader Reader(QStringLiteral(":/") + ResourceName, "xpm");
    // Told the format and nothing else, the reader does not load every image plugin
    // to ask whether it knows the file, which costs the start-up a few milliseconds.
    Reader.setAutoDetectImageFormat(false);
    const QImage image = Reader.read();
    if (image.isNull())
        throw std::runtime_error("Unable to load the bitmap resource " +
                                 ResourceName.toStdString());
    // The colour of the bottom-left pixel is the transparent one.
    QPixmap glyph = QPixmap::fromImage(image);
    glyph.setMask(
        QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1))));
    return glyph;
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
