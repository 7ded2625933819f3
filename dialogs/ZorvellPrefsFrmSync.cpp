/*
 * Builds the sync account panel of the Preferences and keeps its fields, the keyring password and
 * the calendar finder in step. Load fills the fields from the settings and asks the keyring for
 * the password in the background. SaveInto writes only the URL and the user name into the
 * settings, and StorePassword passes the password to StoreSyncPassword only when something
 * changed. Finding calendars goes through a finder made by the source given to SetFinderSource,
 * and the finder's callbacks fill the combo box. Choosing an entry writes its address into the URL
 * field, and any typing in the three fields drops the finder and its list, since they belonged to
 * the old account.
 */
#include "dialogs/ZorvellPrefsFrmSync.h"

#include "core/ZorvellSettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

namespace {

// The name of the calendar made for the notes on the server.
const QString NotesCalendarName = QStringLiteral("Zorvell notes");

// Host as QUrl gives it: an IPv4 address in its four-number form, IPv6 shortened.
bool IsLoopback(const QString& Host)
{
    if (Host == QLatin1String("localhost") || Host == QLatin1String("::1"))
        return true;
    // An IPv4 loopback host is 127 followed by three more numbers, four parts in all. A host such
    // as 127.a.b.c has four parts but fails the number test below.
    const QStringList numbers = Host.split(QLatin1Char('.'));
    if (numbers.size() != 4 || numbers.constFirst() != QLatin1String("127"))
        return false;
    // Each part must parse as an unsigned number. The first part is tested again, though it is
    // already known to be 127.
    return std::all_of(numbers.cbegin(), numbers.cend(), [](const QString& Number) {
        bool isNumber = false;
        Number.toUInt(&isNumber);
        return isNumber;
    });
}

// Word wrap lets a long server or error text take more lines rather than widen the dialog.
QLabel* NewWrappingLabel(QWidget* Parent)
{
    auto* label = new QLabel(Parent);
    // Server and error texts are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The checks run in order and the first problem found is returned: a complete address first, then
// a password inside it, then the scheme.
QString TSyncAccountPanel::UrlProblem(const QString& Url)
{
    // Blanks around the text are ignored, as EditedUrl also trims them.
    const QString trimmed = Url.trimmed();
    if (trimmed.isEmpty())
        return QString();
    // StrictMode makes QUrl refuse characters it would otherwise repair, so isValid is false for
    // such an address.
    const QUrl url(trimmed, QUrl::StrictMode);
    // An address written without a scheme, as dav.example.com, parses as a bare path with no
    // scheme and no host, so it is refused here.
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return tr("The server address is not a complete web address. Write it in full, "
                  "as https://dav.example.com/.");
    // This check comes before the scheme check, so a password in the address is refused even over
    // https.
    if (!url.password().isEmpty())
        return tr("The server address holds a password. The address is saved in the "
                  "settings file as it is written: remove the password from it and type it "
                  "in the Password field, which keeps it in the keyring.");
    if (url.scheme() == QLatin1String("https"))
        return QString();
    if (url.scheme() != QLatin1String("http"))
        return tr("The server address must start with https://.");
    if (!IsLoopback(url.host()))
        return tr("Plain http:// sends the password and the notes unencrypted, so it is "
                  "only accepted for a server on this computer (localhost, 127.0.0.1 or "
                  "::1). Use https:// for this server.");
    return QString();
}

// Lays out a two-column grid, with labels in column 0 and fields and texts in column 1, the only
// column that stretches. The row counter moves down as each row is added.
TSyncAccountPanel::TSyncAccountPanel(QWidget* Parent, int LabelWidth) : QWidget(Parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 9, 16, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(9);
    // The first column is LabelWidth less the left margin (5) and the spacing (8). With LabelWidth
    // 120 it is 107, so the fields start where those of the other pages do.
    grid->setColumnMinimumWidth(0, LabelWidth - 5 - 8);
    grid->setColumnStretch(1, 1);

    UrlEdit = new QLineEdit(this);
    UrlEdit->setPlaceholderText(QStringLiteral("https://dav.example.com/"));
    UrlEdit->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase);
    UserEdit = new QLineEdit(this);
    UserEdit->setInputMethodHints(Qt::ImhNoAutoUppercase);
    PasswordEdit = new QLineEdit(this);
    PasswordEdit->setEchoMode(QLineEdit::Password);
    // Each label's & marks its mnemonic, and the loop puts the three rows at 0, 1 and 2.
    const std::pair<QString, QLineEdit*> fields[] = {{tr("Server &URL"), UrlEdit},
                                                     {tr("User &name"), UserEdit},
                                                     {tr("Pass&word"), PasswordEdit}};
    int row = 0;
    for (const auto& [text, edit] : fields) {
        auto* label = new QLabel(text, this);
        // The label names the field for a screen reader, and its mnemonic reaches it.
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row++, 1);
    }
    // Says where the password is or will be kept. Load and ShowPlace set its text.
    PasswordPlaceLabel = NewWrappingLabel(this);
    grid->addWidget(PasswordPlaceLabel, row++, 1);

