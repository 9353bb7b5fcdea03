<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Choisissez un élément…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Enregistrer comme nouvel identifiant dans Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Ne jamais demander pour ce site</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Modifier le mot de passe de l’élément sélectionné.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Mettre à jour le mot de passe</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Enregistrer un nouvel identifiant</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Mettre à jour un élément existant</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Mot de passe principal</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Déverrouiller Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Code PIN incorrect</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Saisissez le mot de passe principal</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Vous essayez de remplir la page &lt;b&gt;%1&lt;/b&gt; avec l’élément &lt;b&gt;%2&lt;/b&gt;. Voulez-vous désormais marquer l’élément &lt;b&gt;%2&lt;/b&gt; comme &lt;b&gt;%1&lt;/b&gt; pour le remplissage automatique&#xa0;?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>Non, juste remplir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Vérification…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Déverrouiller avec votre empreinte digitale</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Afficher/Masquer</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Générer un mot de passe</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Régénérer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Prononçable</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Éviter les ambiguïtés</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Exclure des symboles</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Saisissez jusqu’à 10 symboles à exclure des mots de passe.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Afficher la composition</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Afficher l’historique</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Tiret bas</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Dièse</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Trait d’union</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Masquer la composition</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
</context>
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
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; La version portable d’Ostrel est prête à démarrer avec la dernière base de données utilisée&#xa0;:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>En choisir une autre</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Déverrouillé</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Mise à niveau…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Vérification…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Historique des mots de passe</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Suggestions&#xa0;: %1</translation>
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
    <message>
        <source>Show/Hide</source>
        <translation>Afficher/Masquer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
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
        <translation>Ajoutez un ou deux mots de plus. Les mots peu courants sont préférables.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Utilisez quelques mots et évitez les expressions courantes.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Les symboles, les chiffres et les majuscules ne sont pas nécessaires.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Ce mot de passe fait partie des 10 plus courants.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Ce mot de passe fait partie des 100 plus courants.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Ce mot de passe est très courant.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>Ce mot de passe ressemble à un mot de passe très utilisé.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Un mot seul est facile à deviner.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Les prénoms et les noms de famille seuls sont faciles à deviner.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Les prénoms et les noms de famille courants sont faciles à deviner.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Une majuscule initiale n’aide pas beaucoup.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Tout en majuscules est presque aussi facile à deviner que tout en minuscules.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Les mots écrits à l’envers ne sont guère plus difficiles à deviner.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Les substitutions prévisibles comme &apos;@&apos; au lieu de &apos;a&apos; n’aident pas beaucoup.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Les rangées de touches consécutives sont faciles à deviner.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Les motifs de clavier courts sont faciles à deviner.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Utilisez un motif de clavier plus long avec davantage de changements de direction.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Les répétitions comme &apos;aaa&apos; sont faciles à deviner.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Les répétitions comme &apos;abcabcabc&apos; sont à peine plus difficiles à deviner que &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Évitez les mots et les caractères répétés.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Les suites comme abc ou 6543 sont faciles à deviner.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Évitez les suites.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Les années récentes sont faciles à deviner.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Évitez les années récentes et les années qui vous sont associées.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Les dates sont souvent faciles à deviner.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Évitez les dates et les années qui vous sont associées.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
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
