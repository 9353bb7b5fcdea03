<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
