<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>項目を選択…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Ostrel に新しいログインとして保存します。</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>このサイトでは今後確認しない</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>選択した項目のパスワードを変更します。</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>パスワードを更新</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>新しいログインを保存</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>既存の項目を更新</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>マスターパスワード</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Ostrel のロックを解除</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN が正しくありません</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>マスターパスワードを入力してください</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度お試しください</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; のページに項目 &lt;b&gt;%2&lt;/b&gt; を入力しようとしています。今後の自動入力のために、この項目 &lt;b&gt;%2&lt;/b&gt; を &lt;b&gt;%1&lt;/b&gt; 用として登録しますか？</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>いいえ、自動入力のみ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>確認中…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>指紋でロックを解除</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>表示/非表示</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>パスワードを生成</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>発音可能</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>大文字</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>区切り文字</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>紛らわしい文字を除外</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>記号</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>記号を除外</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>パスワードから除外する記号を最大 10 個まで入力してください。</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>生成ルールを表示</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>履歴を表示</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>アンダースコア</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>カンマ</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>ハイフン</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>ドル記号</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>ピリオド</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>生成ルールを隠す</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>単語数</translation>
    </message>
</context>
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
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; ポータブル版 Ostrel は、前回使用したデータベースで起動できます：&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>別のデータベースを選択</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>もう一度お試しください</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>ロック解除済み</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>アップグレード中…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>確認中…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>パスワード履歴</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>提案: %1</translation>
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
    <message>
        <source>Show/Hide</source>
        <translation>表示/非表示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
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
        <translation>単語をもう 1、2 個加えてください。あまり使われない単語ほど効果的です。</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>いくつかの単語を組み合わせ、よく使われる言い回しは避けてください。</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>記号、数字、大文字を含める必要はありません。</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>よく使われるパスワードの上位 10 位に入っています。</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>よく使われるパスワードの上位 100 位に入っています。</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>非常によく使われるパスワードです。</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>よく使われるパスワードに似ています。</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>単語 1 つだけでは簡単に推測されます。</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>名前や名字だけでは簡単に推測されます。</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>よくある名前や名字は簡単に推測されます。</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>先頭を大文字にしても、あまり効果はありません。</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>すべて大文字にしても、すべて小文字の場合とほとんど同じくらい簡単に推測されます。</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>単語を逆から綴っても、推測の難しさはあまり変わりません。</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>&apos;a&apos; の代わりに &apos;@&apos; を使うような予測しやすい置き換えは、あまり効果がありません。</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>キーボード上で一列に並んだキーは簡単に推測されます。</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>短いキーボードパターンは簡単に推測されます。</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>曲がる箇所の多い、より長いキーボードパターンを使ってください。</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>&apos;aaa&apos; のような繰り返しは簡単に推測されます。</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>&apos;abcabcabc&apos; のような繰り返しは、&apos;abc&apos; よりわずかに推測しにくいだけです。</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>単語や文字の繰り返しは避けてください。</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>abc や 6543 のような連続した文字は簡単に推測されます。</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>連続した文字は避けてください。</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>最近の年は簡単に推測されます。</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>最近の年や、自分に関係のある年は避けてください。</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>日付は簡単に推測されることがよくあります。</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>自分に関係のある日付や年は避けてください。</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>非常に弱い</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱い</translation>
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
        <translation>強い</translation>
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
