<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Vælg et emne…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Gem som nyt login i Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Spørg aldrig for dette websted</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Skift adgangskoden til det valgte emne.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Opdater adgangskode</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Gem nyt login</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Opdater eksisterende</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Pinkode</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Hovedadgangskode</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Lås Ostrel op</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås op</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Forkert pinkode</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Indtast hovedadgangskoden</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Du prøver at udfylde siden &lt;b&gt;%1&lt;/b&gt; med emnet &lt;b&gt;%2&lt;/b&gt;. Vil du markere emnet &lt;b&gt;%2&lt;/b&gt; som &lt;b&gt;%1&lt;/b&gt; til automatisk udfyldning fremover?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>Nej, kun autoudfyld</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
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
        <translation>Lås op med dit fingeraftryk</translation>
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
        <translation>Generer adgangskode</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Forny</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Udtalelig</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Store bogstaver</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Skilletegn</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Undgå forvekslinger</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboler</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Udelad symboler</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Indtast op til 10 symboler, der skal udelades fra adgangskoder.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Vis opskrift</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Vis historik</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Understregning</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Havelåge</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Bindestreg</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellemrum</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punktum</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Udfyld</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Skjul opskrift</translation>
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
        <translation>Fuldfør opsætningen af Ostrel, før du bruger udvidelsen.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Åbn Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>Pinkode</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Hovedadgangskode</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås op</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Den portable udgave af Ostrel er klar til at starte med den senest brugte database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Vælg en anden</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Låst op</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Opgraderer…</translation>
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
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Adgangskodehistorik</translation>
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
        <translation>Skriv for at søge</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Ingen seneste emner</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Vis Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Slut Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Ryd seneste emner</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 emner fundet.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 emne fundet.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Ingen resultater fundet.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 emner fundet.</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 emne fundet.</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Ingen resultater for “%1”</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Seneste emner.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Ingen seneste emner.</translation>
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
        <translation>Tilføj et ord eller to mere. Usædvanlige ord er bedre.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Brug nogle få ord, og undgå almindelige vendinger.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Der er ikke brug for symboler, cifre eller store bogstaver.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Dette er en af de 10 mest almindelige adgangskoder.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Dette er en af de 100 mest almindelige adgangskoder.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Dette er en meget almindelig adgangskode.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>Dette ligner en ofte brugt adgangskode.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Et ord alene er let at gætte.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>For- og efternavne alene er lette at gætte.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Almindelige for- og efternavne er lette at gætte.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Stort begyndelsesbogstav hjælper ikke ret meget.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Kun store bogstaver er næsten lige så let at gætte som kun små bogstaver.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Ord stavet baglæns er ikke meget sværere at gætte.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Forudsigelige erstatninger som &apos;@&apos; i stedet for &apos;a&apos; hjælper ikke ret meget.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Lige rækker af taster er lette at gætte.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Korte tastaturmønstre er lette at gætte.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Brug et længere tastaturmønster med flere retningsskift.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Gentagelser som &apos;aaa&apos; er lette at gætte.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Gentagelser som &apos;abcabcabc&apos; er kun lidt sværere at gætte end &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Undgå gentagne ord og tegn.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Sekvenser som abc eller 6543 er lette at gætte.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Undgå sekvenser.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Nylige årstal er lette at gætte.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Undgå nylige årstal og årstal, der har forbindelse til dig.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Datoer er ofte lette at gætte.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Undgå datoer og årstal, der har forbindelse til dig.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Meget svag</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Svag</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Rimelig</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stærk</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Hovedvindue</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ryd alt</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Gem logfil</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Kan ikke få skrivetilladelse til %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gemt</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Ostrel-logfilen er gemt.</translation>
    </message>
</context>
</TS>
