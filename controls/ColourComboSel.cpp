/*
 * Turns the owner-drawn combo box into a colour list. TCustomColourComboSelStrings edits the box's
 * items, each holding a TColourItemData with a colour and two flags. While custom colours are
 * allowed, it keeps the special items, the chooser and a reused custom entry, at the end.
 * TCustomColourComboSel owns such a list and passes its AddCustomHook on to OnAddCustom. When the
 * chooser is selected, Change opens the colour dialog and adds or updates the custom entry.
 * DrawItem paints a bordered swatch and the item's name.
 */
#include "controls/ColourComboSel.h"

#include "controls/ColourDialog.h"
#include "controls/ControlLook.h"

#include <QPainter>
#include <qdrawutil.h>

// Only a reference is kept, so the combo box must outlive this object.
TCustomColourComboSelStrings::TCustomColourComboSelStrings(QComboBox& Combo) : FCombo(Combo) {}

void TCustomColourComboSelStrings::SetAllowCustom(bool Value)
{
    if (Value == FAllowCustom)
        return;
    FAllowCustom = Value;
    if (FAllowCustom) {
        // The chooser has the colour clNone, so it is drawn without a swatch.
        InsertItem(-1, FChooseCustomText, false, true, clNone);
        return;
    }
    // The index moves on only when nothing was deleted, because a removal shifts later items down.
    for (int Index = 0; Index < Count();) {
        if (IsSpecial(Index))
            Delete(Index);
        else
            ++Index;
    }
}

int TCustomColourComboSelStrings::Count() const
{
    return FCombo.count();
}

int TCustomColourComboSelStrings::Add(const QString& Text)
{
    return InsertItem(-1, Text, false, false, clNone);
}

int TCustomColourComboSelStrings::Insert(int Index, const QString& Text)
{
    return InsertItem(Index, Text, false, false, clNone);
}

void TCustomColourComboSelStrings::Delete(int Index)
{
    const bool WasSelected = Index == FCombo.currentIndex();
    FCombo.removeItem(Index);
    // Qt would move the selection to a neighbour; a deleted selection is gone.
    if (WasSelected)
        FCombo.setCurrentIndex(-1);
}

void TCustomColourComboSelStrings::Clear()
{
    FCombo.clear();
}

int TCustomColourComboSelStrings::InsertItem(int Index, const QString& Text, bool IsCustom,
                                             bool IsChooser, TColor Colour)
{
    // An index out of range, such as -1, appends.
    if (Index < 0 || Index > Count())
        Index = Count();
    if (FAllowCustom) {
        // Inserts go in front of the trailing special items. In [Red, Blue, Custom, Chooser], an
        // append lands at 2. The custom entry made by AddCustomColour lands before the chooser the
        // same way.
        while (Index > 0 && IsSpecial(Index - 1))
            --Index;
    }
    const int Selected = FCombo.currentIndex();
    FCombo.insertItem(Index, Text,
                      QVariant::fromValue(TColourItemData{Colour, IsChooser, IsCustom}));
    // Qt selects the first item put into an empty box; adding never selects here.
    if (Selected < 0)
        FCombo.setCurrentIndex(-1);
    return Index;
}

TColourItemData TCustomColourComboSelStrings::ItemData(int Index) const
{
    // An item without a TColourItemData yields a default-constructed value.
    return FCombo.itemData(Index).value<TColourItemData>();
}

QString TCustomColourComboSelStrings::ItemText(int Index) const
{
    return FCombo.itemText(Index);
}

int TCustomColourComboSelStrings::IndexOfColour(TColor Colour) const
{
    for (int Index = 0; Index < Count(); ++Index) {
        // The first match wins. clNone matches the chooser and any item added through Add or
        // Insert.
        if (ItemData(Index).Colour == Colour)
            return Index;
    }
    return -1;
}

int TCustomColourComboSelStrings::AddCustomColour(TColor Colour)
{
    int Index = -1;
    // The first custom entry is reused, so AddCustomColour creates at most one while one exists.
    for (int Candidate = 0; Candidate < Count() && Index < 0; ++Candidate) {
        if (ItemData(Candidate).IsCustom)
            Index = Candidate;
    }
    // The hook may change Index. A valid index recolours that item, -1 appends a new custom entry,
    // and an index past the end changes nothing and is returned as it is.
    CallAddCustomHook(Colour, Index);
    if (Index < 0)
        return InsertItem(-1, FCustomText, true, false, Colour);
    if (Index < Count())
        SetItemColour(Index, Colour);
    return Index;
}

void TCustomColourComboSelStrings::CallAddCustomHook(TColor AColor, int& AIndex)
{
    if (AddCustomHook)
        AddCustomHook(*this, AColor, AIndex);
}

bool TCustomColourComboSelStrings::IsSpecial(int Index) const
{
    const TColourItemData Data = ItemData(Index);
    return Data.IsChooser || Data.IsCustom;
}

