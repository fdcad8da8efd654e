<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Tuş kombinasyonu</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Normal tuşlar</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Özel tuşlar</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>Manyetik switch</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>Sol tık</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Orta tık</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Sağ tık</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Profil ata</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Tuşu yeniden ata</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Yeni tuşa basın</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Tuşu yeniden ata</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tuş kombinasyonu</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedya</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Gelişmiş tuşlar</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Oyun kumandası</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Uygulama başlat</translation>
    </message>
    <message>
        <source>KBLightAbout</source>
        <translation>KBLightAbout</translation>
    </message>
    <message>
        <source>SideLightAbout</source>
        <translation>SideLightAbout</translation>
    </message>
    <message>
        <source>KeyConfigFunction</source>
        <translation>KeyConfigFunction</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>İşlev:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tuş</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Ana katman</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN katmanı</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Profil değiştir</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Tuş ayarları</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Klavye ışığı</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ortam ışığı</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Lütfen önce bir tuş seçin</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Bu olay türüne atanabilecek en fazla tuş sayısına ulaşıldı</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>İşlem başarılı</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>Ayar başarısız: profil kaydedilemedi, tuş önceki işlevini koruyor</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>Henüz atanacak makro yok: önce makro düzenleyicide bir makro kaydedin</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>Ayar başarısız: var olan bir program, dosya veya klasör seçin</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>Bu tuş hiçbir şey başlatmıyor: artık çalıştırılmayan bağımsız değişkenlerle birlikte bir program içeriyor. Uygulamayı yeniden seçin</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>Bu tuş hiçbir şey başlatmıyor: programı veya dosyası bu bilgisayarda yok. Uygulamayı yeniden seçin</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Ayar başarısız: metin boş</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>Önce listeden atanacak makroyu seçin</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>Özel ışık</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>(OffLine)</source>
        <translation>(Çevrimdışı)</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Delete profile &quot;%1&quot; with its key bindings and settings?</source>
        <translation>&quot;%1&quot; profili tuş atamaları ve ayarlarıyla birlikte silinsin mi?</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Tuş özelleştirme</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Tetikleme ayarları</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Aydınlatma</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performans</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Gelişmiş tuşlar</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Cihaz listesi</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Cihaz bağlı değil</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Tuş kalibrasyonu sürüyor, lütfen biraz bekleyin</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Cihaz çevrimdışı</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Cihaz açıldı</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>Klavye hâlâ açılıyor. Lütfen biraz sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Ayarlar klavyeye gönderildi</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Ayarlar klavyeye gönderilemedi, lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Lütfen önce bir tuş seçin</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Karma switch modu</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>İşlem başarılı</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Dikkat: cihaz yeniden başlatılacak!</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Lütfen önce tuş kalibrasyon moduna geçin</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Tuş kalibrasyonu başarılı</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Tuş kalibrasyonu sürüyor</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Tuş kalibrasyonu başarısız</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Lütfen tüm tuşlara basın</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Lütfen tuşlara basın</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Tüm tuşlar kalibre ediliyor...</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Tuşlar kalibre ediliyor...</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Cihaz açılamadı, lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Profil oluşturulamadı</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>En fazla profil sayısına ulaşıldı</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Oluşturulamadı: bu profil zaten var, lütfen kontrol edin</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Profil oluşturuldu</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>En az bir profil kalmalıdır</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Profil silinemedi</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profil silindi</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Kayıt klasörü</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Lütfen önce kayıt klasörünü seçin</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Bu profil mevcut değil</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; dosyası zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profil dışa aktarıldı</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Profil dışa aktarılamadı</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Profil dosyası aç</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Profil dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Lütfen önce içe aktarılacak dosyayı seçin</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>Bu profil dosyası başka bir klavye modeline ait</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>Bu dosya geçerli bir profil dosyası değil</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>Dosyada profil yok.</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>Dosyada birden fazla profil var; içe aktarma yalnızca tek profilli bir dosya alır.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>Satır %1: %2 öğesinde %3 özniteliği yok.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>Satır %1: %3 öğesinin %2 özniteliği &quot;%4&quot;; bu, %5 ile %6 arasında bir tam sayı değil.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>Satır %1: %3 öğesinin %2 özniteliği izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>Satır %1: %3 öğesinin %2 özniteliği %4 bayttan uzun.</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>%1 tuşu iki kez atanmış.</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>%1 makrosu dosyada iki kez geçiyor.</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>%1 gelişmiş tuşu dosyada iki kez geçiyor.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>%1 makrosunda %2 basıştan fazlası var.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>%1 makrosunda %2 olaydan fazlası var.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>Satır %1: %2 öğesi ikinci kez geçiyor.</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>Dosya %1 makrodan fazlasını içeriyor.</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>Dosya %1 gelişmiş tuştan fazlasını içeriyor.</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>Makro çalan tuşlar: %1, ancak bir profilde en fazla %2 olabilir.</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>Gelişmiş tuşlara atanmış tuşlar: %1, ancak bir profilde en fazla %2 olabilir.</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>%1 tuşunun bu programın tanımadığı bir işlevi var (tür %2).</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>%1 tuşu &quot;%2&quot; makrosunu çalıyor; bu bir makro numarası değil.</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>%1 tuşu &quot;%2&quot; gelişmiş tuşuna atanmış; bu bir gelişmiş tuş numarası değil.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>Satır %1: %2 öğesi oraya ait değil.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>Satır %1: %2 öğesi geçersiz.</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Profil içe aktarılamadı</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... ve %1 tane daha</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>Bu profil, ilgili tuşlara basıldığında şu programları başlatır:</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>Bu profil içe aktarılsın mı?</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profil içe aktarıldı</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Profil adı boş olamaz</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Profil bilgileri değiştirilemedi</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profil bilgileri değiştirildi</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>Profil sıfırlanamadı</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Geçerli profil sıfırlansın mı?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Işığın uyku süresi klavyenin uyku süresinden uzun olamaz</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Klavyenin uyku süresi çok kısa</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Uyku süresi ayarlandı</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Uyku süresi ayarlanamadı</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Kumanda kapalı</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Kumanda Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Kumanda klasik</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>Profil dosyası okunamıyor; dosya değiştirilmeden korunuyor, nedeni günlükte yazıyor.</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>Klavyeniz takılı ama listede yok mu? Bir udev kuralı izin verene kadar Linux klavyeyi yalnızca yöneticinin açmasına izin verir: 70-tavrin-keyboards.rules dosyasını README&apos;de anlatıldığı gibi kurun, ardından klavyeyi çıkarıp yeniden takın.</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>Profil dosyası okunamıyor: yeni bir dosya başlatmak için bir profil oluşturun veya içe aktarın.</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>&quot;%1&quot; profil dosyası okunamadığı için profilleri gösterilmiyor. Dosya değiştirilmeden korunuyor, nedeni günlükte yazıyor. Bir profil oluşturmak veya içe aktarmak yeni bir dosya başlatır ve bu dosyayı &quot;%1.corrupt-&lt;date&gt;&quot; adıyla saklar.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>Yeni bir profil dosyası başlatıldı; okunamayan dosya aynı klasörde ayrıca saklandı.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>Yeni bir profil dosyası başlatıldı; okunamayan dosya aynı klasörde &quot;%1&quot; adıyla saklandı.</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>Profil kullanımda, ancak bu seçim profil dosyasına kaydedilemedi</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>Sıfırlama başarısız: klavyenin tetikleme değerleri profile kaydedilemedi</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>Klavye uyku süresini uyguladı, ancak süre profile kaydedilemedi</translation>
    </message>
    <message>
        <source>(%1)%2</source>
        <extracomment>%1 what to press, %2 the calibration&apos;s progress.</extracomment>
        <translation>(%1) %2</translation>
    </message>
    <message>
        <source>(%1)</source>
        <extracomment>A remark in brackets; %1 the remark.</extracomment>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Profile menu</source>
        <translation>Profil menüsü</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>&quot;%1&quot; profilinde klavyede henüz olmayan tuş ayarları var: bunları klavyeye göndermek için %2 düğmesine basın.</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>Klavyede &quot;%1&quot; profilinden farklı tetikleme değerleri vardı: klavyenin değerleri gösteriliyor ve artık profilde saklanıyor.</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>Klavyede &quot;%1&quot; profilinden farklı bir aydınlatma vardı: klavyenin aydınlatması gösteriliyor ve artık profilde saklanıyor.</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>FN katmanının tuşları bu dosyada yok: FN katmanı bunları kendi profillerinde tutar. Onları da taşımak için FN katmanını açın ve onun profilini de dışa aktarın.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>&quot;%1&quot; profili içe aktarıldı. Bu tuşlar, dosyada bulunmayan veya bu bilgisayarda yer olmayan gelişmiş tuşlara ya da makrolara atanmıştı; bu yüzden atamasız bırakıldı: %2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>Profil &quot;%1&quot; adıyla içe aktarıldı</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>Klavyeye başka bir gönderim hâlâ sürüyor. Lütfen bittiğinde tekrar deneyin.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Cihaz bağlı değil</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>Gönderim sırasında klavye çıkarıldı.</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>Veriler klavyeye gönderilemedi.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>Klavye gönderilen verilerin tümünü onaylamadı.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>%1 makrosunda %n olay var, ancak klavyedeki bir makro en fazla %2 olay tutabilir. Makroyu kısaltıp klavyeye yeniden gönderin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>%1 makrosu, klavyenin oynatamayacağı bir tuş içeriyor. Makroyu düzenleyip klavyeye yeniden gönderin.</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>%1 makrosu, klavyenin oynatamayacağı bir fare düğmesi içeriyor. Makroyu düzenleyip klavyeye yeniden gönderin.</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>%1 makrosu, ne tuş ne de fare düğmesi olan bir olay içeriyor. Makroyu düzenleyip klavyeye yeniden gönderin.</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>&quot;%1&quot; katmanında geçerli profil yok.</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>&quot;%1&quot; katmanının geçerli profili okunamıyor.</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>&quot;%1&quot; katmanının profilinde %2 makrosunun olayları yok; tuşu hiçbir şey oynatmıyor. Düzeltmek için makroyu yeniden atayın.</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>%1 makrosunda %2 ms&apos;den uzun bir gecikme var; klavye orada %2 ms bekler.</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>Bir tuş artık var olmayan %1 gelişmiş tuşuna atanmış; bu tuş yeniden atanana kadar hiçbir şey yapmaz.</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>%1 gelişmiş tuşu, klavyenin desteklemediği bir tuş içeriyor. Düzenleyip klavyeye yeniden gönderin.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>&quot;%2&quot; katmanındaki %1 tuşunun ataması, klavyenin desteklemediği bir tuş içeriyor. Atamayı değiştirip klavyeye yeniden gönderin.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>&quot;%2&quot; katmanındaki %1 tuşunun ataması eksik. Tuşu yeniden atayıp klavyeye yeniden gönderin.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>%n tuş makrolara atanmış, ancak klavye yalnızca %1 makro tutabilir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>%n tuş gelişmiş tuşlara atanmış, ancak klavye yalnızca %1 gelişmiş tuş tutabilir.</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>Varsayılan ve FN katmanları birlikte klavyedekinden daha fazla yuvaya ihtiyaç duyuyor: %1 Bu atamaların bazılarını kaldırıp klavyeye yeniden gönderin.</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>Snap Tap çiftleri &quot;%1&quot; dosyasından okunamıyor.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>Klavyeye yalnızca ilk %1 Snap Tap çifti sığıyor; %n çift gönderilmedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>Bir Snap Tap çifti, klavyenin desteklemediği bir tuş içeriyor. Çiftleri düzenleyip klavyeye yeniden gönderin.</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>Gelişmiş tuşlar &quot;%1&quot; dosyasından okunamıyor.</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>İki farklı tuşu olmayan %n Snap Tap çifti gönderilmedi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DGamePadView</name>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
