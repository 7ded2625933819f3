/*
 * Checks that the message boxes of the iCalendar menu commands and the error from reading a broken
 * settings file come out in each of six languages exactly as expected. init gives every test
 * function a fresh temporary folder as the program's path. It also installs a recorder that
 * appends each box as "title|text" to FBoxes, and makes the iCalendar file question answer with
 * FAnswer. cleanup undoes these in reverse and puts the default locale back to the system's.
 * menuBoxes runs one export and two imports and compares the recorded boxes in order.
 * brokenSettingsFile expects reading the settings to throw the localised text.
 */
#include "app/ICalendarCommands.h"
#include "app/Translations.h"
#include "controls/MessageBoxes.h"
#include "core/SimpleCalEvents.h"
#include "core/XMLRegFile.h"
#include "core/ZorvellGlobal.h"
#include "tests/TestFiles.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Two events: UID 1 has a date-only DTSTART and becomes a note, while UID 2 has no DTSTART at all
// and is skipped. That gives the expected "1 note added, 1 dated-less event skipped" box in every
// language. The lines end in CRLF as iCalendar lines do.
const QByteArray Market = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n"
                          "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20260320\r\n"
                          "SUMMARY:Market\r\nEND:VEVENT\r\n"
                          "BEGIN:VEVENT\r\nUID:2\r\nSUMMARY:Whenever\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n";

} // namespace

// The boxes a user reads, in each language, as a native reader expects them: whole
// sentences, the language's own quotes and plural forms, and no English left.
class TestTranslatedBoxes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuBoxes_data();
    void menuBoxes();
    void brokenSettingsFile_data();
    void brokenSettingsFile();

private:
    // Only valid between init and cleanup, since FFolder is recreated in init and reset in
    // cleanup.
    QString Path(const QString& Name) const { return FFolder->filePath(Name); }

    // Recreated before every data row, so each row starts with an empty folder and whatever files
    // the program keeps under its path.
    std::unique_ptr<QTemporaryDir> FFolder;
    // Every box shown since init, in order, as "title|text".
    QStringList FBoxes;
    // Keeps the recorder installed for the test's duration; cleanup resets it before the folder
    // goes away.
    std::unique_ptr<TMessageBoxOverride> FBoxOverride;
    // The path handed to the next iCalendar command that asks for a file; it is read when the
    // command asks, so changing it between commands picks the file for each.
    QString FAnswer;
};

void TestTranslatedBoxes::init()
{
    FFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(FFolder->isValid());
    // Program files such as the events and settings files are looked up under the temporary folder
    // rather than a real one.
    SetAppPath(FFolder->path());
    FBoxes.clear();
    FBoxOverride = std::make_unique<TMessageBoxOverride>(
        [this](TMessageBoxKind, const QString& Title, const QString& Text) {
            FBoxes << Title + u'|' + Text;
        });
    // The bool the command passes is ignored; whichever question is asked gets the current
    // FAnswer.
    SetICalendarFileAnswer([this](bool) { return FAnswer; });
}

// Restores the default locale so the next row does not inherit this row's number formatting. It
// clears the answer hook because its lambda captures this.
void TestTranslatedBoxes::cleanup()
{
    QLocale::setDefault(QLocale::system());
    SetICalendarFileAnswer({});
    FBoxOverride.reset();
    FFolder.reset();
}

// Each box as "title|text", %1 standing for the file chosen.
void TestTranslatedBoxes::menuBoxes_data()
{
    // Each text column holds %1 where the chosen file's path goes; menuBoxes fills it in with arg.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("notAnICalendar");
    QTest::addColumn<QString>("imported");
    QTest::addColumn<QString>("noneExported");
    QTest::newRow("de") << "de_DE"
                        << "iCalendar importieren|„%1“ kann nicht importiert werden: Es ist keine "
                           "iCalendar-Datei."
                        << "iCalendar importieren|1 Notiz aus „%1“ hinzugefügt. 1 Termin ohne "
                           "Datum wurde übersprungen."
                        << "iCalendar exportieren|0 Notizen nach „%1“ exportiert.";
    QTest::newRow("pl") << "pl_PL"
                        << "Importuj iCalendar|Nie można zaimportować „%1”: to nie jest plik "
                           "iCalendar."
                        << "Importuj iCalendar|Dodano 1 notatkę z „%1”. Pominięto 1 wydarzenie "
                           "bez daty."
                        << "Eksportuj iCalendar|Wyeksportowano 0 notatek do „%1”.";
    QTest::newRow("fr") << "fr_FR"
                        << "Importer un iCalendar|Impossible d’importer « %1 » : ce n’est pas "
                           "un fichier iCalendar."
                        << "Importer un iCalendar|1 note ajoutée depuis « %1 ». 1 événement "
                           "sans date a été ignoré."
                        << "Exporter en iCalendar|0 note exportée vers « %1 ».";
    QTest::newRow("es") << "es_ES"
                        << "Importar iCalendar|No se puede importar «%1»: no es un archivo "
                           "iCalendar."
                        << "Importar iCalendar|1 nota añadida desde «%1». Se omitió 1 evento "
                           "sin fecha."
                        << "Exportar iCalendar|0 notas exportadas a «%1».";
    QTest::newRow("he") << "he_IL"
                        << "ייבוא iCalendar|לא ניתן לייבא את \"%1\": זה אינו קובץ iCalendar."
                        << "ייבוא iCalendar|פתק אחד נוסף מתוך \"%1\". דילגנו על אירוע אחד "
                           "ללא תאריך."
                        << "ייצוא iCalendar|0 פתקים יוצאו אל \"%1\".";
    // Arabic has a form of its own for none.
    QTest::newRow("ar") << "ar_EG"
                        << "استيراد iCalendar|تعذّر استيراد «%1»: ليس ملف iCalendar."
                        << "استيراد iCalendar|تمت إضافة ملاحظة واحدة من «%1». تم تخطي حدث "
                           "واحد بلا تاريخ."
                        << "تصدير iCalendar|لم يتم تصدير أي ملاحظة إلى «%1».";
}

