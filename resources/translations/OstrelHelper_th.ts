<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>โปรดตั้งค่า Ostrel ให้เสร็จสมบูรณ์ก่อนใช้งานส่วนขยาย</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>เปิด Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>รหัส PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>รหัสผ่านหลัก</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>พิมพ์เพื่อค้นหา</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>แสดงทั้งหมด</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>ไม่มีรายการล่าสุด</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>แสดง Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>ออกจาก Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>ล้างรายการล่าสุด</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>พบ %1 รายการ</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>พบ %1 รายการ</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>ไม่พบรายการที่ตรงกัน</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: พบ %2 รายการ</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: พบ %2 รายการ</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>ไม่พบรายการที่ตรงกับ “%1”</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>รายการล่าสุด</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>ไม่มีรายการล่าสุด</translation>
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
        <translation>หน้าต่างหลัก</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>ล้างทั้งหมด</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>บันทึกไฟล์บันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>ไม่สามารถรับสิทธิ์การเขียนสำหรับ %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>บันทึกแล้ว</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>บันทึกไฟล์บันทึกการทำงานของ Ostrel เรียบร้อยแล้ว</translation>
    </message>
</context>
</TS>