void TCustomColourComboSelStrings::SetItemColour(int Index, TColor Colour)
{
    TColourItemData Data = ItemData(Index);
    Data.Colour = Colour;
    FCombo.setItemData(Index, QVariant::fromValue(Data));
    FCombo.update();
}

TCustomColourComboSel::TCustomColourComboSel(QWidget* Parent)
    : TAdvancedCustomComboBox(Parent), FItems(*this)
{
    // Custom colours are on from the start, so the chooser is the box's first item.
    FItems.SetAllowCustom(true);
    FItems.AddCustomHook = [this](TCustomColourComboSelStrings& Sender, TColor AColor,
                                  int& AIndex) { AddCustomHook(Sender, AColor, AIndex); };
}

int TCustomColourComboSel::AddColour(const QString& Name, TColor Colour)
{
    return FItems.InsertItem(-1, Name, false, false, Colour);
}

int TCustomColourComboSel::AddCustomColour(TColor Colour)
{
    return FItems.AddCustomColour(Colour);
}

TColor TCustomColourComboSel::ItemColour(int Index) const
{
    return FItems.ItemData(Index).Colour;
}

int TCustomColourComboSel::IndexOfColour(TColor Colour) const
{
    return FItems.IndexOfColour(Colour);
}

void TCustomColourComboSel::Clear()
{
    FItems.Clear();
}

TColor TCustomColourComboSel::CurrentColour() const
{
    const int Index = currentIndex();
    // With nothing selected, the result is FDefaultColour.
    return Index >= 0 ? ItemColour(Index) : FDefaultColour;
}

void TCustomColourComboSel::SetCurrentColour(TColor Value)
{
    // A colour not in the list gives index -1 and clears the selection.
    setCurrentIndex(IndexOfColour(Value));
}

void TCustomColourComboSel::DoAddCustom(TColor AColor, int& AIndex)
{
    if (OnAddCustom)
        OnAddCustom(this, AColor, AIndex);
}

void TCustomColourComboSel::AddCustomHook(TCustomColourComboSelStrings&, TColor AColor, int& AIndex)
{
    // The colour is kept so that the next colour dialog opens with it.
    FLastCustomColour = AColor;
    DoAddCustom(AColor, AIndex);
}

void TCustomColourComboSel::Change()
{
    const int Index = currentIndex();
    // The dialog runs before OnChange, so the handler already sees the chosen colour.
    if (Index >= 0 && FItems.ItemData(Index).IsChooser)
        ChooseCustom();
    TAdvancedCustomComboBox::Change();
}

void TCustomColourComboSel::ChooseCustom()
{
    const int ChooserIndex = currentIndex();
    if (const std::optional<TColor> Chosen = ChooseColour(this, FLastCustomColour)) {
        const int Index = AddCustomColour(*Chosen);
        if (Index >= 0)
            setCurrentIndex(Index);
    } else {
        // Cancelling selects the item just above the chooser, normally the custom entry. With the
        // chooser at index 0, this clears the selection.
        setCurrentIndex(ChooserIndex - 1);
    }
}

void TCustomColourComboSel::DrawItem(int Index, const QRect& Rect, TOwnerDrawState State)
{
    QPainter& Painter = *Canvas();
    // When disabled without the classic look, the text is only greyed, with no fill.
    if (!isEnabled() && !UsesClassicLook(*this)) {
        // The style has already drawn the disabled box under the field.
        Painter.setPen(ColorToQColor(clBtnShadow));
    } else {
        ApplyItemColours(State);
        Painter.fillRect(Rect, Painter.brush());
    }
    const int Height = Rect.height();
    // The swatch is a square of the row's height, inset by 2 pixels: a 16-high row gets a 12-by-12
    // swatch at left + 2.
    const QRect Swatch = QRect(Rect.left(), Rect.top(), Height, Height).adjusted(2, 2, -2, -2);
    const TColor Colour = ItemColour(Index);
    if (Colour != clNone) {
        Painter.save();
        Painter.fillRect(Swatch, ColorToQColor(Colour));
        // The edge is drawn with rectangles, which would take the item's brush.
        Painter.setBrush(Qt::NoBrush);
        qDrawShadeRect(&Painter, Swatch, palette(), false, 1, 0);
        Painter.restore();
    }
    // Names line up whether or not their item has a swatch.
    const int TextX = Swatch.left() + Swatch.width() + 3;
    const int TextY = Rect.top() + ((Height - QFontMetrics(Painter.font()).height()) >> 1);
    Painter.save();
    // The clip keeps TextOut's background and text inside the item, from TextX to its right edge.
    Painter.setClipRect(QRect(TextX, Rect.top(), Rect.left() + Rect.width() - TextX, Height),
                        Qt::IntersectClip);
    TextOut(TextX, TextY, FItems.ItemText(Index));
    Painter.restore();
}
