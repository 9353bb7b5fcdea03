<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Bitte schließen Sie die Einrichtung von Ostrel ab, bevor Sie die Erweiterung verwenden.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Ostrel öffnen</translation>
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
        <translation>Master-Passwort</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Keine zuletzt verwendeten Einträge</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Ostrel anzeigen</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Ostrel beenden</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Zuletzt verwendete Einträge löschen</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 Einträge gefunden.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 Eintrag gefunden.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Keine Treffer.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 Treffer</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 Treffer</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Keine Treffer für „%1“</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Zuletzt verwendete Einträge.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Keine zuletzt verwendeten Einträge.</translation>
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
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Protokolldatei speichern</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Keine Schreibberechtigung für %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Die Ostrel-Protokolldatei wurde gespeichert.</translation>
    </message>
</context>
</TS>
