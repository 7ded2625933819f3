#pragma once

#include "core/XMLRegFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

// A settings file in a folder of its own, and the save failures the store reports
// instead of throwing. A test class inherits it and calls ResetSettingsFile in init().
class TSettingsFileFixture
{
protected:
    void ResetSettingsFile()
    {
        QVERIFY(Folder.isValid());
        FileName = Folder.filePath("Zorvell.xml");
        QFile::remove(FileName);
        Reported.clear();
        TXMLRegistryFile::ReportSaveError = [this](const std::string& Message) {
            Reported.push_back(Message);
        };
    }

    QTemporaryDir Folder;
    QString FileName;
    std::vector<std::string> Reported;
};
