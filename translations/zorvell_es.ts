<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot write the autostart entry “%1”: %2.</source>
        <translation>No se puede escribir la entrada de inicio automático «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot delete the autostart entry “%1”: %2.</source>
        <translation>No se puede eliminar la entrada de inicio automático «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>There is no display to show the calendar on: DISPLAY is not set.</source>
        <translation>No hay ninguna pantalla en la que mostrar el calendario: DISPLAY no está definido.</translation>
    </message>
    <message>
        <source>Cannot open the display “%1”.</source>
        <translation>No se puede abrir la pantalla «%1».</translation>
    </message>
    <message>
        <source>There is no X display: the desktop layer, the wallpaper and the tray icon need XWayland. The calendar runs as an ordinary window.</source>
        <translation>No hay ninguna pantalla X: la capa del escritorio, el fondo de pantalla y el icono de la bandeja necesitan XWayland. El calendario funciona como una ventana normal.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de «%1».</translation>
    </message>
</context>
<context>
    <name>SyncModule</name>
    <message>
        <source>The notes cannot sync: the sync module %1 is missing or damaged. Install Zorvell again.</source>
        <translation>No se pueden sincronizar las notas: el módulo de sincronización %1 falta o está dañado. Vuelva a instalar Zorvell.</translation>
    </message>
</context>
<context>
    <name>TCalDavClient</name>
    <message>
        <source>The sync address is not a valid URL; correct it in Preferences.</source>
        <translation>La dirección de sincronización no es una URL válida; corríjala en Preferencias.</translation>
    </message>
    <message>
        <source>The sync address must start with https:// (plain http only reaches this computer); correct it in Preferences.</source>
        <translation>La dirección de sincronización debe empezar por https:// (http simple solo hacia este equipo); corríjala en Preferencias.</translation>
    </message>
    <message>
        <source>The server refused the user name or password; enter them in Preferences.</source>
        <translation>El servidor rechazó el nombre de usuario o la contraseña; introdúzcalos en Preferencias.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted; check the address, or have the system trust the certificate.</source>
        <translation>El certificado del servidor no es de confianza; compruebe la dirección o haga que el sistema confíe en el certificado.</translation>
    </message>
    <message>
        <source>The sync address is not a calendar; choose a calendar in Preferences.</source>
        <translation>La dirección de sincronización no es un calendario; elija un calendario en Preferencias.</translation>
    </message>
    <message>
        <source>The server answered with error %1; the notes will be sent at the next sync.</source>
        <translation>El servidor respondió con el error %1; las notas se enviarán en la próxima sincronización.</translation>
    </message>
    <message>
        <source>The server cannot be reached; the notes will be sent when it can.</source>
        <translation>No se puede contactar con el servidor; las notas se enviarán cuando se pueda.</translation>
    </message>
</context>
<context>
    <name>TCalendarDiscovery</name>
    <message>
        <source>No calendars were found at this address; check it, or enter the address of a calendar.</source>
        <translation>No se encontraron calendarios en esta dirección; compruébela o introduzca la dirección de un calendario.</translation>
    </message>
    <message>
        <source>No calendar home was found to make the calendar in.</source>
        <translation>No se encontró ninguna carpeta de calendarios donde crear el calendario.</translation>
    </message>
