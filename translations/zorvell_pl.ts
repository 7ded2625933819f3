<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot write the autostart entry “%1”: %2.</source>
        <translation>Nie można zapisać wpisu autostartu „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot delete the autostart entry “%1”: %2.</source>
        <translation>Nie można usunąć wpisu autostartu „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>There is no display to show the calendar on: DISPLAY is not set.</source>
        <translation>Nie ma ekranu, na którym można pokazać kalendarz: zmienna DISPLAY nie jest ustawiona.</translation>
    </message>
    <message>
        <source>Cannot open the display “%1”.</source>
        <translation>Nie można otworzyć ekranu „%1”.</translation>
    </message>
    <message>
        <source>There is no X display: the desktop layer, the wallpaper and the tray icon need XWayland. The calendar runs as an ordinary window.</source>
        <translation>Nie ma ekranu X: warstwa pulpitu, tapeta i ikona w zasobniku wymagają XWayland. Kalendarz działa jako zwykłe okno.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po „%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po „%1”.</translation>
    </message>
</context>
<context>
    <name>SyncModule</name>
    <message>
        <source>The notes cannot sync: the sync module %1 is missing or damaged. Install Zorvell again.</source>
        <translation>Nie można zsynchronizować notatek: brakuje modułu synchronizacji %1 lub jest on uszkodzony. Zainstaluj Zorvell ponownie.</translation>
    </message>
</context>
<context>
    <name>TCalDavClient</name>
    <message>
        <source>The sync address is not a valid URL; correct it in Preferences.</source>
        <translation>Adres synchronizacji nie jest prawidłowym adresem URL; popraw go w Preferencjach.</translation>
    </message>
    <message>
        <source>The sync address must start with https:// (plain http only reaches this computer); correct it in Preferences.</source>
        <translation>Adres synchronizacji musi zaczynać się od https:// (zwykłe http tylko do tego komputera); popraw go w Preferencjach.</translation>
    </message>
    <message>
        <source>The server refused the user name or password; enter them in Preferences.</source>
        <translation>Serwer odrzucił nazwę użytkownika lub hasło; wpisz je w Preferencjach.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted; check the address, or have the system trust the certificate.</source>
        <translation>Certyfikat serwera nie jest zaufany; sprawdź adres lub dodaj certyfikat do zaufanych w systemie.</translation>
    </message>
    <message>
        <source>The sync address is not a calendar; choose a calendar in Preferences.</source>
        <translation>Adres synchronizacji nie jest kalendarzem; wybierz kalendarz w Preferencjach.</translation>
    </message>
    <message>
        <source>The server answered with error %1; the notes will be sent at the next sync.</source>
        <translation>Serwer odpowiedział błędem %1; notatki zostaną wysłane przy następnej synchronizacji.</translation>
    </message>
    <message>
        <source>The server cannot be reached; the notes will be sent when it can.</source>
        <translation>Nie można połączyć się z serwerem; notatki zostaną wysłane, gdy będzie to możliwe.</translation>
    </message>
</context>
<context>
    <name>TCalendarDiscovery</name>
    <message>
        <source>No calendars were found at this address; check it, or enter the address of a calendar.</source>
        <translation>Pod tym adresem nie znaleziono kalendarzy; sprawdź go lub wpisz adres kalendarza.</translation>
    </message>
    <message>
        <source>No calendar home was found to make the calendar in.</source>
        <translation>Nie znaleziono katalogu kalendarzy, w którym można utworzyć kalendarz.</translation>
    </message>
