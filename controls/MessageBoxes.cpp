/*
 * Sends every information and error box either to one process-wide replaceable handler or to a
 * modal QMessageBox. The override object swaps a handler in for its lifetime and puts the previous
 * one back.
 */
#include "controls/MessageBoxes.h"

#include <QMessageBox>

namespace {

TMessageBoxHandler& InstalledHandler()
{
    static TMessageBoxHandler Handler;
    return Handler;
}

void ShowBox(TMessageBoxKind Kind, const QString& Title, const QString& Text, QWidget* Parent)
{
    // A set handler takes the box entirely, so no dialog appears and Parent is not passed on.
    if (const TMessageBoxHandler& Handler = InstalledHandler()) {
        Handler(Kind, Title, Text);
        return;
    }
    if (Kind == TMessageBoxKind::Information)
        QMessageBox::information(Parent, Title, Text);
    else
        QMessageBox::critical(Parent, Title, Text);
}

} // namespace

void ShowInformationBox(const QString& Title, const QString& Text, QWidget* Parent)
{
    ShowBox(TMessageBoxKind::Information, Title, Text, Parent);
}

void ShowErrorBox(const QString& Title, const QString& Text, QWidget* Parent)
{
    ShowBox(TMessageBoxKind::Error, Title, Text, Parent);
}

TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler Handler)
{
    // std::exchange installs the new handler and returns the old one in a single step.
    return std::exchange(InstalledHandler(), std::move(Handler));
}

TMessageBoxOverride::TMessageBoxOverride(TMessageBoxHandler Handler)
    : FPrevious(SetMessageBoxHandler(std::move(Handler)))
{
}

// Each override restores the handler it replaced, so nested overrides unwind correctly only when
// they are destroyed in reverse order of creation.
TMessageBoxOverride::~TMessageBoxOverride()
{
    SetMessageBoxHandler(std::move(FPrevious));
}
