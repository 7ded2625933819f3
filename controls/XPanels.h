#pragma once

#include "controls/NotifyEvent.h"
#include "core/Colours.h"

#include <QWidget>

class QPainter;

enum TBevelCut
{
    bvNone,
    bvLowered,
    bvRaised
};

// The dialogs' container panel: a rectangle filled with its own colour, with
// optional bevels and a centred caption. Children are laid out by a Qt layout,
// which keeps clear of the bevels and the border (the contents margins).
// Setting Enabled passes the state on to every direct child, so a child that
// was disabled on its own follows the panel again.
class TXCustomPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TXCustomPanel(QWidget* Parent = nullptr);

    // False skips erasing the background before painting, for owners that
    // paint the whole panel themselves.
    bool ClearOnPaint() const { return FClearOnPaint; }
    void SetClearOnPaint(bool Value);

    // The panel's own enabled state (Qt's isEnabled() also reflects the parents).
    bool Enabled() const;
    void SetEnabled(bool Value);

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    // True: the panel does not fill itself, so its parent's background shows.
    bool ParentBackground() const { return FParentBackground; }
    void SetParentBackground(bool Value);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);

    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    // Space between the outer and the inner bevel, filled with Color.
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);

    // The painter of the paint in progress; an OnPaint handler draws with it.
    QPainter* Canvas() const { return FCanvas; }

    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnMouseEnter;
    // When assigned, replaces the panel's own painting entirely.
    TNotifyEvent OnPaint;

protected:
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();
    virtual void DoPaint();

    // The panel's own look: fill, bevels, caption.
    virtual void Paint(QPainter& Painter);

    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    void ApplyColor();
    void UpdateBackgroundErase();
    void UpdateContentsMargins();

    bool FClearOnPaint = true;
    bool FMouseInside = false;
    TColor FColor = clBtnFace;
    bool FParentBackground = false;
    QString FCaption;
    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    QPainter* FCanvas = nullptr;
};

// The panel the forms use.
class TXPanel : public TXCustomPanel
{
    Q_OBJECT
public:
    using TXCustomPanel::TXCustomPanel;
};
