<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Fullfør oppsettet av Ostrel før du bruker utvidelsen.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Åpne Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>PIN-kode</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Hovedpassord</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Skriv for å søke</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Ingen nylige objekter</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Vis Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Avslutt Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Tøm nylige objekter</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 objekter funnet.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 objekt funnet.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Fant ingen treff.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 objekter</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 objekt</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Ingen treff for «%1»</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Nylige objekter.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Ingen nylige objekter.</translation>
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
        <translation>Hovedvindu</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Arkiver</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tøm alt</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Arkiver loggfil</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Får ikke skrivetilgang til %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Arkivert</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Ostrel-loggfilen er arkivert.</translation>
    </message>
</context>
</TS>
