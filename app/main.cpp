#include "app/ICalendarCommands.h"
#include "app/MessageBoxes.h"
#include "app/ZorvellApplication.h"
#include "app/ZorvellMainFrm.h"
#include "platform/DisplayCheck.h"
#include "platform/SingleInstance.h"
#include "settings/XMLRegFile.h"
#include "settings/ZorvellGlobal.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace {

void ReportStartError(const QString& Message)
{
    std::fprintf(stderr, "zorvell: %s\n", Message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    // Before the application object takes Qt's own switches out of argv.
    InitZorvellGlobal(argc, argv);
    // Notes in and out of iCalendar files need neither a display nor a window.
    if (const std::optional<int> Result = RunICalendarCommand(argc, argv))
        return *Result;

    if (const QString Reason = MissingDisplayReason(); !Reason.isEmpty()) {
        ReportStartError(Reason);
        return 1;
    }

    TZorvellApplication Application(argc, argv);
    TXMLRegistryFile::ReportSaveError = [](const std::string& Message) {
        ShowErrorBox(QStringLiteral("Error"), QString::fromStdString(Message));
    };

    TSingleInstance Instance("TTolvaneZorvellMainForm");
    if (!DebugMode() && Instance.OtherCopyRuns()) {
        ShowInformationBox(QStringLiteral("Information"),
                           QStringLiteral("There is already a instance of Zorvell running."));
        return 0;
    }

    std::unique_ptr<TTolvaneZorvellMainForm> MainForm;
    try {
        MainForm = std::make_unique<TTolvaneZorvellMainForm>();
    } catch (const std::exception& Error) {
        const QString Message = QString::fromUtf8(Error.what());
        ReportStartError(Message);
        ShowErrorBox(QStringLiteral("Application Error"), Message);
        return 1;
    }
    MainForm->show();
    return Application.exec();
}
