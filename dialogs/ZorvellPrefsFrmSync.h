#pragma once

#include "platform/SecretStore.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
struct TZorvellSettings;

// The sync account of the Preferences: the server URL and the user name, which go into
// the settings, the password, which goes to the keyring and never into the settings,
// "Sync now", and how the last sync went.
class TSyncAccountPanel : public QWidget
{
    Q_OBJECT

public:
    // LabelWidth lines the fields up with those of the other pages.
    TSyncAccountPanel(QWidget* Parent, int LabelWidth);

    QLineEdit* UrlEdit;
    QLineEdit* UserEdit;
    QLineEdit* PasswordEdit;
    QLabel* PasswordPlaceLabel;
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

private:
    QString EditedUrl() const;
    void ShowPlace(TSecretPlace Place);

    QString FSavedUrl;
    QString FSavedUser;
    // The keyring's answer came; until then the field's emptiness says nothing.
    bool FPasswordRead = false;
    bool FPasswordEdited = false;
};
