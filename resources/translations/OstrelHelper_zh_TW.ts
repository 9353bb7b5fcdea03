<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>選擇項目…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>在 Ostrel 中儲存為新的登入項目。</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>此網站不再詢問</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>現在不要</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>更改所選項目的密碼。</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>更新密碼</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>儲存新的登入項目</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>更新現有項目</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN 碼</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>主密碼</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>解鎖 Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解鎖</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN 碼不正確</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>請輸入主密碼</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>請再試一次</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>你正在以 &lt;b&gt;%2&lt;/b&gt; 項目填寫 &lt;b&gt;%1&lt;/b&gt; 網頁。要將此 &lt;b&gt;%2&lt;/b&gt; 項目標示為 &lt;b&gt;%1&lt;/b&gt;，以便日後自動填寫嗎？</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>否，僅自動填寫</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>正在驗證…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>使用指紋解鎖</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>拷貝</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>顯示/隱藏</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>產生密碼</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>拷貝</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>可發音</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>數字</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>大寫字母</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔符號</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>避免易混淆字元</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>符號</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>排除符號</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>輸入最多 10 個要從密碼中排除的符號。</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>顯示產生規則</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>顯示歷史記錄</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>井字號</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗號</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>連字號</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>錢字號</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>句點</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填寫</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>隱藏產生規則</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>單字數</translation>
    </message>
</context>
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
    <message>
        <source>Unlock</source>
        <translation>解鎖</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel 可攜版已準備就緒，將以上次存取的資料庫啟動：&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>選擇其他</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>請再試一次</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>已解鎖</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>正在升級…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>正在驗證…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>密碼歷史記錄</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>建議：%1</translation>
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
    <message>
        <source>Show/Hide</source>
        <translation>顯示/隱藏</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>拷貝</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備註</translation>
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
        <translation>再加入一兩個單字。不常見的單字更好。</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>使用幾個單字，避免常見的片語。</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>不需要使用符號、數字或大寫字母。</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>這是最常用的 10 組密碼之一。</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>這是最常用的 100 組密碼之一。</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>這是非常常用的密碼。</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>這與常用的密碼相似。</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>只用一個單字很容易被猜到。</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>單獨使用名字和姓氏很容易被猜到。</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>常見的名字和姓氏很容易被猜到。</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>字首大寫幫助不大。</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>全部大寫幾乎和全部小寫一樣容易被猜到。</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>反過來拼寫的單字並不會難猜多少。</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>用 &apos;@&apos; 取代 &apos;a&apos; 這類可預測的替換幫助不大。</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>鍵盤上連成一排的按鍵很容易被猜到。</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>簡短的鍵盤模式很容易被猜到。</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>請使用更長、轉折更多的鍵盤模式。</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>像 &apos;aaa&apos; 這樣的重複很容易被猜到。</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>像 &apos;abcabcabc&apos; 這樣的重複只比 &apos;abc&apos; 稍微難猜一點。</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>避免重複的單字和字元。</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>像 abc 或 6543 這樣的連續字元很容易被猜到。</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>避免使用連續字元。</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>最近的年份很容易被猜到。</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>避免使用最近的年份，以及與你相關的年份。</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>日期通常很容易被猜到。</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>避免使用與你相關的日期和年份。</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>非常弱</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>強</translation>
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
