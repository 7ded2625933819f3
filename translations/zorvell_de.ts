<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot write</source>
        <translation>Fehler beim Schreiben von</translation>
    </message>
    <message>
        <source>Cannot delete</source>
        <translation>Fehler beim Löschen von</translation>
    </message>
</context>
<context>
    <name>TCustomColourComboSelStrings</name>
    <message>
        <source>Choose Custom...</source>
        <translation>Eigene Farbe...</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
</context>
<context>
    <name>TSimpleCalendarEvents</name>
    <message>
        <source>The note of day %1 in &quot;%2&quot; is not plain text</source>
        <translation>Die Notiz zum Tag %1 in „%2“ ist kein reiner Text</translation>
    </message>
    <message>
        <source>Cannot read the notes file</source>
        <translation>Fehler beim Lesen der Notizdatei</translation>
    </message>
    <message>
        <source>Cannot save the notes file</source>
        <translation>Fehler beim Speichern der Notizdatei</translation>
    </message>
</context>
<context>
    <name>TTolvaneZorvellMainForm</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Close Zorvell</source>
        <translation>Zorvell beenden</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über Zorvell...</translation>
    </message>
</context>
<context>
    <name>TXMLRegistryFile</name>
    <message>
        <source>Cannot read the settings file</source>
        <translation>Fehler beim Lesen der Einstellungsdatei</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>Fehler beim Schreiben von</translation>
    </message>
</context>
<context>
    <name>TZorvellAboutForm</name>
    <message>
        <source>Version 2.1</source>
        <translation>Version 2.1</translation>
    </message>
    <message>
        <source>About Zorvell</source>
        <translation>Über Zorvell</translation>
    </message>
    <message>
        <source>By Tolvane</source>
        <translation>Von Tolvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Build </source>
        <translation>Build </translation>
    </message>
    <message>
        <source>Total Memory: </source>
        <translation>Gesamtspeicher: </translation>
    </message>
</context>
<context>
    <name>TZorvellApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TZorvellEventAlertForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TZorvellEventForm</name>
    <message>
        <source>Save and Close</source>
        <translation>Speichern und schließen</translation>
    </message>
</context>
<context>
    <name>TZorvellPrefsForm</name>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Day Names</source>
        <translation>Wochentage</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Inactive Days</source>
        <translation>Inaktive Tage</translation>
    </message>
    <message>
        <source>Weekend Days</source>
        <translation>Wochenendtage</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Click on the Calendar below to change the colour of an area.</source>
        <translation>Klicken Sie unten in den Kalender, um die Farbe eines Bereichs zu ändern.</translation>
    </message>
    <message>
        <source>First day of week</source>
        <translation>Erster Wochentag</translation>
    </message>
    <message>
        <source>First weekend day</source>
        <translation>Erster Wochenendtag</translation>
    </message>
    <message>
        <source>Second weekend day</source>
        <translation>Zweiter Wochenendtag</translation>
    </message>
    <message>
        <source>Automatically start Zorvell on Startup.</source>
        <translation>Zorvell beim Anmelden automatisch starten.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Show alert when event is today</source>
        <translation>Hinweis zeigen, wenn heute ein Termin ist</translation>
    </message>
    <message>
        <source>Delete events that are in the past</source>
        <translation>Vergangene Termine löschen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>TolvaneGenUtils</name>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Unknown OS</source>
        <translation>Unbekanntes Betriebssystem</translation>
    </message>
</context>
<context>
    <name>XMLFiles</name>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>Elemente mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There is already an instance of Zorvell running.</source>
        <translation>Zorvell läuft bereits.</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
</context>
</TS>
