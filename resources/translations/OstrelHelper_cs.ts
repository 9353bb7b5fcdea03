<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Před použitím rozšíření dokončete nastavení aplikace Ostrel.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Otevřít Ostrel</translation>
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
        <translation>Hlavní heslo</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Pište pro hledání</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Žádné nedávné položky</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Zobrazit Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Ukončit Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Vymazat nedávné položky</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>Nalezené položky: %1.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>Nalezena %1 položka.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Nebyla nalezena žádná shoda.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1 – položky: %2</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1 – %2 položka</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Pro „%1“ nebyla nalezena žádná shoda</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Nedávné položky.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Žádné nedávné položky.</translation>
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
        <translation>Hlavní okno</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Uložit soubor protokolu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Nelze získat oprávnění k zápisu do %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Soubor protokolu Ostrel byl úspěšně uložen.</translation>
    </message>
</context>
</TS>
