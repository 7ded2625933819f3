/*
 * Turns commands and requests from other starts into actions on the main form. Commands trigger
 * its menu actions or focus the calendar, and import requests go to the iCalendar code with the
 * calendar's notes store.
 */
#include "app/InstanceCommands.h"

#include "app/ICalendarCommands.h"
#include "app/ZorvellMainFrm.h"
#include "calendar/SimpleCal.h"

#include <QAction>
#include <QApplication>

void RunInstanceCommand(TTolvaneZorvellMainForm& MainForm, TInstanceCommand Command)
{
    // Checked before the modal test, so Quit still closes the calendar while a dialog is open.
    if (Command == TInstanceCommand::Quit) {
        MainForm.CloseAction->trigger();
        return;
    }
    if (QWidget* Modal = QApplication::activeModalWidget()) {
        Modal->raise();
        Modal->activateWindow();
        return;
    }
    if (Command == TInstanceCommand::Preferences)
        MainForm.PrefsAction->trigger();
    else if (Command == TInstanceCommand::About)
        MainForm.AboutAction->trigger();
    else if (Command == TInstanceCommand::Focus)
        MainForm.FocusCalendar();
}

QByteArray AnswerInstanceRequest(TTolvaneZorvellMainForm& MainForm, const QByteArray& Request)
{
    return AnswerImportRequest(*MainForm.MainCalendar->Events(), Request);
}