    FindButton = new QPushButton(tr("Find calen&dars"), this);
    // Stays disabled until SetFinderSource gives a source.
    FindButton->setEnabled(false);
    grid->addWidget(FindButton, row, 0, Qt::AlignLeft);
    auto* calendars = new QHBoxLayout;
    CalendarCombo = new QComboBox(this);
    CalendarCombo->setAccessibleName(tr("Calendar"));
    CalendarCombo->setPlaceholderText(tr("Choose a calendar"));
    // The combo box and New calendar wait for a search to answer, which ShowCalendars handles.
    CalendarCombo->setEnabled(false);
    calendars->addWidget(CalendarCombo, 1);
    CreateButton = new QPushButton(tr("New c&alendar"), this);
    CreateButton->setToolTip(
        tr("Makes the calendar “%1” on the server for the notes.").arg(NotesCalendarName));
    CreateButton->setEnabled(false);
    calendars->addWidget(CreateButton);
    grid->addLayout(calendars, row++, 1);
    FindOutcomeLabel = NewWrappingLabel(this);
    // Stays hidden until ShowFindOutcome has a text for it.
    FindOutcomeLabel->hide();
    grid->addWidget(FindOutcomeLabel, row++, 1);

    SyncNowButton = new QPushButton(tr("&Sync now"), this);
    grid->addWidget(SyncNowButton, row, 0, Qt::AlignLeft | Qt::AlignTop);
    LastSyncLabel = NewWrappingLabel(this);
    grid->addWidget(LastSyncLabel, row++, 1);
    OutcomeLabel = NewWrappingLabel(this);
    // Shares column 1 with the row below Last sync; SetStatus hides it when there is no outcome.
    grid->addWidget(OutcomeLabel, row, 1);

    // textEdited fires for typing only, not for setText. A keyring answer that arrives later
    // therefore never overwrites what the user typed, and StorePassword knows to store it.
    connect(PasswordEdit, &QLineEdit::textEdited, this, [this] { FPasswordEdited = true; });
    connect(FindButton, &QPushButton::clicked, this, &TSyncAccountPanel::FindCalendars);
    connect(CreateButton, &QPushButton::clicked, this, &TSyncAccountPanel::CreateCalendar);
    // Choosing a calendar replaces the server address with that calendar's URL, which
    // ShowCalendars stored as item data. This setText does not emit textEdited, so the list stays.
    connect(CalendarCombo, &QComboBox::activated, this, [this](int Index) {
        UrlEdit->setText(CalendarCombo->itemData(Index).toUrl().toString());
    });
    // Typing in any account field means the calendars found belong to another account.
    for (QLineEdit* edit : {UrlEdit, UserEdit, PasswordEdit})
        connect(edit, &QLineEdit::textEdited, this, &TSyncAccountPanel::ForgetCalendars);
    // Starts with "Last sync: never" and no outcome shown.
    SetStatus(QString(), QString());
}