</context>
<context>
    <name>TCalendarFeed</name>
    <message>
        <source>curl, which fetches calendars from the web, is not installed.</source>
        <translation>curl, que obtiene los calendarios de la web, no está instalado.</translation>
    </message>
    <message>
        <source>the copy cannot be saved.</source>
        <translation>no se puede guardar la copia.</translation>
    </message>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>no es un archivo iCalendar.</translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <translation>el servidor respondió %1.</translation>
    </message>
    <message>
        <source>the cache folder cannot be made.</source>
        <translation>no se puede crear la carpeta de caché.</translation>
    </message>
    <message>
        <source>only https:// is fetched from other computers.</source>
        <translation>de otros equipos solo se obtiene por https://.</translation>
    </message>
    <message>
        <source>it is not a web address.</source>
        <translation>no es una dirección web.</translation>
    </message>
    <message>
        <source>curl ended with code %1.</source>
        <translation>curl terminó con el código %1.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted.</source>
        <translation>el certificado del servidor no es de confianza.</translation>
    </message>
    <message>
        <source>it redirects more than %1 times.</source>
        <translation>redirige más de %1 veces.</translation>
    </message>
    <message>
        <source>the server did not answer in time.</source>
        <translation>el servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>the server cannot be reached.</source>
        <translation>no se puede conectar con el servidor.</translation>
    </message>
    <message>
        <source>it redirects to an address that is not https://.</source>
        <translation>redirige a una dirección que no es https://.</translation>
    </message>
    <message>
        <source>Cannot fetch the calendar “%1”: %2</source>
        <extracomment>%2 is the reason, which ends the sentence.</extracomment>
        <translation>No se puede obtener el calendario «%1»: %2</translation>
    </message>
    <message>
        <source>it is not an https:// or webcal:// address.</source>
        <translation>no es una dirección https:// ni webcal://.</translation>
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
    <name>TCalendarFolder</name>
    <message>
        <source>it holds more than %1 files or %2 MB; only the first of them are shown.</source>
        <translation>contiene más de %1 archivos o %2 MB; solo se muestran los primeros.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Open Preferences in the running calendar (starts one if none runs).</source>
        <translation>Abre Preferencias en el calendario en marcha (inicia uno si no hay ninguno).</translation>
    </message>
    <message>
        <source>Open the About box in the running calendar (starts one if none runs).</source>
        <translation>Abre la ventana «Acerca de Zorvell» en el calendario en marcha (inicia uno si no hay ninguno).</translation>
    </message>
    <message>
        <source>Close the running calendar.</source>
        <translation>Cierra el calendario en marcha.</translation>
    </message>
    <message>
        <source>Give the running calendar the keyboard focus (starts one if none runs); bind it to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Da el foco del teclado al calendario en marcha (inicia uno si no hay ninguno); asígnelo a una tecla en los ajustes de teclado de su escritorio.</translation>
    </message>
    <message>
        <source>Write every note to the iCalendar file %1 and exit.</source>
        <translation>Escribe todas las notas en el archivo iCalendar %1 y sale.</translation>
    </message>
    <message>
        <source>Add the events of the iCalendar file %1 to the notes and exit.</source>
        <translation>Añade los eventos del archivo iCalendar %1 a las notas y sale.</translation>
    </message>
    <message>
        <source>Debug mode: the calendar stays at a fixed place in front of the desktop, and more than one copy may run.</source>
        <translation>Modo de depuración: el calendario queda en un lugar fijo delante del escritorio y puede haber más de una copia en marcha.</translation>
    </message>
    <message>
        <source>Unexpected argument “%1”.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Give at most one of --preferences, --about, --quit, --focus, --export and --import.</source>
        <translation>Indique como mucho una de las opciones --preferences, --about, --quit, --focus, --export e --import.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Usage: zorvell [option]</source>
        <translation>Uso: zorvell [opción]</translation>
    </message>
    <message>
        <source>A month calendar on the desktop.</source>
        <translation>Un calendario mensual en el escritorio.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -display &lt;name&gt;, -platform &lt;name&gt; and -style &lt;name&gt;, are passed on to Qt.</source>
        <translation>Las opciones propias de Qt, como -display &lt;nombre&gt;, -platform &lt;nombre&gt; y -style &lt;nombre&gt;, se pasan a Qt.</translation>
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
        <source>1 note exported to “%1”.</source>
        <translation>1 nota exportada a «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to “%1”.</source>
        <translation>
            <numerusform>%n nota exportada a «%1».</numerusform>
            <numerusform>%n notas exportadas a «%1».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TICalendarTransfer</name>
    <message>
        <source>1 note added from “%1”.</source>
        <translation>1 nota añadida desde «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n notes added from “%1”.</source>
        <translation>
            <numerusform>%n nota añadida desde «%1».</numerusform>
            <numerusform>%n notas añadidas desde «%1».</numerusform>
        </translation>
    </message>
    <message>
        <source>1 was already in its note.</source>
        <translation>1 evento ya estaba en su nota.</translation>
    </message>
    <message numerus="yes">
        <source>%n were already in their notes.</source>
        <translation>
            <numerusform>%n evento ya estaba en su nota.</numerusform>
            <numerusform>%n eventos ya estaban en sus notas.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without a date was skipped.</source>
        <translation>Se omitió 1 evento sin fecha.</translation>
    </message>
    <message numerus="yes">
        <source>%n events without a date were skipped.</source>
        <translation>
            <numerusform>Se omitió %n evento sin fecha.</numerusform>
            <numerusform>Se omitieron %n eventos sin fecha.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event with a bad date was skipped.</source>
        <translation>Se omitió 1 evento con una fecha no válida.</translation>
    </message>
    <message numerus="yes">
        <source>%n events with a bad date were skipped.</source>
        <translation>
            <numerusform>Se omitió %n evento con una fecha no válida.</numerusform>
            <numerusform>Se omitieron %n eventos con una fecha no válida.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without text was skipped.</source>
        <translation>Se omitió 1 evento sin texto.</translation>
    </message>
    <message numerus="yes">
        <source>%n events without text were skipped.</source>
        <translation>
            <numerusform>Se omitió %n evento sin texto.</numerusform>
            <numerusform>Se omitieron %n eventos sin texto.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 broken line was skipped.</source>
        <translation>Se omitió 1 línea dañada.</translation>
    </message>
    <message numerus="yes">
        <source>%n broken lines were skipped.</source>
        <translation>
            <numerusform>Se omitió %n línea dañada.</numerusform>
            <numerusform>Se omitieron %n líneas dañadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot export the notes to “%1”: %2.</source>
        <translation>No se pueden exportar las notas a «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: it is not an iCalendar file.</source>
        <translation>No se puede importar «%1»: no es un archivo iCalendar.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: it holds no events.</source>
        <translation>No se puede importar «%1»: no contiene ningún evento.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: %2</source>
        <translation>No se puede importar «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TReadOnlyCalendars</name>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>no es un archivo iCalendar.</translation>
    </message>
    <message>
        <source>Cannot read the calendar “%1”: %2</source>
        <extracomment>%2 is the reason, which ends the sentence.</extracomment>
        <translation>No se puede leer el calendario «%1»: %2</translation>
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
        <source>The note of %1 was changed both here and in &quot;%2&quot;: both texts are kept, the one typed here first.</source>
        <translation>La nota del %1 se cambió aquí y en «%2»: se conservan ambos textos, primero el escrito aquí.</translation>
    </message>
    <message>
        <source>The notes are kept here and saved once the file can be read again.</source>
        <translation>Las notas se conservan aquí y se guardarán en cuanto el archivo pueda leerse de nuevo.</translation>
    </message>
    <message>
        <source>Cannot read the notes file “%1”: %2.</source>
        <translation>No se puede leer el archivo de notas «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot save the notes file “%1”: %2.</source>
        <translation>No se puede guardar el archivo de notas «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>TSimpleHintWindow</name>
    <message>
        <source>continued</source>
        <translation>continuación</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>todo el día</translation>
    </message>
