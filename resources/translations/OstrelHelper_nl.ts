<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Kies een item…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Bewaar als nieuwe login in Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Nooit vragen voor deze website</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Bewaar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Wijzig het wachtwoord van het geselecteerde item.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Werk wachtwoord bij</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Bewaar nieuwe login</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Werk bestaande bij</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Pincode</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Hoofdwachtwoord</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Ontgrendel Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ontgrendel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Onjuiste pincode</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Voer het hoofdwachtwoord in</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Probeer het opnieuw</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>U probeert de pagina &lt;b&gt;%1&lt;/b&gt; in te vullen met het item &lt;b&gt;%2&lt;/b&gt;. Wilt u dit item &lt;b&gt;%2&lt;/b&gt; markeren als &lt;b&gt;%1&lt;/b&gt; voor automatisch invullen in de toekomst?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>Nee, alleen automatisch invullen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Werk bij</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Valideren…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Ontgrendel met uw vingerafdruk</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Kopieer</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Toon/verberg</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Genereer wachtwoord</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuw</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieer</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Uitspreekbaar</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cijfers</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Hoofdletters</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Scheidingsteken</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Vermijd verwarring</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbolen</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Sluit symbolen uit</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Voer maximaal 10 symbolen in die niet in wachtwoorden mogen voorkomen.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Toon recept</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Toon geschiedenis</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Laag streepje</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hekje</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Koppelteken</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Bewaar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Vul in</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Verberg recept</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Woorden</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Voltooi de installatie van Ostrel voordat u de extensie gebruikt.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Ostrel openen</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>Pincode</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Hoofdwachtwoord</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ontgrendel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; De draagbare versie van Ostrel is klaar om te starten met de laatst gebruikte database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Kies een andere</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ontgrendeld</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Bijwerken…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Valideren…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Wachtwoordgeschiedenis</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Waarschuwing: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Suggesties: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Typ om te zoeken</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles tonen</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Geen recente items</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Toon Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Stop Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Wis recente items</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 items gevonden.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 item gevonden.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Geen overeenkomsten gevonden.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 items</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 item</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Geen overeenkomsten voor ‘%1’</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Recente items.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Geen recente items.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Toon/verberg</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieer</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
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
        <translation>Voeg nog een of twee woorden toe. Ongebruikelijke woorden zijn beter.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Gebruik een paar woorden en vermijd veelgebruikte uitdrukkingen.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Symbolen, cijfers of hoofdletters zijn niet nodig.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Dit is een van de 10 meest gebruikte wachtwoorden.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Dit is een van de 100 meest gebruikte wachtwoorden.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Dit is een zeer veelgebruikt wachtwoord.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>Dit lijkt op een veelgebruikt wachtwoord.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Eén los woord is makkelijk te raden.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Voor- en achternamen op zich zijn makkelijk te raden.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Veelvoorkomende voor- en achternamen zijn makkelijk te raden.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Een hoofdletter aan het begin helpt niet veel.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Alleen hoofdletters is bijna even makkelijk te raden als alleen kleine letters.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Omgekeerde woorden zijn niet veel moeilijker te raden.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Voorspelbare vervangingen zoals &apos;@&apos; in plaats van &apos;a&apos; helpen niet veel.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Rechte rijen toetsen zijn makkelijk te raden.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Korte toetsenbordpatronen zijn makkelijk te raden.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Gebruik een langer toetsenbordpatroon met meer richtingswisselingen.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Herhalingen zoals &apos;aaa&apos; zijn makkelijk te raden.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Herhalingen zoals &apos;abcabcabc&apos; zijn maar iets moeilijker te raden dan &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Vermijd herhaalde woorden en tekens.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Reeksen zoals abc of 6543 zijn makkelijk te raden.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Vermijd reeksen.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Recente jaartallen zijn makkelijk te raden.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Vermijd recente jaartallen en jaartallen die met u te maken hebben.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Datums zijn vaak makkelijk te raden.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Vermijd datums en jaartallen die met u te maken hebben.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Zeer zwak</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Zwak</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Redelijk</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Sterk</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Hoofdvenster</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Bewaar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wis alles</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Bewaar logbestand</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Geen schrijfrechten voor %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Bewaard</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Het Ostrel-logbestand is bewaard.</translation>
    </message>
</context>
</TS>
