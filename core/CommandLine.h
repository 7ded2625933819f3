#pragma once

#include "core/InstanceCommand.h"

#include <QString>
#include <QStringList>

// What the command line asks for. It is read before the application object
// exists, so that --help and --version work without a display and Qt's own
// switches (-display, -platform, ...) can steer the display check.
struct TCommandLine
{
    enum class TAction
    {
        Run,
        ShowHelp,
        ShowVersion,
        // Notes to or from the iCalendar file FileName; needs no display.
        ExportICalendar,
        ImportICalendar,
        // Unknown option, missing value or a stray argument: ErrorText says which.
        Refuse
    };

    TAction Action = TAction::Run;
    // A command for the running copy, or None.
    TInstanceCommand Command = TInstanceCommand::None;
    // Values of Qt's -platform and -display switches; empty when not given.
    QString Platform;
    QString Display;
    // The file of --export or --import.
    QString FileName;
    QString ErrorText;
};

// Arguments as main() gets them, the program's name first. -Debug in any letter
// case is left to DebugMode() and accepted here wherever it stands.
TCommandLine ParseCommandLine(const QStringList& Arguments);

// The usage text printed by --help (on standard output) and after an error (on
// standard error).
QString CommandLineUsage();

// "Zorvell 2.1".
QString VersionText();
