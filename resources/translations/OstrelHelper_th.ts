<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>HelperApplication</name>
    <message>
        <location filename="../../src/OstrelHelper/helperapplication.cpp" line="422"/>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>โปรดตั้งค่า Ostrel ให้เสร็จสมบูรณ์ก่อนใช้งานส่วนขยาย</translation>
    </message>
    <message>
        <location filename="../../src/OstrelHelper/helperapplication.cpp" line="424"/>
        <source>Open Ostrel</source>
        <translation>เปิด Ostrel</translation>
    </message>
</context>
</TS>
