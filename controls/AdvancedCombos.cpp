/*
 * Implements combo boxes that draw their own items. With style csOwnerDrawFixed, the list rows
 * (through TOwnerDrawDelegate) and the closed box's field (through paintEvent) both go through
 * DrawOwnerItem. DrawOwnerItem sets the platform colours, points FCanvas at the painter while the
 * virtual DrawItem runs, and then draws the focus frame. DrawItem and its helpers paint only
 * through Canvas(), so they work only inside that cycle. A user's choice goes Select, then
 * OnClick, then OnSelect or Change. TAdvancedComboBox overrides DrawItem to put an image beside
 * each item's text.
 */
#include "controls/AdvancedCombos.h"

#include "controls/AdvancedCombosAccessible.h"
#include "controls/ControlLook.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QScopedValueRollback>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

// Hands every row of the drop-down list to the box's owner-draw cycle.
class TOwnerDrawDelegate : public QAbstractItemDelegate
{
public:
    // The delegate is parented to the box, so it is deleted with the box.
    explicit TOwnerDrawDelegate(TAdvancedCustomComboBox& Combo)
        : QAbstractItemDelegate(&Combo), FCombo(Combo)
    {
    }

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override
    {
        // Qt's view-item states are translated into the owner-draw flags that DrawItem and
        // OnDrawItem receive.
        TOwnerDrawState State;
        if (Option.state & QStyle::State_Selected)
            State |= odSelected;
        if (Option.state & QStyle::State_HasFocus)
            State |= odFocused;
        if (!(Option.state & QStyle::State_Enabled))
            State |= odDisabled;
        FCombo.DrawOwnerItem(*Painter, Index.row(), Option.rect, State);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& Index) const override
    {
        const int TextWidth = FCombo.fontMetrics().horizontalAdvance(FCombo.itemText(Index.row()));
        // Each row is ItemHeight tall. Its width leaves room for a square the size of the row plus
        // 8 pixels: text 60 wide at height 16 gives 84 by 16.
        return {TextWidth + FCombo.ItemHeight() + 8, FCombo.ItemHeight()};
    }

private:
    TAdvancedCustomComboBox& FCombo;
};

// The platform delegate is saved before any replacement, so SetStyle can switch back to it.
TAdvancedCustomComboBox::TAdvancedCustomComboBox(QWidget* Parent)
    : QComboBox(Parent), FPlatformDelegate(itemDelegate()),
      FOwnerDrawDelegate(new TOwnerDrawDelegate(*this))
{
    // activated fires only for user choices, not for setCurrentIndex, so setting the item in code
    // calls no handler.
    connect(this, &QComboBox::activated, this, [this] { Select(); });
    // FStyle starts as csDropDownList, so this call gets past SetStyle's equality check and
    // installs the owner-draw delegate.
    SetStyle(csOwnerDrawFixed);
    // The wheel turns the list only once the user has chosen it; a wheel
    // scrolling past must not pick an item (or open the colour dialog).
    setFocusPolicy(Qt::StrongFocus);
    InstallAdvancedComboBoxAccessible();
}

void TAdvancedCustomComboBox::wheelEvent(QWheelEvent* Event)
{
    if (!hasFocus()) {
        // The ignored event goes on to the parent, so an enclosing scroll area still scrolls.
        Event->ignore();
        return;
    }
    QComboBox::wheelEvent(Event);
}

void TAdvancedCustomComboBox::SetSelectedColour(TColor Value)
{
    if (Value == FSelectedColour)
        return;
    FSelectedColour = Value;
    update();
}

void TAdvancedCustomComboBox::SetSelectedTextColour(TColor Value)
{
    if (Value == FSelectedTextColour)
        return;
    FSelectedTextColour = Value;
    update();
}

void TAdvancedCustomComboBox::SetStyle(TComboBoxStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    // setItemDelegate does not delete the delegate it replaces, so both delegates remain available
    // for later switches.
    setItemDelegate(FStyle == csOwnerDrawFixed ? FOwnerDrawDelegate : FPlatformDelegate);
    update();
}

void TAdvancedCustomComboBox::SetItemHeight(int Value)
{
    // Values below 1 are ignored. doItemsLayout makes the list ask the delegate for row sizes
    // again.
    if (Value == FItemHeight || Value < 1)
        return;
    FItemHeight = Value;
    view()->doItemsLayout();
    update();
}

void TAdvancedCustomComboBox::showPopup()
{
    // Taking the focus here counts the box as chosen, so the wheel works from then on.
    if (focusPolicy() != Qt::NoFocus && isEnabled())
        setFocus(Qt::PopupFocusReason);
    if (OnDropDown)
        OnDropDown(this);
    QComboBox::showPopup();
}

void TAdvancedCustomComboBox::hidePopup()
{
    // OnCloseUp fires only when the list was actually open, because hidePopup may run on a closed
    // box.
    const bool WasShown = view()->isVisible();
    QComboBox::hidePopup();
    if (WasShown && OnCloseUp)
        OnCloseUp(this);
}

void TAdvancedCustomComboBox::DrawItem(int Index, const QRect& Rect, TOwnerDrawState State)
{
    ApplyItemColours(State);
    DefaultDrawItem(Index, Rect, State);
}

void TAdvancedCustomComboBox::Change()
{
    if (OnChange)
        OnChange(this);
}

void TAdvancedCustomComboBox::Select()
{
    if (OnClick)
        OnClick(this);
    if (OnSelect)
        OnSelect(this);
    else
        Change();
}

