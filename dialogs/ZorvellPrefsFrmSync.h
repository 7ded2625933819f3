#pragma once

#include "platform/SecretStore.h"
#include "sync/NoteSyncModule.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct TZorvellSettings;

// The sync account of the Preferences: the server URL and the user name, which go into
// the settings, the password, which goes to the keyring and never into the settings,
// "Sync now", and how the last sync went. From the address a user knows it finds the
// account's calendars to choose from, or makes one for the notes.
class TSyncAccountPanel : public QWidget
{
    Q_OBJECT

public:
    // Makes a finder of the calendars of Account; null when none can be made, with
    // Problem saying why.
    using TFinderSource = std::function<std::unique_ptr<TCalendarFinder>(
        const TSyncAccount& Account, QString& Problem)>;

    // LabelWidth lines the fields up with those of the other pages.
    TSyncAccountPanel(QWidget* Parent, int LabelWidth);

    QLineEdit* UrlEdit;
    QLineEdit* UserEdit;
    QLineEdit* PasswordEdit;
    QLabel* PasswordPlaceLabel;
    QPushButton* FindButton;
    QComboBox* CalendarCombo;
    QPushButton* CreateButton;
    QLabel* FindOutcomeLabel;
    QPushButton* SyncNowButton;
    QLabel* LastSyncLabel;
    QLabel* OutcomeLabel;

    // Why Url cannot be the sync account's address, in words for the user; empty when it
    // can, and for an empty Url, which means no sync.
    static QString UrlProblem(const QString& Url);

    // Shows the saved account and asks the keyring for its password.
    void Load(const TZorvellSettings& Settings);
    // The URL, without the blanks a paste brings around it, and the user name.
    void SaveInto(TZorvellSettings& Settings) const;
    // Stores the password once the account or the password was edited; an account that
    // was replaced loses its password. It completes after the dialog is gone.
    void StorePassword();
    // An empty LastSync means there has been none.
    void SetStatus(const QString& LastSync, const QString& Outcome);
    // Without one, calendars cannot be looked for.
    void SetFinderSource(TFinderSource Source);

private:
    QString EditedUrl() const;
    void ShowPlace(TSecretPlace Place);
    void FindCalendars();
    void ShowCalendars(const std::vector<TFoundCalendar>& Calendars);
    void CreateCalendar();
    // The calendars found are no longer those of the account in the fields.
    void ForgetCalendars();
    void ShowFindOutcome(const QString& Text);

    QString FSavedUrl;
    QString FSavedUser;
    // The keyring's answer came; until then the field's emptiness says nothing.
    bool FPasswordRead = false;
    bool FPasswordEdited = false;
    TFinderSource FFinderSource;
    std::unique_ptr<TCalendarFinder> FFinder;
};
