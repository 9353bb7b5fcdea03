<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Eintrag auswählen …</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Als neue Anmeldedaten in Ostrel speichern.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Für diese Website nie fragen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Passwort des ausgewählten Eintrags ändern.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Passwort aktualisieren</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Neue Anmeldedaten speichern</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Vorhandenen Eintrag aktualisieren</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Master-Passwort</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Ostrel entsperren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Falsche PIN</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Master-Passwort eingeben</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Sie möchten die Seite &lt;b&gt;%1&lt;/b&gt; mit dem Eintrag &lt;b&gt;%2&lt;/b&gt; ausfüllen. Möchten Sie den Eintrag &lt;b&gt;%2&lt;/b&gt; künftig als &lt;b&gt;%1&lt;/b&gt; für das automatische Ausfüllen markieren?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>Nein, nur ausfüllen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Wird geprüft …</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Mit Fingerabdruck entsperren</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Ein-/Ausblenden</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Passwort generieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu generieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Aussprechbar</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Verwechslungen vermeiden</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Sonderzeichen ausschließen</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Geben Sie bis zu 10 Sonderzeichen ein, die in Passwörtern nicht vorkommen sollen.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Zusammensetzung einblenden</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Verlauf anzeigen</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Bindestrich</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Ausfüllen</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Zusammensetzung ausblenden</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Bitte schließen Sie die Einrichtung von Ostrel ab, bevor Sie die Erweiterung verwenden.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Ostrel öffnen</translation>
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
        <translation>Master-Passwort</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Die portable Version von Ostrel ist bereit, mit der zuletzt verwendeten Datenbank zu starten:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Andere wählen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Entsperrt</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Wird aktualisiert …</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Wird geprüft …</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Passwortverlauf</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Vorschläge: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Keine zuletzt verwendeten Einträge</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Ostrel anzeigen</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Ostrel beenden</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Zuletzt verwendete Einträge löschen</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 Einträge gefunden.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 Eintrag gefunden.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Keine Treffer.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 Treffer</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 Treffer</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Keine Treffer für „%1“</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Zuletzt verwendete Einträge.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Keine zuletzt verwendeten Einträge.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Ein-/Ausblenden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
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
        <translation>Fügen Sie ein oder zwei weitere Wörter hinzu. Ungewöhnliche Wörter sind besser.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Verwenden Sie mehrere Wörter und vermeiden Sie gängige Redewendungen.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Sonderzeichen, Ziffern oder Großbuchstaben sind nicht nötig.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Dies ist eines der 10 häufigsten Passwörter.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Dies ist eines der 100 häufigsten Passwörter.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Dies ist ein sehr häufiges Passwort.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>Dies ähnelt einem häufig verwendeten Passwort.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Ein einzelnes Wort ist leicht zu erraten.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Vor- und Nachnamen allein sind leicht zu erraten.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Häufige Vor- und Nachnamen sind leicht zu erraten.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Ein großer Anfangsbuchstabe hilft kaum.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Nur Großbuchstaben sind fast so leicht zu erraten wie nur Kleinbuchstaben.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Rückwärts geschriebene Wörter sind kaum schwerer zu erraten.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Vorhersehbare Ersetzungen wie &apos;@&apos; statt &apos;a&apos; helfen kaum.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Gerade Tastenreihen sind leicht zu erraten.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Kurze Tastaturmuster sind leicht zu erraten.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Verwenden Sie ein längeres Tastaturmuster mit mehr Richtungswechseln.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Wiederholungen wie &apos;aaa&apos; sind leicht zu erraten.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Wiederholungen wie &apos;abcabcabc&apos; sind nur wenig schwerer zu erraten als &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Vermeiden Sie wiederholte Wörter und Zeichen.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Folgen wie abc oder 6543 sind leicht zu erraten.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Vermeiden Sie Zeichenfolgen.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Jahreszahlen der letzten Jahre sind leicht zu erraten.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Vermeiden Sie Jahreszahlen der letzten Jahre und Jahreszahlen, die mit Ihnen in Verbindung stehen.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Datumsangaben sind oft leicht zu erraten.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Vermeiden Sie Datumsangaben und Jahreszahlen, die mit Ihnen in Verbindung stehen.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Sehr schwach</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Protokolldatei speichern</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Keine Schreibberechtigung für %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Die Ostrel-Protokolldatei wurde gespeichert.</translation>
    </message>
</context>
</TS>
