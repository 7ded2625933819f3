#pragma once

#include "core/InstanceCommand.h"

#include <QByteArray>

class TTolvaneZorvellMainForm;

// Carries out a command that another start of the program sent (zorvell --preferences,
// --about, --quit, --focus), or that the command line of this start asked for.
// Quit closes the calendar as its menu does. While a modal dialog is open, which
// keeps the menu out of reach too, Preferences, About and Focus bring that dialog to
// the front instead of opening another one over it.
void RunInstanceCommand(TTolvaneZorvellMainForm& MainForm, TInstanceCommand Command);

// Answers a request that another start sent (an import by zorvell --import FILE).
QByteArray AnswerInstanceRequest(TTolvaneZorvellMainForm& MainForm, const QByteArray& Request);
