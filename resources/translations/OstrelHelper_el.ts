<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Επιλέξτε στοιχείο…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Αποθήκευση ως νέας σύνδεσης στο Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Ποτέ για αυτόν τον ιστότοπο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Όχι τώρα</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Αλλαγή του συνθηματικού του επιλεγμένου στοιχείου.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Ενημέρωση συνθηματικού</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Αποθήκευση νέας σύνδεσης</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Ενημέρωση υπάρχουσας</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Κύριο συνθηματικό</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Ξεκλείδωμα του Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Λανθασμένο PIN</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Εισαγάγετε το κύριο συνθηματικό</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Προσπαθείτε να συμπληρώσετε τη σελίδα &lt;b&gt;%1&lt;/b&gt; με το στοιχείο &lt;b&gt;%2&lt;/b&gt;. Θέλετε να επισημάνετε αυτό το στοιχείο &lt;b&gt;%2&lt;/b&gt; ως &lt;b&gt;%1&lt;/b&gt; για αυτόματη συμπλήρωση στο μέλλον;</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>Όχι, μόνο αυτόματη συμπλήρωση</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Επικύρωση…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Ξεκλείδωμα με το δακτυλικό σας αποτύπωμα</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Εμφάνιση/Απόκρυψη</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Δημιουργία συνθηματικού</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Μήκος</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Προφέρσιμο</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ψηφία</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Κεφαλαία</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Διαχωριστικό</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Αποφυγή ασάφειας</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Σύμβολα</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Εξαίρεση συμβόλων</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Εισαγάγετε έως 10 σύμβολα που θα εξαιρεθούν από τα συνθηματικά.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Εμφάνιση συνταγής</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Εμφάνιση ιστορικού</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Κάτω παύλα</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Δίεση</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Κόμμα</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Ενωτικό</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Δολάριο</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Κενό</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Τελεία</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Συμπλήρωση</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Απόκρυψη συνταγής</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Λέξεις</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Ολοκληρώστε τη ρύθμιση του Ostrel πριν χρησιμοποιήσετε την επέκταση.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Άνοιγμα του Ostrel</translation>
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
        <translation>Κύριο συνθηματικό</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Το φορητό Ostrel είναι έτοιμο να ξεκινήσει με την τελευταία βάση δεδομένων που χρησιμοποιήθηκε:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Επιλογή άλλης</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ξεκλειδώθηκε</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Αναβάθμιση…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Επικύρωση…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Ιστορικό συνθηματικών</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Προειδοποίηση: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Προτάσεις: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Πληκτρολογήστε για αναζήτηση</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Κανένα πρόσφατο στοιχείο</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Εμφάνιση Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Τερματισμός Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Εκκαθάριση πρόσφατων στοιχείων</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>Βρέθηκαν %1 στοιχεία.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>Βρέθηκε %1 στοιχείο.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Δεν βρέθηκαν αποτελέσματα.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 στοιχεία</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 στοιχείο</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Δεν βρέθηκαν αποτελέσματα για «%1»</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Πρόσφατα στοιχεία.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Κανένα πρόσφατο στοιχείο.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Εμφάνιση/Απόκρυψη</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Σημείωση</translation>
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
        <translation>Προσθέστε άλλη μία ή δύο λέξεις. Οι ασυνήθιστες λέξεις είναι καλύτερες.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Χρησιμοποιήστε λίγες λέξεις και αποφύγετε τις κοινές φράσεις.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Δεν χρειάζονται σύμβολα, ψηφία ή κεφαλαία γράμματα.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Αυτό είναι ένα από τα 10 πιο κοινά συνθηματικά.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Αυτό είναι ένα από τα 100 πιο κοινά συνθηματικά.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Αυτό είναι ένα πολύ κοινό συνθηματικό.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>Αυτό μοιάζει με ένα συνθηματικό που χρησιμοποιείται συχνά.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Μια λέξη μόνη της μαντεύεται εύκολα.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Τα ονόματα και τα επώνυμα μόνα τους μαντεύονται εύκολα.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Τα κοινά ονόματα και επώνυμα μαντεύονται εύκολα.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Το κεφαλαίο πρώτο γράμμα δεν βοηθά πολύ.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Ένα συνθηματικό μόνο με κεφαλαία μαντεύεται σχεδόν το ίδιο εύκολα με ένα μόνο με πεζά.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Οι λέξεις γραμμένες ανάποδα δεν μαντεύονται πολύ πιο δύσκολα.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Οι προβλέψιμες αντικαταστάσεις όπως &apos;@&apos; αντί για &apos;a&apos; δεν βοηθούν πολύ.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Οι ευθείες σειρές πλήκτρων μαντεύονται εύκολα.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Τα σύντομα μοτίβα πληκτρολογίου μαντεύονται εύκολα.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Χρησιμοποιήστε μεγαλύτερο μοτίβο πληκτρολογίου με περισσότερες αλλαγές κατεύθυνσης.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Οι επαναλήψεις όπως &apos;aaa&apos; μαντεύονται εύκολα.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Οι επαναλήψεις όπως &apos;abcabcabc&apos; μαντεύονται μόνο λίγο πιο δύσκολα από το &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Αποφύγετε τις επαναλαμβανόμενες λέξεις και τους επαναλαμβανόμενους χαρακτήρες.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Οι ακολουθίες όπως abc ή 6543 μαντεύονται εύκολα.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Αποφύγετε τις ακολουθίες.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Οι πρόσφατες χρονιές μαντεύονται εύκολα.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Αποφύγετε τις πρόσφατες χρονιές και τις χρονιές που σχετίζονται με εσάς.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Οι ημερομηνίες συχνά μαντεύονται εύκολα.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Αποφύγετε τις ημερομηνίες και τις χρονιές που σχετίζονται με εσάς.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Πολύ αδύναμο</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Αδύναμο</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Μέτριο</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Καλό</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Ισχυρό</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Κύριο παράθυρο</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Εκκαθάριση όλων</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Αποθήκευση αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Δεν είναι δυνατή η απόκτηση δικαιωμάτων εγγραφής για %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Το αρχείο καταγραφής του Ostrel αποθηκεύτηκε.</translation>
    </message>
</context>
</TS>
