<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Przed użyciem rozszerzenia dokończ konfigurację programu Ostrel.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Otwórz Ostrel</translation>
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
        <translation>Hasło główne</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Wpisz, aby wyszukać</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Brak ostatnich elementów</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Pokaż Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Zakończ Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Wyczyść ostatnie elementy</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>Znalezione elementy: %1.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>Znaleziono %1 element.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Nie znaleziono dopasowań.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1 – elementy: %2</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1 – %2 element</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Brak dopasowań dla „%1”</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Ostatnie elementy.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Brak ostatnich elementów.</translation>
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
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Zachowaj plik dziennika</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Nie można uzyskać uprawnień do zapisu pliku %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zachowano</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Plik dziennika Ostrel został zachowany.</translation>
    </message>
</context>
</TS>
