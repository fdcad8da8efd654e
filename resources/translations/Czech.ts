<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Běžné klávesy</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Speciální klávesy</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>Magnetický spínač</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>Levý klik</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Prostř. klik</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Pravý klik</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Přiřadit profil</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Přemapovat klávesu</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Stiskněte novou klávesu</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Přemapování</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Pokročilé klávesy</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Spustit aplikaci</translation>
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
        <translation>Funkce:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klávesa</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mezerník</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Výchozí vrstva</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Vrstva FN</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Načítání</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Zapsat</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Přepnout profil</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Nastavení kláves</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Podsvícení klávesnice</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Boční podsvícení</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Nejprve vyberte klávesu</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Počet kláves přiřazených k tomuto typu akce dosáhl maxima</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Úspěšně provedeno</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>Nastavení selhalo: profil nelze uložit, klávesa si ponechává původní funkci</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>Zatím není k dispozici žádné makro: nejprve ho nahrajte v editoru maker</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>Nastavení selhalo: vyberte existující program, soubor nebo složku</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>Tato klávesa nic nespustí: obsahuje program s argumenty, které se už nespouštějí. Vyberte aplikaci znovu</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>Tato klávesa nic nespustí: její program nebo soubor v tomto počítači není. Vyberte aplikaci znovu</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Nastavení selhalo, protože text je prázdný</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>Nejprve v seznamu vyberte makro, které chcete přiřadit</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>Vlastní podsvícení</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>Neznámé</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>(OffLine)</source>
        <translation>(Offline)</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Delete profile &quot;%1&quot; with its key bindings and settings?</source>
        <translation>Smazat profil „%1“ včetně přiřazení kláves a nastavení?</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Přiřazení kláves</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Aktivace</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Podsvícení</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Pokročilé klávesy</translation>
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
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Zařízení není připojeno</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Probíhá kalibrace kláves, chvíli počkejte</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Zařízení je offline</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Zařízení bylo zapnuto</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>Klávesnice se ještě otevírá. Zkuste to za chvíli znovu.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Nastavení bylo úspěšně zapsáno</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Zápis nastavení selhal, zkuste to znovu</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Nejprve vyberte klávesu</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Smíšený režim spínačů</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Úspěšně provedeno</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Upozornění: zařízení se restartuje!</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Nejprve přepněte do režimu kalibrace kláves</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Kalibrace kláves proběhla úspěšně</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Probíhá kalibrace kláves</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Kalibrace kláves selhala</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Stiskněte všechny klávesy</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Stiskněte klávesy</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Probíhá kalibrace všech kláves…</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Probíhá kalibrace kláves…</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Zařízení se nepodařilo otevřít, zkuste to znovu</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Vytvoření profilu selhalo</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Počet profilů dosáhl maxima</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Vytvoření selhalo: uzel již existuje, zkontrolujte údaje</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Profil byl vytvořen</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Musí zůstat alespoň jeden profil</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Smazání profilu selhalo</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profil byl smazán</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Složka pro uložení</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Nejprve vyberte složku pro uložení</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Tento uzel neexistuje</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Soubor „%1“ již existuje. Chcete ho nahradit?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profil byl exportován</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Export profilu selhal</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Otevřít soubor profilu</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Soubory profilů (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Nejprve vyberte soubor k importu</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>Tento soubor profilu patří k jinému modelu klávesnice</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>Tento soubor není platný soubor profilu</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>Soubor neobsahuje žádný profil.</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>Soubor obsahuje více než jeden profil; import přijímá soubor s jedním profilem.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>Řádek %1: prvku %2 chybí atribut %3.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>Řádek %1: atribut %2 prvku %3 má hodnotu „%4“, což není celé číslo od %5 do %6.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>Řádek %1: atribut %2 prvku %3 obsahuje nepovolené znaky.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>Řádek %1: atribut %2 prvku %3 je delší než %4 bajtů.</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>Klávesa %1 je přiřazena dvakrát.</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>Makro %1 je v souboru dvakrát.</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>Pokročilá klávesa %1 je v souboru dvakrát.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>Makro %1 má více než %2 stisků.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>Makro %1 má více než %2 událostí.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>Řádek %1: prvek %2 se vyskytuje podruhé.</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>Soubor obsahuje více než %1 maker.</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>Soubor obsahuje více než %1 pokročilých kláves.</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>Klávesy přehrávající makra: %1, profil jich však může mít nejvýše %2.</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>Klávesy přiřazené pokročilým klávesám: %1, profil jich však může mít nejvýše %2.</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>Klávesa %1 má funkci, kterou tento program nezná (typ %2).</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>Klávesa %1 přehrává makro „%2“, což není číslo makra.</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>Klávesa %1 je přiřazena pokročilé klávese „%2“, což není číslo pokročilé klávesy.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>Řádek %1: prvek %2 sem nepatří.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>Řádek %1: prvek %2 není platný.</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Import profilu selhal</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... a %1 dalších</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>Tento profil po stisku přiřazených kláves spouští tyto programy:</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>Importovat tento profil?</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profil byl importován</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Název profilu nesmí být prázdný</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Změna údajů profilu selhala</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Údaje profilu byly změněny</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>Obnovení profilu selhalo</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Obnovit výchozí nastavení aktuálního profilu?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Doba do uspání podsvícení nesmí být delší než doba do uspání klávesnice</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Doba do uspání klávesnice je příliš krátká</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Doba uspání byla nastavena</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Nastavení doby uspání selhalo</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad vypnut</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad klasický</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>Soubor profilů nelze přečíst; zůstává beze změny a důvod je uveden v protokolu.</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>Klávesnice je připojena, ale není v seznamu? V Linuxu ji smí otevřít jen správce, dokud to nepovolí pravidlo udev: nainstalujte 70-tavrin-keyboards.rules podle návodu v README a klávesnici znovu připojte.</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>Soubor profilů nelze přečíst: vytvořením nebo importem profilu založíte nový soubor.</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>Soubor profilů „%1“ nelze přečíst, proto se jeho profily nezobrazují. Zůstává beze změny a důvod je uveden v protokolu. Vytvořením nebo importem profilu se založí nový soubor a tento se zachová jako „%1.corrupt-&lt;datum&gt;“.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>Byl založen nový soubor profilů; nečitelný soubor byl ponechán ve stejné složce.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>Byl založen nový soubor profilů; nečitelný soubor byl ponechán ve stejné složce jako „%1“.</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>Profil se používá, ale soubor profilů tuto volbu nedokázal uložit</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>Obnovení selhalo: hodnoty aktivace klávesnice nelze uložit do profilu</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>Klávesnice dobu uspání převzala, ale profil ji nedokázal uložit</translation>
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
        <translation>Nabídka profilu</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>Profil „%1“ má nastavení kláves, která klávesnice ještě nemá: stiskněte %2 a odešlete je do ní.</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>Klávesnice měla jiné hodnoty aktivace než profil „%1“: zobrazují se hodnoty klávesnice a nyní jsou uloženy v profilu.</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>Klávesnice měla jiné podsvícení než profil „%1“: zobrazuje se podsvícení klávesnice a nyní je uloženo v profilu.</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>Klávesy vrstvy FN v tomto souboru nejsou: vrstva FN je uchovává ve vlastních profilech. Chcete-li je přenést také, otevřete vrstvu FN a exportujte i její profil.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>Profil „%1“ byl importován. Tyto klávesy byly přiřazeny pokročilým klávesám nebo makrům, které soubor neobsahuje nebo pro které tento počítač nemá místo, a proto zůstaly bez přiřazení: %2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>Profil importován jako „%1“</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>Jiný zápis do klávesnice ještě probíhá. Zkuste to znovu, až skončí.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Zařízení není připojeno</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>Klávesnice byla během zápisu odpojena.</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>Data nelze odeslat do klávesnice.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>Klávesnice nepotvrdila přijetí všech dat.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>výchozí</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>Makro %1 má %n událost, ale makro v klávesnici pojme nejvýše %2. Zkraťte makro a zapište znovu.</numerusform>
            <numerusform>Makro %1 má %n události, ale makro v klávesnici pojme nejvýše %2. Zkraťte makro a zapište znovu.</numerusform>
            <numerusform>Makro %1 má %n událostí, ale makro v klávesnici pojme nejvýše %2. Zkraťte makro a zapište znovu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>Makro %1 obsahuje klávesu, kterou klávesnice nedokáže přehrát. Upravte makro a zapište znovu.</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>Makro %1 obsahuje tlačítko myši, které klávesnice nedokáže přehrát. Upravte makro a zapište znovu.</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>Makro %1 obsahuje událost, která není klávesou ani tlačítkem myši. Upravte makro a zapište znovu.</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>Vrstva „%1“ nemá aktuální profil.</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>Aktuální profil vrstvy „%1“ nelze přečíst.</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>Profil vrstvy „%1“ neobsahuje žádné události makra %2; jeho klávesa nic nepřehraje. Opravíte to opětovným přiřazením makra.</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>Makro %1 obsahuje zpoždění delší než %2 ms; klávesnice na tomto místě čeká %2 ms.</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>Klávesa je přiřazena k pokročilé klávese %1, která již neexistuje; dokud ji znovu nepřiřadíte, nebude nic dělat.</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>Pokročilá klávesa %1 obsahuje klávesu, kterou klávesnice nepodporuje. Upravte ji a zapište znovu.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>Přiřazení klávesy %1 ve vrstvě „%2“ odkazuje na klávesu, kterou klávesnice nepodporuje. Změňte přiřazení a zapište znovu.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>Přiřazení klávesy %1 ve vrstvě „%2“ je neúplné. Přiřaďte klávesu znovu a zapište znovu.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>%n klávesa je přiřazena k makru, ale limit maker v klávesnici je %1.</numerusform>
            <numerusform>%n klávesy jsou přiřazeny k makrům, ale limit maker v klávesnici je %1.</numerusform>
            <numerusform>%n kláves je přiřazeno k makrům, ale limit maker v klávesnici je %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>%n klávesa je přiřazena k pokročilé klávese, ale limit pokročilých kláves v klávesnici je %1.</numerusform>
            <numerusform>%n klávesy jsou přiřazeny k pokročilým klávesám, ale limit pokročilých kláves v klávesnici je %1.</numerusform>
            <numerusform>%n kláves je přiřazeno k pokročilým klávesám, ale limit pokročilých kláves v klávesnici je %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>Výchozí vrstva a vrstva FN dohromady potřebují více pozic, než má klávesnice: %1 Odeberte některá z těchto přiřazení a zapište znovu.</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>Páry Snap Tap nelze přečíst ze souboru „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>Limit párů Snap Tap v klávesnici je %1, proto %n poslední pár nebyl zapsán.</numerusform>
            <numerusform>Limit párů Snap Tap v klávesnici je %1, proto %n poslední páry nebyly zapsány.</numerusform>
            <numerusform>Limit párů Snap Tap v klávesnici je %1, proto %n posledních párů nebylo zapsáno.</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>Pár Snap Tap odkazuje na klávesu, kterou klávesnice nepodporuje. Upravte páry a zapište znovu.</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>Pokročilé klávesy nelze přečíst ze souboru „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>%n pár Snap Tap nemá dvě různé klávesy a nebyl odeslán.</numerusform>
            <numerusform>%n páry Snap Tap nemají dvě různé klávesy a nebyly odeslány.</numerusform>
            <numerusform>%n párů Snap Tap nemá dvě různé klávesy a nebylo odesláno.</numerusform>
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
        <translation>nedostupné</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Zobrazit plochu</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zavřít okno</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Tento počítač</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Zamknout počítač</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Najít</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1. Vysvětlení</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Vysvětlení</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Stiskněte kombinaci kláves</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>Lehký stisk</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Silný stisk</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Vybrat aplikaci</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Zadejte cestu k aplikaci</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Výběr aplikace</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Zadejte text…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statický</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Dýchání</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vlna</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Třpyt</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Auto vlnění</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Pruhy</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polární záře</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Vlnění</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reakce</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kříž</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Ohňostroj</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Reakce na rychlost</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Vlastní LED</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>Další efekty</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Srážka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jas:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Rychlost:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Směr:</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Rytmus hudby</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>Barva plochy</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>Senzory hardwaru</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Režim podsvícení</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Plné barvy</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Horní barva</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Dolní barva</translation>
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
        <translation>Vlastní podsvícení</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>Vyberte oblast plochy, ze které se snímá barva:</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>Senzory hardwaru:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>Dolní barva:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Úroveň:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rozsah:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Had</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Rytmus hudby</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>Snímání barvy plochy</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>Další efekty</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>Typ senzoru:</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>Nastavení podsvícení nelze uložit</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>Zařízení nemá boční podsvícení</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Klávesnice/boční</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>Vlastní podsvícení nelze uložit</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Název vlastního podsvícení nesmí být prázdný</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Název vlastního podsvícení byl změněn</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Změna názvu vlastního podsvícení selhala</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Teplota CPU</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Zatížení CPU</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Teplota GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Zatížení GPU</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Neplatná hodnota</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Úspěšně provedeno</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>Tento počítač nehlásí žádný z těchto senzorů, proto klávesy zůstávají zhasnuté.</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>Neběží žádný zvukový server: hudbu nelze zachytit, proto klávesy zůstávají zhasnuté.</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>Zvuk, který počítač přehrává, nelze nahrávat, proto klávesy zůstávají zhasnuté.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Doleva</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doprava</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>Ke středu</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Od středu</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Po směru hodinových ručiček</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Proti směru hodinových ručiček</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: od</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: do</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>Hodnota %1 teď není k dispozici: klávesy se řídí hodnotou %2, dokud se nevrátí.</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Barevné kolo</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>Barva %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Přihlásit</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Režim přehrávání</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Přehrát jednou</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Přehrát vícekrát</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Opakování zap./vyp. stiskem</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Přehrávat, dokud je klávesa stisknutá</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Počet opakování</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Počet opakování: 1, 2, 3…</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Přiřadit makro</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>Vyberte makro</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>Nabídka makra</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Název makra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Nahrávání makra</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Makra</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Zpoždění</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Nahrávat zpoždění</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Bez zpoždění</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Výchozí zpoždění</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Spustit nahrávání</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Seznam událostí</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Záznam je prázdný</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Vložit událost</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Vložit za</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Vložit před</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Klávesnice</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Stiskněte klávesu</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Vlastnost</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Zpoždění</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Stisk klávesy</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Levý klik</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Prostř. klik</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Pravý klik</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Po dokončení nahrávání makra přejděte do</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Přiřazení kláves</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>a dokončete přiřazení.</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>Knihovnu maker nelze přečíst</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>Počet maker dosáhl maxima</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>Přidání makra selhalo</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Makro bylo přidáno</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>Smazání makra selhalo</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Makro bylo smazáno</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Nejprve vyberte makro</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>Vymazání makra selhalo; jeho události zůstaly zachovány</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Nahrané makro bylo vymazáno</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>Odstranit všechny události makra „%1“? Makro samotné zůstane.</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>Klávesa Escape nebo klepnutí na tlačítko nahrávání ukončí nahrávání a jeho události zachová.</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Název makra nesmí být prázdný</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>Makro s tímto názvem již existuje</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Název makra byl změněn</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>Záznam dosáhl limitu událostí (%1)</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>Záznam dosáhl limitu stisků (%1)</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>Událost nelze smazat</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Nejprve vyberte konkrétní pozici</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>Makro nelze přečíst</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>Vložení selhalo; makro zůstalo beze změny</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Vloženo</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>Zpoždění musí být číslo od 0 do %1 ms</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>Úprava selhala; makro zůstalo beze změny</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Upraveno</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Složka pro uložení</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Nejprve vyberte složku pro uložení</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>Export selhal: makro nelze přečíst</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Soubor „%1“ již existuje. Nahradit ho?</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>Export selhal: do souboru nelze zapisovat</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Makro bylo exportováno</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Otevřít soubor makra</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Soubory maker (*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>Import selhal: soubor nelze otevřít</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Import selhal: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>soubor je větší než %1 KiB</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>Import selhal: makro nelze uložit</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Makro bylo importováno</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Zastavit nahrávání</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>Nahrávání nelze spustit: klávesnici a myš nelze sledovat</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Nahrávání makra spuštěno</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>Nahrávku nelze uložit</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Nahrávání makra zastaveno</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Záznam dosáhl limitu událostí</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>chybí atribut „%1“</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>značka není číslo</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>zpoždění není číslo od 0 do %1</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>typ není klávesa ani myš</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>kód klávesy není platný</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>operace není stisk ani uvolnění</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>kód tlačítka myši neodpovídá operaci</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>název je příliš dlouhý</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>název obsahuje řídicí znaky</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>deklarace typu dokumentu nejsou povoleny</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>soubor obsahuje více než jedno makro</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>neočekávaný prvek „%1“</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>událost %1: %2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>událost %1: stisk a uvolnění značky %2 netvoří pár</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>soubor není správně utvořený XML (řádek %1: %2)</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>soubor neobsahuje žádné makro</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>makro má více než %1 událostí</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>makro má více než %1 stisků</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Zadejte zpoždění</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>Import selhal: importovat lze jen běžný soubor</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1 stále běží v oznamovací oblasti. Kliknutím na jeho ikonu jej znovu otevřete, nebo jej ukončete z nabídky ikony.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximalizovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Tlačítka myši</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Levé tlačítko</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Prostřední tlačítko</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Pravé tlačítko</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Tlačítko Sniper</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Posun dolů</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Posun nahoru</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Předchozí skladba</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Hlasitost -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Hlasitost +</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Prohlížeč</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Další skladba</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Přehrát/pozastavit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Jas obrazovky -</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Jas obrazovky +</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>Nastavení parametrů</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Když je zapnutý zámek Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Vypnout klávesu Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Vypnout SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Vypnout ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Vypnout ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Uspání podsvícení po:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Uspání klávesnice po:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Zakázat uspání</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Režim gamepadu:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klasický</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Vlastnosti klávesnice</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Obnovit aktuální profil</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Přejmenovat</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>Žádné pokročilé klávesy</translation>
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
        <translation>Je-li vybráno „Jedna klávesa“, stačí kliknout na požadovanou klávesu a nastavení je hotové;</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Je-li vybráno „Kombinace kláves“, je třeba vybrat alespoň jednu modifikační klávesu a jednu další klávesu, např. L_Shift+A nebo L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Klávesa může mít až čtyři funkce: 1 až 4 funkce lze přiřadit ke čtyřem různým hloubkám stisku.</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Klávesa má dvě funkce: jednu při podržení a druhou při krátkém stisku.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Stiskem této klávesy zapnete nebo vypnete nepřetržitou aktivaci.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Jsou-li aktivovány KEY1 i KEY2, zruší se ta klávesa, která se aktivovala dříve.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Jsou-li aktivovány KEY1 i KEY2 a KEY2 se aktivovala dříve, zruší se. Jinak se KEY1 i KEY2 aktivují normálně.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Jsou-li aktivovány KEY1 i KEY2 a KEY1 se aktivovala dříve, zruší se. Jinak se KEY1 i KEY2 aktivují normálně.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Jsou-li aktivovány KEY1 i KEY2, zruší se obě klávesy.</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obrázek pozadí</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Automatické spuštění</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Spouštět aplikaci při startu systému (minimalizovaně)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Při zavření minimalizovat do lišty</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Aktualizace aplikace</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Kontrola aktualizací firmwaru</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Autorská práva</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrý</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Růžový</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Jiný</translation>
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
        <translation>Žádné pokročilé klávesy</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>Kor/Ang</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Čínština</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>%1: snížit</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>%1: zvýšit</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>Zdvih</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Spínače</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Mrtvá zóna</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Aktivace</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Stisk</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Uvolnění</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkce:</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Vyberte jednu nebo více kláves v oblasti klávesnice výše a poté upravte jejich aktivaci.</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Zdvih aktivace kláves</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Rychlá aktivace</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Upravte si zdvih aktivace a zdvih resetu podle toho, jak klávesu stiskáte a uvolňujete.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Oddělená citlivost</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Pro rychlou aktivaci lze samostatně nastavit zdvih pro stisk (aktivaci) a pro uvolnění (reset).</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Stisk/uvolnění</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Potlačení zákmitů</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>Vysvětlení typů spínačů</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Nejsou přidány žádné vlastní funkce</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Kalibrace všech kláves</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Režim kalibrace</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Kalibrace kláves</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Spustit kalibraci</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Vysvětlení</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Obnovit citlivost</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Frekvence dotazování</translation>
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
        <translation>Použít</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Sledování zdvihu</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Mrtvá zóna</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Horní mrtvá zóna</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Dolní mrtvá zóna</translation>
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
        <translation>Aktualizace aplikace</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Byla nalezena nová verze aplikace. Chcete ji aktualizovat?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualizovat nyní</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Průběh stahování:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Přeskočit tuto verzi</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Tato verze bude přeskočena a upozornění na její aktualizaci se již nezobrazí</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Stažení nové verze aplikace selhalo</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Nová verze byla stažena. Chcete ji nyní nainstalovat?</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>Nová verze je v %1. Nainstalujte ji odtud a poté aplikaci znovu spusťte.</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>Nová verze byla odmítnuta: její podpis nelze ověřit.</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>Nová verze nebyla nainstalována.</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>Novou verzi se nepodařilo nainstalovat. Její balíček je v %1.</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>Nová verze je nainstalována. Chcete-li ji používat, spusťte aplikaci znovu.</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>Balíček nové verze se otevřel v instalátoru softwaru vašeho prostředí. Nainstalujte ji tam a poté aplikaci znovu spusťte.</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>Novou verzi sem nelze umístit: do %1 nelze zapisovat.</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>Aktualizační program se nepodařilo spustit, nová verze proto nebyla umístěna.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Virtuální klávesnice</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Ukončení aplikace</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Konflikt, aplikace nemůže pokračovat!</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Hlasitost +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Hlasitost -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Přehrát/pozastavit</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Další skladba</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Předchozí skladba</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Prohlížeč</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Jas obrazovky +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Jas obrazovky -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Levé tlačítko</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Prostřední tlačítko</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Pravé tlačítko</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Posun nahoru</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Posun dolů</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Tlačítko Sniper</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zavřít okno</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Přepnout okna</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Zobrazit plochu</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Tento počítač</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Zamknout počítač</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Najít</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Celkové efekty</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Interaktivní efekty</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Všechny efekty</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statický</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Jas +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Jas -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Rychlost +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Rychlost -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Směr +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Směr -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Střídání směru</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Režim plných barev</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Změnit horní barvu</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Změnit dolní barvu</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Vlastní 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Vlastní 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>Osa X doleva</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Osa X doprava</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Osa Y nahoru</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Osa Y dolů</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Osa Z vpřed</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Osa Z vzad</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Rotace Z vpřed</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Rotace Z vzad</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Rotace X doleva</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Rotace X doprava</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Rotace Y nahoru</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Rotace Y dolů</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Plyn</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Výškovka</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Akcelerátor</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Směrovka</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Spoušť</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Tlačítko 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Tlačítko 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Tlačítko 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Tlačítko 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Tlačítko 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Tlačítko 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Tlačítko 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Tlačítko 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Tlačítko 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Tlačítko 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Tlačítko 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Tlačítko 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Šipka nahoru</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Šipka dolů</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Šipka doleva</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Šipka doprava</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Levá páčka nahoru</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Levá páčka dolů</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Levá páčka doleva</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Levá páčka doprava</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Pravá páčka nahoru</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Pravá páčka dolů</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Pravá páčka doleva</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Pravá páčka doprava</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Levý trigger</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Pravý trigger</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Tlačítko A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Tlačítko B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Tlačítko X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Tlačítko Y</translation>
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
        <translation>Tlačítko Menu</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Stisk levé páčky</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Stisk pravé páčky</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Levý bumper</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Pravý bumper</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Přemapování</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Přepnout profil</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Spustit aplikaci</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Nastavení kláves</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Podsvícení klávesnice</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Boční podsvícení</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Pokročilé klávesy</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Zamknout klávesnici</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Zamknout/odemknout Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Zamknout Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Odemknout Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Výchozí vrstva</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Vrstva FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Vrstva FN1</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Stav baterie</translation>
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
        <translation>Režim 2.4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Režim USB</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Vypnout vše</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Vyp. podsvícení</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Pauza podsvícení</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Nahrávání podsvícení</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Vyp. boč. podsv.</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Pauza boč. podsv.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Informace o firmwaru</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimalizovat(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Maximalizovat(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Obnovit(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Ukončit(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obrázek pozadí</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Automatické spuštění</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Spouštět aplikaci při startu systému (minimalizovaně)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Při zavření minimalizovat do lišty</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Aktualizace aplikace</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Kontrola aktualizací firmwaru</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Nastavení selhalo</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Nastavení bylo použito</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>Přepnutí jazyka selhalo</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Nebyla nalezena žádná zařízení k aktualizaci</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Nebyla nalezena žádná nová verze aplikace</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Nelze se připojit k serveru</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Chyba sítě, zkontrolujte připojení</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>Aplikace nemohla zajistit, že poběží jen jednou (%1). Opětovné spuštění nemusí toto okno přenést do popředí.</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad klasický</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Magnetický spínač 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Magnetický spínač 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Magnetický spínač 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Magnetický spínač 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Magnetický spínač 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Magnetický spínač 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Magnetický spínač 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Magnetický spínač 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Magnetický spínač 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Magnetický spínač 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Magnetický spínač 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Magnetický spínač 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Magnetický spínač 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>Magnetický spínač 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>Magnetický spínač 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>Magnetický spínač 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>Magnetický spínač 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>Magnetický spínač 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>Magnetický spínač 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>Magnetický spínač 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Nejprve přepněte do režimu kalibrace kláves;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Vyberte jednu klávesu;</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. Klikněte na „Spustit kalibraci“;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Stiskněte vybranou klávesu;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Počkejte na výsledek kalibrace;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Je-li zapnuto, rychlá aktivace skončí až po úplném uvolnění klávesy.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Je-li vypnuto, rychlá aktivace skončí, jakmile klávesa při uvolňování projde bodem aktivace.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Nastavte, jak dlouho musí být klávesa stisknutá, aby se aktivovala.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Je-li zapnuta kalibrace všech kláves, stiskněte všechny klávesy, aby se kalibrace dokončila.</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1. Klikněte na tlačítko „Spustit kalibraci“;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Stiskněte klávesy, které chcete kalibrovat (až na doraz);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Počkejte, až se příslušná klávesa zvýrazní – kalibrace klávesy je hotová;</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4. Klikněte na tlačítko „Zastavit kalibraci“.</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Nastavení parametrů</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Když je zapnutý zámek Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Vypnout klávesu Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Vypnout SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Vypnout ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Vypnout ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Uspání podsvícení po:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Uspání klávesnice po:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Zakázat uspání</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad vypnut</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Vlastnosti klávesnice</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Obnovit aktuální profil</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Sledování zdvihu</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Citlivost stisku a uvolnění</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Rychlá aktivace</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Obnovit citlivost</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Potlačení zákmitů</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Frekvence dotazování</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Režim kalibrace kláves</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Spustit kalibraci</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Upravte si zdvih aktivace a zdvih resetu podle toho, jak klávesu stiskáte a uvolňujete.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Pro rychlou aktivaci lze samostatně nastavit zdvih pro stisk (aktivaci) a pro uvolnění (reset).</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Kalibrace všech kláves</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Kalibrace kláves</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Zdvih aktivace kláves</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Vyberte jednu nebo více kláves v oblasti klávesnice výše a poté upravte jejich aktivaci.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Pokud jste spínač na klávesnici vyměnili za některý z níže uvedených, vyberte příslušnou klávesu v oblasti klávesnice výše a klikněte na tlačítko níže, tím typ spínače přepnete.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Po výměně se spínač zobrazí příslušnou barvou. Proveďte kalibraci klávesy, aby se vyrovnaly rozdíly mezi jednotlivými spínači.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkce:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Mrtvá zóna</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Horní mrtvá zóna</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Dolní mrtvá zóna</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Stisk</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Uvolnění</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Zastavit kalibraci</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Během aktualizace firmwaru zařízení neodpojujte!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aktualizace proběhla úspěšně</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizace selhala</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Název produktu:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuální verze:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Průběh aktualizace:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nová verze:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>Aktualizace firmwaru zařízení %1 nejsou v tomto sestavení k dispozici</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Jedna klávesa</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Podržení</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Stisk</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Doba podržení</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Žádné pokročilé klávesy</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Klávesa má dvě funkce: jednu při podržení a druhou při krátkém stisku.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Stiskem této klávesy zapnete nebo vypnete nepřetržitou aktivaci.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Po dokončení nastavení pokročilé klávesy přejděte do</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Přiřazení kláves</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>a dokončete přiřazení.</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>Změnu nelze uložit; pokročilé klávesy jsou zobrazeny v uloženém stavu</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>Pokročilé klávesy nelze přečíst; nic nebylo vytvořeno</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Počet pokročilých kláves dosáhl maxima</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>Vytvoření pokročilé klávesy selhalo</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Pokročilá klávesa byla vytvořena</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>%n klávesa v profilech této klávesnice je přiřazena k %1. Po smazání nebude nic dělat, dokud ji znovu nepřiřadíte. Smazat?</numerusform>
            <numerusform>%n klávesy v profilech této klávesnice jsou přiřazeny k %1. Po smazání nebudou nic dělat, dokud je znovu nepřiřadíte. Smazat?</numerusform>
            <numerusform>%n kláves v profilech této klávesnice je přiřazeno k %1. Po smazání nebudou nic dělat, dokud je znovu nepřiřadíte. Smazat?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>Smazání pokročilé klávesy selhalo</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Pokročilá klávesa byla smazána</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Vyberte 2 klávesy v náhledu vpravo a nastavte pro ně Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap sleduje 2 vybrané klávesy a aktivuje je podle zvoleného nastavení.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Všechny klávesy aktuální klávesnice</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Po dokončení nastavení Snap Tap přejděte do</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Zapsat</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Žádné páry Snap Tap</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Zapsat do zařízení</translation>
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
        <translation>Je otevřena jiná klávesnice; zobrazují se její páry Snap Tap</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>Změnu nelze uložit; páry Snap Tap jsou zobrazeny v uloženém stavu</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Smazání páru Snap Tap selhalo</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Pár Snap Tap byl smazán</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>Páry Snap Tap nelze přečíst; nic nebylo vytvořeno</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Počet párů Snap Tap dosáhl maxima</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Vytvoření páru Snap Tap selhalo</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Pár Snap Tap byl vytvořen</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>Zapnout Snap Tap</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>Vypnout Snap Tap</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Nastavení Snap Tap bylo uloženo</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Uložení nastavení Snap Tap selhalo, zkuste to znovu</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Body aktivace akcí DKS</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Teplota CPU</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Zatížení CPU</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>Frekvence CPU</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Teplota GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Zatížení GPU</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>Frekvence GPU</translation>
    </message>
    <message>
        <source>Model%1</source>
        <extracomment>A Snap Tap mode in the pair&apos;s list of modes; %1 its number (0 to 3).</extracomment>
        <translation>Režim %1</translation>
    </message>
    <message>
        <source>QZAP%1</source>
        <extracomment>A Snap Tap pair in the list; %1 its position.</extracomment>
        <translation>Snap Tap %1</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3-&gt;%4&quot; %5</source>
        <extracomment>%1 &quot;Tip&quot;, %2 the start of the sentence, %3-&gt;%4 the page and the entry where the binding is made, %5 the end of the sentence.</extracomment>
        <translation>%1: %2 „%3-&gt;%4“ %5</translation>
    </message>
    <message>
        <source>Another keyboard of this model is in its boot loader too, so nothing was written. Unplug the other keyboard, then try again.</source>
        <translation>Jiná klávesnice tohoto modelu je také v zavaděči, proto nebylo nic zapsáno. Odpojte druhou klávesnici a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>Nechráněno: nastavení povoluje prosté FTP, proto připojení k serveru aktualizací není šifrované.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Vysvětlení</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Bod aktivace %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Klávesa %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>Klávesa %1 v bodě aktivace %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klávesa</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 a KEY2 musí být dvě různé klávesy</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>Před uložením vyberte pro %1 dvě různé klávesy</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>Červená %1, zelená %2, modrá %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Čínština</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Kor/Ang</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertovat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>Ve vrstvě FN si tato klávesa ponechává vlastní funkci klávesnice; přemapovat ji lze ve výchozí vrstvě.</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>Klávesu Fn nelze přemapovat: klávesnice ji potřebuje k přechodu do vrstvy FN.</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>Tuto klávesu nelze přemapovat.</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>Klávesy této klávesnice nelze zobrazit: %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Nelze přemapovat</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Přejmenovat</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>LED bočního podsvícení %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
</context>
</TS>
