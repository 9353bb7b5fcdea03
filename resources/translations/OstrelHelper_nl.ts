<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Voltooi de installatie van Ostrel voordat u de extensie gebruikt.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Ostrel openen</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>Pincode</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Hoofdwachtwoord</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Typ om te zoeken</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles tonen</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Geen recente items</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Toon Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Stop Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Wis recente items</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 items gevonden.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 item gevonden.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Geen overeenkomsten gevonden.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 items</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 item</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Geen overeenkomsten voor ‘%1’</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Recente items.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Geen recente items.</translation>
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
        <translation>Hoofdvenster</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Bewaar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wis alles</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Bewaar logbestand</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Geen schrijfrechten voor %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Bewaard</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Het Ostrel-logbestand is bewaard.</translation>
    </message>
</context>
</TS>