void TAdvancedCustomComboBox::ApplyItemColours(TOwnerDrawState State)
{
    // The disabled colours take priority over the selected ones; in any other state the colours
    // set by DrawOwnerItem stay.
    if (!isEnabled()) {
        FCanvas->setBrush(ColorToQColor(clBtnFace));
        FCanvas->setPen(ColorToQColor(clBtnShadow));
    } else if (State & odSelected) {
        FCanvas->setBrush(ColorToQColor(FSelectedColour));
        FCanvas->setPen(ColorToQColor(FSelectedTextColour));
    }
}

void TAdvancedCustomComboBox::DefaultDrawItem(int Index, const QRect& Rect, TOwnerDrawState State)
{
    if (OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    // The fill uses the brush chosen by ApplyItemColours or by DrawOwnerItem.
    FCanvas->fillRect(Rect, FCanvas->brush());
    TextOut(Rect.left() + 2, Rect.top(), itemText(Index));
}

void TAdvancedCustomComboBox::TextOut(int X, int Y, const QString& Text)
{
    const QFontMetrics Metrics(FCanvas->font());
    // The background covers only the text's own extent, and the text is not clipped to the item
    // rectangle.
    const QRect TextRect(X, Y, Metrics.horizontalAdvance(Text), Metrics.height());
    FCanvas->fillRect(TextRect, FCanvas->brush());
    FCanvas->drawText(TextRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
}

void TAdvancedCustomComboBox::paintEvent(QPaintEvent* Event)
{
    if (FStyle != csOwnerDrawFixed) {
        QComboBox::paintEvent(Event);
        return;
    }
    QStylePainter Painter(this);
    QStyleOptionComboBox Option;
    initStyleOption(&Option);
    // With no text or icon, the style draws only the frame and arrow, and DrawOwnerItem paints the
    // field.
    Option.currentText.clear();
    Option.currentIcon = QIcon();
    Painter.drawComplexControl(QStyle::CC_ComboBox, Option);
    const QRect Field =
        style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxEditField, this);
    // The closed field shows as selected and focused only while the box has the focus and its list
    // is closed.
    TOwnerDrawState State = odComboBoxEdit;
    if (!isEnabled())
        State |= odDisabled;
    else if (hasFocus() && !view()->isVisible())
        State |= odSelected | odFocused;
    DrawOwnerItem(Painter, currentIndex(), Field, State);
}

void TAdvancedCustomComboBox::DrawOwnerItem(QPainter& Painter, int Index, const QRect& Rect,
                                            TOwnerDrawState State)
{
    Painter.save();
    Painter.setFont(font());
    // Index -1 (nothing selected) is never highlighted and gets only a fill.
    const bool Selected = Index >= 0 && (State & odSelected);
    Painter.setBrush(palette().color(Selected ? QPalette::Highlight : QPalette::Base));
    Painter.setPen(palette().color(Selected ? QPalette::HighlightedText : QPalette::Text));
    if (Index < 0) {
        Painter.fillRect(Rect, Painter.brush());
    } else {
        // FCanvas gets its previous value back when this scope ends, so Canvas() is set only while
        // DrawItem runs.
        const QScopedValueRollback CanvasDuringDraw(FCanvas, &Painter);
        DrawItem(Index, Rect, State);
    }
    // The painter is restored before the focus frame, so pen or brush changes made in DrawItem do
    // not reach it.
    Painter.restore();
    if (State & odFocused)
        DrawFocusRect(Painter, *this, Rect);
}

void TAdvancedComboBox::SetImages(const QList<QPixmap>& Value)
{
    FImages = Value;
    update();
}

void TAdvancedComboBox::SetImagesLeft(bool Value)
{
    if (Value == FImagesLeft)
        return;
    FImagesLeft = Value;
    update();
}

void TAdvancedComboBox::DrawItem(int Index, const QRect& Rect, TOwnerDrawState State)
{
    if (FImages.isEmpty()) {
        TAdvancedCustomComboBox::DrawItem(Index, Rect, State);
        return;
    }
    QPainter& Painter = *Canvas();
    ApplyItemColours(State);
    Painter.fillRect(Rect, Painter.brush());
    // Every image takes the first one's size, as in an image list.
    const QSize ImageSize = FImages.first().deviceIndependentSize().toSize();
    // The rectangle's top doubled plus its height, for centring. For top 20, height 16 and a
    // 12-high image, (56 - 12) >> 1 puts the image at y 22.
    const int TopPlusBottom = Rect.top() + Rect.top() + Rect.height();
    // Halved rounding down, also for a rectangle smaller than the image.
    const int ImageY = (TopPlusBottom - ImageSize.height()) >> 1;
    const int TextY = (TopPlusBottom - QFontMetrics(Painter.font()).height()) >> 1;
    // Items past the last image get no image, but their text keeps the image's offset, so texts
    // line up.
    const bool HasImage = Index < FImages.size();
    if (FImagesLeft) {
        if (HasImage)
            Painter.drawPixmap(Rect.left() + 2, ImageY, FImages[Index]);
        // The offset of 7 is the 2-pixel margin before the image plus a 5-pixel gap after it.
        TextOut(Rect.left() + ImageSize.width() + 7, TextY, itemText(Index));
    } else {
        TextOut(Rect.left() + 2, TextY, itemText(Index));
        if (HasImage)
            Painter.drawPixmap(Rect.left() + Rect.width() - ImageSize.width() - 2, ImageY,
                               FImages[Index]);
    }
    // Here OnDrawItem runs after the default drawing, while DefaultDrawItem hands the drawing over
    // to it entirely.
    if (OnDrawItem)
        OnDrawItem(this, Index, Rect, State);
}
