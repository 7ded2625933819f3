#pragma once

#include <QTranslator>

class QLocale;

// Zorvell's own catalogue (embedded at build time) and Qt's qtbase catalogue
// (from Qt's translations folder) for one locale, installed on the application
// for the object's lifetime. A language without a catalogue stays English.
class TTranslations
{
public:
    explicit TTranslations(const QLocale& Locale);
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    bool HasProgramCatalogue() const { return FProgramLoaded; }
    bool HasQtCatalogue() const { return FQtLoaded; }

private:
    QTranslator FProgram;
    QTranslator FQt;
    bool FProgramLoaded = false;
    bool FQtLoaded = false;
};
