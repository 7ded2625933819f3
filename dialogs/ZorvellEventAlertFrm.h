#pragma once

#include "controls/NotifyEvent.h"
#include "core/SimpleCalDates.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;
class TXPanel;

// Shows today's note: the long date in a sky-blue band above the note, sized so
// that the whole note fits. Closed by OK, Enter or the close box; Escape does
// not close it, since there is nothing to cancel.
class TZorvellEventAlertForm : public QDialog
{
    Q_OBJECT
public:
    TZorvellEventAlertForm(QWidget* Owner, Word Year, Word Month, Word Day, const QString& Text);
    ~TZorvellEventAlertForm() override;

    // Told when the window is destroyed.
    TNotifyEvent OnDestroy;

    TXPanel* TopPanel;
    QLabel* HeaderLabel;
    TXPanel* LeftPanel;
    TXPanel* LeftLinePanel;
    TXPanel* DetailsPanel;
    TXPanel* TopLinePanel;
    QScrollArea* ScrollBox;
    QLabel* EventLabel;
    TXPanel* BottomPanel;
    QPushButton* OKButton;

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void BuildForm();
    void FitToNote();
};
