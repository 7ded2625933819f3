#pragma once

#include <QString>
#include <functional>

class QObject;

// Where the password of a sync account is kept.
enum class TSecretPlace
{
    // The desktop's keyring (Secret Service or KWallet): it outlives the program.
    Keyring,
    // No keyring answered: this process's memory, lost when the program ends.
    SessionOnly
};

// The password of a sync account, one per server URL and user name. It lives in the
// desktop's keyring, never in a file, log or command line of ours; when no keyring
// answers, in memory until the program ends. Every call answers later, from the event
// loop, since the keyring may ask the user to unlock it first; an answer is dropped once
// Context is destroyed, and a store or removal still completes after that.

// An empty Password means none is kept for the account.
using TPasswordAnswer = std::function<void(const QString& Password, TSecretPlace Place)>;
using TPasswordStored = std::function<void(TSecretPlace Place)>;

void ReadSyncPassword(const QString& Url, const QString& User, QObject* Context,
                      TPasswordAnswer Answer);
// An empty Password removes the account's password.
void StoreSyncPassword(const QString& Url, const QString& User, const QString& Password,
                       QObject* Context, TPasswordStored Answer);
