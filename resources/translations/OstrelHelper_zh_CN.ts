<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>选择项目…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>在 Ostrel 中存储为新登录项。</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>不再询问此网站</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>以后</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>更改所选项目的密码。</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>更新密码</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>存储新登录项</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>更新现有项目</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN 码</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>主密码</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>解锁 Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN 码不正确</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>请输入主密码</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>请重试</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>你正在用 &lt;b&gt;%2&lt;/b&gt; 项目填充 &lt;b&gt;%1&lt;/b&gt; 页面。要将此 &lt;b&gt;%2&lt;/b&gt; 项目标记为 &lt;b&gt;%1&lt;/b&gt;，以便今后自动填充吗？</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>否，仅自动填充</translation>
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
        <translation>正在验证…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>使用指纹解锁</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>拷贝</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>显示/隐藏</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>生成密码</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>拷贝</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>可发音</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>大写字母</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>避免易混淆字符</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>排除符号</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>输入最多 10 个要从密码中排除的符号。</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>显示生成规则</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>显示历史记录</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>井号</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>连字符</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>美元符号</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>句点</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>隐藏生成规则</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>单词数</translation>
    </message>
</context>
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
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel 便携版已准备就绪，将使用上次访问的数据库启动：&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>选择其他</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>请重试</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>已解锁</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>正在升级…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>正在验证…</translation>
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
        <translation>密码历史记录</translation>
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
        <translation>建议：%1</translation>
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
    <message>
        <source>Show/Hide</source>
        <translation>显示/隐藏</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>拷贝</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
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
        <translation>再添加一两个单词。不常见的单词更好。</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>使用几个单词，避免常见短语。</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>无需使用符号、数字或大写字母。</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>这是最常用的 10 个密码之一。</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>这是最常用的 100 个密码之一。</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>这是一个非常常用的密码。</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>这与一个常用密码相似。</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>单个单词很容易被猜到。</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>单独的名字和姓氏很容易被猜到。</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>常见的名字和姓氏很容易被猜到。</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>首字母大写帮助不大。</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>全部大写几乎和全部小写一样容易被猜到。</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>倒过来拼写的单词并不会难猜多少。</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>用 &apos;@&apos; 代替 &apos;a&apos; 这类可预测的替换帮助不大。</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>键盘上连成一排的按键很容易被猜到。</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>简短的键盘模式很容易被猜到。</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>请使用更长、转折更多的键盘模式。</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>像 &apos;aaa&apos; 这样的重复很容易被猜到。</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>像 &apos;abcabcabc&apos; 这样的重复只比 &apos;abc&apos; 稍微难猜一点。</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>避免重复的单词和字符。</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>像 abc 或 6543 这样的连续字符很容易被猜到。</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>避免使用连续字符。</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>最近的年份很容易被猜到。</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>避免使用最近的年份，以及与你相关的年份。</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>日期通常很容易被猜到。</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>避免使用与你相关的日期和年份。</translation>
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
        <translation>一般</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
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
