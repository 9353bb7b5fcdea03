<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Choose an item..</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Save as new login in Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Never ask for this site</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Change password of selected item.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Update password</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Save new login</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Update Existing</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Master Password</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Unlock Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Incorrect PIN</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Enter master password</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>No, Autofill only</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Validating..</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Unlock using your fingerprint</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Show/Hide</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Generate Password</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Pronounceable</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Uppercase</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Avoid Ambiguity</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Exclude Symbols</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Enter up to 10 symbols to be excluded from passwords.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Show Recipe</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Show History</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Underscore</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Hyphen</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Hide Recipe</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Words</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Please complete Ostrel setup before using extension.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Open Ostrel</translation>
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
        <translation>Master Password</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Choose another</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Upgrading..</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Validating..</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Password History</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Suggestions: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Type to search</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>No Recent items</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Show Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Quit Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Clear recent items</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 items found.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 item found.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>No match found.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 items found.</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 item found.</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>No match found for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Recent items.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>No recent items.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Show/Hide</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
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
        <translation>Add another word or two. Uncommon words are better.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Use a few words, avoid common phrases.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>No need for symbols, digits, or uppercase letters.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>This is a top-10 common password.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>This is a top-100 common password.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>This is a very common password.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>This is similar to a commonly used password.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>A word by itself is easy to guess.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Names and surnames by themselves are easy to guess.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Common names and surnames are easy to guess.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Capitalization doesn&apos;t help very much.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>All-uppercase is almost as easy to guess as all-lowercase.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Reversed words aren&apos;t much harder to guess.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Straight rows of keys are easy to guess.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Short keyboard patterns are easy to guess.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Use a longer keyboard pattern with more turns.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Repeats like &apos;aaa&apos; are easy to guess.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Avoid repeated words and characters.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Sequences like abc or 6543 are easy to guess.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Avoid sequences.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Recent years are easy to guess.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Avoid recent years, avoid years that are associated with you.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Dates are often easy to guess.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Avoid dates and years that are associated with you.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Very Weak</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Save </translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Save log file</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Unable to get write permissions for %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Ostrel log file successfully saved.</translation>
    </message>
</context>
</TS>
