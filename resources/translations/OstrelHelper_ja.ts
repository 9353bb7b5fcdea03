<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>HelperApplication</name>
    <message>
        <location filename="../../src/OstrelHelper/helperapplication.cpp" line="422"/>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>拡張機能を使用する前に Ostrel のセットアップを完了してください。</translation>
    </message>
    <message>
        <location filename="../../src/OstrelHelper/helperapplication.cpp" line="424"/>
        <source>Open Ostrel</source>
        <translation>Ostrel を開く</translation>
    </message>
</context>
</TS>