</context>
<context>
    <name>TCalendarFeed</name>
    <message>
        <source>curl, which fetches calendars from the web, is not installed.</source>
        <translation>curl, który pobiera kalendarze z sieci, nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>the copy cannot be saved.</source>
        <translation>nie można zapisać kopii.</translation>
    </message>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>to nie jest plik iCalendar.</translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <translation>serwer odpowiedział kodem %1.</translation>
    </message>
    <message>
        <source>the cache folder cannot be made.</source>
        <translation>nie można utworzyć folderu pamięci podręcznej.</translation>
    </message>
    <message>
        <source>only https:// is fetched from other computers.</source>
        <translation>z innych komputerów pobierane jest tylko przez https://.</translation>
    </message>
    <message>
        <source>it is not a web address.</source>
        <translation>to nie jest adres internetowy.</translation>
    </message>
    <message>
        <source>curl ended with code %1.</source>
        <translation>curl zakończył działanie z kodem %1.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted.</source>
        <translation>certyfikat serwera nie jest zaufany.</translation>
    </message>
    <message>
        <source>it redirects more than %1 times.</source>
        <translation>przekierowuje więcej niż %1 razy.</translation>
    </message>
    <message>
        <source>the server did not answer in time.</source>
        <translation>serwer nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>the server cannot be reached.</source>
        <translation>nie można połączyć się z serwerem.</translation>
    </message>
    <message>
        <source>it redirects to an address that is not https://.</source>
        <translation>przekierowuje na adres, który nie jest https://.</translation>
    </message>
    <message>
        <source>Cannot fetch the calendar “%1”: %2</source>
        <extracomment>%2 is the reason, which ends the sentence.</extracomment>
        <translation>Nie można pobrać kalendarza „%1”: %2</translation>
    </message>
    <message>
        <source>it is not an https:// or webcal:// address.</source>
        <translation>to nie jest adres https:// ani webcal://.</translation>
    </message>
</context>
<context>
    <name>TCalendarFile</name>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>to folder, a nie plik.</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file.</source>
        <translation>to potok nazwany (FIFO), a nie plik.</translation>
    </message>
    <message>
        <source>it is a socket, not a file.</source>
        <translation>to gniazdo, a nie plik.</translation>
    </message>
    <message>
        <source>it is a device, not a file.</source>
        <translation>to urządzenie, a nie plik.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any calendar holds.</source>
        <translation>ma ponad %1 MB, więcej niż zawiera jakikolwiek kalendarz.</translation>
    </message>
</context>
<context>
    <name>TCalendarFolder</name>
    <message>
        <source>it holds more than %1 files or %2 MB; only the first of them are shown.</source>
        <translation>zawiera ponad %1 plików lub %2 MB; wyświetlane są tylko pierwsze z nich.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>Open Preferences in the running calendar (starts one if none runs).</source>
        <translation>Otwórz Preferencje w działającym kalendarzu (uruchamia go, jeśli żaden nie działa).</translation>
    </message>
    <message>
        <source>Open the About box in the running calendar (starts one if none runs).</source>
        <translation>Otwórz okno „O programie Zorvell” w działającym kalendarzu (uruchamia go, jeśli żaden nie działa).</translation>
    </message>
    <message>
        <source>Close the running calendar.</source>
        <translation>Zamknij działający kalendarz.</translation>
    </message>
    <message>
        <source>Give the running calendar the keyboard focus (starts one if none runs); bind it to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Przekaż fokus klawiatury działającemu kalendarzowi (uruchamia go, jeśli żaden nie działa); przypisz tę opcję do klawisza w ustawieniach klawiatury pulpitu.</translation>
    </message>
    <message>
        <source>Write every note to the iCalendar file %1 and exit.</source>
        <translation>Zapisz wszystkie notatki w pliku iCalendar %1 i zakończ.</translation>
    </message>
    <message>
        <source>Add the events of the iCalendar file %1 to the notes and exit.</source>
        <translation>Dodaj wydarzenia z pliku iCalendar %1 do notatek i zakończ.</translation>
    </message>
    <message>
        <source>Debug mode: the calendar stays at a fixed place in front of the desktop, and more than one copy may run.</source>
        <translation>Tryb debugowania: kalendarz stoi w stałym miejscu przed pulpitem i może działać więcej niż jedna kopia.</translation>
    </message>
    <message>
        <source>Unexpected argument “%1”.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Give at most one of --preferences, --about, --quit, --focus, --export and --import.</source>
        <translation>Podaj najwyżej jedną z opcji --preferences, --about, --quit, --focus, --export i --import.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 wymaga nazwy pliku.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>Usage: zorvell [option]</source>
        <translation>Użycie: zorvell [opcja]</translation>
    </message>
    <message>
        <source>A month calendar on the desktop.</source>
        <translation>Kalendarz miesięczny na pulpicie.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -display &lt;name&gt;, -platform &lt;name&gt; and -style &lt;name&gt;, are passed on to Qt.</source>
        <translation>Własne opcje Qt, takie jak -display &lt;nazwa&gt;, -platform &lt;nazwa&gt; i -style &lt;nazwa&gt;, są przekazywane do Qt.</translation>
    </message>
