<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot write</source>
        <translation>No se puede escribir</translation>
    </message>
    <message>
        <source>Cannot delete</source>
        <translation>No se puede eliminar</translation>
    </message>
</context>
<context>
    <name>TCalendarFile</name>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file.</source>
        <translation>es una tubería con nombre (FIFO), no un archivo.</translation>
    </message>
    <message>
        <source>it is a socket, not a file.</source>
        <translation>es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>it is a device, not a file.</source>
        <translation>es un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any calendar holds.</source>
        <translation>ocupa más de %1 MB, más de lo que contiene cualquier calendario.</translation>
    </message>
</context>
<context>
    <name>TCustomColourComboSelStrings</name>
    <message>
        <source>Choose Custom...</source>
        <translation>Otro color...</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>TCustomSimpleCalendar</name>
    <message>
        <source>(this note cannot be read)</source>
        <translation>(esta nota no se puede leer)</translation>
    </message>
</context>
<context>
    <name>TDesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>TICalendarCommands</name>
    <message>
        <source>Export iCalendar</source>
        <translation>Exportar iCalendar</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>Importar iCalendar</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Archivos iCalendar (*.ics);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>1 note exported to &quot;%1&quot;</source>
        <translation>1 nota exportada a «%1»</translation>
    </message>
    <message>
        <source>%1 notes exported to &quot;%2&quot;</source>
        <translation>%1 notas exportadas a «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
</context>
<context>
    <name>TICalendarTransfer</name>
    <message>
        <source>1 note added</source>
        <translation>1 nota añadida</translation>
    </message>
    <message>
        <source>1 already in its note</source>
        <translation>1 ya estaba en su nota</translation>
    </message>
    <message>
        <source>1 event without a date skipped</source>
        <translation>1 evento sin fecha omitido</translation>
    </message>
    <message>
        <source>1 event without text skipped</source>
        <translation>1 evento sin texto omitido</translation>
    </message>
    <message>
        <source>Cannot export the notes to</source>
        <translation>No se pueden exportar las notas a</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2</source>
        <translation>No se puede importar «%1»: %2</translation>
    </message>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>no es un archivo iCalendar.</translation>
    </message>
    <message>
        <source>it holds no events.</source>
        <translation>no contiene ningún evento.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes added</source>
        <translation>
            <numerusform>%n nota añadida</numerusform>
            <numerusform>%n notas añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in their notes</source>
        <translation>
            <numerusform>%n ya en su nota</numerusform>
            <numerusform>%n ya en sus notas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events without a date skipped</source>
        <translation>
            <numerusform>%n evento sin fecha omitido</numerusform>
            <numerusform>%n eventos sin fecha omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event with a bad date skipped</source>
        <translation>1 evento con una fecha no válida omitido</translation>
    </message>
    <message numerus="yes">
        <source>%n events with a bad date skipped</source>
        <translation>
            <numerusform>%n evento con una fecha no válida omitido</numerusform>
            <numerusform>%n eventos con una fecha no válida omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events without text skipped</source>
        <translation>
            <numerusform>%n evento sin texto omitido</numerusform>
            <numerusform>%n eventos sin texto omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 broken line skipped</source>
        <translation>1 línea dañada omitida</translation>
    </message>
    <message numerus="yes">
        <source>%n broken lines skipped</source>
        <translation>
            <numerusform>%n línea dañada omitida</numerusform>
            <numerusform>%n líneas dañadas omitidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TReadOnlyCalendars</name>
    <message>
        <source>Cannot read the calendar &quot;%1&quot;: %2</source>
        <translation>No se puede leer el calendario «%1»: %2</translation>
    </message>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>no es un archivo iCalendar.</translation>
    </message>
</context>
<context>
    <name>TSimpleCalendarAccessible</name>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>no note</source>
        <translation>sin nota</translation>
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
        <translation>La nota del día %1 en «%2» no es texto sin formato</translation>
    </message>
    <message>
        <source>Cannot read the notes file</source>
        <translation>No se puede leer el archivo de notas</translation>
    </message>
    <message>
        <source>The note of %1 was changed both here and in &quot;%2&quot;: both texts are kept, the one typed here first.</source>
        <translation>La nota del %1 se cambió aquí y en «%2»: se conservan ambos textos, primero el escrito aquí.</translation>
    </message>
    <message>
        <source>The notes are kept here and saved once the file can be read again.</source>
        <translation>Las notas se conservan aquí y se guardarán en cuanto el archivo pueda leerse de nuevo.</translation>
    </message>
    <message>
        <source>Cannot save the notes file</source>
        <translation>No se puede guardar el archivo de notas</translation>
    </message>
