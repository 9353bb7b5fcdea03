<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Viimeistele Ostrelin käyttöönotto ennen laajennuksen käyttämistä.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Avaa Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>PIN-koodi</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Pääsalasana</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Hae kirjoittamalla</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Näytä kaikki</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Ei viimeaikaisia kohteita</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Näytä Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Lopeta Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Tyhjennä viimeaikaiset kohteet</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>Löytyi %1 kohdetta.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>Löytyi %1 kohde.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Osumia ei löytynyt.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 kohdetta</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 kohde</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Ei osumia haulle ”%1”</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Viimeaikaiset kohteet.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Ei viimeaikaisia kohteita.</translation>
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
        <translation>Pääikkuna</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Tallenna lokitiedosto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Kirjoitusoikeutta kohteeseen %1 ei saatu</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Tallennettu</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Ostrelin lokitiedosto tallennettiin.</translation>
    </message>
</context>
</TS>
