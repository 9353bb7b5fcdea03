<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>請先完成 Ostrel 設定，再使用擴充功能。</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>開啟 Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>PIN 碼</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>主密碼</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>輸入以搜尋</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>顯示全部</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>沒有最近使用的項目</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>顯示 Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>結束 Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>清除最近使用的項目</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>找到 %1 個項目。</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>找到 %1 個項目。</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>找不到符合的項目。</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1：找到 %2 個項目。</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1：找到 %2 個項目。</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>找不到符合「%1」的項目</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>最近使用的項目</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>沒有最近使用的項目。</translation>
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
        <translation>主視窗</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>儲存記錄檔</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>無法取得 %1 的寫入權限</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已儲存</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>已成功儲存 Ostrel 記錄檔。</translation>
    </message>
</context>
</TS>
