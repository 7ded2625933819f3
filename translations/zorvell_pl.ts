<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot write</source>
        <translation>Nie można zapisać</translation>
    </message>
    <message>
        <source>Cannot delete</source>
        <translation>Nie można usunąć</translation>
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
        <source>Cannot read the calendar &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać kalendarza „%1”: %2</translation>
    </message>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>to nie jest plik iCalendar.</translation>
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
        <source>Kernel %1</source>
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
        <translation>Uruc&amp;hamiaj Zorvell automatycznie po zalogowaniu.</translation>
    </message>
    <message>
        <source>Show wee&amp;k numbers</source>
        <translation>Pokaż numery &amp;tygodni</translation>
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
        <source>Use &amp;notes</source>
        <translation>Używa&amp;j notatek</translation>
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
