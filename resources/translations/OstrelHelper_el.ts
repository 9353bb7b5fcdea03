<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Ολοκληρώστε τη ρύθμιση του Ostrel πριν χρησιμοποιήσετε την επέκταση.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Άνοιγμα του Ostrel</translation>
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
        <translation>Κύριο συνθηματικό</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Πληκτρολογήστε για αναζήτηση</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Κανένα πρόσφατο στοιχείο</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Εμφάνιση Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Τερματισμός Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Εκκαθάριση πρόσφατων στοιχείων</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>Βρέθηκαν %1 στοιχεία.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>Βρέθηκε %1 στοιχείο.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Δεν βρέθηκαν αποτελέσματα.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 στοιχεία</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 στοιχείο</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Δεν βρέθηκαν αποτελέσματα για «%1»</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Πρόσφατα στοιχεία.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Κανένα πρόσφατο στοιχείο.</translation>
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
        <translation>Κύριο παράθυρο</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Εκκαθάριση όλων</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Αποθήκευση αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Δεν είναι δυνατή η απόκτηση δικαιωμάτων εγγραφής για %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Το αρχείο καταγραφής του Ostrel αποθηκεύτηκε.</translation>
    </message>
</context>
</TS>
