/*
 * Gives the application its names, installs a TSkipTaskbar filter on it, and catches exceptions
 * that escape the delivery of any event.
 */
#include "app/ZorvellApplication.h"

#include "controls/MessageBoxes.h"
#include "platform/SkipTaskbar.h"

#include <exception>

TZorvellApplication::TZorvellApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Zorvell"));
    setDesktopFileName(QStringLiteral("io.github.zorvell.Zorvell"));
    installEventFilter(new TSkipTaskbar(this));
}

bool TZorvellApplication::notify(QObject* Receiver, QEvent* Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& Error) {
        ShowErrorBox(applicationName(), QString::fromUtf8(Error.what()));
    } catch (...) {
        // Anything not derived from std::exception has no text to show, hence the fixed message.
        ShowErrorBox(applicationName(), tr("An unknown error occurred."));
    }
    // Reached only after an error box, reporting the event as not handled.
    return false;
}