</context>
<context>
    <name>TCustomColourComboSelStrings</name>
    <message>
        <source>Choose Custom...</source>
        <translation>Własny kolor...</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
</context>
<context>
    <name>TCustomSimpleCalendar</name>
    <message>
        <source>(this note cannot be read)</source>
        <translation>(tej notatki nie można odczytać)</translation>
    </message>
</context>
<context>
    <name>TDesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>TICalendarCommands</name>
    <message>
        <source>Export iCalendar</source>
        <translation>Eksportuj iCalendar</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>Importuj iCalendar</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Pliki iCalendar (*.ics);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>1 note exported to “%1”.</source>
        <translation>Wyeksportowano 1 notatkę do „%1”.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to “%1”.</source>
        <translation>
            <numerusform>Wyeksportowano %n notatkę do „%1”.</numerusform>
            <numerusform>Wyeksportowano %n notatki do „%1”.</numerusform>
            <numerusform>Wyeksportowano %n notatek do „%1”.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TICalendarTransfer</name>
    <message>
        <source>1 note added from “%1”.</source>
        <translation>Dodano 1 notatkę z „%1”.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes added from “%1”.</source>
        <translation>
            <numerusform>Dodano %n notatkę z „%1”.</numerusform>
            <numerusform>Dodano %n notatki z „%1”.</numerusform>
            <numerusform>Dodano %n notatek z „%1”.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 was already in its note.</source>
        <translation>1 wydarzenie było już w swojej notatce.</translation>
    </message>
    <message numerus="yes">
        <source>%n were already in their notes.</source>
        <translation>
            <numerusform>%n wydarzenie było już w swojej notatce.</numerusform>
            <numerusform>%n wydarzenia były już w swoich notatkach.</numerusform>
            <numerusform>%n wydarzeń było już w swoich notatkach.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without a date was skipped.</source>
        <translation>Pominięto 1 wydarzenie bez daty.</translation>
    </message>
    <message numerus="yes">
        <source>%n events without a date were skipped.</source>
        <translation>
            <numerusform>Pominięto %n wydarzenie bez daty.</numerusform>
            <numerusform>Pominięto %n wydarzenia bez daty.</numerusform>
            <numerusform>Pominięto %n wydarzeń bez daty.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event with a bad date was skipped.</source>
        <translation>Pominięto 1 wydarzenie z błędną datą.</translation>
    </message>
    <message numerus="yes">
        <source>%n events with a bad date were skipped.</source>
        <translation>
            <numerusform>Pominięto %n wydarzenie z błędną datą.</numerusform>
            <numerusform>Pominięto %n wydarzenia z błędną datą.</numerusform>
            <numerusform>Pominięto %n wydarzeń z błędną datą.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without text was skipped.</source>
        <translation>Pominięto 1 wydarzenie bez tekstu.</translation>
    </message>
    <message numerus="yes">
        <source>%n events without text were skipped.</source>
        <translation>
            <numerusform>Pominięto %n wydarzenie bez tekstu.</numerusform>
            <numerusform>Pominięto %n wydarzenia bez tekstu.</numerusform>
            <numerusform>Pominięto %n wydarzeń bez tekstu.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 broken line was skipped.</source>
        <translation>Pominięto 1 uszkodzony wiersz.</translation>
    </message>
    <message numerus="yes">
        <source>%n broken lines were skipped.</source>
        <translation>
            <numerusform>Pominięto %n uszkodzony wiersz.</numerusform>
            <numerusform>Pominięto %n uszkodzone wiersze.</numerusform>
            <numerusform>Pominięto %n uszkodzonych wierszy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot export the notes to “%1”: %2.</source>
        <translation>Nie można wyeksportować notatek do „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: it is not an iCalendar file.</source>
        <translation>Nie można zaimportować „%1”: to nie jest plik iCalendar.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: it holds no events.</source>
        <translation>Nie można zaimportować „%1”: plik nie zawiera żadnych wydarzeń.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: %2</source>
        <translation>Nie można zaimportować „%1”: %2</translation>
    </message>