</context>
<context>
    <name>TSyncAccountPanel</name>
    <message>
        <source>The server address is not a complete web address. Write it in full, as https://dav.example.com/.</source>
        <translation>La dirección del servidor no es una dirección web completa. Escríbala entera, por ejemplo https://dav.example.com/.</translation>
    </message>
    <message>
        <source>The server address holds a password. The address is saved in the settings file as it is written: remove the password from it and type it in the Password field, which keeps it in the keyring.</source>
        <translation>La dirección del servidor contiene una contraseña. La dirección se guarda tal cual en el archivo de configuración: quite de ella la contraseña y escríbala en el campo Contraseña, que la guarda en el llavero.</translation>
    </message>
    <message>
        <source>The server address must start with https://.</source>
        <translation>La dirección del servidor debe empezar por https://.</translation>
    </message>
    <message>
        <source>Plain http:// sends the password and the notes unencrypted, so it is only accepted for a server on this computer (localhost, 127.0.0.1 or ::1). Use https:// for this server.</source>
        <translation>El http:// simple envía la contraseña y las notas sin cifrar, por lo que solo se acepta para un servidor en este equipo (localhost, 127.0.0.1 o ::1). Use https:// para este servidor.</translation>
    </message>
    <message>
        <source>Server &amp;URL</source>
        <translation>&amp;URL del servidor</translation>
    </message>
    <message>
        <source>User &amp;name</source>
        <translation>&amp;Nombre de usuario</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>&amp;Contraseña</translation>
    </message>
    <message>
        <source>&amp;Sync now</source>
        <translation>&amp;Sincronizar ahora</translation>
    </message>
    <message>
        <source>The password will be kept in the desktop&apos;s keyring, never in Zorvell&apos;s files.</source>
        <translation>La contraseña se guardará en el llavero del escritorio, nunca en los archivos de Zorvell.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the password...</source>
        <translation>Pidiendo la contraseña al llavero del escritorio...</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>La contraseña se guarda en el llavero del escritorio.</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept for this session only and must be entered again after Zorvell restarts.</source>
        <translation>No hay ningún llavero disponible: la contraseña se guarda solo durante esta sesión y habrá que escribirla de nuevo cuando Zorvell se reinicie.</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>Última sincronización: %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Find calen&amp;dars</source>
        <translation>&amp;Buscar calendarios</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Choose a calendar</source>
        <translation>Elija un calendario</translation>
    </message>
    <message>
        <source>New c&amp;alendar</source>
        <translation>Calendario nu&amp;evo</translation>
    </message>
    <message>
        <source>Makes the calendar “%1” on the server for the notes.</source>
        <translation>Crea en el servidor el calendario «%1» para las notas.</translation>
    </message>
    <message>
        <source>Write the server address first, as https://dav.example.com/.</source>
        <translation>Escriba primero la dirección del servidor, como https://dav.example.com/.</translation>
    </message>
    <message>
        <source>The calendar “%1” was made; the notes will sync with it.</source>
        <translation>Se ha creado el calendario «%1»; las notas se sincronizarán con él.</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>Buscando calendarios...</translation>
    </message>
    <message>
        <source>There is no calendar there yet: make a new one for the notes.</source>
        <translation>Todavía no hay ningún calendario ahí: cree uno nuevo para las notas.</translation>
    </message>
    <message>
        <source>1 calendar found: choose it for the notes, or make a new one.</source>
        <translation>Se ha encontrado 1 calendario: elíjalo para las notas o cree uno nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars found: choose the one for the notes, or make a new one.</source>
        <translation>
            <numerusform>Se ha encontrado %n calendario: elíjalo para las notas o cree uno nuevo.</numerusform>
            <numerusform>Se han encontrado %n calendarios: elija el de las notas o cree uno nuevo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Making the calendar “%1”...</source>
        <translation>Creando el calendario «%1»...</translation>
    </message>
