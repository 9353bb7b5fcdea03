<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Completeu la configuració d&apos;Ostrel abans d&apos;utilitzar l&apos;extensió.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Obre Ostrel</translation>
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
        <translation>Contrasenya mestra</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Escriviu per cercar</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Veure-ho tot</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>No hi ha elements recents</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Mostra Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Surt d’Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Esborra els elements recents</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>S’han trobat %1 elements.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>S’ha trobat %1 element.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>No s’ha trobat cap coincidència.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 elements</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 element</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>No s’ha trobat cap coincidència per a «%1»</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Elements recents.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>No hi ha elements recents.</translation>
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
        <translation>Finestra principal</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Esborra-ho tot</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Desa el fitxer de registre</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>No es poden obtenir permisos d’escriptura per a %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Desat</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>El fitxer de registre d’Ostrel s’ha desat correctament.</translation>
    </message>
</context>
</TS>
