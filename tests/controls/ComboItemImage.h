#pragma once

#include "controls/AdvancedCombos.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

// What shows through where an item's drawing leaves the image alone.
inline constexpr QRgb ItemBackdrop = 0xFFFF00FF;

// One item of the box's list as its delegate draws it, over ItemBackdrop.
inline QImage RenderItem(TAdvancedCustomComboBox& Combo, int Index, bool Selected, int Width = 120)
{
    QImage Image(Width, Combo.ItemHeight(), QImage::Format_RGB32);
    Image.fill(ItemBackdrop);
    QPainter Painter(&Image);
    QStyleOptionViewItem Option;
    Option.rect = Image.rect();
    Option.state = QStyle::State_Enabled;
    if (Selected)
        Option.state |= QStyle::State_Selected;
    Combo.view()->itemDelegate()->paint(&Painter, Option, Combo.model()->index(Index, 0));
    return Image;
}
