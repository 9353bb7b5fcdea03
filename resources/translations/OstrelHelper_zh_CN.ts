<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>请先完成 Ostrel 设置，然后再使用扩展。</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>打开 Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>PIN 码</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>主密码</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>输入以搜索</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>显示全部</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>没有最近使用的项目</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>显示 Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>退出 Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>清除最近使用的项目</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>找到 %1 个项目。</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>找到 %1 个项目。</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>未找到匹配项。</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1：找到 %2 个项目。</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1：找到 %2 个项目。</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>未找到与“%1”匹配的项目</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>最近使用的项目</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>没有最近使用的项目。</translation>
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
        <translation>主窗口</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>存储日志文件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>无法获得 %1 的写入权限</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已存储</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>已成功存储 Ostrel 日志文件。</translation>
    </message>
</context>
</TS>
