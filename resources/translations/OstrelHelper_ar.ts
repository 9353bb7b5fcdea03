<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>اختر عنصرًا…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>حفظ كبيانات تسجيل دخول جديدة في Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>عدم السؤال أبدًا لهذا الموقع</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>تغيير كلمة سر العنصر المحدد.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>تحديث كلمة السر</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>حفظ بيانات دخول جديدة</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>تحديث عنصر موجود</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>رمز PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>كلمة السر الرئيسية</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>فتح قفل Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>فتح القفل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>رمز PIN غير صحيح</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>أدخل كلمة السر الرئيسية</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>أنت تحاول ملء الصفحة &lt;b&gt;%1&lt;/b&gt; بالعنصر &lt;b&gt;%2&lt;/b&gt;. هل تريد ربط العنصر &lt;b&gt;%2&lt;/b&gt; بـ &lt;b&gt;%1&lt;/b&gt; للملء التلقائي في المستقبل؟</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>لا، ملء تلقائي فقط</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>جارٍ التحقق…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>فتح القفل باستخدام بصمة إصبعك</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>إظهار/إخفاء</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>إنشاء كلمة سر</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>قابلة للنطق</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>الأرقام</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>الأحرف الكبيرة</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>الفاصل</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>تجنب الأحرف المتشابهة</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>الرموز</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>استبعاد رموز</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>أدخل حتى 10 رموز لاستبعادها من كلمات السر.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>إظهار الوصفة</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>إظهار السجل</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>شرطة سفلية</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>علامة المربع</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>فاصلة</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>شرطة</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>دولار</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>نقطة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>ملء</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>إخفاء الوصفة</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>يرجى إكمال إعداد Ostrel قبل استخدام الإضافة.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>فتح Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>رمز PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>كلمة السر الرئيسية</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>فتح القفل</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; نسخة Ostrel المحمولة جاهزة للبدء بآخر قاعدة بيانات تم فتحها:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>اختيار قاعدة أخرى</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>تم فتح القفل</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>جارٍ الترقية…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>جارٍ التحقق…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>سجل كلمات السر</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>تحذير: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>اقتراحات: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>اكتب للبحث</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>لا توجد عناصر حديثة</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>إظهار Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>إنهاء Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>مسح العناصر الحديثة</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>تم العثور على %1 من العناصر.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>تم العثور على %1 عنصر.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>لم يتم العثور على نتائج مطابقة.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>‏%1: %2 من العناصر</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>‏%1: %2 عنصر</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>لا توجد نتائج مطابقة لـ «%1»</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>العناصر الحديثة.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>لا توجد عناصر حديثة.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>إظهار/إخفاء</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ملاحظة</translation>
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
        <translation>أضف كلمة أو كلمتين أخريين. الكلمات غير الشائعة أفضل.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>استخدم بضع كلمات، وتجنب العبارات الشائعة.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>لا حاجة إلى رموز أو أرقام أو أحرف كبيرة.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>هذه واحدة من أكثر 10 كلمات سر شيوعًا.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>هذه واحدة من أكثر 100 كلمة سر شيوعًا.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>هذه كلمة سر شائعة جدًا.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>هذه تشبه كلمة سر شائعة الاستخدام.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>من السهل تخمين كلمة منفردة.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>من السهل تخمين الأسماء وأسماء العائلة وحدها.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>من السهل تخمين الأسماء وأسماء العائلة الشائعة.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>كتابة الحرف الأول كبيرًا لا تفيد كثيرًا.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>تخمين كلمة سر كلها بأحرف كبيرة سهل تقريبًا مثل تخمينها بأحرف صغيرة كلها.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>الكلمات المعكوسة ليست أصعب كثيرًا في التخمين.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>الاستبدالات المتوقعة مثل &apos;@&apos; بدلًا من &apos;a&apos; لا تفيد كثيرًا.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>من السهل تخمين صفوف المفاتيح المتتالية.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>من السهل تخمين أنماط لوحة المفاتيح القصيرة.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>استخدم نمطًا أطول على لوحة المفاتيح مع تغييرات أكثر في الاتجاه.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>من السهل تخمين التكرارات مثل &apos;aaa&apos;.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>التكرارات مثل &apos;abcabcabc&apos; أصعب قليلًا فقط في التخمين من &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>تجنب تكرار الكلمات والأحرف.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>من السهل تخمين التسلسلات مثل abc أو 6543.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>تجنب التسلسلات.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>من السهل تخمين السنوات الأخيرة.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>تجنب السنوات الأخيرة، وتجنب السنوات المرتبطة بك.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>غالبًا ما يكون تخمين التواريخ سهلًا.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>تجنب التواريخ والسنوات المرتبطة بك.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>ضعيفة جدًا</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>ضعيفة</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>مقبولة</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>جيدة</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>قوية</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>النافذة الرئيسية</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>حفظ ملف السجل</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>تعذر الحصول على أذونات الكتابة لـ %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>تم حفظ ملف سجل Ostrel بنجاح.</translation>
    </message>
</context>
</TS>
