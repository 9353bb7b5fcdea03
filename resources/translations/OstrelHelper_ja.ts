<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>拡張機能を使用する前に Ostrel のセットアップを完了してください。</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Ostrel を開く</translation>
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
        <translation>マスターパスワード</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>入力して検索</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>最近使った項目はありません</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Ostrel を表示</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Ostrel を終了</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>最近使った項目を消去</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 件見つかりました。</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 件見つかりました。</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>一致する項目はありません。</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 件</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 件</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>「%1」に一致する項目はありません</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>最近使った項目</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>最近使った項目はありません。</translation>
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
        <translation>メインウインドウ</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>ログファイルを保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>%1 への書き込み権限を取得できません</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Ostrel のログファイルを保存しました。</translation>
    </message>
</context>
</TS>
