#pragma once

#include <QString>
#include <functional>

class QWidget;

// Every information and error box the program shows goes through here, so a
// test can record the boxes (and answer them) instead of a person clicking OK.
enum class TMessageBoxKind
{
    Information,
    Error
};

using TMessageBoxHandler =
    std::function<void(TMessageBoxKind Kind, const QString& Title, const QString& Text)>;

// Shows a modal box with one OK button (information or error icon).
void ShowInformationBox(const QString& Title, const QString& Text, QWidget* Parent = nullptr);
void ShowErrorBox(const QString& Title, const QString& Text, QWidget* Parent = nullptr);

// Replaces the real boxes by Handler; an empty handler brings the real boxes back.
// Returns the handler that was installed before.
TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler Handler);

// Installs a handler for as long as it lives, then restores the previous one.
class TMessageBoxOverride
{
public:
    explicit TMessageBoxOverride(TMessageBoxHandler Handler);
    ~TMessageBoxOverride();
    TMessageBoxOverride(const TMessageBoxOverride&) = delete;
    TMessageBoxOverride& operator=(const TMessageBoxOverride&) = delete;

private:
    TMessageBoxHandler FPrevious;
};
