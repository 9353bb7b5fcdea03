<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Veuillez terminer la configuration d&apos;Ostrel avant d&apos;utiliser l&apos;extension.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Ouvrir Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Mot de passe principal</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Tapez pour rechercher</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout voir</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Aucun élément récent</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Afficher Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Quitter Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Effacer les éléments récents</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 éléments trouvés.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 élément trouvé.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1&#xa0;: %2 éléments</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1&#xa0;: %2 élément</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Aucun résultat pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Éléments récents.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Aucun élément récent.</translation>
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
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Enregistrer le fichier journal</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Impossible d’obtenir l’autorisation d’écrire dans %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Le fichier journal d’Ostrel a été enregistré.</translation>
    </message>
</context>
</TS>
