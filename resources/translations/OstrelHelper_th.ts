<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>เลือกรายการ…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>บันทึกเป็นข้อมูลเข้าสู่ระบบใหม่ใน Ostrel</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>ไม่ต้องถามสำหรับไซต์นี้อีก</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ไม่ใช่ตอนนี้</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>เปลี่ยนรหัสผ่านของรายการที่เลือก</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>อัปเดตรหัสผ่าน</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>บันทึกข้อมูลเข้าสู่ระบบใหม่</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>อัปเดตรายการที่มีอยู่</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>รหัส PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>รหัสผ่านหลัก</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>ปลดล็อก Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ปลดล็อก</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>รหัส PIN ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>ป้อนรหัสผ่านหลัก</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>คุณกำลังป้อนข้อมูลในหน้า &lt;b&gt;%1&lt;/b&gt; ด้วยรายการ &lt;b&gt;%2&lt;/b&gt; ต้องการทำเครื่องหมายรายการ &lt;b&gt;%2&lt;/b&gt; นี้เป็น &lt;b&gt;%1&lt;/b&gt; สำหรับการป้อนอัตโนมัติในครั้งต่อไปหรือไม่?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>ไม่ ป้อนอัตโนมัติเท่านั้น</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>กำลังตรวจสอบ…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>ปลดล็อกโดยใช้ลายนิ้วมือของคุณ</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>แสดง/ซ่อน</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>สร้างรหัสผ่าน</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>ความยาว</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>ออกเสียงได้</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>ตัวเลข</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>ตัวพิมพ์ใหญ่</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>ตัวคั่น</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>เลี่ยงอักขระกำกวม</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>สัญลักษณ์</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>ยกเว้นสัญลักษณ์</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>ป้อนสัญลักษณ์ที่จะไม่ใช้ในรหัสผ่านได้สูงสุด 10 ตัว</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>แสดงสูตร</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>แสดงประวัติ</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>ขีดล่าง</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>แฮช</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>จุลภาค</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>ขีดกลาง</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>ดอลลาร์</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>ช่องว่าง</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>จุด</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>ป้อน</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>ซ่อนสูตร</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>จำนวนคำ</translation>
    </message>
</context>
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
    <message>
        <source>Unlock</source>
        <translation>ปลดล็อก</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel แบบพกพาพร้อมเริ่มทำงานกับฐานข้อมูลที่เข้าถึงล่าสุด:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>เลือกฐานข้อมูลอื่น</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>ปลดล็อกแล้ว</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>กำลังอัปเกรด…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>กำลังตรวจสอบ…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>ประวัติรหัสผ่าน</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>คำเตือน: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>คำแนะนำ: %1</translation>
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
    <message>
        <source>Show/Hide</source>
        <translation>แสดง/ซ่อน</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>โน้ต</translation>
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
    <name>StrengthMeter</name>
    <message>
        <source>Add another word or two. Uncommon words are better.</source>
        <translation>เพิ่มอีกหนึ่งหรือสองคำ คำที่ไม่ค่อยมีคนใช้จะดีกว่า</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>ใช้คำหลายๆ คำ และหลีกเลี่ยงวลีที่ใช้กันทั่วไป</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>ไม่จำเป็นต้องใช้สัญลักษณ์ ตัวเลข หรือตัวพิมพ์ใหญ่</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>นี่คือหนึ่งใน 10 รหัสผ่านที่ใช้กันมากที่สุด</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>นี่คือหนึ่งใน 100 รหัสผ่านที่ใช้กันมากที่สุด</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>นี่คือรหัสผ่านที่ใช้กันทั่วไปมาก</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>รหัสผ่านนี้คล้ายกับรหัสผ่านที่ใช้กันทั่วไป</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>คำเพียงคำเดียวเดาได้ง่าย</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>ชื่อและนามสกุลเพียงอย่างเดียวเดาได้ง่าย</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>ชื่อและนามสกุลที่พบบ่อยเดาได้ง่าย</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>การขึ้นต้นด้วยตัวพิมพ์ใหญ่ไม่ได้ช่วยมากนัก</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>การใช้ตัวพิมพ์ใหญ่ทั้งหมดเดาได้ง่ายพอๆ กับการใช้ตัวพิมพ์เล็กทั้งหมด</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>คำที่สะกดกลับหลังไม่ได้เดายากขึ้นมากนัก</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>การแทนที่ที่คาดเดาได้ เช่น ใช้ &apos;@&apos; แทน &apos;a&apos; ไม่ได้ช่วยมากนัก</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>แป้นที่เรียงเป็นแถวตรงเดาได้ง่าย</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>รูปแบบแป้นพิมพ์สั้นๆ เดาได้ง่าย</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>ใช้รูปแบบแป้นพิมพ์ที่ยาวขึ้นและเปลี่ยนทิศทางมากขึ้น</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>การซ้ำ เช่น &apos;aaa&apos; เดาได้ง่าย</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>การซ้ำ เช่น &apos;abcabcabc&apos; เดายากกว่า &apos;abc&apos; เพียงเล็กน้อย</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>หลีกเลี่ยงคำและอักขระที่ซ้ำกัน</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>ลำดับ เช่น abc หรือ 6543 เดาได้ง่าย</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>หลีกเลี่ยงอักขระที่เรียงตามลำดับ</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>ปีที่ผ่านมาไม่นานเดาได้ง่าย</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>หลีกเลี่ยงปีที่ผ่านมาไม่นาน และปีที่เกี่ยวข้องกับคุณ</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>วันที่มักเดาได้ง่าย</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>หลีกเลี่ยงวันที่และปีที่เกี่ยวข้องกับคุณ</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>อ่อนมาก</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>อ่อน</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>พอใช้</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>ดี</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>แข็งแรง</translation>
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
