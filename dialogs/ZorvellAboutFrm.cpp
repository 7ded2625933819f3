/*
 * Builds the About dialog in code. BuildForm creates a sky-blue band and left strip, thin black
 * lines and a column of plain-text labels. The constructor then fills in the version and the
 * system lines before sizing, so the minimum size follows the real text. showEvent centres the box
 * each time it appears. The destructor tells OnDestroy, when one is set.
 */
#include "dialogs/ZorvellAboutFrm.h"

#include "controls/XPanels.h"
#include "core/TolvaneGenUtils.h"
#include "core/ZorvellGlobal.h"
#include "dialogs/DialogLook.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The size the box opens at when its text needs no more room.
const QSize DesignSize(215, 220);
// The floor below which the box never shrinks.
const QSize MinimumSize(215, 215);

QLabel* NewPlainLabel(QWidget* Parent, const QString& Text = QString())
{
    auto* label = new QLabel(Text, Parent);
    // System texts are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TZorvellAboutForm::TZorvellAboutForm(QWidget* Owner) : QDialog(Owner, CloseBoxDialogFlags)
{
    // Creates every label, so it must run before any of them is used below.
    BuildForm();
    VersionLabel->setText(tr("Version 2.1"));
    // Read by a screen reader with the box's title as it opens; the label alone was skipped.
    setAccessibleDescription(VersionLabel->text());
    FillSystemDescription();

    // Long system lines widen the box rather than being cut off.
    setMinimumSize(minimumSizeHint().expandedTo(MinimumSize));
    // Opens at the design size, or at the minimum when that is larger in a dimension.
    resize(DesignSize.expandedTo(minimumSize()));
}

TZorvellAboutForm::~TZorvellAboutForm()
{
    // OnDestroy may be unset, hence the check.
    if (OnDestroy)
        OnDestroy(this);
}

void TZorvellAboutForm::BuildForm()
{
    setWindowTitle(tr("About Zorvell"));
    setAutoFillBackground(true);
    setPalette(QPalette(ColorToQColor(clBtnFace)));

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);

    // A band 32 pixels high across the top; its width follows the layout.
    TopPanel = NewColourPanel(this, clSkyBlue, 0, 32);
    HeaderLabel = NewBannerLabel(TopPanel);
    HeaderLabel->setText(QStringLiteral("Zorvell"));
    auto* topLayout = new QHBoxLayout(TopPanel);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(HeaderLabel);
    formLayout->addWidget(TopPanel);

    auto* bodyLayout = new QHBoxLayout;
    bodyLayout->setSpacing(0);
    formLayout->addLayout(bodyLayout, 1);
    // A fixed 12-pixel sky-blue strip down the left side.
    LeftPanel = NewColourPanel(this, clSkyBlue, 12);
    bodyLayout->addWidget(LeftPanel);
    DetailsPanel = NewColourPanel(this, clBtnFace);
    bodyLayout->addWidget(DetailsPanel, 1);

    auto* detailsLayout = new QVBoxLayout(DetailsPanel);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    detailsLayout->setSpacing(0);
    // Two-pixel black lines along the top and left of the details area.
    TopLinePanel = NewColourPanel(DetailsPanel, clBlack, 0, 2);
    detailsLayout->addWidget(TopLinePanel);
    auto* lineAndContent = new QHBoxLayout;
    lineAndContent->setSpacing(0);
    detailsLayout->addLayout(lineAndContent, 1);
    LeftLinePanel = NewColourPanel(DetailsPanel, clBlack, 2);
    lineAndContent->addWidget(LeftLinePanel);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(10, 9, 8, 10);
    content->setSpacing(5);
    lineAndContent->addLayout(content, 1);

    VersionLabel = NewPlainLabel(DetailsPanel);
    AuthorLabel = NewPlainLabel(DetailsPanel, tr("By Tolvane"));
    Bevel = new QFrame(DetailsPanel);
    Bevel->setFrameShape(QFrame::HLine);
    Bevel->setFrameShadow(QFrame::Sunken);
    OSVerLabel = NewPlainLabel(DetailsPanel);
    OSBuildLabel = NewPlainLabel(DetailsPanel);
    MemLabel = NewPlainLabel(DetailsPanel);
    // AppPath is read once, here, so a later SetAppPath does not change the label.
    FolderLabel = NewPlainLabel(DetailsPanel, tr("Files: %1").arg(AppPath()));
    // So the path can be copied into a file manager.
    FolderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    OKButton = new QPushButton(tr("OK"), DetailsPanel);
    OKButton->setDefault(true);
    // At least 75×25, or larger when the button's text needs more.
    SetDesignMinimum(*OKButton, 75, 25);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    content->addWidget(VersionLabel);
    content->addWidget(AuthorLabel);
    content->addSpacing(2);
    content->addWidget(Bevel);
    content->addSpacing(6);
    content->addWidget(OSVerLabel);
    content->addWidget(OSBuildLabel);
    content->addWidget(MemLabel);
    content->addSpacing(6);
    content->addWidget(FolderLabel);
    // The stretch takes up any spare height, so the OK button sits at the bottom right.
    content->addStretch(1);
    content->addWidget(OKButton, 0, Qt::AlignRight);
}

void TZorvellAboutForm::FillSystemDescription()
{
    QString osName, osBuild, memory;
    // All three lines are filled, or all three are blanked, depending on whether the system
    // description could be read.
    if (GetSystemDescription(osName, osBuild, memory)) {
        OSVerLabel->setText(osName);
        // The running kernel's version: translations say "kernel", not a software build.
        OSBuildLabel->setText(tr("Build %1").arg(osBuild));
        MemLabel->setText(tr("Total Memory: %1").arg(memory));
    } else {
        OSVerLabel->clear();
        OSBuildLabel->clear();
        MemLabel->clear();
    }
}

void TZorvellAboutForm::showEvent(QShowEvent* Event)
{
    // Centres before the base class shows the box, so it appears in place each time.
    CentreOnDesktop(*this);
    QDialog::showEvent(Event);
}
