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
    <name>TSimpleCalendarEvents</name>
    <message>
        <source>The note of day %1 in &quot;%2&quot; is not plain text</source>
        <translation>Notatka z dnia %1 w „%2” nie jest zwykłym tekstem</translation>
    </message>
    <message>
        <source>Cannot read the notes file</source>
        <translation>Nie można odczytać pliku notatek</translation>
    </message>
    <message>
        <source>Cannot save the notes file</source>
        <translation>Nie można zapisać pliku notatek</translation>
    </message>
</context>
<context>
    <name>TTolvaneZorvellMainForm</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Close Zorvell</source>
        <translation>Zamknij Zorvell</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
</context>
<context>
    <name>TXMLRegistryFile</name>
    <message>
        <source>Cannot read the settings file</source>
        <translation>Nie można odczytać pliku ustawień</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>Nie można zapisać</translation>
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
        <source>Build </source>
        <translation>Kompilacja </translation>
    </message>
    <message>
        <source>Total Memory: </source>
        <translation>Całkowita pamięć: </translation>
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
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Wydarzenia</translation>
    </message>
    <message>
        <source>Click on the Calendar below to change the colour of an area.</source>
        <translation>Kliknij kalendarz poniżej, aby zmienić kolor obszaru.</translation>
    </message>
    <message>
        <source>First day of week</source>
        <translation>Pierwszy dzień tygodnia</translation>
    </message>
    <message>
        <source>First weekend day</source>
        <translation>Pierwszy dzień weekendu</translation>
    </message>
    <message>
        <source>Second weekend day</source>
        <translation>Drugi dzień weekendu</translation>
    </message>
    <message>
        <source>Automatically start Zorvell on Startup.</source>
        <translation>Uruchamiaj Zorvell automatycznie po zalogowaniu.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Show alert when event is today</source>
        <translation>Pokaż przypomnienie, gdy wydarzenie jest dzisiaj</translation>
    </message>
    <message>
        <source>Delete events that are in the past</source>
        <translation>Usuwaj minione wydarzenia</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <source>elements nested more than %1 deep</source>
        <translation>elementy zagnieżdżone głębiej niż na %1 poziomach</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>wiersz %1, kolumna %2: %3</translation>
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
</context>
</TS>
