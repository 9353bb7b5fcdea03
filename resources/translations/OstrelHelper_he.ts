<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>יש להשלים את הגדרת Ostrel לפני השימוש בתוסף.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>פתיחת Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>קוד PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>סיסמה ראשית</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>הקלדה לחיפוש</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>הצגת הכול</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>אין פריטים אחרונים</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>הצגת Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>יציאה מ-Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>ניקוי הפריטים האחרונים</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>נמצאו %1 פריטים.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>נמצא %1 פריט.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>לא נמצאו התאמות.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>‏%1: נמצאו %2 פריטים.</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>‏%1: נמצא %2 פריט.</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>לא נמצאו התאמות עבור &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>פריטים אחרונים.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>אין פריטים אחרונים.</translation>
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
        <translation>חלון ראשי</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>ניקוי הכול</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>שמירת קובץ יומן</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>לא ניתן לקבל הרשאות כתיבה עבור %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>נשמר</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>קובץ היומן של Ostrel נשמר בהצלחה.</translation>
    </message>
</context>
</TS>
