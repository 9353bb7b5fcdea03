<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Complete la configuración de Ostrel antes de usar la extensión.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Abrir Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Contraseña maestra</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Escriba para buscar</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>No hay elementos recientes</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Mostrar Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Salir de Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Borrar elementos recientes</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 elementos encontrados.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 elemento encontrado.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>No se encontraron coincidencias.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 elementos</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 elemento</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>No hay coincidencias para “%1”</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Elementos recientes.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>No hay elementos recientes.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Guardar archivo de registro</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>No se pueden obtener permisos de escritura para %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>El archivo de registro de Ostrel se ha guardado correctamente.</translation>
    </message>
</context>
</TS>