void TSyncAccountPanel::Load(const TZorvellSettings& Settings)
{
    // The saved account is remembered so StorePassword can tell whether the fields still name it.
    FSavedUrl = Settings.SyncUrl;
    FSavedUser = Settings.SyncUser;
    UrlEdit->setText(FSavedUrl);
    UserEdit->setText(FSavedUser);
    // The field stays empty until the keyring answers.
    PasswordEdit->clear();
    FPasswordEdited = false;
    // Sync now syncs the saved account.
    SyncNowButton->setEnabled(!FSavedUrl.isEmpty());
    // With no saved account there is nothing to read, so the empty field already counts as the
    // keyring's answer.
    if (FSavedUrl.isEmpty()) {
        FPasswordRead = true;
        PasswordPlaceLabel->setText(tr("The password will be kept in the desktop's keyring, "
                                       "never in Zorvell's files."));
        return;
    }
    FPasswordRead = false;
    PasswordPlaceLabel->setText(tr("Asking the desktop's keyring for the password..."));
    // The answer may come after the user has started typing; FPasswordEdited keeps their text in
    // that case. FPasswordRead turns true either way, which lets StorePassword act on an account
    // change without an edit of the password.
    ReadSyncPassword(FSavedUrl, FSavedUser, this,
                     [this](const QString& Password, TSecretPlace Place) {
                         FPasswordRead = true;
                         if (!FPasswordEdited)
                             PasswordEdit->setText(Password);
                         ShowPlace(Place);
                     });
}

// Any place other than Keyring is told as a password kept for this session only.
void TSyncAccountPanel::ShowPlace(TSecretPlace Place)
{
    PasswordPlaceLabel->setText(
        Place == TSecretPlace::Keyring
            ? tr("The password is kept in the desktop's keyring.")
            : tr("No keyring is available: the password is kept for this session only and "
                 "must be entered again after Zorvell restarts."));
}

// The URL as SaveInto, StorePassword and the finder use it.
QString TSyncAccountPanel::EditedUrl() const
{
    return UrlEdit->text().trimmed();
}

void TSyncAccountPanel::SaveInto(TZorvellSettings& Settings) const
{
    Settings.SyncUrl = EditedUrl();
    Settings.SyncUser = UserEdit->text();
}

void TSyncAccountPanel::StorePassword()
{
    const QString url = EditedUrl();
    const QString user = UserEdit->text();
    // The account changed when the URL or the user name differs from what Load saw.
    const bool accountChanged = url != FSavedUrl || user != FSavedUser;
    // Before the keyring answered, an empty field would wipe a password never shown.
    if (!FPasswordEdited && (!accountChanged || !FPasswordRead))
        return;
    // For example, take account A loaded, its password read from the keyring, and then the URL
    // changed to B without touching the password. A is given an empty password, and B is given the
    // field's text, which is A's password.
    if (accountChanged && !FSavedUrl.isEmpty())
        StoreSyncPassword(FSavedUrl, FSavedUser, QString(), nullptr, {});
    // With no URL there is no account to keep a password for.
    if (!url.isEmpty())
        StoreSyncPassword(url, user, PasswordEdit->text(), nullptr, {});
}

void TSyncAccountPanel::SetStatus(const QString& LastSync, const QString& Outcome)
{
    // An empty LastSync is shown as "Last sync: never".
    LastSyncLabel->setText(tr("Last sync: %1").arg(LastSync.isEmpty() ? tr("never") : LastSync));
    OutcomeLabel->setText(Outcome);
    OutcomeLabel->setVisible(!Outcome.isEmpty());
}

void TSyncAccountPanel::SetFinderSource(TFinderSource Source)
{
    FFinderSource = std::move(Source);
    // An empty std::function converts to false, so clearing the source disables Find calendars.
    FindButton->setEnabled(bool(FFinderSource));
}

void TSyncAccountPanel::ShowFindOutcome(const QString& Text)
{
    FindOutcomeLabel->setText(Text);
    FindOutcomeLabel->setVisible(!Text.isEmpty());
}

