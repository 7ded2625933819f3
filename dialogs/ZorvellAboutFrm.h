#pragma once

#include "controls/NotifyEvent.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TXPanel;

// The About box: product name in a sky-blue band, version, author and three
// lines describing the running system.
class TZorvellAboutForm : public QDialog
{
    Q_OBJECT
public:
    explicit TZorvellAboutForm(QWidget* Owner);
    ~TZorvellAboutForm() override;

    // Told when the box is destroyed.
    TNotifyEvent OnDestroy;

    TXPanel* TopPanel;
    QLabel* HeaderLabel;
    TXPanel* LeftPanel;
    TXPanel* DetailsPanel;
    TXPanel* TopLinePanel;
    TXPanel* LeftLinePanel;
    QLabel* VersionLabel;
    QLabel* AuthorLabel;
    QFrame* Bevel;
    QLabel* OSVerLabel;
    QLabel* OSBuildLabel;
    QLabel* MemLabel;
    // The folder that holds the settings and the notes.
    QLabel* FolderLabel;
    QPushButton* OKButton;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void BuildForm();
    void FillSystemDescription();
};