</context>
<context>
    <name>TSyncPass</name>
    <message>
        <source>The server holds another event where a note belongs; the notes will be sent at the next sync.</source>
        <translation>El servidor tiene otro evento donde va una nota; las notas se enviarán en la próxima sincronización.</translation>
    </message>
    <message>
        <source>The notes are in sync.</source>
        <translation>Las notas están sincronizadas.</translation>
    </message>
    <message>
        <source>The notes are switched off in Preferences; switch them on to sync them.</source>
        <translation>Las notas están desactivadas en Preferencias; actívelas para sincronizarlas.</translation>
    </message>
    <message>
        <source>Cannot save the server&apos;s other events to “%1”: %2.</source>
        <translation>No se pueden guardar los demás eventos del servidor en «%1»: %2.</translation>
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
        <translation>&amp;Salir de Zorvell</translation>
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
    <message>
        <source>Notes synced at %1</source>
        <translation>Notas sincronizadas a las %1</translation>
    </message>
</context>
<context>
    <name>TXMLRegistryFile</name>
    <message>
        <source>Cannot read the settings file “%1”: %2.</source>
        <translation>No se puede leer el archivo de configuración «%1»: %2.</translation>
    </message>
    <message>
        <source>Unable to save the settings to “%1”.</source>
        <translation>No se puede guardar la configuración en «%1».</translation>
    </message>
    <message>
        <source>Unable to save the settings to “%1”: %2.</source>
        <translation>No se puede guardar la configuración en «%1»: %2.</translation>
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
        <source>Files: %1</source>
        <translation>Archivos: %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Núcleo %1</translation>
    </message>
    <message>
        <source>Total Memory: %1</source>
        <translation>Memoria total: %1</translation>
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
        <translation>No&amp;tas</translation>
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
        <source>Calendar s&amp;hortcut</source>
        <translation>Atajo al &amp;calendario</translation>
    </message>
    <message>
        <source>Calendar shortcut</source>
        <translation>Atajo al calendario</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>This desktop lets no program take a key: bind &quot;zorvell --focus&quot; to a key in its keyboard settings instead.</source>
        <translation>Este escritorio no deja que ningún programa tome una tecla: asigne «zorvell --focus» a una tecla en su configuración del teclado.</translation>
    </message>
    <message>
        <source>Press a key with Ctrl, Alt or Meta here to reach the calendar from any program.</source>
        <translation>Pulse aquí una tecla con Ctrl, Alt o Meta para llegar al calendario desde cualquier programa.</translation>
    </message>
    <message>
        <source>%1 gives the calendar the keyboard from any program.</source>
        <translation>%1 lleva el teclado al calendario desde cualquier programa.</translation>
    </message>
    <message>
        <source>Another program already uses %1: choose another key.</source>
        <translation>Otro programa ya usa %1: elija otra tecla.</translation>
    </message>
    <message>
        <source>No key of this keyboard types %1.</source>
        <translation>Ninguna tecla de este teclado produce %1.</translation>
    </message>
    <message>
        <source>%1 is typed in every program: add Ctrl, Alt or Meta.</source>
        <translation>%1 se escribe en todos los programas: añada Ctrl, Alt o Meta.</translation>
    </message>
    <message>
        <source>Colo&amp;ur</source>
        <translation>C&amp;olor</translation>
    </message>
    <message>
        <source>S&amp;how alert when event is today</source>
        <translation>Mostrar un aviso si hay una nota &amp;hoy</translation>
    </message>
    <message>
        <source>&amp;Delete events that are in the past</source>
        <translation>E&amp;liminar las notas pasadas</translation>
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
    <message>
        <source>E&amp;nabled</source>
        <translation>&amp;Usar notas</translation>
    </message>
    <message>
        <source>Synchroni&amp;ze</source>
        <translation>Sincroni&amp;zación</translation>
    </message>
    <message>
        <source>Add fo&amp;lder...</source>
        <translation>Añadir car&amp;peta...</translation>
    </message>
    <message>
        <source>Add addre&amp;ss...</source>
        <translation>Añadir dir&amp;ección...</translation>
    </message>
    <message>
        <source>Se&amp;t colour...</source>
        <translation>Eleg&amp;ir color...</translation>
    </message>
    <message>
        <source>Display na&amp;me</source>
        <translation>&amp;Nombre visible</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>Calendar folder</source>
        <translation>Carpeta de calendario</translation>
    </message>
    <message>
        <source>Calendar address</source>
        <translation>Dirección de calendario</translation>
    </message>
    <message>
        <source>The address of a published calendar (https:// or webcal://):</source>
        <translation>La dirección de un calendario publicado (https:// o webcal://):</translation>
    </message>
    <message>
        <source>“%1” cannot be added: %2</source>
        <translation>No se puede añadir «%1»: %2</translation>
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
        <source>line %1, column %2 is not well-formed XML</source>
        <translation>la línea %1, columna %2 no es XML bien formado</translation>
    </message>
    <message>
        <source>line %1, column %2 nests elements more than %3 deep</source>
        <translation>la línea %1, columna %2 anida elementos a más de %3 niveles</translation>
    </message>
    <message>
        <source>line %1, column %2 is not what this file holds</source>
        <translation>la línea %1, columna %2 contiene algo que este archivo no admite</translation>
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
    <message>
        <source>The running Zorvell cannot be reached.</source>
        <translation>No se puede contactar con el Zorvell en marcha.</translation>
    </message>
    <message>
        <source>Zorvell is not running.</source>
        <translation>Zorvell no está en marcha.</translation>
    </message>
</context>
</TS>
