<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>בחירת פריט…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>שמירה כפרטי התחברות חדשים ב-Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>לא לשאול שוב לגבי אתר זה</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>לא עכשיו</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>שינוי הסיסמה של הפריט הנבחר.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>עדכון הסיסמה</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>שמירת פרטי התחברות חדשים</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>עדכון פריט קיים</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>קוד PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>סיסמה ראשית</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>ביטול הנעילה של Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ביטול נעילה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>קוד PIN שגוי</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>יש להזין את הסיסמה הראשית</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>יש לנסות שוב</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>מתבצע ניסיון למלא את הדף &lt;b&gt;%1&lt;/b&gt; בפריט &lt;b&gt;%2&lt;/b&gt;. לסמן את הפריט &lt;b&gt;%2&lt;/b&gt; כ-&lt;b&gt;%1&lt;/b&gt; למילוי אוטומטי בעתיד?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>לא, מילוי אוטומטי בלבד</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>מתבצע אימות…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>ביטול נעילה באמצעות טביעת אצבע</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>הצגה/הסתרה</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>יצירת סיסמה</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>אורך</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>ניתנת להגייה</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>ספרות</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>אותיות רישיות</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>מפריד</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>הימנעות מתווים דומים</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>סמלים</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>החרגת סמלים</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>יש להזין עד 10 סמלים שלא ייכללו בסיסמאות.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>הצגת המתכון</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>הצגת ההיסטוריה</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>קו תחתון</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>סולמית</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>פסיק</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>מקף</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>דולר</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>רווח</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>נקודה</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>מילוי</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>הסתרת המתכון</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>מילים</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>יש להשלים את הגדרת Ostrel לפני השימוש בתוסף.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>פתיחת Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>קוד PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>סיסמה ראשית</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ביטול נעילה</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; הגרסה הניידת של Ostrel מוכנה להפעלה עם מסד הנתונים האחרון שנפתח:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>בחירת מסד אחר</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>יש לנסות שוב</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>הנעילה בוטלה</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>מתבצע שדרוג…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>מתבצע אימות…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>היסטוריית סיסמאות</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>אזהרה: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>הצעות: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>הקלדה לחיפוש</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>הצגת הכול</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>אין פריטים אחרונים</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>הצגת Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>יציאה מ-Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>ניקוי הפריטים האחרונים</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>נמצאו %1 פריטים.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>נמצא %1 פריט.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>לא נמצאו התאמות.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>‏%1: נמצאו %2 פריטים.</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>‏%1: נמצא %2 פריט.</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>לא נמצאו התאמות עבור &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>פריטים אחרונים.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>אין פריטים אחרונים.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>הצגה/הסתרה</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>הערה</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>StrengthMeter</name>
    <message>
        <source>Add another word or two. Uncommon words are better.</source>
        <translation>כדאי להוסיף עוד מילה או שתיים. מילים לא נפוצות עדיפות.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>כדאי להשתמש בכמה מילים ולהימנע מביטויים נפוצים.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>אין צורך בסמלים, בספרות או באותיות רישיות.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>זוהי אחת מ-10 הסיסמאות הנפוצות ביותר.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>זוהי אחת מ-100 הסיסמאות הנפוצות ביותר.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>זוהי סיסמה נפוצה מאוד.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>סיסמה זו דומה לסיסמה נפוצה.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>מילה בודדת קלה לניחוש.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>שמות פרטיים ושמות משפחה לבדם קלים לניחוש.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>שמות פרטיים ושמות משפחה נפוצים קלים לניחוש.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>אות רישית בהתחלה לא עוזרת הרבה.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>סיסמה באותיות רישיות בלבד קלה לניחוש כמעט כמו סיסמה באותיות קטנות בלבד.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>מילים הפוכות אינן קשות הרבה יותר לניחוש.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>החלפות צפויות כמו &apos;@&apos; במקום &apos;a&apos; לא עוזרות הרבה.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>שורות ישרות של מקשים קלות לניחוש.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>תבניות מקלדת קצרות קלות לניחוש.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>כדאי להשתמש בתבנית מקלדת ארוכה יותר עם יותר שינויי כיוון.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>חזרות כמו &apos;aaa&apos; קלות לניחוש.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>חזרות כמו &apos;abcabcabc&apos; קשות לניחוש רק מעט יותר מ-&apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>כדאי להימנע ממילים ומתווים חוזרים.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>רצפים כמו abc או 6543 קלים לניחוש.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>כדאי להימנע מרצפים.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>שנים אחרונות קלות לניחוש.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>כדאי להימנע משנים אחרונות ומשנים הקשורות לך.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>תאריכים הם לרוב קלים לניחוש.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>כדאי להימנע מתאריכים ומשנים הקשורים לך.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>חלשה מאוד</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>חלשה</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>סבירה</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>טובה</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>חזקה</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>חלון ראשי</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>ניקוי הכול</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>שמירת קובץ יומן</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>לא ניתן לקבל הרשאות כתיבה עבור %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>נשמר</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>קובץ היומן של Ostrel נשמר בהצלחה.</translation>
    </message>
</context>
</TS>
