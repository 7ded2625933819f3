/*
 * Checks that TTranslations installs the program's and Qt's catalogues for each supported language
 * and its regional variants, removes them again when destroyed, and needs none for English. It
 * also checks that the main window, Preferences and About, built under German, keep no English
 * text. Each window is built twice, once before and once while a German TTranslations exists. Its
 * readable texts are collected in object-tree order, and the two lists are compared position by
 * position. A small allowlist covers texts that rightly read the same in both languages.
 */
#include "app/Translations.h"
#include "app/ZorvellMainFrm.h"
#include "calendar/SimpleCal.h"
#include "core/TolvaneGenUtils.h"
#include "core/ZorvellGlobal.h"
#include "dialogs/ZorvellAboutFrm.h"
#include "dialogs/ZorvellPrefsFrm.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Every text a user can read on Window and its menus, in a fixed order, so
// that two builds of the same window line up text by text.
QStringList VisibleTexts(QWidget& Window)
{
    // Empty texts are kept too, so both lists keep the same positions.
    QStringList texts{Window.windowTitle()};
    // findChildren searches recursively. The order comes from the object tree, which is the same
    // for two builds of the same window, so the lists line up index by index.
    for (QObject* object : Window.findChildren<QObject*>()) {
        if (auto* label = qobject_cast<QLabel*>(object))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(object))
            texts << button->text();
        else if (auto* action = qobject_cast<QAction*>(object))
            texts << action->text();
        else if (auto* tabs = qobject_cast<QTabWidget*>(object))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        else if (auto* list = qobject_cast<QComboBox*>(object))
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        // Outside the if-chain: every widget, label and button included, adds its tooltip as one
        // more entry after its own text.
        if (auto* widget = qobject_cast<QWidget*>(object))
            texts << widget->toolTip();
    }
    return texts;
}

// A fresh main form on every call, so the texts reflect whichever catalogues are installed at that
// moment. Any name but "Preferences" or "About" gives the main window itself.
QStringList TextsOf(const QString& Window)
{
    TTolvaneZorvellMainForm main;
    if (Window == QLatin1String("Preferences")) {
        // Preferences is built on the main form's work area and calendar, as its constructor asks.
        TZorvellPrefsForm form(&main, main.WorkArea(), main.MainCalendar);
        return VisibleTexts(form);
    }
    if (Window == QLatin1String("About")) {
        TZorvellAboutForm form(&main);
        return VisibleTexts(form);
    }
    return VisibleTexts(main);
}

// Texts that rightly read the same in English and German: the product name,
// "OK", the version, and what the system itself supplies in its own language
// (weekday names of the system locale, the About box's system lines).
bool SameInGerman(const QString& Text)
{
    // Built once, on first use. QLocale::system() ignores the application's language, so the
    // weekday names stay in the system's language under either catalogue.
    static const QStringList same = [] {
        QStringList texts{QString(), QStringLiteral("Zorvell"), QStringLiteral("OK"),
                          QStringLiteral("&OK"), QStringLiteral("Version 2.1")};
        for (int day = 1; day <= 7; ++day)
            texts << QLocale::system().dayName(day, QLocale::LongFormat);
        return texts;
    }();
    // The system's name must match whole; the build and memory only end a text, since the label
    // before them may be translated. The isEmpty checks matter because every string ends with an
    // empty one.
    QString osName, osBuild, memory;
    GetSystemDescription(osName, osBuild, memory);
    return same.contains(Text) || Text == osName ||
           (!osBuild.isEmpty() && Text.endsWith(osBuild)) ||
           (!memory.isEmpty() && Text.endsWith(memory));
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cataloguesForEachLanguage_data();
    void cataloguesForEachLanguage();
    void englishNeedsNoCatalogue();
    void noEnglishLeftInGerman_data();
    void noEnglishLeftInGerman();

private:
    QTemporaryDir FTemp;
};

