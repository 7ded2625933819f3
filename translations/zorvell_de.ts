<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot write the autostart entry “%1”: %2.</source>
        <translation>Der Autostart-Eintrag „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot delete the autostart entry “%1”: %2.</source>
        <translation>Der Autostart-Eintrag „%1“ kann nicht gelöscht werden: %2.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>There is no display to show the calendar on: DISPLAY is not set.</source>
        <translation>Es gibt keine Anzeige, auf der der Kalender erscheinen kann: DISPLAY ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>Cannot open the display “%1”.</source>
        <translation>Die Anzeige „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>There is no X display: the desktop layer, the wallpaper and the tray icon need XWayland. The calendar runs as an ordinary window.</source>
        <translation>Es gibt keine X-Anzeige: Die Desktop-Ebene, das Hintergrundbild und das Symbol im Systembereich brauchen XWayland. Der Kalender läuft als gewöhnliches Fenster.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
</context>
<context>
    <name>SyncModule</name>
    <message>
        <source>The notes cannot sync: the sync module %1 is missing or damaged. Install Zorvell again.</source>
        <translation>Die Notizen können nicht synchronisiert werden: Das Synchronisationsmodul %1 fehlt oder ist beschädigt. Installieren Sie Zorvell erneut.</translation>
    </message>
</context>
<context>
    <name>TCalDavClient</name>
    <message>
        <source>The sync address is not a valid URL; correct it in Preferences.</source>
        <translation>Die Sync-Adresse ist keine gültige URL; korrigieren Sie sie in den Einstellungen.</translation>
    </message>
    <message>
        <source>The sync address must start with https:// (plain http only reaches this computer); correct it in Preferences.</source>
        <translation>Die Sync-Adresse muss mit https:// beginnen (einfaches http nur zu diesem Computer); korrigieren Sie sie in den Einstellungen.</translation>
    </message>
    <message>
        <source>The server refused the user name or password; enter them in Preferences.</source>
        <translation>Der Server hat Benutzername oder Passwort abgelehnt; geben Sie sie in den Einstellungen ein.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted; check the address, or have the system trust the certificate.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut; prüfen Sie die Adresse oder lassen Sie das System dem Zertifikat vertrauen.</translation>
    </message>
    <message>
        <source>The sync address is not a calendar; choose a calendar in Preferences.</source>
        <translation>Die Sync-Adresse ist kein Kalender; wählen Sie in den Einstellungen einen Kalender.</translation>
    </message>
    <message>
        <source>The server answered with error %1; the notes will be sent at the next sync.</source>
        <translation>Der Server antwortete mit Fehler %1; die Notizen werden bei der nächsten Synchronisation gesendet.</translation>
    </message>
    <message>
        <source>The server cannot be reached; the notes will be sent when it can.</source>
        <translation>Der Server ist nicht erreichbar; die Notizen werden gesendet, sobald er es ist.</translation>
    </message>
</context>
<context>
    <name>TCalendarDiscovery</name>
    <message>
        <source>No calendars were found at this address; check it, or enter the address of a calendar.</source>
        <translation>Unter dieser Adresse wurden keine Kalender gefunden; prüfen Sie sie oder geben Sie die Adresse eines Kalenders ein.</translation>
    </message>
    <message>
        <source>No calendar home was found to make the calendar in.</source>
        <translation>Es wurde kein Kalenderordner gefunden, in dem der Kalender angelegt werden kann.</translation>
    </message>
</context>
<context>
    <name>TCalendarFeed</name>
    <message>
        <source>curl, which fetches calendars from the web, is not installed.</source>
        <translation>curl, das Kalender aus dem Web abruft, ist nicht installiert.</translation>
    </message>
    <message>
        <source>the copy cannot be saved.</source>
        <translation>Die Kopie kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>Es ist keine iCalendar-Datei.</translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <translation>Der Server antwortete mit %1.</translation>
    </message>
    <message>
        <source>the cache folder cannot be made.</source>
        <translation>Der Cache-Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>only https:// is fetched from other computers.</source>
        <translation>Von anderen Computern wird nur über https:// abgerufen.</translation>
    </message>
    <message>
        <source>it is not a web address.</source>
        <translation>Es ist keine Webadresse.</translation>
    </message>
    <message>
        <source>curl ended with code %1.</source>
        <translation>curl endete mit dem Code %1.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut.</translation>
    </message>
    <message>
        <source>it redirects more than %1 times.</source>
        <translation>Er leitet mehr als %1-mal weiter.</translation>
    </message>
    <message>
        <source>the server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>the server cannot be reached.</source>
        <translation>Der Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>it redirects to an address that is not https://.</source>
        <translation>Er leitet an eine Adresse weiter, die nicht mit https:// beginnt.</translation>
    </message>
    <message>
        <source>Cannot fetch the calendar “%1”: %2</source>
        <extracomment>%2 is the reason, which ends the sentence.</extracomment>
        <translation>Der Kalender „%1“ kann nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>it is not an https:// or webcal:// address.</source>
        <translation>es ist keine https://- oder webcal://-Adresse.</translation>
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
    <name>TCalendarFolder</name>
    <message>
        <source>it holds more than %1 files or %2 MB; only the first of them are shown.</source>
        <translation>Er enthält mehr als %1 Dateien oder %2 MB; nur die ersten davon werden angezeigt.</translation>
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
        <source>it is not an iCalendar file.</source>
        <translation>Es ist keine iCalendar-Datei.</translation>
    </message>
    <message>
        <source>Cannot read the calendar “%1”: %2</source>
        <extracomment>%2 is the reason, which ends the sentence.</extracomment>
        <translation>Der Kalender „%1“ kann nicht gelesen werden: %2</translation>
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
    <message>
        <source>%1: %2</source>
        <extracomment>A day&apos;s long date, then its note.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The month shown, then its focus day with the day&apos;s note.</extracomment>
        <translation>%1, %2</translation>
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
    <name>TSimpleHintWindow</name>
    <message>
        <source>continued</source>
        <translation>Fortsetzung</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>ganztägig</translation>
    </message>
