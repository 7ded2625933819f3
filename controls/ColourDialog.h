#pragma once

#include "core/Colours.h"

#include <functional>
#include <optional>

class QWidget;

// Asks the user for a colour in the platform's colour dialog (modal, over
// Parent). The dialog starts from Initial, or from its own default when Initial
// is clNone. Returns the confirmed colour as an RGB TColor, or nothing when the
// user cancels.
std::optional<TColor> ChooseColour(QWidget* Parent, TColor Initial);

// Lets tests stand in for the user: while an answer is installed, ChooseColour
// shows no dialog and returns what the answer gives for the initial colour
// (a colour to confirm, std::nullopt to cancel). An empty function removes it.
using TColourDialogAnswer = std::function<std::optional<TColor>(TColor Initial)>;
void SetColourDialogAnswer(TColourDialogAnswer Answer);