</context>
<context>
    <name>TReadOnlyCalendars</name>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>to nie jest plik iCalendar.</translation>
    </message>
    <message>
        <source>Cannot read the calendar “%1”: %2</source>
        <extracomment>%2 is the reason, which ends the sentence.</extracomment>
        <translation>Nie można odczytać kalendarza „%1”: %2</translation>
    </message>
</context>
<context>
    <name>TSimpleCalendarAccessible</name>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>no note</source>
        <translation>brak notatki</translation>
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
        <translation>Notatka z dnia %1 w „%2” nie jest zwykłym tekstem</translation>
    </message>
    <message>
        <source>The note of %1 was changed both here and in &quot;%2&quot;: both texts are kept, the one typed here first.</source>
        <translation>Notatka z dnia %1 została zmieniona zarówno tutaj, jak i w „%2”: zachowano oba teksty, najpierw ten wpisany tutaj.</translation>
    </message>
    <message>
        <source>The notes are kept here and saved once the file can be read again.</source>
        <translation>Notatki pozostają tutaj i zostaną zapisane, gdy plik znów da się odczytać.</translation>
    </message>
    <message>
        <source>Cannot read the notes file “%1”: %2.</source>
        <translation>Nie można odczytać pliku notatek „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot save the notes file “%1”: %2.</source>
        <translation>Nie można zapisać pliku notatek „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>TSimpleHintWindow</name>
    <message>
        <source>continued</source>
        <translation>ciąg dalszy</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>cały dzień</translation>
    </message>