</context>
<context>
    <name>TSyncAccountPanel</name>
    <message>
        <source>The server address is not a complete web address. Write it in full, as https://dav.example.com/.</source>
        <translation>Die Serveradresse ist keine vollständige Webadresse. Schreiben Sie sie ganz aus, etwa https://dav.example.com/.</translation>
    </message>
    <message>
        <source>The server address holds a password. The address is saved in the settings file as it is written: remove the password from it and type it in the Password field, which keeps it in the keyring.</source>
        <translation>Die Serveradresse enthält ein Passwort. Die Adresse wird so, wie sie geschrieben ist, in der Einstellungsdatei gespeichert: Entfernen Sie das Passwort daraus und geben Sie es im Feld „Passwort“ ein, das es im Schlüsselbund aufbewahrt.</translation>
    </message>
    <message>
        <source>The server address must start with https://.</source>
        <translation>Die Serveradresse muss mit https:// beginnen.</translation>
    </message>
    <message>
        <source>Plain http:// sends the password and the notes unencrypted, so it is only accepted for a server on this computer (localhost, 127.0.0.1 or ::1). Use https:// for this server.</source>
        <translation>Einfaches http:// überträgt Passwort und Notizen unverschlüsselt und wird deshalb nur für einen Server auf diesem Computer angenommen (localhost, 127.0.0.1 oder ::1). Verwenden Sie https:// für diesen Server.</translation>
    </message>
    <message>
        <source>Server &amp;URL</source>
        <translation>Server-&amp;URL</translation>
    </message>
    <message>
        <source>User &amp;name</source>
        <translation>&amp;Benutzername</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <source>&amp;Sync now</source>
        <translation>Jetzt &amp;synchronisieren</translation>
    </message>
    <message>
        <source>The password will be kept in the desktop&apos;s keyring, never in Zorvell&apos;s files.</source>
        <translation>Das Passwort wird im Schlüsselbund der Arbeitsumgebung aufbewahrt, nie in den Dateien von Zorvell.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the password...</source>
        <translation>Das Passwort wird beim Schlüsselbund der Arbeitsumgebung angefragt...</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Das Passwort wird im Schlüsselbund der Arbeitsumgebung aufbewahrt.</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept for this session only and must be entered again after Zorvell restarts.</source>
        <translation>Kein Schlüsselbund verfügbar: Das Passwort wird nur für diese Sitzung aufbewahrt und muss nach einem Neustart von Zorvell erneut eingegeben werden.</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>Letzte Synchronisierung: %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Find calen&amp;dars</source>
        <translation>&amp;Kalender suchen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Choose a calendar</source>
        <translation>Kalender wählen</translation>
    </message>
    <message>
        <source>New c&amp;alendar</source>
        <translation>Neuer Kal&amp;ender</translation>
    </message>
    <message>
        <source>Makes the calendar “%1” on the server for the notes.</source>
        <translation>Legt auf dem Server den Kalender „%1“ für die Notizen an.</translation>
    </message>
    <message>
        <source>Write the server address first, as https://dav.example.com/.</source>
        <translation>Geben Sie zuerst die Serveradresse ein, etwa https://dav.example.com/.</translation>
    </message>
    <message>
        <source>The calendar “%1” was made; the notes will sync with it.</source>
        <translation>Der Kalender „%1“ wurde angelegt; die Notizen werden mit ihm synchronisiert.</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>Kalender werden gesucht...</translation>
    </message>
    <message>
        <source>There is no calendar there yet: make a new one for the notes.</source>
        <translation>Dort gibt es noch keinen Kalender: Legen Sie einen neuen für die Notizen an.</translation>
    </message>
    <message>
        <source>1 calendar found: choose it for the notes, or make a new one.</source>
        <translation>1 Kalender gefunden: Wählen Sie ihn für die Notizen, oder legen Sie einen neuen an.</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars found: choose the one for the notes, or make a new one.</source>
        <translation>
            <numerusform>%n Kalender gefunden: Wählen Sie ihn für die Notizen, oder legen Sie einen neuen an.</numerusform>
            <numerusform>%n Kalender gefunden: Wählen Sie den für die Notizen, oder legen Sie einen neuen an.</numerusform>
        </translation>
    </message>
    <message>
        <source>Making the calendar “%1”...</source>
        <translation>Der Kalender „%1“ wird angelegt...</translation>
    </message>
