// The read-only calendars of the Preferences: files, calendar folders and published
// addresses in a list, and the colour and display name of the one selected. Every
// change shows in the preview at once.
#include "calendar/SimpleCal.h"
#include "controls/ColourDialog.h"
#include "controls/MessageBoxes.h"
#include "dialogs/ZorvellPrefsFrm.h"
#include "ical/CalendarFeed.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

// The name edit is wired to textEdited, which fires only on typing, so the setText in
// ShowSelectedLook does not write a look back. Each keystroke rereads the selected entry's look,
// and an entry with no stored look starts from a default-constructed one.
void TZorvellPrefsForm::ConnectCalendarFilesHandlers()
{
    connect(AddCalendarFileButton, &QPushButton::clicked, this, [this] { AddCalendarFileClick(); });
    connect(AddCalendarFolderButton, &QPushButton::clicked, this,
            [this] { AddCalendarFolderClick(); });
    connect(AddCalendarAddressButton, &QPushButton::clicked, this,
            [this] { AddCalendarAddressClick(); });
    connect(RemoveCalendarFileButton, &QPushButton::clicked, this,
            [this] { RemoveCalendarFileClick(); });
    connect(CalendarColourButton, &QPushButton::clicked, this, [this] { CalendarColourClick(); });
    connect(CalendarNameEdit, &QLineEdit::textEdited, this, [this](const QString& Name) {
        TCalendarLook look = PreviewCalendar->CalendarLooks().value(SelectedCalendar());
        look.Name = Name.trimmed();
        SetSelectedLook(look);
    });
    // Remove needs one or more selected rows, while the colour and name controls need exactly one,
    // which ShowSelectedLook decides.
    connect(CalendarFilesList, &QListWidget::itemSelectionChanged, this, [this] {
        RemoveCalendarFileButton->setEnabled(!CalendarFilesList->selectedItems().isEmpty());
        ShowSelectedLook();
    });
}

void TZorvellPrefsForm::LoadCalendarFiles()
{
    // The list starts with nothing selected, so Remove is disabled and ShowSelectedLook disables
    // the colour and name controls.
    CalendarFilesList->clear();
    CalendarFilesList->addItems(PreviewCalendar->ReadOnlyCalendars()->Files());
    RemoveCalendarFileButton->setEnabled(false);
    ShowSelectedLook();
}

void TZorvellPrefsForm::AddCalendarFileClick()
{
    // A cancelled file dialog gives an empty list, so nothing is added, though
    // CalendarFilesChanged still sets the same files again.
    AddCalendarFiles(QFileDialog::getOpenFileNames(this, tr("Calendar files"), QDir::homePath(),
                                                   tr("iCalendar files (*.ics);;All files (*)")));
}

void TZorvellPrefsForm::AddCalendarFolderClick()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Calendar folder"), QDir::homePath());
    // An empty path means the folder dialog was cancelled.
    if (!folder.isEmpty())
        AddCalendarFiles({folder});
}

void TZorvellPrefsForm::AddCalendarAddressClick()
{
    bool accepted = false;
    const QString address =
        QInputDialog::getText(this, tr("Calendar address"),
                              tr("The address of a published calendar (https:// or webcal://):"),
                              QLineEdit::Normal, QString(), &accepted);
    // An address of only spaces is treated like Cancel, and the trimmed text is what gets checked
    // and stored.
    if (accepted && !address.trimmed().isEmpty())
        AddCalendarAddress(address.trimmed());
}

bool TZorvellPrefsForm::AddCalendarAddress(const QString& Address)
{
    // A non-empty problem text rejects the address, shows the reason and leaves the list
    // unchanged.
    if (const QString problem = FeedAddressProblem(Address); !problem.isEmpty()) {
        ShowErrorBox(tr("Calendar address"), tr("“%1” cannot be added: %2").arg(Address, problem),
                     this);
        return false;
    }
    AddCalendarFiles({Address});
    return true;
}

