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
    <name>TCalendarFile</name>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file.</source>
        <translation>Es ist eine benannte Pipe (FIFO), keine Datei.</translation>
    </message>
    <message>
        <source>it is a socket, not a file.</source>
        <translation>Es ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>it is a device, not a file.</source>
        <translation>Es ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any calendar holds.</source>
        <translation>Es ist größer als %1 MB, mehr als ein Kalender je enthält.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Open Preferences in the running calendar (starts one if none runs).</source>
        <translation>Die Einstellungen im laufenden Kalender öffnen (startet einen, wenn keiner läuft).</translation>
    </message>
    <message>
        <source>Open the About box in the running calendar (starts one if none runs).</source>
        <translation>Das Fenster „Über Zorvell“ im laufenden Kalender öffnen (startet einen, wenn keiner läuft).</translation>
    </message>
    <message>
        <source>Close the running calendar.</source>
        <translation>Den laufenden Kalender schließen.</translation>
    </message>
    <message>
        <source>Give the running calendar the keyboard focus (starts one if none runs); bind it to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Dem laufenden Kalender den Tastaturfokus geben (startet einen, wenn keiner läuft); in den Tastatureinstellungen des Desktops auf eine Taste legen.</translation>
    </message>
    <message>
        <source>Write every note to the iCalendar file %1 and exit.</source>
        <translation>Alle Notizen in die iCalendar-Datei %1 schreiben und beenden.</translation>
    </message>
    <message>
        <source>Add the events of the iCalendar file %1 to the notes and exit.</source>
        <translation>Die Termine der iCalendar-Datei %1 zu den Notizen hinzufügen und beenden.</translation>
    </message>
    <message>
        <source>Debug mode: the calendar stays at a fixed place in front of the desktop, and more than one copy may run.</source>
        <translation>Debug-Modus: Der Kalender bleibt an einer festen Stelle vor dem Desktop, und mehrere Kopien dürfen laufen.</translation>
    </message>
    <message>
        <source>Unexpected argument “%1”.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Give at most one of --preferences, --about, --quit, --focus, --export and --import.</source>
        <translation>Höchstens eine der Optionen --preferences, --about, --quit, --focus, --export und --import angeben.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Usage: zorvell [option]</source>
        <translation>Aufruf: zorvell [Option]</translation>
    </message>
    <message>
        <source>A month calendar on the desktop.</source>
        <translation>Ein Monatskalender auf dem Desktop.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -display &lt;name&gt;, -platform &lt;name&gt; and -style &lt;name&gt;, are passed on to Qt.</source>
        <translation>Die Optionen von Qt selbst, etwa -display &lt;Name&gt;, -platform &lt;Name&gt; und -style &lt;Name&gt;, werden an Qt weitergegeben.</translation>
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
    <name>TCustomSimpleCalendar</name>
    <message>
        <source>(this note cannot be read)</source>
        <translation>(diese Notiz kann nicht gelesen werden)</translation>
    </message>
</context>
<context>
    <name>TDesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>TICalendarCommands</name>
    <message>
        <source>Export iCalendar</source>
        <translation>iCalendar exportieren</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>iCalendar importieren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar-Dateien (*.ics);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>1 note exported to “%1”.</source>
        <translation>1 Notiz nach „%1“ exportiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to “%1”.</source>
        <translation>
            <numerusform>%n Notiz nach „%1“ exportiert.</numerusform>
            <numerusform>%n Notizen nach „%1“ exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TICalendarTransfer</name>
    <message>
        <source>1 note added from “%1”.</source>
        <translation>1 Notiz aus „%1“ hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes added from “%1”.</source>
        <translation>
            <numerusform>%n Notiz aus „%1“ hinzugefügt.</numerusform>
            <numerusform>%n Notizen aus „%1“ hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 was already in its note.</source>
        <translation>1 Termin stand schon in seiner Notiz.</translation>
    </message>
    <message numerus="yes">
        <source>%n were already in their notes.</source>
        <translation>
            <numerusform>%n Termin stand schon in seiner Notiz.</numerusform>
            <numerusform>%n Termine standen schon in ihren Notizen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without a date was skipped.</source>
        <translation>1 Termin ohne Datum wurde übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n events without a date were skipped.</source>
        <translation>
            <numerusform>%n Termin ohne Datum wurde übersprungen.</numerusform>
            <numerusform>%n Termine ohne Datum wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event with a bad date was skipped.</source>
        <translation>1 Termin mit ungültigem Datum wurde übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n events with a bad date were skipped.</source>
        <translation>
            <numerusform>%n Termin mit ungültigem Datum wurde übersprungen.</numerusform>
            <numerusform>%n Termine mit ungültigem Datum wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without text was skipped.</source>
        <translation>1 Termin ohne Text wurde übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n events without text were skipped.</source>
        <translation>
            <numerusform>%n Termin ohne Text wurde übersprungen.</numerusform>
            <numerusform>%n Termine ohne Text wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 broken line was skipped.</source>
        <translation>1 fehlerhafte Zeile wurde übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n broken lines were skipped.</source>
        <translation>
            <numerusform>%n fehlerhafte Zeile wurde übersprungen.</numerusform>
            <numerusform>%n fehlerhafte Zeilen wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot export the notes to “%1”: %2.</source>
        <translation>Die Notizen können nicht nach „%1“ exportiert werden: %2.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: it is not an iCalendar file.</source>
        <translation>„%1“ kann nicht importiert werden: Es ist keine iCalendar-Datei.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: it holds no events.</source>
        <translation>„%1“ kann nicht importiert werden: Sie enthält keine Termine.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: %2</source>
        <translation>„%1“ kann nicht importiert werden: %2</translation>
    </message>