</context>
<context>
    <name>TTolvaneZorvellMainForm</name>
    <message>
        <source>Calendar files</source>
        <translation>Archivos de calendario</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;Close Zorvell</source>
        <translation>&amp;Cerrar Zorvell</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Import iCalendar...</source>
        <translation>&amp;Importar iCalendar...</translation>
    </message>
    <message>
        <source>&amp;Export iCalendar...</source>
        <translation>&amp;Exportar iCalendar...</translation>
    </message>
</context>
<context>
    <name>TXMLRegistryFile</name>
    <message>
        <source>Cannot read the settings file</source>
        <translation>No se puede leer el archivo de configuración</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>No se puede escribir</translation>
    </message>
</context>
<context>
    <name>TZorvellAboutForm</name>
    <message>
        <source>Version 2.1</source>
        <translation>Versión 2.1</translation>
    </message>
    <message>
        <source>About Zorvell</source>
        <translation>Acerca de Zorvell</translation>
    </message>
    <message>
        <source>By Tolvane</source>
        <translation>Por Tolvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Build </source>
        <translation>Compilación </translation>
    </message>
    <message>
        <source>Total Memory: </source>
        <translation>Memoria total: </translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Archivos: %1</translation>
    </message>
</context>
<context>
    <name>TZorvellApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
</context>
<context>
    <name>TZorvellEventAlertForm</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TZorvellEventForm</name>
    <message>
        <source>Save and Close</source>
        <translation>Guardar y cerrar</translation>
    </message>
</context>
<context>
    <name>TZorvellPrefsForm</name>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Day Names</source>
        <translation>Nombres de los días</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Inactive Days</source>
        <translation>Días inactivos</translation>
    </message>
    <message>
        <source>Weekend Days</source>
        <translation>Días de fin de semana</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Eventos</translation>
    </message>
    <message>
        <source>Click on the Calendar &amp;below to change the colour of an area.</source>
        <translation>Haga clic en el calendario de a&amp;bajo para cambiar el color de una zona.</translation>
    </message>
    <message>
        <source>Calendar preview: click an area to change its colour</source>
        <translation>Vista previa del calendario: haga clic en una zona para cambiar su color</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Izquierda (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Arriba (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>&amp;Monitor</translation>
    </message>
    <message>
        <source>&amp;First day of week</source>
        <translation>&amp;Primer día de la semana</translation>
    </message>
    <message>
        <source>First &amp;weekend day</source>
        <translation>Primer día del &amp;fin de semana</translation>
    </message>
    <message>
        <source>&amp;Second weekend day</source>
        <translation>&amp;Segundo día del fin de semana</translation>
    </message>
    <message>
        <source>&amp;Automatically start Zorvell on Startup.</source>
        <translation>&amp;Iniciar Zorvell automáticamente al iniciar sesión.</translation>
    </message>
    <message>
        <source>Show wee&amp;k numbers</source>
        <translation>Mostrar &amp;números de semana</translation>
    </message>
    <message>
        <source>E&amp;nabled</source>
        <translation>Ac&amp;tivados</translation>
    </message>
    <message>
        <source>Colo&amp;ur</source>
        <translation>C&amp;olor</translation>
    </message>
    <message>
        <source>S&amp;how alert when event is today</source>
        <translation>Mostrar un aviso si hay un evento &amp;hoy</translation>
    </message>
    <message>
        <source>&amp;Delete events that are in the past</source>
        <translation>E&amp;liminar los eventos pasados</translation>
    </message>
    <message>
        <source>As a box</source>
        <translation>En una ventana</translation>
    </message>
    <message>
        <source>As a desktop notification</source>
        <translation>Como notificación del escritorio</translation>
    </message>
    <message>
        <source>Alert st&amp;yle</source>
        <translation>Tipo &amp;de aviso</translation>
    </message>
    <message>
        <source>Calenda&amp;r files</source>
        <translation>Archivos de &amp;calendario</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>Archivos de calendario</translation>
    </message>
    <message>
        <source>Add f&amp;ile...</source>
        <translation>A&amp;ñadir archivo...</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Cancela&amp;r</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (principal)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (no conectado)</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Archivos iCalendar (*.ics);;Todos los archivos (*)</translation>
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
        <translation>Sistema operativo desconocido</translation>
    </message>
</context>
<context>
    <name>XMLFiles</name>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>elementos anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>There is already an instance of Zorvell running.</source>
        <translation>Zorvell ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
</context>
</TS>