// The three commands run in a fixed order, and FBoxes must match that order.
void TestTranslatedBoxes::menuBoxes()
{
    QFETCH(QString, language);
    QFETCH(QString, notAnICalendar);
    QFETCH(QString, imported);
    QFETCH(QString, noneExported);
    // Held for the whole test, so the catalogue stays installed while every box is built.
    const TTranslations Translations{QLocale(language)};
    // Without a catalogue every box would come out in English and the comparisons below would fail
    // on every text at once.
    QVERIFY(Translations.HasProgramCatalogue());
    // The program's numbers follow the system's locale, which is the default one.
    QLocale::setDefault(QLocale(language));
    // A new events store with no notes, so the export that follows has nothing to write and shows
    // the zero form of the plural.
    TSimpleCalendarEvents Events;
    Events.SetFileName(EventsFileName());
    Events.SetEnabled(true);

    // Export runs first, while there are still no notes, giving the "0 notes exported" box.
    FAnswer = Path("out.ics");
    ExportICalendarFromMenu(nullptr, Events);
    // Plain text rather than a calendar, which gives the not-an-iCalendar box.
    WriteAll(Path("broken.ics"), "not a calendar");
    FAnswer = Path("broken.ics");
    ImportICalendarFromMenu(nullptr, Events);
    // Market adds one note and skips one event, so the "imported" box needs the singular forms.
    WriteAll(Path("market.ics"), Market);
    FAnswer = Path("market.ics");
    ImportICalendarFromMenu(nullptr, Events);

    // French wants a no-break space inside its quotes and before a colon.
    const auto Spaced = [](QString Text) {
        // Only the French rows contain "« ", " »" or " :". The other rows pass through unchanged.
        // Spaced runs before arg, so the inserted path is never altered.
        return Text.replace(QStringLiteral("« "), QStringLiteral("«\u00a0"))
            .replace(QStringLiteral(" »"), QStringLiteral("\u00a0»"))
            .replace(QStringLiteral(" :"), QStringLiteral("\u00a0:"));
    };
    // Order matters: export box, then the failed import, then the successful one.
    QCOMPARE(FBoxes, QStringList({Spaced(noneExported).arg(Path("out.ics")),
                                  Spaced(notAnICalendar).arg(Path("broken.ics")),
                                  Spaced(imported).arg(Path("market.ics"))}));
}

void TestTranslatedBoxes::brokenSettingsFile_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("de") << "de_DE"
                        << "Die Einstellungsdatei „%1“ kann nicht gelesen werden: Zeile 2, "
                           "Spalte 11 ist kein wohlgeformtes XML.";
    QTest::newRow("pl") << "pl_PL"
                        << "Nie można odczytać pliku ustawień „%1”: wiersz 2, kolumna 11 nie "
                           "jest poprawnym XML-em.";
    // Written with the no-break spaces directly, since this test has no Spaced step.
    QTest::newRow("fr") << "fr_FR"
                        << "Impossible de lire le fichier des paramètres «\u00a0%1\u00a0»\u00a0: "
                           "la ligne 2, colonne 11 n’est pas du XML bien formé.";
    QTest::newRow("es") << "es_ES"
                        << "No se puede leer el archivo de configuración «%1»: la línea 2, "
                           "columna 11 no es XML bien formado.";
    QTest::newRow("he") << "he_IL"
                        << "לא ניתן לקרוא את קובץ ההגדרות \"%1\": שורה 2, עמודה 11 אינה XML "
                           "תקין.";
    // The line and the column in the locale's digits.
    QTest::newRow("ar") << "ar_EG"
                        << "تعذّرت قراءة ملف الإعدادات «%1»: السطر ٢، العمود ١١ ليس XML سليم "
                           "البنية.";
}

// The start shows this message in its error box.
void TestTranslatedBoxes::brokenSettingsFile()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    // Unlike menuBoxes, no catalogue check here; a missing catalogue shows up as an English
    // message in the comparison.
    const TTranslations Translations{QLocale(language)};
    QLocale::setDefault(QLocale(language));
    // The end tag </Yea> does not match <Year>, so the XML is not well formed.
    WriteAll(SettingsFileName(), "<Settings>\n  <Year></Yea>\n</Settings>\n");
    try {
        // The constructor reads the file at once. QFAIL is reached only if it returns without
        // throwing.
        TXMLRegistryFile Settings(SettingsFileName());
        QFAIL("the broken settings file was read");
    } catch (const std::runtime_error& Error) {
        QCOMPARE(QString::fromUtf8(Error.what()), message.arg(SettingsFileName()));
    }
}

QTEST_MAIN(TestTranslatedBoxes)
#include "tst_TranslatedBoxes.moc"
