<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Bir öğe seçin…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Ostrel&apos;e yeni giriş olarak kaydet.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Bu Site İçin Asla Sorma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi Değil</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Seçili öğenin parolasını değiştir.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Parolayı Güncelle</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Yeni Girişi Kaydet</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Mevcut Öğeyi Güncelle</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Ana Parola</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Ostrel&apos;in Kilidini Aç</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi Aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Yanlış PIN</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Ana parolayı girin</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden deneyin</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; sayfasını &lt;b&gt;%2&lt;/b&gt; öğesiyle doldurmaya çalışıyorsunuz. Bu &lt;b&gt;%2&lt;/b&gt; öğesini ileride otomatik doldurma için &lt;b&gt;%1&lt;/b&gt; olarak işaretlemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>Hayır, Yalnızca Otomatik Doldur</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Doğrulanıyor…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Parmak izinizle kilidi açın</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Göster/Gizle</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Parola Oluştur</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Telaffuz Edilebilir</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Rakamlar</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Büyük Harfler</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Ayırıcı</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Benzer Karakterlerden Kaçın</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Simgeleri Hariç Tut</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Parolalarda kullanılmayacak en fazla 10 simge girin.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Tarifi Göster</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Geçmişi Göster</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Alt Çizgi</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Diyez</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgül</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Tire</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dolar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Nokta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Doldur</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Tarifi Gizle</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Sözcükler</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Uzantıyı kullanmadan önce lütfen Ostrel kurulumunu tamamlayın.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Ostrel&apos;i Aç</translation>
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
        <translation>Ana Parola</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi Aç</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel taşınabilir sürümü, en son açılan veritabanıyla başlatılmaya hazır:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Başka Veritabanı Seç</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden Deneyin</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Kilit Açıldı</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Yükseltiliyor…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Doğrulanıyor…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Parola Geçmişi</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Uyarı: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Öneriler: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Aramak için yazın</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tümünü Göster</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Son öğe yok</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Ostrel&apos;i Göster</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Ostrel&apos;den Çık</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Son Öğeleri Temizle</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 öğe bulundu.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 öğe bulundu.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Eşleşme bulunamadı.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 öğe</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 öğe</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>“%1” için eşleşme bulunamadı</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Son öğeler.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Son öğe yok.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Göster/Gizle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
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
        <translation>Bir iki sözcük daha ekleyin. Az kullanılan sözcükler daha iyidir.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Birkaç sözcük kullanın, yaygın ifadelerden kaçının.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Simge, rakam veya büyük harf kullanmanız gerekmez.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Bu, en yaygın 10 paroladan biri.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Bu, en yaygın 100 paroladan biri.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Bu çok yaygın bir parola.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>Bu, yaygın olarak kullanılan bir parolaya benziyor.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Tek başına bir sözcüğü tahmin etmek kolaydır.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Tek başına ad ve soyadları tahmin etmek kolaydır.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Yaygın ad ve soyadları tahmin etmek kolaydır.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>İlk harfi büyük yazmak pek işe yaramaz.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Tamamı büyük harfli bir parola da neredeyse tamamı küçük harfli olan kadar kolay tahmin edilir.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Ters yazılmış sözcükleri tahmin etmek çok daha zor değildir.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>&apos;a&apos; yerine &apos;@&apos; gibi tahmin edilebilir değişiklikler pek işe yaramaz.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Klavyedeki düz tuş sıralarını tahmin etmek kolaydır.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Kısa klavye desenlerini tahmin etmek kolaydır.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Daha sık yön değiştiren, daha uzun bir klavye deseni kullanın.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>&apos;aaa&apos; gibi tekrarları tahmin etmek kolaydır.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>&apos;abcabcabc&apos; gibi tekrarları tahmin etmek, &apos;abc&apos; dizisini tahmin etmekten yalnızca biraz daha zordur.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Tekrarlanan sözcük ve karakterlerden kaçının.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>abc veya 6543 gibi dizileri tahmin etmek kolaydır.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Dizilerden kaçının.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Son yılları tahmin etmek kolaydır.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Son yıllardan ve sizinle ilişkili yıllardan kaçının.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Tarihleri tahmin etmek çoğu zaman kolaydır.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Sizinle ilişkili tarih ve yıllardan kaçının.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Çok Zayıf</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Zayıf</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Güçlü</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Ana Pencere</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tümünü Temizle</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Günlük dosyasını kaydet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>%1 için yazma izni alınamadı</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Ostrel günlük dosyası başarıyla kaydedildi.</translation>
    </message>
</context>
</TS>
