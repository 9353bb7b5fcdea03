<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Wybierz element…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Zachowaj jako nowe dane logowania w programie Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Nigdy nie pytaj o tę witrynę</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Zmień hasło zaznaczonego elementu.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Uaktualnij hasło</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Zachowaj nowe dane logowania</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Uaktualnij istniejący</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Hasło główne</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Odblokuj Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Nieprawidłowy PIN</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Wprowadź hasło główne</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Próbujesz wypełnić stronę &lt;b&gt;%1&lt;/b&gt; elementem &lt;b&gt;%2&lt;/b&gt;. Czy chcesz oznaczyć ten element &lt;b&gt;%2&lt;/b&gt; jako &lt;b&gt;%1&lt;/b&gt; do automatycznego wypełniania w przyszłości?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>Nie, tylko wypełnij</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uaktualnij</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Sprawdzanie…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Odblokuj odciskiem palca</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Pokaż/ukryj</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Generuj hasło</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Wymawialne</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cyfry</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Wielkie litery</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Unikaj niejednoznaczności</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Wyklucz symbole</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Wpisz do 10 symboli, które mają być wykluczone z haseł.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Pokaż opcje</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Pokaż historię</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Krzyżyk</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Przecinek</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Łącznik</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dolar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Kropka</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnij</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Ukryj opcje</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Słowa</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Przed użyciem rozszerzenia dokończ konfigurację programu Ostrel.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Otwórz Ostrel</translation>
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
        <translation>Hasło główne</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Przenośna wersja Ostrel jest gotowa do uruchomienia z ostatnio używaną bazą danych:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Wybierz inną</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odblokowano</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Uaktualnianie…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Sprawdzanie…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Historia haseł</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Ostrzeżenie: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Sugestie: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Wpisz, aby wyszukać</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Brak ostatnich elementów</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Pokaż Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Zakończ Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Wyczyść ostatnie elementy</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>Znalezione elementy: %1.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>Znaleziono %1 element.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Nie znaleziono dopasowań.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1 – elementy: %2</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1 – %2 element</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Brak dopasowań dla „%1”</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Ostatnie elementy.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Brak ostatnich elementów.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Pokaż/ukryj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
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
        <translation>Dodaj jeszcze jedno lub dwa słowa. Rzadko używane słowa są lepsze.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Użyj kilku słów, unikaj popularnych wyrażeń.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Symbole, cyfry i wielkie litery nie są potrzebne.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>To jedno z 10 najpopularniejszych haseł.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>To jedno ze 100 najpopularniejszych haseł.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>To bardzo popularne hasło.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>To hasło przypomina często używane hasło.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Pojedyncze słowo łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Same imiona i nazwiska łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Popularne imiona i nazwiska łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Wielka litera na początku niewiele pomaga.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Same wielkie litery są prawie tak samo łatwe do odgadnięcia jak same małe.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Słowa pisane wspak nie są dużo trudniejsze do odgadnięcia.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Przewidywalne zamiany, takie jak &apos;@&apos; zamiast &apos;a&apos;, niewiele pomagają.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Ciągi sąsiednich klawiszy w jednym rzędzie łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Krótkie wzory na klawiaturze łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Użyj dłuższego wzoru na klawiaturze z większą liczbą zmian kierunku.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Powtórzenia, takie jak &apos;aaa&apos;, łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Powtórzenia, takie jak &apos;abcabcabc&apos;, są tylko trochę trudniejsze do odgadnięcia niż &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Unikaj powtarzających się słów i znaków.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Sekwencje, takie jak abc lub 6543, łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Unikaj sekwencji.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Ostatnie lata łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Unikaj ostatnich lat oraz lat, które są z tobą związane.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Daty często łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Unikaj dat i lat, które są z tobą związane.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Bardzo słabe</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Słabe</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Średnie</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobre</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Silne</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Zachowaj plik dziennika</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Nie można uzyskać uprawnień do zapisu pliku %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zachowano</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Plik dziennika Ostrel został zachowany.</translation>
    </message>
</context>
</TS>
