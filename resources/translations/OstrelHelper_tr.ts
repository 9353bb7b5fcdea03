<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Uzantıyı kullanmadan önce lütfen Ostrel kurulumunu tamamlayın.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Ostrel&apos;i Aç</translation>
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
        <translation>Ana Parola</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Aramak için yazın</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tümünü Göster</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Son öğe yok</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Ostrel&apos;i Göster</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Ostrel&apos;den Çık</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Son Öğeleri Temizle</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 öğe bulundu.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 öğe bulundu.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Eşleşme bulunamadı.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 öğe</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 öğe</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>“%1” için eşleşme bulunamadı</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Son öğeler.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Son öğe yok.</translation>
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
        <translation>Ana Pencere</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tümünü Temizle</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Günlük dosyasını kaydet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>%1 için yazma izni alınamadı</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Ostrel günlük dosyası başarıyla kaydedildi.</translation>
    </message>
</context>
</TS>
