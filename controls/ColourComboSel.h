#pragma once

#include "controls/AdvancedCombos.h"

#include <QCoreApplication>
#include <QMetaType>

// What every item of a colour list carries besides its text.
struct TColourItemData
{
    TColor Colour = clNone; // clNone: no swatch
    bool IsChooser = false; // the "Choose Custom..." item
    bool IsCustom = false;  // a "Custom" item holding a colour picked in the dialog
};
Q_DECLARE_METATYPE(TColourItemData)

class TCustomColourComboSelStrings;

using TAddCustomHook =
    std::function<void(TCustomColourComboSelStrings& Sender, TColor AColor, int& AIndex)>;
using TOnAddCustomColour = std::function<void(QObject* Sender, TColor AColor, int& AIndex)>;

// The items of a colour list, kept in the combo box itself. With AllowCustom
// the list ends in a run of special items, "Custom" (at most one, in practice)
// and then "Choose Custom...", and every insertion lands in front of that run.
class TCustomColourComboSelStrings
{
    Q_DECLARE_TR_FUNCTIONS(TCustomColourComboSelStrings)

public:
    explicit TCustomColourComboSelStrings(QComboBox& Combo);
    virtual ~TCustomColourComboSelStrings() = default;

    bool AllowCustom() const { return FAllowCustom; }
    void SetAllowCustom(bool Value);
    QString ChooseCustomText() const { return FChooseCustomText; }
    void SetChooseCustomText(const QString& Value) { FChooseCustomText = Value; }
    QString CustomText() const { return FCustomText; }
    void SetCustomText(const QString& Value) { FCustomText = Value; }

    // Called when a custom colour is added; may redirect it to another item.
    TAddCustomHook AddCustomHook;

    int Count() const;
    // Items without a colour.
    int Add(const QString& Text);
    int Insert(int Index, const QString& Text);
    void Delete(int Index);
    void Clear();

    int InsertItem(int Index, const QString& Text, bool IsCustom, bool IsChooser, TColor Colour);
    TColourItemData ItemData(int Index) const;
    QString ItemText(int Index) const;

    // The first item whose colour is exactly Colour, or -1.
    virtual int IndexOfColour(TColor Colour) const;
    // Puts a picked colour into the "Custom" item (adding it when missing) or
    // wherever the hook redirects it; returns that item's index.
    int AddCustomColour(TColor Colour);

protected:
    virtual void CallAddCustomHook(TColor AColor, int& AIndex);

private:
    bool IsSpecial(int Index) const;
    void SetItemColour(int Index, TColor Colour);

    QComboBox& FCombo;
    bool FAllowCustom = false;
    QString FChooseCustomText = tr("Choose Custom...");
    QString FCustomText = tr("Custom");
};

// A drop-down list of named colours, each drawn as a swatch and its name, with a
// last item "Choose Custom..." that asks for any colour in the colour dialog.
class TCustomColourComboSel : public TAdvancedCustomComboBox
{
    Q_OBJECT
public:
    // Built ready for use: owner-drawn, with "Choose Custom..." as its only item.
    explicit TCustomColourComboSel(QWidget* Parent = nullptr);

    TCustomColourComboSelStrings& Items() { return FItems; }
    const TCustomColourComboSelStrings& Items() const { return FItems; }

    int AddColour(const QString& Name, TColor Colour);
    int AddCustomColour(TColor Colour);
    // No range check: callers pass valid indexes.
    TColor ItemColour(int Index) const;
    int IndexOfColour(TColor Colour) const;
    // Empties the list, "Choose Custom..." included.
    void Clear();

    // The selected item's colour, DefaultColour when nothing is selected.
    TColor CurrentColour() const;
    // Selects the first item of that colour; one not listed clears the selection.
    void SetCurrentColour(TColor Value);
    TColor DefaultColour() const { return FDefaultColour; }
    void SetDefaultColour(TColor Value) { FDefaultColour = Value; }
    // The colour most recently added as custom; the colour dialog starts there.
    TColor LastCustomColour() const { return FLastCustomColour; }

    // Lets the owner choose the item that receives a custom colour.
    TOnAddCustomColour OnAddCustom;

protected:
    virtual void DoAddCustom(TColor AColor, int& AIndex);
    virtual void AddCustomHook(TCustomColourComboSelStrings& Sender, TColor AColor, int& AIndex);

    void DrawItem(int Index, const QRect& Rect, TOwnerDrawState State) override;
    void Change() override;

private:
    void ChooseCustom();

    TCustomColourComboSelStrings FItems;
    TColor FDefaultColour = clBlack;
    TColor FLastCustomColour = clNone;
};

// The colour list the forms use.
class TColourComboSel : public TCustomColourComboSel
{
    Q_OBJECT
public:
    using TCustomColourComboSel::TCustomColourComboSel;
};
