<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>HelperApplication</name>
    <message>
        <location filename="../../src/OstrelHelper/helperapplication.cpp" line="422"/>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Bitte schließen Sie die Einrichtung von Ostrel ab, bevor Sie die Erweiterung verwenden.</translation>
    </message>
    <message>
        <location filename="../../src/OstrelHelper/helperapplication.cpp" line="424"/>
        <source>Open Ostrel</source>
        <translation>Ostrel öffnen</translation>
    </message>
</context>
</TS>
