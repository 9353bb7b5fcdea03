<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Fuldfør opsætningen af Ostrel, før du bruger udvidelsen.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Åbn Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>Pinkode</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Hovedadgangskode</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Skriv for at søge</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Ingen seneste emner</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Vis Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Slut Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Ryd seneste emner</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 emner fundet.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 emne fundet.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Ingen resultater fundet.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 emner fundet.</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 emne fundet.</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Ingen resultater for “%1”</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Seneste emner.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Ingen seneste emner.</translation>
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
        <translation>Hovedvindue</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ryd alt</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Gem logfil</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Kan ikke få skrivetilladelse til %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gemt</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Ostrel-logfilen er gemt.</translation>
    </message>
</context>
</TS>
