<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>HelperApplication</name>
    <message>
        <location filename="../../src/OstrelHelper/helperapplication.cpp" line="422"/>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Fullfør oppsettet av Ostrel før du bruker utvidelsen.</translation>
    </message>
    <message>
        <location filename="../../src/OstrelHelper/helperapplication.cpp" line="424"/>
        <source>Open Ostrel</source>
        <translation>Åpne Ostrel</translation>
    </message>
</context>
</TS>
