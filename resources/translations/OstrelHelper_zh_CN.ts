<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>HelperApplication</name>
    <message>
        <location filename="../../src/OstrelHelper/helperapplication.cpp" line="422"/>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>请先完成 Ostrel 设置，然后再使用扩展。</translation>
    </message>
    <message>
        <location filename="../../src/OstrelHelper/helperapplication.cpp" line="424"/>
        <source>Open Ostrel</source>
        <translation>打开 Ostrel</translation>
    </message>
</context>
</TS>
