<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Valitse kohde…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Tallenna uutena kirjautumistietona Ostreliin.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Älä kysy enää tällä sivustolla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Vaihda valitun kohteen salasana.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Päivitä salasana</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Tallenna uusi kirjautumistieto</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Päivitä olemassa oleva</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-koodi</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Pääsalasana</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Avaa Ostrelin lukitus</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Avaa lukitus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Väärä PIN-koodi</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Anna pääsalasana</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Yrität täyttää sivua &lt;b&gt;%1&lt;/b&gt; kohteella &lt;b&gt;%2&lt;/b&gt;. Haluatko merkitä kohteen &lt;b&gt;%2&lt;/b&gt; sivun &lt;b&gt;%1&lt;/b&gt; kohteeksi tulevaa automaattista täyttöä varten?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>Ei, vain automaattinen täyttö</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Tarkistetaan…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Avaa lukitus sormenjäljellä</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Näytä/kätke</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Luo salasana</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Lausuttava</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Numerot</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Isot kirjaimet</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Erotin</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Vältä sekaannuksia</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbolit</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Jätä symbolit pois</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Syötä enintään 10 symbolia, jotka jätetään pois salasanoista.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Näytä resepti</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Näytä historia</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Alaviiva</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Risuaita</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Pilkku</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Yhdysmerkki</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dollari</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Välilyönti</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Piste</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Täytä</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Kätke resepti</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Sanoja</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Viimeistele Ostrelin käyttöönotto ennen laajennuksen käyttämistä.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Avaa Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>PIN-koodi</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Pääsalasana</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Avaa lukitus</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrelin siirrettävä versio on valmis käynnistymään viimeksi käytetyllä tietokannalla:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Valitse toinen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Lukitus avattu</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Päivitetään…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Tarkistetaan…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Salasanahistoria</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Varoitus: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Ehdotukset: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Hae kirjoittamalla</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Näytä kaikki</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Ei viimeaikaisia kohteita</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Näytä Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Lopeta Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Tyhjennä viimeaikaiset kohteet</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>Löytyi %1 kohdetta.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>Löytyi %1 kohde.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Osumia ei löytynyt.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 kohdetta</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 kohde</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Ei osumia haulle ”%1”</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Viimeaikaiset kohteet.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Ei viimeaikaisia kohteita.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Näytä/kätke</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Muistiinpano</translation>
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
        <translation>Lisää sana tai kaksi. Harvinaiset sanat ovat parempia.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Käytä muutamaa sanaa ja vältä yleisiä sanontoja.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Symboleita, numeroita tai isoja kirjaimia ei tarvita.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Tämä on yksi 10 yleisimmästä salasanasta.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Tämä on yksi 100 yleisimmästä salasanasta.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Tämä on hyvin yleinen salasana.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>Tämä muistuttaa yleisesti käytettyä salasanaa.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Yksittäinen sana on helposti arvattava.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Pelkät etu- ja sukunimet ovat helposti arvattavia.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Yleiset etu- ja sukunimet ovat helposti arvattavia.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Iso alkukirjain ei juuri auta.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Pelkät isot kirjaimet ovat lähes yhtä helposti arvattavia kuin pelkät pienet.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Takaperin kirjoitetut sanat eivät ole juuri vaikeammin arvattavia.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Ennalta arvattavat korvaukset, kuten &apos;@&apos; kirjaimen &apos;a&apos; sijaan, eivät juuri auta.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Näppäimistön suorat rivit ovat helposti arvattavia.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Lyhyet näppäinkuviot ovat helposti arvattavia.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Käytä pidempää näppäinkuviota, jossa on enemmän suunnanmuutoksia.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Toistot, kuten &apos;aaa&apos;, ovat helposti arvattavia.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Toistot, kuten &apos;abcabcabc&apos;, ovat vain hieman vaikeammin arvattavia kuin &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Vältä toistuvia sanoja ja merkkejä.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Sarjat, kuten abc tai 6543, ovat helposti arvattavia.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Vältä sarjoja.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Viimeaikaiset vuosiluvut ovat helposti arvattavia.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Vältä viimeaikaisia vuosilukuja ja vuosilukuja, jotka liittyvät sinuun.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Päivämäärät ovat usein helposti arvattavia.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Vältä päivämääriä ja vuosilukuja, jotka liittyvät sinuun.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Hyvin heikko</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Heikko</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Kohtalainen</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Hyvä</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Vahva</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pääikkuna</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Tallenna lokitiedosto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Kirjoitusoikeutta kohteeseen %1 ei saatu</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Tallennettu</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Ostrelin lokitiedosto tallennettiin.</translation>
    </message>
</context>
</TS>
