<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Trieu un element…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Desa com a inici de sessió nou a Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>No ho preguntis mai per a aquest lloc</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ara no</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Canvia la contrasenya de l’element seleccionat.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Actualitza la contrasenya</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Desa un inici de sessió nou</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Actualitza un element existent</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Contrasenya mestra</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Desbloqueja Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloqueja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN incorrecte</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Introduïu la contrasenya mestra</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Torneu-ho a provar</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Esteu intentant emplenar la pàgina &lt;b&gt;%1&lt;/b&gt; amb l’element &lt;b&gt;%2&lt;/b&gt;. Voleu marcar aquest element &lt;b&gt;%2&lt;/b&gt; com a &lt;b&gt;%1&lt;/b&gt; per a l’emplenament automàtic en el futur?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>No, només emplena-ho</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualitza</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>S’està validant…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Desbloqueja amb l’empremta digital</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Mostra/oculta</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Genera una contrasenya</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualitza</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Pronunciable</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígits</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Majúscules</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Evita l’ambigüitat</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbols</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Exclou símbols</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Introduïu fins a 10 símbols que s’exclouran de les contrasenyes.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Mostra la recepta</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Mostra l’historial</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Guió baix</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Coixinet</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Guió</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dòlar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espai</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Emplena</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Oculta la recepta</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Paraules</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Completeu la configuració d&apos;Ostrel abans d&apos;utilitzar l&apos;extensió.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Obre Ostrel</translation>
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
        <translation>Contrasenya mestra</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloqueja</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portàtil està a punt per iniciar-se amb l’última base de dades utilitzada:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Tria’n una altra</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Torneu-ho a provar</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Desbloquejat</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>S’està actualitzant…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>S’està validant…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Historial de contrasenyes</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Avís: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Suggeriments: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Escriviu per cercar</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Veure-ho tot</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>No hi ha elements recents</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Mostra Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Surt d’Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Esborra els elements recents</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>S’han trobat %1 elements.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>S’ha trobat %1 element.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>No s’ha trobat cap coincidència.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 elements</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 element</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>No s’ha trobat cap coincidència per a «%1»</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Elements recents.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>No hi ha elements recents.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Mostra/oculta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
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
        <translation>Afegiu una o dues paraules més. Les paraules poc habituals són millors.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Feu servir unes quantes paraules i eviteu les frases habituals.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>No calen símbols, dígits ni majúscules.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Aquesta és una de les 10 contrasenyes més habituals.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Aquesta és una de les 100 contrasenyes més habituals.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Aquesta és una contrasenya molt habitual.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>Aquesta contrasenya s’assembla a una de molt utilitzada.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Una paraula sola és fàcil d’endevinar.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Els noms i els cognoms sols són fàcils d’endevinar.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Els noms i els cognoms habituals són fàcils d’endevinar.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Posar la primera lletra en majúscula no ajuda gaire.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Tot en majúscules és gairebé tan fàcil d’endevinar com tot en minúscules.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Les paraules escrites al revés no són gaire més difícils d’endevinar.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Les substitucions previsibles com &apos;@&apos; en lloc de &apos;a&apos; no ajuden gaire.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Les files rectes de tecles són fàcils d’endevinar.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Els patrons de teclat curts són fàcils d’endevinar.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Feu servir un patró de teclat més llarg i amb més canvis de direcció.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Les repeticions com &apos;aaa&apos; són fàcils d’endevinar.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Les repeticions com &apos;abcabcabc&apos; només són una mica més difícils d’endevinar que &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Eviteu les paraules i els caràcters repetits.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Les seqüències com abc o 6543 són fàcils d’endevinar.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Eviteu les seqüències.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Els anys recents són fàcils d’endevinar.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Eviteu els anys recents i els anys relacionats amb vós.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Les dates sovint són fàcils d’endevinar.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Eviteu les dates i els anys relacionats amb vós.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Molt feble</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Feble</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Acceptable</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bona</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forta</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principal</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Esborra-ho tot</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Desa el fitxer de registre</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>No es poden obtenir permisos d’escriptura per a %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Desat</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>El fitxer de registre d’Ostrel s’ha desat correctament.</translation>
    </message>
</context>
</TS>