void TZorvellPrefsForm::AddCalendarFiles(const QStringList& Files)
{
    // Duplicates are skipped by exact text, including duplicates within one call, since each entry
    // is added before the next is checked; {"a.ics", "a.ics"} adds one row.
    for (const QString& File : Files)
        if (CalendarFilesList->findItems(File, Qt::MatchExactly).isEmpty())
            CalendarFilesList->addItem(File);
    CalendarFilesChanged();
}

void TZorvellPrefsForm::RemoveCalendarFileClick()
{
    // Deleting the items takes them out of the list widget, so several rows can be removed at
    // once.
    qDeleteAll(CalendarFilesList->selectedItems());
    CalendarFilesChanged();
}

void TZorvellPrefsForm::CalendarFilesChanged()
{
    QStringList files;
    // The list's rows, in order, are the only source of the file set given to the preview.
    for (int row = 0; row < CalendarFilesList->count(); ++row)
        files << CalendarFilesList->item(row)->text();
    PreviewCalendar->ReadOnlyCalendars()->SetFiles(files);
    // A calendar taken out of the list takes its look along.
    QMap<QString, TCalendarLook> looks = PreviewCalendar->CalendarLooks();
    // With looks stored for A and B and only A left in the list, B's look is dropped, so re-adding
    // B starts from the default look.
    looks.removeIf([&files](const auto& Look) { return !files.contains(Look.key()); });
    PreviewCalendar->SetCalendarLooks(looks);
}

QString TZorvellPrefsForm::SelectedCalendar() const
{
    const QList<QListWidgetItem*> selected = CalendarFilesList->selectedItems();
    // With two rows selected this returns empty, which disables colour and name editing.
    return selected.size() == 1 ? selected.front()->text() : QString();
}

void TZorvellPrefsForm::ShowSelectedLook()
{
    const QString entry = SelectedCalendar();
    const TCalendarLook look = PreviewCalendar->CalendarLooks().value(entry);
    CalendarColourButton->setEnabled(!entry.isEmpty());
    CalendarNameEdit->setEnabled(!entry.isEmpty());
    // The colour and name come from the preview's stored looks, not from saved settings, so they
    // show edits that have not been saved.
    CalendarNameEdit->setText(look.Name);
    // The swatch shows the colour the days take, the weekend colour by default.
    QPixmap swatch(CalendarColourButton->iconSize());
    swatch.fill(ColorToQColor(look.Colour != clNone ? look.Colour
                                                    : PreviewCalendar->Theme()->WeekendColour()));
    // The swatch is cleared when no single entry is selected.
    CalendarColourButton->setIcon(entry.isEmpty() ? QIcon() : QIcon(swatch));
}

void TZorvellPrefsForm::CalendarColourClick()
{
    TCalendarLook look = PreviewCalendar->CalendarLooks().value(SelectedCalendar());
    const std::optional<TColor> chosen = ChooseColour(
        this, look.Colour != clNone ? look.Colour : PreviewCalendar->Theme()->WeekendColour());
    // Cancelling the picker leaves the look and the preview unchanged.
    if (!chosen)
        return;
    look.Colour = *chosen;
    SetSelectedLook(look);
    // This redraws the swatch, since SetSelectedLook changes only the preview.
    ShowSelectedLook();
}

void TZorvellPrefsForm::SetSelectedLook(const TCalendarLook& Look)
{
    const QString entry = SelectedCalendar();
    // Without a single selected entry, nothing is stored.
    if (entry.isEmpty())
        return;
    QMap<QString, TCalendarLook> looks = PreviewCalendar->CalendarLooks();
    // A look IsDefault reports as default is removed instead of stored, so the map keeps only
    // entries that differ from the default.
    if (Look.IsDefault())
        looks.remove(entry);
    else
        looks.insert(entry, Look);
    PreviewCalendar->SetCalendarLooks(looks);
}