</context>
<context>
    <name>TSyncAccountPanel</name>
    <message>
        <source>The server address is not a complete web address. Write it in full, as https://dav.example.com/.</source>
        <translation>Adres serwera nie jest pełnym adresem internetowym. Wpisz go w całości, np. https://dav.example.com/.</translation>
    </message>
    <message>
        <source>The server address holds a password. The address is saved in the settings file as it is written: remove the password from it and type it in the Password field, which keeps it in the keyring.</source>
        <translation>Adres serwera zawiera hasło. Adres jest zapisywany w pliku ustawień tak, jak został wpisany: usuń z niego hasło i wpisz je w polu Hasło, które przechowuje je w pęku kluczy.</translation>
    </message>
    <message>
        <source>The server address must start with https://.</source>
        <translation>Adres serwera musi zaczynać się od https://.</translation>
    </message>
    <message>
        <source>Plain http:// sends the password and the notes unencrypted, so it is only accepted for a server on this computer (localhost, 127.0.0.1 or ::1). Use https:// for this server.</source>
        <translation>Zwykłe http:// przesyła hasło i notatki bez szyfrowania, dlatego jest dozwolone tylko dla serwera na tym komputerze (localhost, 127.0.0.1 lub ::1). Użyj https:// dla tego serwera.</translation>
    </message>
    <message>
        <source>Server &amp;URL</source>
        <translation>Adres U&amp;RL serwera</translation>
    </message>
    <message>
        <source>User &amp;name</source>
        <translation>Nazwa &amp;użytkownika</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>Ha&amp;sło</translation>
    </message>
    <message>
        <source>&amp;Sync now</source>
        <translation>Synchronizuj &amp;teraz</translation>
    </message>
    <message>
        <source>The password will be kept in the desktop&apos;s keyring, never in Zorvell&apos;s files.</source>
        <translation>Hasło będzie przechowywane w pęku kluczy pulpitu, nigdy w plikach Zorvell.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the password...</source>
        <translation>Pobieranie hasła z pęku kluczy pulpitu...</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Hasło jest przechowywane w pęku kluczy pulpitu.</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept for this session only and must be entered again after Zorvell restarts.</source>
        <translation>Pęk kluczy jest niedostępny: hasło jest przechowywane tylko w tej sesji i trzeba je wpisać ponownie po ponownym uruchomieniu Zorvell.</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>Ostatnia synchronizacja: %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message>
        <source>Find calen&amp;dars</source>
        <translation>Znajdź &amp;kalendarze</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Choose a calendar</source>
        <translation>Wybierz kalendarz</translation>
    </message>
    <message>
        <source>New c&amp;alendar</source>
        <translation>Nowy kal&amp;endarz</translation>
    </message>
    <message>
        <source>Makes the calendar “%1” on the server for the notes.</source>
        <translation>Tworzy na serwerze kalendarz „%1” na notatki.</translation>
    </message>
    <message>
        <source>Write the server address first, as https://dav.example.com/.</source>
        <translation>Najpierw wpisz adres serwera, np. https://dav.example.com/.</translation>
    </message>
    <message>
        <source>The calendar “%1” was made; the notes will sync with it.</source>
        <translation>Utworzono kalendarz „%1”; notatki będą z nim synchronizowane.</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>Szukanie kalendarzy...</translation>
    </message>
    <message>
        <source>There is no calendar there yet: make a new one for the notes.</source>
        <translation>Nie ma tam jeszcze kalendarza: utwórz nowy na notatki.</translation>
    </message>
    <message>
        <source>1 calendar found: choose it for the notes, or make a new one.</source>
        <translation>Znaleziono 1 kalendarz: wybierz go na notatki albo utwórz nowy.</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars found: choose the one for the notes, or make a new one.</source>
        <translation>
            <numerusform>Znaleziono %n kalendarz: wybierz go na notatki albo utwórz nowy.</numerusform>
            <numerusform>Znaleziono %n kalendarze: wybierz ten na notatki albo utwórz nowy.</numerusform>
            <numerusform>Znaleziono %n kalendarzy: wybierz ten na notatki albo utwórz nowy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Making the calendar “%1”...</source>
        <translation>Tworzenie kalendarza „%1”...</translation>
    </message>
</context>
<context>
    <name>TSyncPass</name>
    <message>
        <source>The server holds another event where a note belongs; the notes will be sent at the next sync.</source>
        <translation>Serwer ma inne wydarzenie w miejscu notatki; notatki zostaną wysłane przy następnej synchronizacji.</translation>
    </message>
    <message>
        <source>The notes are in sync.</source>
        <translation>Notatki są zsynchronizowane.</translation>
    </message>
    <message>
        <source>The notes are switched off in Preferences; switch them on to sync them.</source>
        <translation>Notatki są wyłączone w Preferencjach; włącz je, aby je synchronizować.</translation>
    </message>
    <message>
        <source>Cannot save the server&apos;s other events to “%1”: %2.</source>
        <translation>Nie można zapisać pozostałych wydarzeń serwera w „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>TTolvaneZorvellMainForm</name>
    <message>
        <source>Calendar files</source>
        <translation>Pliki kalendarzy</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencje</translation>
    </message>
    <message>
        <source>&amp;Close Zorvell</source>
        <translation>&amp;Zakończ Zorvell</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>&amp;Import iCalendar...</source>
        <translation>&amp;Importuj iCalendar...</translation>
    </message>
    <message>
        <source>&amp;Export iCalendar...</source>
        <translation>&amp;Eksportuj iCalendar...</translation>
    </message>
    <message>
        <source>Notes synced at %1</source>
        <translation>Notatki zsynchronizowane o %1</translation>
    </message>
