<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Please complete Ostrel setup before using extension.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Open Ostrel</translation>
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
        <translation>Master Password</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Type to search</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>No Recent items</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Show Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Quit Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Clear recent items</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 items found.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 item found.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>No match found.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 items found.</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 item found.</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>No match found for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Recent items.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>No recent items.</translation>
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
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Save </translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Save log file</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Unable to get write permissions for %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Ostrel log file successfully saved.</translation>
    </message>
</context>
</TS>
