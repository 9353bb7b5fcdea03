<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Завершите настройку Ostrel, прежде чем использовать расширение.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Открыть Ostrel</translation>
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
        <translation>Мастер-пароль</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Введите запрос</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Нет недавних записей</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Показать Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Завершить Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Очистить недавние записи</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>Найдено записей: %1.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>Найдена %1 запись.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Совпадений не найдено.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1 — записей: %2</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1 — %2 запись</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Нет совпадений для «%1»</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Недавние записи.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Нет недавних записей.</translation>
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
        <translation>Главное окно</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Сохранить файл журнала</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Нет прав на запись в %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Файл журнала Ostrel сохранён.</translation>
    </message>
</context>
</TS>