</context>
<context>
    <name>TSyncPass</name>
    <message>
        <source>The server holds another event where a note belongs; the notes will be sent at the next sync.</source>
        <translation>Der Server hat ein anderes Ereignis an der Stelle einer Notiz; die Notizen werden bei der nächsten Synchronisation gesendet.</translation>
    </message>
    <message>
        <source>The notes are in sync.</source>
        <translation>Die Notizen sind synchron.</translation>
    </message>
    <message>
        <source>The notes are switched off in Preferences; switch them on to sync them.</source>
        <translation>Die Notizen sind in den Einstellungen ausgeschaltet; schalten Sie sie ein, um sie zu synchronisieren.</translation>
    </message>
    <message>
        <source>Cannot save the server&apos;s other events to “%1”: %2.</source>
        <translation>Die anderen Termine des Servers können nicht in „%1“ gespeichert werden: %2.</translation>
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
    <message>
        <source>Notes synced at %1</source>
        <translation>Notizen synchronisiert um %1</translation>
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
        <source>Build %1</source>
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
        <source>Calendar s&amp;hortcut</source>
        <translation>Kalender-&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>Calendar shortcut</source>
        <translation>Kalender-Tastenkürzel</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>This desktop lets no program take a key: bind &quot;zorvell --focus&quot; to a key in its keyboard settings instead.</source>
        <translation>Diese Arbeitsumgebung überlässt keinem Programm eine Taste: Legen Sie „zorvell --focus“ stattdessen in ihren Tastatureinstellungen auf eine Taste.</translation>
    </message>
    <message>
        <source>Press a key with Ctrl, Alt or Meta here to reach the calendar from any program.</source>
        <translation>Drücken Sie hier eine Taste mit Strg, Alt oder Meta, um den Kalender aus jedem Programm zu erreichen.</translation>
    </message>
    <message>
        <source>%1 gives the calendar the keyboard from any program.</source>
        <translation>%1 gibt dem Kalender die Tastatur aus jedem Programm.</translation>
    </message>
    <message>
        <source>Another program already uses %1: choose another key.</source>
        <translation>Ein anderes Programm verwendet %1 bereits: Wählen Sie eine andere Taste.</translation>
    </message>
    <message>
        <source>No key of this keyboard types %1.</source>
        <translation>Keine Taste dieser Tastatur erzeugt %1.</translation>
    </message>
    <message>
        <source>%1 is typed in every program: add Ctrl, Alt or Meta.</source>
        <translation>%1 wird in jedem Programm getippt: Nehmen Sie Strg, Alt oder Meta hinzu.</translation>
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
        <source>E&amp;nabled</source>
        <translation>Not&amp;izen verwenden</translation>
    </message>
    <message>
        <source>Synchroni&amp;ze</source>
        <translation>Synchronisierung (&amp;M)</translation>
    </message>
    <message>
        <source>Add fo&amp;lder...</source>
        <translation>Ordn&amp;er hinzufügen...</translation>
    </message>
    <message>
        <source>Add addre&amp;ss...</source>
        <translation>Adre&amp;sse hinzufügen...</translation>
    </message>
    <message>
        <source>Se&amp;t colour...</source>
        <translation>Farbe &amp;wählen...</translation>
    </message>
    <message>
        <source>Display na&amp;me</source>
        <translation>An&amp;zeigename</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Calendar folder</source>
        <translation>Kalenderordner</translation>
    </message>
    <message>
        <source>Calendar address</source>
        <translation>Kalenderadresse</translation>
    </message>
    <message>
        <source>The address of a published calendar (https:// or webcal://):</source>
        <translation>Die Adresse eines veröffentlichten Kalenders (https:// oder webcal://):</translation>
    </message>
    <message>
        <source>“%1” cannot be added: %2</source>
        <translation>„%1“ kann nicht hinzugefügt werden: %2</translation>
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