</context>
<context>
    <name>DHardwareSensingInfoView</name>
    <message>
        <source>unavailable</source>
        <translation>kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Masaüstünü göster</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Pencereyi kapat</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Bilgisayarım</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bilgisayarı kilitle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1. Açıklama</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Açıklama</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Tuş kombinasyonu</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Kombinasyona basın</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Tuşu devre dışı bırak</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>Hafif basış</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Sert basış</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Uygulama seç</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Lütfen uygulamanızın bulunduğu yolu seçin</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Uygulama seçin</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Metin girin...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Nefes</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Dalga</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Parıltı</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Otomatik dalgalanma</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Çizgiler</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Dalgalanma</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Tepkisel</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Çapraz</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Havai fişek</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Hız tepkisi</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Özel LED</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>Işık yayılımı</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Çarpışma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Parlaklık:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Yön:</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Müzik ritmi</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>Ekran rengi</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>Donanım sensörleri</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Işık modu</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Tam renk</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Üst renk</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Alt renk</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Özel ışık</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>Rengin alınacağı ekran alanını seçin:</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>Donanım sensörleri:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>Alt renk:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Seviye:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Yılan</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Müzik ritmi</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>Ekran rengi</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>Işık yayılımı</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>Sensör türü:</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>Aydınlatma ayarı kaydedilemedi</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>Cihazda ortam ışığı yok</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Klavye/Ortam</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>Özel ışık kaydedilemedi</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Özel ışık adı boş olamaz</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Özel ışık adı değiştirildi</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Özel ışık adı değiştirilemedi</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU sıcaklığı</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU yükü</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>GPU sıcaklığı</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU yükü</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Geçersiz değer</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>İşlem başarılı</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>Bu bilgisayar bu sensörlerin hiçbirini bildirmiyor, bu nedenle tuşlar karanlık kalır.</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>Çalışan bir ses sunucusu yok: müzik yakalanamıyor, bu nedenle tuşlar karanlık kalır.</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>Bilgisayarın çaldığı ses kaydedilemiyor, bu nedenle tuşlar karanlık kalır.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sola</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağa</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>Merkeze doğru</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Merkezden dışa</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Saat yönünde</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Saat yönünün tersine</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: başlangıç</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: bitiş</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>%1 şu anda okunamıyor: geri gelene kadar tuşlar %2 değerini izler.</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Renk çarkı</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>Renk %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Giriş yap</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Oynatma türü</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Bir kez oynat</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Birden çok kez oynat</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Sürekli oynatma açık/kapalı</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Atanan tuş basılıyken oynat</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Tekrar sayısı</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Tekrar sayısı 1, 2, 3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Makro ata</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>Makro seçin</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>Makro menüsü</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Makro adı</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Makro kaydı</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Makro grubu</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Gecikme ayarı</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Kaydedilen gecikme</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Gecikme yok</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Varsayılan gecikme</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Olay listesi</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Kayıt boş</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Olay ekle</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Sonrasına ekle</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Öncesine ekle</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Olay</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Klavye olayı</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Fare olayı</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Bir tuşa basın</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Gecikme</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Tuş</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Sol tık</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Orta tık</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Sağ tık</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Makro grubu kaydı bittikten sonra</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Tuş özelleştirme</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>bölümüne giderek atamayı tamamlayın.</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>Makro kitaplığı okunamıyor</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>En fazla makro sayısına ulaşıldı</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>Makro eklenemedi</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Makro eklendi</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>Makro silinemedi</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Makro silindi</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Lütfen önce bir makro seçin</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>Makro temizlenemedi; olayları korunuyor</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Makro temizlendi</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>&quot;%1&quot; makrosunun tüm olayları kaldırılsın mı? Makronun kendisi kalır.</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>Escape tuşu veya kayıt düğmesine tıklama kaydı bitirir ve olaylarını korur.</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Makro adı boş olamaz</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>Bu makro adı zaten var</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Makro adı değiştirildi</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>Kayıt, olay sınırına ulaştı (%1 olay)</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>Kayıt, basış sınırına ulaştı (%1 basış)</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>Olay silinemedi</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Lütfen önce bir konum seçin</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>Makro okunamıyor</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>Eklenemedi; makro değişmedi</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Eklendi</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>Gecikme 0 ile %1 ms arasında bir sayı olmalıdır</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>Değiştirilemedi; makro değişmedi</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Değiştirildi</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Kayıt klasörü</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Lütfen önce kayıt klasörünü seçin</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>Dışa aktarma başarısız: makro okunamıyor</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>&quot;%1&quot; dosyası zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>Dışa aktarma başarısız: dosya yazılamıyor</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Makro dışa aktarıldı</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Makro dosyası aç</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Makro dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>İçe aktarma başarısız: dosya açılamıyor</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>İçe aktarma başarısız: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>dosya %1 KiB&apos;den büyük</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>İçe aktarma başarısız: makro kaydedilemiyor</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Makro içe aktarıldı</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>Kayıt başlatılamıyor: klavye ve fare izlenemiyor</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Makro kaydı başladı</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>Kayıt kaydedilemedi</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Makro kaydı durduruldu</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Kayıt, olay sınırına ulaştı</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>&quot;%1&quot; özniteliği eksik</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>işaret bir sayı değil</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>gecikme 0 ile %1 arasında bir sayı değil</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>tür ne tuş ne fare</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>tuş kodu geçersiz</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>işlem ne basma ne bırakma</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>fare kodu işlemle uyuşmuyor</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>ad çok uzun</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>ad denetim karakterleri içeriyor</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>belge türü bildirimlerine izin verilmez</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>dosya birden fazla makro içeriyor</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>beklenmeyen öğe: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>olay %1: %2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>olay %1: %2 işaretinin basma ve bırakma olayları eşleşmiyor</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>dosya geçerli biçimde XML değil (satır %1: %2)</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>dosya makro içermiyor</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>makroda %1 olaydan fazla olay var</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>makroda %1 basıştan fazla basış var</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Gecikme girin</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>İçe aktarma başarısız: yalnızca normal bir dosya içe aktarılabilir</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1 sistem tepsisinde çalışmaya devam ediyor. Yeniden açmak için simgesine tıklayın veya simgenin menüsünden kapatın.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ekranı kapla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Fare tuşu</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Sol tuş</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Orta tuş</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Sağ tuş</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Sniper tuşu</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Aşağı kaydır</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Yukarı kaydır</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimedya</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Önceki parça</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Ses -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Ses +</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap makinesi</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Sonraki parça</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Oynat/Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oynatıcı</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Ekran parlaklığı -</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Ekran parlaklığı +</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win kilidi açıkken:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows tuşunu devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB&apos;ı devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB&apos;ı devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4&apos;ü devre dışı bırak</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Işık uykusu:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Klavye uykusu:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Uykuyu engelle</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Kumanda modu:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Klavye özellikleri</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Geçerli profili sıfırla</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Yeniden adlandır</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>Gelişmiş tuş yok</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>MT</source>
        <translation>MT</translation>
    </message>
    <message>
        <source>TGL</source>
        <translation>TGL</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>When &quot;Single Key&quot; is selected, simply click a certain key to complete key configuration;</source>
        <translation>&quot;Tek tuş&quot; seçiliyken yapılandırmayı tamamlamak için bir tuşa tıklamanız yeterlidir;</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>&quot;Tuş kombinasyonu&quot; seçiliyken kombinasyonu tamamlamak için en az bir değiştirici tuş ve bir başka tuş seçilmelidir; örneğin L_Shift+A veya L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Tuş dört işlev alabilir: dört farklı basma derinliğine göre 1 ile 4 arasında işlev atanabilir.</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Tuşun iki işlevi vardır: biri basılı tutunca, diğeri kısa basınca çalışır.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Sürekli tetiklemeyi açıp kapatmak için bu tuşa basın.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>KEY1 ve KEY2 aynı anda basılıyken önce tetiklenen tuş iptal edilir.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1 ve KEY2 aynı anda basılıyken, önce KEY2 tetiklendiyse KEY2 iptal edilir. Diğer durumlarda KEY1 ve KEY2 normal çalışır.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1 ve KEY2 aynı anda basılıyken, önce KEY1 tetiklendiyse KEY1 iptal edilir. Diğer durumlarda KEY1 ve KEY2 normal çalışır.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>KEY1 ve KEY2 aynı anda basılıyken ikisi de iptal edilir.</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Arka plan resmi</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Otomatik başlat</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Sistem açılınca uygulamayı başlat (simge durumunda)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Kapatınca sistem tepsisine küçült</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Yazılım güncelleme</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Firmware güncellemelerini denetle</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Uygulama yazılımı</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Telif hakkı</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pembe</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>DSnapTapPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>Gelişmiş tuş yok</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>Korece/İngilizce</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Çince</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>%1: azalt</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>%1: artır</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>Mesafe</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Yoklama</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Ölü bölge</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Tetikleme</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Basma</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırlama</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Bırakma</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>İşlev:</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Yukarıdaki klavye alanında bir veya daha fazla tuş seçin, ardından tuşların tetiklemesini ayarlayın.</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Tetikleme mesafesi</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Hızlı tetikleme</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Tetikleme ve sıfırlama mesafesini tuşa basma ve tuşu bırakma alışkanlığınıza göre ayarlayın.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Ayrı hassasiyet</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Hızlı tetikleme için basma (tetikleme) ve bırakma (sıfırlama) mesafelerini ayrı ayrı ayarlayabilirsiniz.</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Basma/Bırakma</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Sekme önleme</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>Switch türleri</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Özel işlev eklenmedi</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Tüm tuşları kalibre et</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Kalibrasyon modu</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Tuşları kalibre et</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Kalibrasyonu başlat</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Hassasiyeti sıfırla</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Yoklama hızı</translation>
    </message>
    <message>
        <source>1K</source>
        <translation>1K</translation>
    </message>
    <message>
        <source>2K</source>
        <translation>2K</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>8K</source>
        <translation>8K</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Canlı mesafe takibi</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Ölü bölge</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Üst ölü bölge</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Alt ölü bölge</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <extracomment>The caption of a travel: %1 &quot;Press&quot;, %2 &quot;Trigger&quot;.
