<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Завершіть налаштування Ostrel, перш ніж використовувати розширення.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Відкрити Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Головний пароль</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Введіть запит</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Немає недавніх записів</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Показати Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Вийти з Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Очистити недавні записи</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>Знайдено записів: %1.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>Знайдено %1 запис.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Збігів не знайдено.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1 — записів: %2</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1 — %2 запис</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Немає збігів для «%1»</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Недавні записи.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Немає недавніх записів.</translation>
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
        <translation>Головне вікно</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Зберегти файл журналу</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Немає дозволу на запис у %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Файл журналу Ostrel збережено.</translation>
    </message>
</context>
</TS>
