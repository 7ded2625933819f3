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
        <source>Cannot save the notes file</source>
        <translation>No se puede guardar el archivo de notas</translation>
    </message>
</context>
<context>
    <name>TTolvaneZorvellMainForm</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Close Zorvell</source>
        <translation>Cerrar Zorvell</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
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
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Click on the Calendar below to change the colour of an area.</source>
        <translation>Haga clic en el calendario de abajo para cambiar el color de una zona.</translation>
    </message>
    <message>
        <source>First day of week</source>
        <translation>Primer día de la semana</translation>
    </message>
    <message>
        <source>First weekend day</source>
        <translation>Primer día del fin de semana</translation>
    </message>
    <message>
        <source>Second weekend day</source>
        <translation>Segundo día del fin de semana</translation>
    </message>
    <message>
        <source>Automatically start Zorvell on Startup.</source>
        <translation>Iniciar Zorvell automáticamente al iniciar sesión.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activados</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Show alert when event is today</source>
        <translation>Mostrar un aviso si hay un evento hoy</translation>
    </message>
    <message>
        <source>Delete events that are in the past</source>
        <translation>Eliminar los eventos pasados</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