</context>
<context>
    <name>TReadOnlyCalendars</name>
    <message>
        <source>Cannot read the calendar &quot;%1&quot;: %2</source>
        <translation>Der Kalender „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>Es ist keine iCalendar-Datei.</translation>
    </message>
</context>
<context>
    <name>TSimpleCalendarAccessible</name>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>no note</source>
        <translation>keine Notiz</translation>
    </message>
</context>
<context>
    <name>TSimpleCalendarEvents</name>
    <message>
        <source>The note of day %1 in &quot;%2&quot; is not plain text</source>
        <translation>Die Notiz zum Tag %1 in „%2“ ist kein reiner Text</translation>
    </message>
    <message>
        <source>The note of %1 was changed both here and in &quot;%2&quot;: both texts are kept, the one typed here first.</source>
        <translation>Die Notiz vom %1 wurde hier und in „%2“ geändert: beide Texte bleiben erhalten, der hier getippte zuerst.</translation>
    </message>
    <message>
        <source>The notes are kept here and saved once the file can be read again.</source>
        <translation>Die Notizen bleiben hier erhalten und werden gespeichert, sobald die Datei wieder lesbar ist.</translation>
    </message>
    <message>
        <source>Cannot read the notes file “%1”: %2.</source>
        <translation>Die Notizdatei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot save the notes file “%1”: %2.</source>
        <translation>Die Notizdatei „%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>TTolvaneZorvellMainForm</name>
    <message>
        <source>Calendar files</source>
        <translation>Kalenderdateien</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Close Zorvell</source>
        <translation>Zorvell &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über Zorvell...</translation>
    </message>
    <message>
        <source>&amp;Import iCalendar...</source>
        <translation>iCalendar &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export iCalendar...</source>
        <translation>iCalendar e&amp;xportieren...</translation>
    </message>
</context>
<context>
    <name>TXMLRegistryFile</name>
    <message>
        <source>Cannot read the settings file “%1”: %2.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Unable to save the settings to “%1”.</source>
        <translation>Die Einstellungen können nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Unable to save the settings to “%1”: %2.</source>
        <translation>Die Einstellungen können nicht in „%1“ gespeichert werden: %2.</translation>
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
        <source>Files: %1</source>
        <translation>Dateien: %1</translation>
    </message>
    <message>
        <source>Kernel %1</source>
        <translation>Kernel %1</translation>
    </message>
    <message>
        <source>Total Memory: %1</source>
        <translation>Gesamtspeicher: %1</translation>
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
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>Click on the Calendar &amp;below to change the colour of an area.</source>
        <translation>Klicken Sie &amp;unten in den Kalender, um die Farbe eines Bereichs zu ändern.</translation>
    </message>
    <message>
        <source>Calendar preview: click an area to change its colour</source>
        <translation>Kalendervorschau: Klicken Sie auf einen Bereich, um seine Farbe zu ändern</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Links (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Oben (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>&amp;Bildschirm</translation>
    </message>
    <message>
        <source>&amp;First day of week</source>
        <translation>&amp;Erster Wochentag</translation>
    </message>
    <message>
        <source>First &amp;weekend day</source>
        <translation>Erster &amp;Wochenendtag</translation>
    </message>
    <message>
        <source>&amp;Second weekend day</source>
        <translation>&amp;Zweiter Wochenendtag</translation>
    </message>
    <message>
        <source>&amp;Automatically start Zorvell on Startup.</source>
        <translation>Zorvell beim Anmelden automatisch &amp;starten.</translation>
    </message>
    <message>
        <source>Show wee&amp;k numbers</source>
        <translation>&amp;Kalenderwochen anzeigen</translation>
    </message>
    <message>
        <source>Colo&amp;ur</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>S&amp;how alert when event is today</source>
        <translation>&amp;Hinweis zeigen, wenn heute eine Notiz ist</translation>
    </message>
    <message>
        <source>&amp;Delete events that are in the past</source>
        <translation>Vergangene Notizen &amp;löschen</translation>
    </message>
    <message>
        <source>As a box</source>
        <translation>Als Fenster</translation>
    </message>
    <message>
        <source>As a desktop notification</source>
        <translation>Als Desktop-Benachrichtigung</translation>
    </message>
    <message>
        <source>Alert st&amp;yle</source>
        <translation>A&amp;rt des Hinweises</translation>
    </message>
    <message>
        <source>Calenda&amp;r files</source>
        <translation>Kalen&amp;derdateien</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>Kalenderdateien</translation>
    </message>
    <message>
        <source>Add f&amp;ile...</source>
        <translation>Datei hinzufü&amp;gen...</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>En&amp;tfernen</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (Hauptbildschirm)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nicht angeschlossen)</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar-Dateien (*.ics);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Use &amp;notes</source>
        <translation>Not&amp;izen verwenden</translation>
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
        <source>line %1, column %2 is not well-formed XML</source>
        <translation>Zeile %1, Spalte %2 ist kein wohlgeformtes XML</translation>
    </message>
    <message>
        <source>line %1, column %2 nests elements more than %3 deep</source>
        <translation>Zeile %1, Spalte %2 verschachtelt Elemente mehr als %3 Ebenen tief</translation>
    </message>
    <message>
        <source>line %1, column %2 is not what this file holds</source>
        <translation>Zeile %1, Spalte %2 enthält etwas, das nicht in diese Datei gehört</translation>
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
    <message>
        <source>The running Zorvell cannot be reached.</source>
        <translation>Das laufende Zorvell ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Zorvell is not running.</source>
        <translation>Zorvell läuft nicht.</translation>
    </message>
</context>
</TS>