----------
The caption of a travel: %1 &quot;Release&quot;, %2 &quot;Reset&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>DUpdateAppInfromDia</name>
    <message>
        <source>Software upgrade</source>
        <translation>Yazılım güncelleme</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Uygulamanın yeni bir sürümü bulundu. Güncellensin mi?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>İndirme durumu:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Bu sürümü atla</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Bu sürümü atlarsanız bu sürüm için bir daha güncelleme bildirimi gösterilmez</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Uygulamanın yeni sürümü indirilemedi</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Yeni sürüm indirildi. Şimdi yüklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>Yeni sürümün konumu: %1. Oradan yükleyin, ardından programı yeniden başlatın.</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>Yeni sürüm reddedildi: imzası doğrulanamadı.</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>Yeni sürüm yüklenmedi.</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>Yeni sürüm yüklenemedi. Paketinin konumu: %1.</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>Yeni sürüm yüklendi. Kullanmak için programı yeniden başlatın.</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>Yeni sürümün paketi masaüstünün yazılım yükleyicisinde açıldı. Oradan yükleyin, ardından programı yeniden başlatın.</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>Yeni sürüm buraya yerleştirilemiyor: %1 konumuna yazılamıyor.</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>Güncelleyici başlatılamadı, bu yüzden yeni sürüm yerleştirilmedi.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Sanal klavye</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Programdan çık</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Çakışma: program çalışmayı durdurdu!</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Ses +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Ses -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Oynat/Duraklat</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Sonraki parça</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Önceki parça</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oynatıcı</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap makinesi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Ekran parlaklığı +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Ekran parlaklığı -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Sol tuş</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Orta tuş</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Sağ tuş</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Yukarı kaydır</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Aşağı kaydır</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Sniper tuşu</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Pencereyi kapat</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Pencere değiştir</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Masaüstünü göster</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Bilgisayarım</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bilgisayarı kilitle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Genel ışık</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Etkileşim ışığı</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Tüm ışıklar</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Parlaklık +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Parlaklık -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Hız +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Hız -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Yön +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Yön -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Yön döngüsü</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Tam renge geç</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Üst rengi değiştir</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Alt rengi değiştir</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Özel 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Özel 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>X ekseni sol</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>X ekseni sağ</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Y ekseni yukarı</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Y ekseni aşağı</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Z ekseni ileri</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Z ekseni geri</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Z dönüşü ileri</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Z dönüşü geri</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>X dönüşü sol</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>X dönüşü sağ</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Y dönüşü yukarı</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Y dönüşü aşağı</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz kolu</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>İrtifa dümeni</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Gaz pedalı</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>İstikamet dümeni</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Tetik düğmesi</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Düğme 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Düğme 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Düğme 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Düğme 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Düğme 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Düğme 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Düğme 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Düğme 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Düğme 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Düğme 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Düğme 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Düğme 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Yön tuşu yukarı</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Yön tuşu aşağı</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Yön tuşu sol</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Yön tuşu sağ</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Sol analog yukarı</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Sol analog aşağı</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Sol analog sol</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Sol analog sağ</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Sağ analog yukarı</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Sağ analog aşağı</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Sağ analog sol</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Sağ analog sağ</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Sol tetik</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Sağ tetik</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>A düğmesi</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>B düğmesi</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>X düğmesi</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Y düğmesi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation>Menü düğmesi</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Sol analog basma</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Sağ analog basma</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Sol omuz tuşu</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Sağ omuz tuşu</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Tuşu yeniden ata</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tuş kombinasyonu</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedya</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Profil değiştir</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Uygulama başlat</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Tuş ayarları</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Klavye ışığı</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ortam ışığı</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Gelişmiş tuşlar</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Oyun kumandası</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Klavyeyi kilitle</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Win kilitle/aç</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Win kilitle</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Win kilidini aç</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Varsayılan katman</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN katmanı</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1 katmanı</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Pil sorgula</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>Bluetooth 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>Bluetooth 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>Bluetooth 3</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>2.4G&apos;ye geç</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>USB&apos;ye geç</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Tümünü kapat</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Arka aydınlatmayı kapat</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Arka aydınlatmayı durdur</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Işık kaydı</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Yan ışığı kapat</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Yan ışığı durdur</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Firmware bilgisi</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Simge durumuna küçült(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Ekranı kapla(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Geri yükle(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Çık(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Arka plan resmi</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Otomatik başlat</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Sistem açılınca uygulamayı başlat (simge durumunda)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Kapatınca sistem tepsisine küçült</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Yazılım güncelleme</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Firmware güncellemelerini denetle</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Ayar uygulanamadı</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Ayar uygulandı</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>Dil değiştirilemedi</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Güncellenebilecek cihaz bulunamadı</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Yeni yazılım sürümü bulunamadı</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Sunucuya bağlanılamadı</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Ağ sorunu, lütfen bağlantınızı kontrol edin</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>Program yalnızca bir kez çalıştığından emin olamadı (%1). Yeniden başlatmak bu pencereyi öne getirmeyebilir.</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Kumanda Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Kumanda klasik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Manyetik switch 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Manyetik switch 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Manyetik switch 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Manyetik switch 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Manyetik switch 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Manyetik switch 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Manyetik switch 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Manyetik switch 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Manyetik switch 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Manyetik switch 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Manyetik switch 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Manyetik switch 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Manyetik switch 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>Manyetik switch 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>Manyetik switch 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>Manyetik switch 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>Manyetik switch 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>Manyetik switch 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>Manyetik switch 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>Manyetik switch 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Önce tuş kalibrasyon moduna geçin;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Bir tuş seçin;</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. &quot;Kalibrasyonu başlat&quot;a tıklayın;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Seçilen tuşa basın;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Kalibrasyon sonucu gösterilir;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Açıkken hızlı tetikleme yalnızca tuşu tamamen bıraktığınızda sona erer.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Kapalıyken hızlı tetikleme, tuş tetikleme noktasının üstüne çıktığında sona erer.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Tetikleme için tuşun ne kadar süre basılı tutulması gerektiğini ayarlayın.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Tüm tuşların kalibrasyonu açıkken kalibrasyonu tamamlamak için tüm tuşlara basın.</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1. &quot;Kalibrasyonu başlat&quot; düğmesine tıklayın;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Kalibre edilecek tuşlara sonuna kadar basın;</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. İlgili tuş seçili görünene kadar bekleyin; o tuşun kalibrasyonu tamamlanmıştır;</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4. &quot;Kalibrasyonu durdur&quot; düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win kilidi açıkken:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows tuşunu devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB&apos;ı devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB&apos;ı devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4&apos;ü devre dışı bırak</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Işık uykusu:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Klavye uykusu:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Uykuyu engelle</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Kumanda kapalı</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Klavye özellikleri</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Geçerli profili sıfırla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Canlı mesafe takibi</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Basma ve bırakma hassasiyeti</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Hızlı tetikleme</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Hassasiyeti sıfırla</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Sekme önleme</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Yoklama hızı</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Tuş kalibrasyon modu</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Kalibrasyonu başlat</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Tetikleme ve sıfırlama mesafesini tuşa basma ve tuşu bırakma alışkanlığınıza göre ayarlayın.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Hızlı tetikleme için basma (tetikleme) ve bırakma (sıfırlama) mesafelerini ayrı ayrı ayarlayabilirsiniz.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Tüm tuşları kalibre et</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Tuşları kalibre et</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Tetikleme mesafesi</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Yukarıdaki klavye alanında bir veya daha fazla tuş seçin, ardından tuşların tetiklemesini ayarlayın.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Klavyedeki bir switch&apos;i aşağıda gösterilen switch&apos;lerden biriyle değiştirdiğinizde, yukarıdaki klavye alanında ilgili tuşu seçin ve türü değiştirmek için aşağıdaki düğmeye tıklayın.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Değişiklikten sonra switch kendi renginde gösterilir. Switch türleri arasındaki farkları dengelemek için tuşu kalibre edin.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>İşlev:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Ölü bölge</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Üst ölü bölge</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Alt ölü bölge</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Basma</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Bırakma</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Kalibrasyonu durdur</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware güncelle</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Firmware güncellenirken cihazı çıkarmayın!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Güncelleme başarılı</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Ürün adı:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Geçerli sürüm:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Güncelleme durumu:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Yeni sürüm:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>%1 için firmware güncellemeleri bu sürümde kullanılamıyor</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tek tuş</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Basılı tut</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Basılı tutma süresi</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Gelişmiş tuş yok</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Tuşun iki işlevi vardır: biri basılı tutunca, diğeri kısa basınca çalışır.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Sürekli tetiklemeyi açıp kapatmak için bu tuşa basın.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Gelişmiş tuş yapılandırması bittikten sonra</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Tuş özelleştirme</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>bölümüne giderek atamayı tamamlayın.</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>Değişiklik kaydedilemedi; gelişmiş tuşlar kayıtlı hâliyle gösteriliyor</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>Gelişmiş tuşlar okunamıyor; hiçbir şey oluşturulmadı</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>En fazla gelişmiş tuş sayısına ulaşıldı</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>Gelişmiş tuş oluşturulamadı</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Gelişmiş tuş oluşturuldu</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>Bu klavyenin profillerinde %n tuş şuna atanmış: %1. Silindikten sonra bu tuşlar yeniden atanana kadar hiçbir şey yapmaz. Silinsin mi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>Gelişmiş tuş silinemedi</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Gelişmiş tuş silindi</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Snap Tap&apos;i tanımlamak için sağdaki önizlemeden 2 tuş seçin.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap seçilen 2 tuşu izler ve seçtiğiniz ayarlara göre etkinleştirir.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Geçerli klavyedeki tüm tuşlar</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Snap Tap yapılandırması bittikten sonra</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Snap Tap yok</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Cihaza kaydet</translation>
    </message>
    <message>
        <source>KEY1</source>
        <translation>KEY1</translation>
    </message>
    <message>
        <source>KEY2</source>
        <translation>KEY2</translation>
    </message>
    <message>
        <source>Another keyboard is open; its Snap Tap pairs are shown</source>
        <translation>Başka bir klavye açık; onun Snap Tap çiftleri gösteriliyor</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>Değişiklik kaydedilemedi; Snap Tap çiftleri kayıtlı hâliyle gösteriliyor</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Snap Tap silinemedi</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap silindi</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>Snap Tap çiftleri okunamıyor; hiçbir şey oluşturulmadı</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>En fazla Snap Tap sayısına ulaşıldı</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Snap Tap oluşturulamadı</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap oluşturuldu</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>Snap Tap açıldı</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>Snap Tap kapatıldı</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Snap Tap ayarları kaydedildi</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Snap Tap ayarları kaydedilemedi, lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS eylemleri için tetikleme noktaları</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU sıcaklığı</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU yükü</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>CPU saat hızı</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>GPU sıcaklığı</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU yükü</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>GPU saat hızı</translation>
    </message>
    <message>
        <source>Model%1</source>
        <extracomment>A Snap Tap mode in the pair&apos;s list of modes; %1 its number (0 to 3).</extracomment>
        <translation>Mod %1</translation>
    </message>
    <message>
        <source>QZAP%1</source>
        <extracomment>A Snap Tap pair in the list; %1 its position.</extracomment>
        <translation>Snap Tap %1</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3-&gt;%4&quot; %5</source>
        <extracomment>%1 &quot;Tip&quot;, %2 the start of the sentence, %3-&gt;%4 the page and the entry where the binding is made, %5 the end of the sentence.</extracomment>
        <translation>%1: %2 &quot;%3-&gt;%4&quot; %5</translation>
    </message>
    <message>
        <source>Another keyboard of this model is in its boot loader too, so nothing was written. Unplug the other keyboard, then try again.</source>
        <translation>Bu modelin başka bir klavyesi de önyükleyicisinde olduğundan hiçbir şey yazılmadı. Diğer klavyeyi çıkarın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>Korumasız: Ayarlar düz FTP&apos;ye izin veriyor, bu nedenle güncelleme sunucusuyla bağlantı şifrelenmiyor.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Tetikleme noktası %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Tuş %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>Tuş %1, tetikleme noktası %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tuş</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 ve KEY2 iki farklı tuş olmalıdır</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>Kaydetmeden önce %1 için iki farklı tuş seçin</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>Kırmızı %1, yeşil %2, mavi %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Çince</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Korece/İngilizce</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Ters çevir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>FN katmanında bu tuş klavyenin kendi işlevini korur; ana katmanda yeniden atanabilir.</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>Fn tuşu yeniden atanamaz: klavye FN katmanına geçmek için bu tuşu kullanır.</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>Bu tuş yeniden atanamaz.</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>Bu klavyenin tuşları gösterilemiyor: %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Yeniden atanamaz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Yeniden adlandır</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>Ortam ışığı LED&apos;i %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
</context>
</TS>
