#include "app/MessageBoxes.h"
#include "app/Translations.h"
#include "app/ZorvellApplication.h"
#include "app/ZorvellMainFrm.h"
#include "platform/DisplayCheck.h"
#include "platform/SingleInstance.h"
#include "settings/XMLRegFile.h"
#include "settings/ZorvellGlobal.h"

#include <QLocale>
#include <cstdio>
#include <memory>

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

    if (const QString Reason = MissingDisplayReason(); !Reason.isEmpty()) {
        ReportStartError(Reason);
        return 1;
    }

    TZorvellApplication Application(argc, argv);
    const TTranslations Translations(QLocale::system());
    TXMLRegistryFile::ReportSaveError = [](const std::string& Message) {
        ShowErrorBox(QCoreApplication::translate("main", "Error"), QString::fromStdString(Message));
    };

    TSingleInstance Instance("TTolvaneZorvellMainForm");
    if (!DebugMode() && Instance.OtherCopyRuns()) {
        ShowInformationBox(QCoreApplication::translate("main", "Information"),
                           QCoreApplication::translate(
                               "main", "There is already an instance of Zorvell running."));
        return 0;
    }

    std::unique_ptr<TTolvaneZorvellMainForm> MainForm;
    try {
        MainForm = std::make_unique<TTolvaneZorvellMainForm>();
    } catch (const std::exception& Error) {
        const QString Message = QString::fromUtf8(Error.what());
        ReportStartError(Message);
        ShowErrorBox(QCoreApplication::translate("main", "Application Error"), Message);
        return 1;
    }
    MainForm->show();
    return Application.exec();
}
