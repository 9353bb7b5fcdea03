<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Scegli un elemento…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Salva come nuovo login in Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Non chiedere mai per questo sito</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Modifica la password dell&apos;elemento selezionato.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Aggiorna password</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Salva nuovo login</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Aggiorna esistente</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Password principale</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Sblocca Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN errato</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Inserisci la password principale</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Stai cercando di compilare la pagina &lt;b&gt;%1&lt;/b&gt; con l&apos;elemento &lt;b&gt;%2&lt;/b&gt;. Vuoi contrassegnare l&apos;elemento &lt;b&gt;%2&lt;/b&gt; come &lt;b&gt;%1&lt;/b&gt; per la compilazione automatica in futuro?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>No, compila soltanto</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Verifica…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Sblocca con l&apos;impronta digitale</translation>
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
        <translation>Mostra/Nascondi</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Genera password</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Pronunciabile</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Maiuscole</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Evita ambiguità</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Escludi simboli</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Inserisci fino a 10 simboli da escludere dalle password.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Mostra opzioni</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Mostra cronologia</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Trattino basso</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Cancelletto</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Trattino</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dollaro</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Compila</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Nascondi opzioni</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Completa la configurazione di Ostrel prima di usare l&apos;estensione.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Apri Ostrel</translation>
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
        <translation>Password principale</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; La versione portatile di Ostrel è pronta per l&apos;avvio con l&apos;ultimo database usato:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Scegline un altro</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sbloccato</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Aggiornamento…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Verifica…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Cronologia password</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Attenzione: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Suggerimenti: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Digita per cercare</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Nessun elemento recente</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Mostra Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Esci da Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Cancella elementi recenti</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 elementi trovati.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 elemento trovato.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Nessuna corrispondenza trovata.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 elementi</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 elemento</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Nessuna corrispondenza per “%1”</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Elementi recenti.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Nessun elemento recente.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Mostra/Nascondi</translation>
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
        <translation>Aggiungi ancora una o due parole. Le parole poco comuni sono migliori.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Usa alcune parole ed evita le frasi comuni.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Non servono simboli, cifre o lettere maiuscole.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Questa è una delle 10 password più comuni.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Questa è una delle 100 password più comuni.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Questa è una password molto comune.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>È simile a una password di uso comune.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Una parola da sola è facile da indovinare.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Nomi e cognomi da soli sono facili da indovinare.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Nomi e cognomi comuni sono facili da indovinare.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Una maiuscola iniziale non aiuta molto.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Tutto in maiuscolo è facile da indovinare quasi quanto tutto in minuscolo.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Le parole scritte al contrario non sono molto più difficili da indovinare.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Le sostituzioni prevedibili come &apos;@&apos; al posto di &apos;a&apos; non aiutano molto.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Le file di tasti adiacenti sono facili da indovinare.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Le sequenze brevi sulla tastiera sono facili da indovinare.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Usa un percorso più lungo sulla tastiera, con più cambi di direzione.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Le ripetizioni come &apos;aaa&apos; sono facili da indovinare.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Le ripetizioni come &apos;abcabcabc&apos; sono solo un po&apos; più difficili da indovinare di &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Evita parole e caratteri ripetuti.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Le sequenze come abc o 6543 sono facili da indovinare.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Evita le sequenze.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Gli anni recenti sono facili da indovinare.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Evita gli anni recenti e gli anni legati a te.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Le date sono spesso facili da indovinare.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Evita date e anni legati a te.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Molto debole</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Debole</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Discreta</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Salva file di log</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Impossibile ottenere i permessi di scrittura per %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>File di log di Ostrel salvato correttamente.</translation>
    </message>
</context>
</TS>
