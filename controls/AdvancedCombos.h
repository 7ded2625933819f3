#pragma once

#include "controls/NotifyEvent.h"
#include "core/Colours.h"

#include <QComboBox>
#include <QList>
#include <QPixmap>

class QPainter;
class QAbstractItemDelegate;

enum TComboBoxStyle
{
    csDropDownList,  // drawn by the running style, like any QComboBox
    csOwnerDrawFixed // every item one height (ItemHeight), drawn by DrawItem
};

enum TOwnerDrawStateItem
{
    odSelected = 0x1,
    odDisabled = 0x2,
    odFocused = 0x4,
    odComboBoxEdit = 0x8 // the closed box's own field rather than a list row
};
Q_DECLARE_FLAGS(TOwnerDrawState, TOwnerDrawStateItem)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOwnerDrawState)

using TDrawItemEvent =
    std::function<void(QObject* Sender, int Index, const QRect& Rect, TOwnerDrawState State)>;

// A drop-down list that draws its own items, the selected one in colours of the
// owner's choosing rather than the system highlight. The drawing runs for the
// list rows and for the closed box's field alike.
class TAdvancedCustomComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TAdvancedCustomComboBox(QWidget* Parent = nullptr);

    TColor SelectedColour() const { return FSelectedColour; }
    void SetSelectedColour(TColor Value);
    TColor SelectedTextColour() const { return FSelectedTextColour; }
    void SetSelectedTextColour(TColor Value);

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    // Height of every owner-drawn row.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value);

    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int Value) { setCurrentIndex(Value); }

    // The painter of the item being drawn, with the item's font, brush (background)
    // and pen (text colour) already set; valid inside DrawItem and OnDrawItem.
    QPainter* Canvas() const { return FCanvas; }

    // Fired when the user selects an item (mouse, arrow keys or wheel); with
    // OnSelect assigned only OnClick and OnSelect, otherwise OnClick and Change.
    TNotifyEvent OnClick;
    TNotifyEvent OnSelect;
    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    // When assigned, draws the items in place of the default text drawing.
    TDrawItemEvent OnDrawItem;

    void showPopup() override;
    void hidePopup() override;

protected:
    // Draws item Index (-1: nothing selected) into Rect on Canvas().
    virtual void DrawItem(int Index, const QRect& Rect, TOwnerDrawState State);
    virtual void Change();
    virtual void Select();

    // The disabled and selected colours shared by every item drawing.
    void ApplyItemColours(TOwnerDrawState State);
    // Fills Rect and writes the item's text at (Rect.left() + 2, Rect.top()),
    // or leaves everything to OnDrawItem when that is assigned.
    void DefaultDrawItem(int Index, const QRect& Rect, TOwnerDrawState State);
    // Text drawn on an opaque background in the canvas brush colour.
    void TextOut(int X, int Y, const QString& Text);

    void paintEvent(QPaintEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    friend class TOwnerDrawDelegate;
    // One step of the owner-draw cycle: platform colours, DrawItem, focus frame.
    void DrawOwnerItem(QPainter& Painter, int Index, const QRect& Rect, TOwnerDrawState State);

    TColor FSelectedColour = clHighlight;
    TColor FSelectedTextColour = clWhite;
    TComboBoxStyle FStyle = csDropDownList;
    int FItemHeight = 16;
    QPainter* FCanvas = nullptr;
    QAbstractItemDelegate* FPlatformDelegate;
    QAbstractItemDelegate* FOwnerDrawDelegate;
};

// Adds an optional row of images: image N is drawn beside item N, at the left
// of its text or at the right edge. The images are copied, so there is no list
// that could vanish under the box.
class TAdvancedComboBox : public TAdvancedCustomComboBox
{
    Q_OBJECT
public:
    using TAdvancedCustomComboBox::TAdvancedCustomComboBox;

    const QList<QPixmap>& Images() const { return FImages; }
    void SetImages(const QList<QPixmap>& Value);
    bool ImagesLeft() const { return FImagesLeft; }
    void SetImagesLeft(bool Value);

protected:
    void DrawItem(int Index, const QRect& Rect, TOwnerDrawState State) override;

private:
    QList<QPixmap> FImages;
    bool FImagesLeft = true;
};