void TestTranslations::initTestCase()
{
    QVERIFY(FTemp.isValid());
    // Points the XDG config folder into the temporary folder, so settings written during the tests
    // stay out of the user's own configuration.
    qputenv("XDG_CONFIG_HOME", FTemp.filePath(QStringLiteral("config")).toUtf8());
    SetAppPath(FTemp.path());
}

void TestTranslations::cataloguesForEachLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("cancel");
    // The regional variants (de_AT, fr_CA, es_MX, ar_SA) expect the same texts as their base
    // language. The & marks the mnemonic letter, and its place is part of the expected
    // translation.
    QTest::newRow("German") << "de_DE" << QStringLiteral("Abbre&chen");
    QTest::newRow("Austrian German") << "de_AT" << QStringLiteral("Abbre&chen");
    QTest::newRow("Polish") << "pl_PL" << QStringLiteral("&Anuluj");
    QTest::newRow("French") << "fr_FR" << QStringLiteral("A&nnuler");
    QTest::newRow("Canadian French") << "fr_CA" << QStringLiteral("A&nnuler");
    QTest::newRow("Spanish") << "es_ES" << QStringLiteral("Cancela&r");
    QTest::newRow("Mexican Spanish") << "es_MX" << QStringLiteral("Cancela&r");
    QTest::newRow("Hebrew") << "he_IL" << QStringLiteral("&ביטול");
    QTest::newRow("Arabic") << "ar_EG" << QStringLiteral("إل&غاء");
    QTest::newRow("Saudi Arabic") << "ar_SA" << QStringLiteral("إل&غاء");
}

void TestTranslations::cataloguesForEachLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, cancel);
    {
        // Scoped, so the checks after the block run once the catalogues are gone.
        const TTranslations translations{QLocale(locale)};
        QVERIFY(translations.HasProgramCatalogue());
        QVERIFY(translations.HasQtCatalogue());
        // The context is the class name the text is translated under, so this proves the program's
        // own catalogue is installed.
        QCOMPARE(QCoreApplication::translate("TZorvellPrefsForm", "&Cancel"), cancel);
        // Qt's own buttons (the colour dialog's among them) follow the language too.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
        QVERIFY(QCoreApplication::translate("QColorDialog", "Select Color") !=
                QLatin1String("Select Color"));
    }
    // Gone with the object: the next language starts from English.
    QCOMPARE(QCoreApplication::translate("TZorvellPrefsForm", "&Cancel"),
             QStringLiteral("&Cancel"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TestTranslations::englishNeedsNoCatalogue()
{
    // English is the source language; with no catalogue, translate returns the source text
    // unchanged.
    const TTranslations translations{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    QVERIFY(!translations.HasProgramCatalogue());
    QCOMPARE(
        QCoreApplication::translate("main", "There is already an instance of Zorvell running."),
        QStringLiteral("There is already an instance of Zorvell running."));
}

void TestTranslations::noEnglishLeftInGerman_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window and its menu") << QStringLiteral("main");
    QTest::newRow("Preferences") << QStringLiteral("Preferences");
    QTest::newRow("About") << QStringLiteral("About");
}

void TestTranslations::noEnglishLeftInGerman()
{
    QFETCH(QString, window);
    // Built before any catalogue exists, so these are the source texts.
    const QStringList english = TextsOf(window);
    QStringList german;
    {
        // The catalogue lives only for the German build; it is destroyed before the comparison.
        const TTranslations translations{QLocale(QLocale::German, QLocale::Germany)};
        QVERIFY(translations.HasProgramCatalogue());
        german = TextsOf(window);
    }
    // A different count means the two builds made different children, and comparing by index would
    // pair unrelated texts.
    QCOMPARE(german.size(), english.size());
    QStringList left;
    // Only texts unchanged by the catalogue and not on the allowlist are kept.
    for (qsizetype i = 0; i < german.size(); ++i)
        if (german[i] == english[i] && !SameInGerman(german[i]))
            left << german[i];
    // Compared with an empty list, so a failure prints every leftover English text.
    QCOMPARE(left, QStringList());
}

QTEST_MAIN(TestTranslations)
#include "tst_Translations.moc"
