<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Vyberte položku…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Uložit jako nové přihlášení v aplikaci Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>U tohoto webu se už neptat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Teď ne</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Změnit heslo vybrané položky.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Aktualizovat heslo</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Uložit nové přihlášení</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Aktualizovat existující</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Hlavní heslo</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Odemknout Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odemknout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Nesprávný PIN</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Zadejte hlavní heslo</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Zkuste to znovu</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Pokoušíte se vyplnit stránku &lt;b&gt;%1&lt;/b&gt; položkou &lt;b&gt;%2&lt;/b&gt;. Chcete tuto položku &lt;b&gt;%2&lt;/b&gt; označit jako &lt;b&gt;%1&lt;/b&gt; pro budoucí automatické vyplňování?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>Ne, jen automaticky vyplnit</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Ověřování…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Odemknout otiskem prstu</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Zobrazit/skrýt</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Vygenerovat heslo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Vyslovitelné</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Číslice</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Velká písmena</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Oddělovač</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Bez zaměnitelných znaků</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboly</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Vyloučit symboly</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Zadejte až 10 symbolů, které budou z hesel vyloučeny.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Zobrazit recept</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Zobrazit historii</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Podtržítko</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Čárka</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Spojovník</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dolar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mezera</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Tečka</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Vyplnit</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Skrýt recept</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Slova</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Před použitím rozšíření dokončete nastavení aplikace Ostrel.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Otevřít Ostrel</translation>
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
        <translation>Hlavní heslo</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odemknout</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Přenosná verze aplikace Ostrel je připravena ke spuštění s naposledy použitou databází:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Vybrat jinou</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Zkuste to znovu</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odemčeno</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Aktualizace…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Ověřování…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Historie hesel</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Varování: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Návrhy: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Pište pro hledání</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Žádné nedávné položky</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Zobrazit Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Ukončit Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Vymazat nedávné položky</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>Nalezené položky: %1.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>Nalezena %1 položka.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Nebyla nalezena žádná shoda.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1 – položky: %2</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1 – %2 položka</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Pro „%1“ nebyla nalezena žádná shoda</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Nedávné položky.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Žádné nedávné položky.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Zobrazit/skrýt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Poznámka</translation>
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
        <translation>Přidejte ještě jedno nebo dvě slova. Neobvyklá slova jsou lepší.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Použijte několik slov a vyhněte se běžným frázím.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Symboly, číslice ani velká písmena nejsou potřeba.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Toto je jedno z 10 nejběžnějších hesel.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Toto je jedno ze 100 nejběžnějších hesel.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Toto je velmi běžné heslo.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>Toto heslo se podobá často používanému heslu.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Samotné slovo se snadno uhodne.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Samotná jména a příjmení se snadno uhodnou.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Běžná jména a příjmení se snadno uhodnou.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Velké počáteční písmeno příliš nepomůže.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Heslo ze samých velkých písmen se uhodne skoro stejně snadno jako ze samých malých.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Slova napsaná pozpátku nejsou o moc těžší na uhodnutí.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Předvídatelné záměny jako &apos;@&apos; místo &apos;a&apos; příliš nepomohou.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Rovné řady kláves se snadno uhodnou.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Krátké vzory na klávesnici se snadno uhodnou.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Použijte delší vzor na klávesnici s více změnami směru.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Opakování jako &apos;aaa&apos; se snadno uhodnou.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Opakování jako &apos;abcabcabc&apos; se uhodnou jen o málo hůř než &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Vyhněte se opakovaným slovům a znakům.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Posloupnosti jako abc nebo 6543 se snadno uhodnou.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Vyhněte se posloupnostem.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Nedávné letopočty se snadno uhodnou.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Vyhněte se nedávným letopočtům a letopočtům, které s vámi souvisejí.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Data se často snadno uhodnou.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Vyhněte se datům a letopočtům, které s vámi souvisejí.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Velmi slabé</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Slabé</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Přijatelné</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobré</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Silné</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Hlavní okno</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Uložit soubor protokolu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Nelze získat oprávnění k zápisu do %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Soubor protokolu Ostrel byl úspěšně uložen.</translation>
    </message>
</context>
</TS>
