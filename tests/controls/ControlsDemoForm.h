#pragma once

#include <QWidget>

class QLabel;

// A form that shows every control of the library, for a person to try them
// (ControlsDemo) and for a picture of them (the demo test). The last event
// any control raised is written in the line at the bottom.
class TControlsDemoForm : public QWidget
{
    Q_OBJECT
public:
    explicit TControlsDemoForm(QWidget* Parent = nullptr);

private:
    QWidget* CreatePanels();
    QWidget* CreateCombos();
    QWidget* CreateSpinAndButton();
    void Report(const QString& Text);

    QLabel* FEventLine;
};
