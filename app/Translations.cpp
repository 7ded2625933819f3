#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

TTranslations::TTranslations(const QLocale& Locale)
{
    // Both catalogues are looked up along the locale's UI languages, so
    // de_AT finds "de"; English needs none.
    FProgramLoaded = FProgram.load(Locale, QStringLiteral("zorvell"), QStringLiteral("_"),
                                   QStringLiteral(":/i18n")) &&
                     QCoreApplication::installTranslator(&FProgram);
    FQtLoaded = FQt.load(Locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                QCoreApplication::installTranslator(&FQt);
}

TTranslations::~TTranslations()
{
    if (FQtLoaded)
        QCoreApplication::removeTranslator(&FQt);
    if (FProgramLoaded)
        QCoreApplication::removeTranslator(&FProgram);
}
