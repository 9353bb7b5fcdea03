<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Выберите запись…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Сохранить как новую запись в Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Не спрашивать для этого сайта</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Изменить пароль выбранной записи.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Обновить пароль</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Сохранить новую запись</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Обновить существующую</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Мастер-пароль</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Разблокировать Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Неверный PIN-код</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Введите мастер-пароль</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Попробуйте ещё раз</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Вы пытаетесь заполнить страницу &lt;b&gt;%1&lt;/b&gt; данными записи &lt;b&gt;%2&lt;/b&gt;. Отметить запись &lt;b&gt;%2&lt;/b&gt; как &lt;b&gt;%1&lt;/b&gt; для последующего автозаполнения?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>Нет, только заполнить</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Проверка…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Разблокировать с помощью отпечатка пальца</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Показать/скрыть</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Создать пароль</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Произносимый</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Заглавные</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Без похожих символов</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Символы</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Исключить символы</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Введите до 10 символов, которые не должны встречаться в паролях.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Показать параметры</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Показать историю</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Подчёркивание</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Решётка</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Запятая</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Дефис</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Доллар</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Скрыть параметры</translation>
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
        <translation>Завершите настройку Ostrel, прежде чем использовать расширение.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Открыть Ostrel</translation>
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
        <translation>Мастер-пароль</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Портативная версия Ostrel готова к запуску с последней открытой базой данных:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Выбрать другую</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Попробуйте ещё раз</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Разблокировано</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Проверка…</translation>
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
        <translation>История паролей</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Предупреждение: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Рекомендации: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Введите запрос</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Нет недавних записей</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Показать Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Завершить Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Очистить недавние записи</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>Найдено записей: %1.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>Найдена %1 запись.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Совпадений не найдено.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1 — записей: %2</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1 — %2 запись</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Нет совпадений для «%1»</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Недавние записи.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Нет недавних записей.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Показать/скрыть</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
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
        <translation>Добавьте ещё одно или два слова. Лучше — редкие.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Используйте несколько слов, избегайте распространённых фраз.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Символы, цифры и заглавные буквы не обязательны.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Это один из 10 самых распространённых паролей.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Это один из 100 самых распространённых паролей.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Это очень распространённый пароль.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>Этот пароль похож на часто используемый.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Отдельное слово легко угадать.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Имена и фамилии сами по себе легко угадать.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Распространённые имена и фамилии легко угадать.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Заглавная буква в начале почти не помогает.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Пароль из одних заглавных букв угадать почти так же легко, как из одних строчных.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Слова, написанные задом наперёд, угадать ненамного сложнее.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Предсказуемые замены вроде &apos;@&apos; вместо &apos;a&apos; почти не помогают.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Клавиши, идущие подряд в одном ряду, легко угадать.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Короткие клавиатурные шаблоны легко угадать.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Используйте более длинный клавиатурный шаблон с большим числом поворотов.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Повторы вроде &apos;aaa&apos; легко угадать.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Повторы вроде &apos;abcabcabc&apos; угадать лишь немного сложнее, чем &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Избегайте повторяющихся слов и символов.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Последовательности вроде abc или 6543 легко угадать.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Избегайте последовательностей.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Недавние годы легко угадать.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Не используйте недавние годы и годы, связанные с вами.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Даты часто легко угадать.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Не используйте даты и годы, связанные с вами.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Очень слабый</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Слабый</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Хороший</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Надёжный</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Главное окно</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Сохранить файл журнала</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Нет прав на запись в %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Файл журнала Ostrel сохранён.</translation>
    </message>
</context>
</TS>