void TSyncAccountPanel::ForgetCalendars()
{
    // Destroys the current finder; the next search makes a new one.
    FFinder.reset();
    CalendarCombo->clear();
    CalendarCombo->setEnabled(false);
    CreateButton->setEnabled(false);
    // Find is available again whenever a source exists, also after a search that disabled it.
    FindButton->setEnabled(bool(FFinderSource));
    ShowFindOutcome(QString());
}

void TSyncAccountPanel::FindCalendars()
{
    // Starts from an empty list, so the results of a previous search never mix with this one.
    ForgetCalendars();
    const QString url = EditedUrl();
    // An empty address is refused here, though UrlProblem accepts it as meaning no sync.
    const QString problem = url.isEmpty()
                                ? tr("Write the server address first, as https://dav.example.com/.")
                                : UrlProblem(url);
    if (!problem.isEmpty())
        return ShowFindOutcome(problem);
    QString unavailable;
    // The account comes from the fields as typed, not from the saved settings. When the source
    // makes no finder it fills unavailable with the reason.
    FFinder = FFinderSource({QUrl(url), UserEdit->text(), PasswordEdit->text()}, unavailable);
    if (!FFinder)
        return ShowFindOutcome(unavailable);
    FFinder->OnFound = [this](const std::vector<TFoundCalendar>& Calendars) {
        ShowCalendars(Calendars);
    };
    // The created calendar becomes the address first. ShowCalendars then adds it to the list and
    // chooses it, since the address now matches.
    FFinder->OnCreated = [this](const TFoundCalendar& Calendar) {
        UrlEdit->setText(Calendar.Url.toString());
        ShowCalendars({Calendar});
        ShowFindOutcome(
            tr("The calendar “%1” was made; the notes will sync with it.").arg(Calendar.Name));
    };
    // Only Find is enabled again, so the user can retry; New calendar stays as it was.
    FFinder->OnFailed = [this](const QString& Message) {
        FindButton->setEnabled(true);
        ShowFindOutcome(Message);
    };
    // Find is disabled while the search runs, so a second click cannot start another one.
    FindButton->setEnabled(false);
    ShowFindOutcome(tr("Looking for calendars..."));
    // The callbacks are all in place before Find, so even an immediate answer reaches them.
    FFinder->Find();
}

void TSyncAccountPanel::ShowCalendars(const std::vector<TFoundCalendar>& Calendars)
{
    const QUrl current(EditedUrl());
    // None is chosen until the user chooses, unless the address is one of them.
    CalendarCombo->setCurrentIndex(-1);
    for (const TFoundCalendar& calendar : Calendars) {
        // A calendar without a name is shown by its path.
        const QString name = calendar.Name.isEmpty() ? calendar.Url.path() : calendar.Name;
        CalendarCombo->addItem(name, calendar.Url);
        // The tooltip shows the full URL, which the shown name may hide.
        CalendarCombo->setItemData(CalendarCombo->count() - 1, calendar.Url.toString(),
                                   Qt::ToolTipRole);
        if (calendar.Url.matches(current, QUrl::StripTrailingSlash))
            CalendarCombo->setCurrentIndex(CalendarCombo->count() - 1);
    }
    // New calendar stays available even when calendars were found.
    CalendarCombo->setEnabled(CalendarCombo->count() > 0);
    CreateButton->setEnabled(true);
    FindButton->setEnabled(true);
    const int count = CalendarCombo->count();
    // English has no catalogue: its singular is a text of its own.
    ShowFindOutcome(count == 0 ? tr("There is no calendar there yet: make a new one for the notes.")
                    : count == 1
                        ? tr("1 calendar found: choose it for the notes, or make a new one.")
                        : tr("%n calendars found: choose the one for the notes, or make a new one.",
                             nullptr, count));
}

void TSyncAccountPanel::CreateCalendar()
{
    // Disabled until the finder answers; ShowCalendars enables it again.
    CreateButton->setEnabled(false);
    ShowFindOutcome(tr("Making the calendar “%1”...").arg(NotesCalendarName));
    // FFinder is set here. Only ShowCalendars enables this button, and it runs from the finder's
    // callbacks; ForgetCalendars disables the button when it drops the finder.
    FFinder->Create(NotesCalendarName);
}
