<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Виберіть запис…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Зберегти як новий запис в Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Не питати для цього сайту</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Змінити пароль вибраного запису.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Оновити пароль</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Зберегти новий запис</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Оновити наявний</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Головний пароль</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Розблокувати Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Розблокувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Неправильний PIN-код</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Введіть головний пароль</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Спробуйте ще раз</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Ви намагаєтеся заповнити сторінку &lt;b&gt;%1&lt;/b&gt; даними запису &lt;b&gt;%2&lt;/b&gt;. Позначити запис &lt;b&gt;%2&lt;/b&gt; як &lt;b&gt;%1&lt;/b&gt; для автозаповнення надалі?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>Ні, лише заповнити</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Перевірка…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Розблокувати за допомогою відбитка пальця</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Показати/сховати</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Створити пароль</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Довжина</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Вимовний</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Цифри</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Великі літери</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Роздільник</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Без схожих символів</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Символи</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Виключити символи</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Введіть до 10 символів, яких не має бути в паролях.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Показати параметри</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Показати історію</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Підкреслення</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Решітка</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Кома</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Дефіс</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Долар</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Крапка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заповнити</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Сховати параметри</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Завершіть налаштування Ostrel, перш ніж використовувати розширення.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Відкрити Ostrel</translation>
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
        <translation>Головний пароль</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Розблокувати</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Портативна версія Ostrel готова до запуску з останньою відкритою базою даних:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Вибрати іншу</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробуйте ще раз</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Розблоковано</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Оновлення…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Перевірка…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Історія паролів</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Попередження: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Поради: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Введіть запит</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Немає недавніх записів</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Показати Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Вийти з Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Очистити недавні записи</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>Знайдено записів: %1.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>Знайдено %1 запис.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Збігів не знайдено.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1 — записів: %2</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1 — %2 запис</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Немає збігів для «%1»</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Недавні записи.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Немає недавніх записів.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Показати/сховати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Нотатка</translation>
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
        <translation>Додайте ще одне-два слова. Краще — рідковживані.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Використовуйте кілька слів, уникайте поширених фраз.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Символи, цифри й великі літери не обов’язкові.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Це один із 10 найпоширеніших паролів.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Це один із 100 найпоширеніших паролів.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Це дуже поширений пароль.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>Цей пароль схожий на часто вживаний.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Окреме слово легко вгадати.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Імена та прізвища самі по собі легко вгадати.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Поширені імена та прізвища легко вгадати.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Велика літера на початку майже не допомагає.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Пароль лише з великих літер вгадати майже так само легко, як лише з малих.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Слова, написані навпаки, вгадати ненабагато складніше.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Передбачувані заміни на кшталт &apos;@&apos; замість &apos;a&apos; майже не допомагають.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Клавіші, що йдуть поспіль в одному ряду, легко вгадати.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Короткі клавіатурні шаблони легко вгадати.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Використовуйте довший клавіатурний шаблон із більшою кількістю поворотів.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Повтори на кшталт &apos;aaa&apos; легко вгадати.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Повтори на кшталт &apos;abcabcabc&apos; вгадати лише трохи складніше, ніж &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Уникайте повторюваних слів і символів.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Послідовності на кшталт abc або 6543 легко вгадати.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Уникайте послідовностей.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Недавні роки легко вгадати.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Уникайте недавніх років і років, пов’язаних із вами.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Дати часто легко вгадати.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Уникайте дат і років, пов’язаних із вами.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Дуже слабкий</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Слабкий</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Добрий</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Надійний</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Головне вікно</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Зберегти файл журналу</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Немає дозволу на запис у %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Файл журналу Ostrel збережено.</translation>
    </message>
</context>
</TS>
