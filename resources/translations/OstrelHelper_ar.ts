<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>يرجى إكمال إعداد Ostrel قبل استخدام الإضافة.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>فتح Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>رمز PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>كلمة السر الرئيسية</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>اكتب للبحث</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>لا توجد عناصر حديثة</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>إظهار Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>إنهاء Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>مسح العناصر الحديثة</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>تم العثور على %1 من العناصر.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>تم العثور على %1 عنصر.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>لم يتم العثور على نتائج مطابقة.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>‏%1: %2 من العناصر</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>‏%1: %2 عنصر</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>لا توجد نتائج مطابقة لـ «%1»</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>العناصر الحديثة.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>لا توجد عناصر حديثة.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>النافذة الرئيسية</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>حفظ ملف السجل</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>تعذر الحصول على أذونات الكتابة لـ %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>تم حفظ ملف سجل Ostrel بنجاح.</translation>
    </message>
</context>
</TS>
