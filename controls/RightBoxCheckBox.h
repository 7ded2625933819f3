#pragma once

#include <QCheckBox>

// A check box with its box at the right end of its width and its text starting
// at its left edge, so that such boxes of equal width line up both their boxes
// and their texts, whatever the length of each text.
class TRightBoxCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit TRightBoxCheckBox(const QString& Text, QWidget* Parent = nullptr);

protected:
    // The whole width, text and box alike, takes a click.
    bool hitButton(const QPoint& Pos) const override;
    void paintEvent(QPaintEvent* Event) override;
};
