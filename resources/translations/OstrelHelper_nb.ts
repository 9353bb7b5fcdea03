<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Velg et objekt…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Arkiver som ny pålogging i Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Ikke spør igjen for dette nettstedet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Arkiver</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nå</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Endre passordet for det valgte objektet.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Oppdater passord</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Arkiver ny pålogging</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Oppdater eksisterende</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-kode</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Hovedpassord</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Lås opp Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås opp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Feil PIN-kode</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Skriv inn hovedpassordet</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Du prøver å fylle ut siden &lt;b&gt;%1&lt;/b&gt; med objektet &lt;b&gt;%2&lt;/b&gt;. Vil du merke objektet &lt;b&gt;%2&lt;/b&gt; som &lt;b&gt;%1&lt;/b&gt; for automatisk utfylling senere?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>Nei, bare autoutfyll</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Validerer…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Lås opp med fingeravtrykket ditt</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Vis/skjul</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Generer passord</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Uttalbart</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Sifre</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Store bokstaver</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Skilletegn</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Unngå forvekslinger</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboler</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Utelat symboler</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Skriv inn opptil 10 symboler som skal utelates fra passord.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Vis oppskrift</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Vis historikk</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Understrek</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Firkant</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Bindestrek</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellomrom</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punktum</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Arkiver</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fyll ut</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Skjul oppskrift</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Ord</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Fullfør oppsettet av Ostrel før du bruker utvidelsen.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Åpne Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>PIN-kode</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Hovedpassord</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås opp</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Den flyttbare utgaven av Ostrel er klar til å starte med den sist brukte databasen:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Velg en annen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Låst opp</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Oppgraderer…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Validerer…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Passordhistorikk</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Advarsel: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Forslag: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Skriv for å søke</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Ingen nylige objekter</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Vis Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Avslutt Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Tøm nylige objekter</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 objekter funnet.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 objekt funnet.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Fant ingen treff.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 objekter</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 objekt</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Ingen treff for «%1»</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Nylige objekter.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Ingen nylige objekter.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Vis/skjul</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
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
        <translation>Legg til et ord eller to til. Uvanlige ord er bedre.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Bruk noen få ord, og unngå vanlige uttrykk.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Du trenger ikke symboler, sifre eller store bokstaver.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Dette er ett av de 10 vanligste passordene.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Dette er ett av de 100 vanligste passordene.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Dette er et svært vanlig passord.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>Dette ligner på et mye brukt passord.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Et ord alene er lett å gjette.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>For- og etternavn alene er lette å gjette.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Vanlige for- og etternavn er lette å gjette.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Stor forbokstav hjelper ikke særlig mye.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Bare store bokstaver er nesten like lett å gjette som bare små bokstaver.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Ord skrevet baklengs er ikke mye vanskeligere å gjette.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Forutsigbare erstatninger som &apos;@&apos; i stedet for &apos;a&apos; hjelper ikke særlig mye.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Rette rader med taster er lette å gjette.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Korte tastaturmønstre er lette å gjette.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Bruk et lengre tastaturmønster med flere retningsendringer.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Gjentakelser som &apos;aaa&apos; er lette å gjette.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Gjentakelser som &apos;abcabcabc&apos; er bare litt vanskeligere å gjette enn &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Unngå gjentatte ord og tegn.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Sekvenser som abc eller 6543 er lette å gjette.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Unngå sekvenser.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Nylige årstall er lette å gjette.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Unngå nylige årstall og årstall som har tilknytning til deg.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Datoer er ofte lette å gjette.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Unngå datoer og årstall som har tilknytning til deg.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Svært svakt</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Svakt</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Middels</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Godt</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Sterkt</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Hovedvindu</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Arkiver</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tøm alt</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Arkiver loggfil</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Får ikke skrivetilgang til %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Arkivert</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Ostrel-loggfilen er arkivert.</translation>
    </message>
</context>
</TS>