</context>
<context>
    <name>TXMLRegistryFile</name>
    <message>
        <source>Cannot read the settings file “%1”: %2.</source>
        <translation>Nie można odczytać pliku ustawień „%1”: %2.</translation>
    </message>
    <message>
        <source>Unable to save the settings to “%1”.</source>
        <translation>Nie można zapisać ustawień w „%1”.</translation>
    </message>
    <message>
        <source>Unable to save the settings to “%1”: %2.</source>
        <translation>Nie można zapisać ustawień w „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>TZorvellAboutForm</name>
    <message>
        <source>Version 2.1</source>
        <translation>Wersja 2.1</translation>
    </message>
    <message>
        <source>About Zorvell</source>
        <translation>O programie Zorvell</translation>
    </message>
    <message>
        <source>By Tolvane</source>
        <translation>Autor: Tolvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Pliki: %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Jądro %1</translation>
    </message>
    <message>
        <source>Total Memory: %1</source>
        <translation>Całkowita pamięć: %1</translation>
    </message>
</context>
<context>
    <name>TZorvellApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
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
        <translation>Zapisz i zamknij</translation>
    </message>
</context>
<context>
    <name>TZorvellPrefsForm</name>
    <message>
        <source>Header</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>Day Names</source>
        <translation>Nazwy dni</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Inactive Days</source>
        <translation>Dni nieaktywne</translation>
    </message>
    <message>
        <source>Weekend Days</source>
        <translation>Dni weekendu</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>O&amp;gólne</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Notatki</translation>
    </message>
    <message>
        <source>Click on the Calendar &amp;below to change the colour of an area.</source>
        <translation>Kliknij kalendarz &amp;poniżej, aby zmienić kolor obszaru.</translation>
    </message>
    <message>
        <source>Calendar preview: click an area to change its colour</source>
        <translation>Podgląd kalendarza: kliknij obszar, aby zmienić jego kolor</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Od lewej (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Od gór&amp;y</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>&amp;Monitor</translation>
    </message>
    <message>
        <source>&amp;First day of week</source>
        <translation>Pi&amp;erwszy dzień tygodnia</translation>
    </message>
    <message>
        <source>First &amp;weekend day</source>
        <translation>Pierwszy dzień &amp;weekendu</translation>
    </message>
    <message>
        <source>&amp;Second weekend day</source>
        <translation>Drugi d&amp;zień weekendu</translation>
    </message>
    <message>
        <source>&amp;Automatically start Zorvell on Startup.</source>
        <translation>Uruchamiaj Zor&amp;vell automatycznie po zalogowaniu.</translation>
    </message>
    <message>
        <source>Show wee&amp;k numbers</source>
        <translation>Pokaż numery &amp;tygodni</translation>
    </message>
    <message>
        <source>Calendar s&amp;hortcut</source>
        <translation>&amp;Skrót do kalendarza</translation>
    </message>
    <message>
        <source>Calendar shortcut</source>
        <translation>Skrót do kalendarza</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>Wy&amp;czyść</translation>
    </message>
    <message>
        <source>This desktop lets no program take a key: bind &quot;zorvell --focus&quot; to a key in its keyboard settings instead.</source>
        <translation>To środowisko nie pozwala programom przejąć klawisza: zamiast tego przypisz „zorvell --focus” do klawisza w jego ustawieniach klawiatury.</translation>
    </message>
    <message>
        <source>Press a key with Ctrl, Alt or Meta here to reach the calendar from any program.</source>
        <translation>Naciśnij tutaj klawisz z Ctrl, Alt lub Meta, aby przechodzić do kalendarza z dowolnego programu.</translation>
    </message>
    <message>
        <source>%1 gives the calendar the keyboard from any program.</source>
        <translation>%1 przenosi klawiaturę do kalendarza z dowolnego programu.</translation>
    </message>
    <message>
        <source>Another program already uses %1: choose another key.</source>
        <translation>Inny program już używa %1: wybierz inny klawisz.</translation>
    </message>
    <message>
        <source>No key of this keyboard types %1.</source>
        <translation>Żaden klawisz tej klawiatury nie daje %1.</translation>
    </message>
    <message>
        <source>%1 is typed in every program: add Ctrl, Alt or Meta.</source>
        <translation>%1 jest wpisywany w każdym programie: dodaj Ctrl, Alt lub Meta.</translation>
    </message>
    <message>
        <source>Colo&amp;ur</source>
        <translation>&amp;Kolor</translation>
    </message>
    <message>
        <source>S&amp;how alert when event is today</source>
        <translation>Pokaż przypomnienie o dzisiejszej notat&amp;ce</translation>
    </message>
    <message>
        <source>&amp;Delete events that are in the past</source>
        <translation>U&amp;suwaj minione notatki</translation>
    </message>
    <message>
        <source>As a box</source>
        <translation>Jako okno</translation>
    </message>
    <message>
        <source>As a desktop notification</source>
        <translation>Jako powiadomienie pulpitu</translation>
    </message>
    <message>
        <source>Alert st&amp;yle</source>
        <translation>&amp;Rodzaj alertu</translation>
    </message>
    <message>
        <source>Calenda&amp;r files</source>
        <translation>Pl&amp;iki kalendarzy</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>Pliki kalendarzy</translation>
    </message>
    <message>
        <source>Add f&amp;ile...</source>
        <translation>Dodaj p&amp;lik...</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Po&amp;dgląd</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (główny)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (niepodłączony)</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Pliki iCalendar (*.ics);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>E&amp;nabled</source>
        <translation>Używa&amp;j notatek</translation>
    </message>
    <message>
        <source>Synchroni&amp;ze</source>
        <translation>Sync&amp;hronizacja</translation>
    </message>
    <message>
        <source>Add fo&amp;lder...</source>
        <translation>Dodaj &amp;folder...</translation>
    </message>
    <message>
        <source>Add addre&amp;ss...</source>
        <translation>Dodaj adr&amp;es...</translation>
    </message>
    <message>
        <source>Se&amp;t colour...</source>
        <translation>&amp;Wybierz kolor...</translation>
    </message>
    <message>
        <source>Display na&amp;me</source>
        <translation>Wyświetlana na&amp;zwa</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Wyświetlana nazwa</translation>
    </message>
    <message>
        <source>Calendar folder</source>
        <translation>Folder kalendarza</translation>
    </message>
    <message>
        <source>Calendar address</source>
        <translation>Adres kalendarza</translation>
    </message>
    <message>
        <source>The address of a published calendar (https:// or webcal://):</source>
        <translation>Adres opublikowanego kalendarza (https:// lub webcal://):</translation>
    </message>
    <message>
        <source>“%1” cannot be added: %2</source>
        <translation>Nie można dodać „%1”: %2</translation>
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
        <translation>Nieznany system operacyjny</translation>
    </message>
</context>
<context>
    <name>XMLFiles</name>
    <message>
        <source>line %1, column %2 is not well-formed XML</source>
        <translation>wiersz %1, kolumna %2 nie jest poprawnym XML-em</translation>
    </message>
    <message>
        <source>line %1, column %2 nests elements more than %3 deep</source>
        <translation>wiersz %1, kolumna %2 zagnieżdża elementy głębiej niż na %3 poziomach</translation>
    </message>
    <message>
        <source>line %1, column %2 is not what this file holds</source>
        <translation>wiersz %1, kolumna %2 zawiera coś, czego nie powinno być w tym pliku</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>There is already an instance of Zorvell running.</source>
        <translation>Zorvell jest już uruchomiony.</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Błąd aplikacji</translation>
    </message>
    <message>
        <source>The running Zorvell cannot be reached.</source>
        <translation>Nie można połączyć się z działającym programem Zorvell.</translation>
    </message>
    <message>
        <source>Zorvell is not running.</source>
        <translation>Zorvell nie jest uruchomiony.</translation>
    </message>
</context>
</TS>
