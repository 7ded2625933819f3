/*
 * Builds and sizes the alert that shows one day's note. BuildForm lays out the band, strips, black
 * lines, a scroll area holding the unwrapped note label and the OK row. The constructor sets the
 * date and note text and then calls FitToNote. FitToNote sizes the label to its text and the
 * window to the label, because the layout places no constraint on the window's size. showEvent
 * centres the window, and keyPressEvent swallows Escape so that only OK, Enter or the close box
 * close it.
 */
#include "dialogs/ZorvellEventAlertFrm.h"

#include "controls/XPanels.h"
#include "dialogs/DialogLook.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The window never gets smaller than this, even for a one-word note.
const QSize MinimumSize(180, 130);
// The gap around the note inside its holder; both the label's position and FitToNote use it.
const int LabelMargin = 8;

} // namespace

TZorvellEventAlertForm::TZorvellEventAlertForm(QWidget* Owner, Word Year, Word Month, Word Day,
                                               const QString& Text)
    : QDialog(Owner, CloseBoxDialogFlags)
{
    // Must come first, since it creates the labels that the next lines fill.
    BuildForm();
    HeaderLabel->setText(DateCaption(Year, Month, Day));
    EventLabel->setText(Text);
    // Runs after the texts are set, because the sizes come from them.
    FitToNote();
}

TZorvellEventAlertForm::~TZorvellEventAlertForm()
{
    if (OnDestroy)
        OnDestroy(this);
}

void TZorvellEventAlertForm::BuildForm()
{
    setWindowTitle(QStringLiteral("Zorvell"));
    setAutoFillBackground(true);
    setPalette(QPalette(ColorToQColor(clBtnFace)));
    setMinimumSize(MinimumSize);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);
    // The window's size comes from the note, not from the layout.
    formLayout->setSizeConstraint(QLayout::SetNoConstraint);

    TopPanel = NewColourPanel(this, clSkyBlue, 0, 32);
    HeaderLabel = NewBannerLabel(TopPanel);
    // Sized to its text and kept centred in the band.
    auto* topLayout = new QHBoxLayout(TopPanel);
    topLayout->setContentsMargins(0, 0, 0, 0);
    // Centring the label in the band keeps it at its text width rather than stretching it.
    topLayout->addWidget(HeaderLabel, 0, Qt::AlignCenter);
    formLayout->addWidget(TopPanel);

    auto* bodyLayout = new QHBoxLayout;
    bodyLayout->setSpacing(0);
    formLayout->addLayout(bodyLayout, 1);

    LeftPanel = NewColourPanel(this, clSkyBlue, 14);
    auto* leftLayout = new QHBoxLayout(LeftPanel);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch pushes the black line to the right edge of the strip, next to the details area.
    leftLayout->addStretch(1);
    LeftLinePanel = NewColourPanel(LeftPanel, clBlack, 2);
    leftLayout->addWidget(LeftLinePanel);
    bodyLayout->addWidget(LeftPanel);

    DetailsPanel = NewColourPanel(this, clBtnFace);
    bodyLayout->addWidget(DetailsPanel, 1);
    auto* detailsLayout = new QVBoxLayout(DetailsPanel);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    detailsLayout->setSpacing(0);
    TopLinePanel = NewColourPanel(DetailsPanel, clBlack, 0, 2);
    detailsLayout->addWidget(TopLinePanel);

    ScrollBox = new QScrollArea(DetailsPanel);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    // The holder keeps the size FitToNote gives it, so a window smaller than the note scrolls
    // instead of squeezing the label.
    ScrollBox->setWidgetResizable(false);
    ScrollBox->viewport()->setAutoFillBackground(false);
    auto* labelHolder = new QWidget;
    labelHolder->setAutoFillBackground(false);
    EventLabel = new QLabel(labelHolder);
    // A note is the user's own text: shown as typed, line by line, never as markup.
    EventLabel->setTextFormat(Qt::PlainText);
    // Without wrapping, the note's widest line sets the label's width.
    EventLabel->setWordWrap(false);
    EventLabel->move(LabelMargin, LabelMargin);
    ScrollBox->setWidget(labelHolder);
    detailsLayout->addWidget(ScrollBox, 1);

    BottomPanel = NewColourPanel(DetailsPanel, clBtnFace);
    OKButton = new QPushButton(tr("OK"), BottomPanel);
    OKButton->setDefault(true);
    OKButton->setAutoDefault(true);
    SetDesignMinimum(*OKButton, 75, 25);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottomLayout = new QHBoxLayout(BottomPanel);
    bottomLayout->setContentsMargins(4, 4, 4, 4);
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(OKButton);
    // At least 33 pixels, or the button's height plus the 4 + 4 margin.
    BottomPanel->setFixedHeight(std::max(33, OKButton->sizeHint().height() + 8));
    detailsLayout->addWidget(BottomPanel);
}

void TZorvellEventAlertForm::FitToNote()
{
    // Sizes the label to its whole text, so the sizes that follow are measured from the note.
    EventLabel->adjustSize();
    // A 200×60 label gives a holder of 216×76.
    ScrollBox->widget()->resize(EventLabel->width() + 2 * LabelMargin,
                                EventLabel->height() + 2 * LabelMargin);
    // With a header hint of 180 and a label 200 wide, this is max(200, 240) = 240.
    const int width = std::max(HeaderLabel->sizeHint().width() + 20, EventLabel->width() + 40);
    // A label 60 pixels high gives a height of 174.
    const int height = EventLabel->height() + 114;
    // No upper limit: a very long note gives a window larger than the screen.
    resize(QSize(width, height).expandedTo(MinimumSize));
}

void TZorvellEventAlertForm::showEvent(QShowEvent* Event)
{
    CentreOnDesktop(*this);
    QDialog::showEvent(Event);
}

void TZorvellEventAlertForm::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Escape) {
        // Accepting the event keeps QDialog from treating Escape as reject and closing the window.
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}
