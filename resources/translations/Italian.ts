<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Combinazione di tasti</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Tasti normali</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Tasti speciali</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>Switch magnetico</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic centrale</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic destro</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Assegna profilo</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Rimappa tasto</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Premi il nuovo tasto...</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Rimappa tasto</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinazione di tasti</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Tasti avanzati</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Avvia applicazione</translation>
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
        <translation>Funzione:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Livello base</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Livello FN</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Cambia profilo</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Funzioni tastiera</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Illuminazione tastiera</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Luce ambientale</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Seleziona prima un tasto</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>È stato raggiunto il numero massimo di tasti per questo tipo di funzione</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>Impostazione non riuscita: impossibile salvare il profilo, il tasto mantiene la funzione precedente</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>Non ci sono ancora macro da assegnare: registrane prima una nell&apos;editor delle macro</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>Impostazione non riuscita: scegli un programma, un file o una cartella esistente</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>Questo tasto non avvia nulla: contiene un programma con argomenti, che non vengono più eseguiti. Scegli di nuovo l’applicazione</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>Questo tasto non avvia nulla: il suo programma o file non è su questo computer. Scegli di nuovo l’applicazione</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Impostazione non riuscita: il testo è vuoto</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>Scegli prima nell&apos;elenco la macro da assegnare</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>Luce personalizzata</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>Sconosciuto</translation>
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
        <translation>Eliminare il profilo &quot;%1&quot; con le sue assegnazioni dei tasti e le sue impostazioni?</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Assegnazione tasti</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Tasti avanzati</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Elenco dispositivi</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo non connesso</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Calibrazione dei tasti in corso, attendi un momento</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Il dispositivo è offline</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Il dispositivo è stato acceso</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>La tastiera è ancora in fase di apertura. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Configurazione trasferita</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Trasferimento della configurazione non riuscito, riprova</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Seleziona prima un tasto</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Tipi di switch misti</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Attenzione: il dispositivo verrà riavviato!</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Passa prima alla modalità calibrazione</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Calibrazione del tasto riuscita</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Calibrazione del tasto in corso</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Calibrazione del tasto non riuscita</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Premi tutti i tasti</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Premi i tasti</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Calibrazione di tutti i tasti in corso...</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Calibrazione dei tasti in corso...</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Impossibile aprire il dispositivo, riprova</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Creazione del profilo non riuscita</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>È stato raggiunto il numero massimo di profili</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Creazione non riuscita: la voce esiste già, controlla</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Profilo creato</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Deve restare almeno un profilo</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Eliminazione del profilo non riuscita</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profilo eliminato</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Cartella di salvataggio</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Scegli prima una cartella di salvataggio</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Questa voce non esiste</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Il file &quot;%1&quot; esiste già. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profilo esportato</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Esportazione del profilo non riuscita</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Apri file di profilo</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>File di profilo(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Scegli prima un file da importare</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>Questo file di profilo appartiene a un altro modello di tastiera</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>Questo file non è un file di profilo valido</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>Il file non contiene alcun profilo.</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>Il file contiene più di un profilo; un&apos;importazione accetta un file con un solo profilo.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>Riga %1: l&apos;elemento %2 non ha l&apos;attributo %3.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>Riga %1: l&apos;attributo %2 dell&apos;elemento %3 è &quot;%4&quot;, che non è un numero intero da %5 a %6.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>Riga %1: l&apos;attributo %2 dell&apos;elemento %3 contiene caratteri non consentiti.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>Riga %1: l&apos;attributo %2 dell&apos;elemento %3 supera i %4 byte.</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>Il tasto %1 è associato due volte.</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>La macro %1 compare due volte nel file.</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>Il tasto avanzato %1 compare due volte nel file.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>La macro %1 ha più di %2 pressioni.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>La macro %1 ha più di %2 eventi.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>Riga %1: l&apos;elemento %2 compare una seconda volta.</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>Il file contiene più di %1 macro.</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>Il file contiene più di %1 tasti avanzati.</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>Tasti che riproducono macro: %1, ma un profilo può averne al massimo %2.</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>Tasti associati a tasti avanzati: %1, ma un profilo può averne al massimo %2.</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>Il tasto %1 ha una funzione che questo programma non conosce (tipo %2).</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>Il tasto %1 riproduce la macro &quot;%2&quot;, che non è un numero di macro.</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>Il tasto %1 è associato al tasto avanzato &quot;%2&quot;, che non è un numero di tasto avanzato.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>Riga %1: l&apos;elemento %2 non va in quel punto.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>Riga %1: l&apos;elemento %2 non è valido.</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Importazione del profilo non riuscita</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e altri %1</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>Questo profilo avvia questi programmi quando vengono premuti i relativi tasti:</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>Importare questo profilo?</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profilo importato</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Il nome del profilo non può essere vuoto</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Modifica del profilo non riuscita</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profilo modificato</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>Ripristino del profilo non riuscito</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Ripristinare il profilo attuale?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Il tempo di sospensione dell&apos;illuminazione non può superare quello della tastiera</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Il tempo di sospensione della tastiera è troppo breve</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Tempo di sospensione impostato</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Impostazione del tempo di sospensione non riuscita</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad disattivato</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad classico</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>Impossibile leggere il file dei profili; viene mantenuto invariato e il log ne indica il motivo.</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>La tastiera è collegata ma non compare nell&apos;elenco? Su Linux solo l&apos;amministratore può aprirla finché una regola udev non lo consente: installa 70-tavrin-keyboards.rules come descritto nel README, poi ricollega la tastiera.</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>Impossibile leggere il file dei profili: crea o importa un profilo per iniziarne uno nuovo.</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>Impossibile leggere il file dei profili &quot;%1&quot;, quindi i suoi profili non vengono mostrati. Viene mantenuto invariato e il log ne indica il motivo. Creando o importando un profilo si inizia un nuovo file e questo viene conservato come &quot;%1.corrupt-&lt;date&gt;&quot;.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>È stato creato un nuovo file dei profili; quello illeggibile è stato conservato nella stessa cartella.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>È stato creato un nuovo file dei profili; quello illeggibile è stato conservato come &quot;%1&quot; nella stessa cartella.</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>Il profilo è in uso, ma non è stato possibile salvare la scelta nel file dei profili</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>Ripristino non riuscito: impossibile salvare nel profilo i valori di attivazione della tastiera</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>La tastiera ha accettato il tempo di sospensione, ma non è stato possibile salvarlo nel profilo</translation>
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
        <translation>Menu dei profili</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>Il profilo &quot;%1&quot; ha impostazioni dei tasti che la tastiera non ha ancora: premi %2 per inviargliele.</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>La tastiera aveva valori di attivazione diversi da quelli del profilo &quot;%1&quot;: vengono mostrati i valori della tastiera, ora salvati nel profilo.</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>La tastiera aveva un&apos;illuminazione diversa da quella del profilo &quot;%1&quot;: viene mostrata l&apos;illuminazione della tastiera, ora salvata nel profilo.</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>I tasti del livello FN non sono in questo file: il livello FN li conserva in profili propri. Per portarli con te, apri il livello FN ed esporta anche il suo profilo.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>Il profilo &quot;%1&quot; è stato importato. Questi tasti erano associati a tasti avanzati o macro che il file non contiene o per cui questo computer non ha spazio, quindi sono rimasti senza funzione: %2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>Profilo importato come &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>È ancora in corso un altro trasferimento alla tastiera. Riprova al termine.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo non connesso</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>La tastiera è stata scollegata durante il trasferimento.</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>Impossibile inviare i dati alla tastiera.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>La tastiera non ha confermato tutti i dati inviati.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>La macro %1 ha %n evento, ma una macro sulla tastiera può contenerne al massimo %2. Accorcia la macro e trasferisci di nuovo.</numerusform>
            <numerusform>La macro %1 ha %n eventi, ma una macro sulla tastiera può contenerne al massimo %2. Accorcia la macro e trasferisci di nuovo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>La macro %1 contiene un tasto che la tastiera non può riprodurre. Modifica la macro e trasferisci di nuovo.</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>La macro %1 contiene un pulsante del mouse che la tastiera non può riprodurre. Modifica la macro e trasferisci di nuovo.</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>La macro %1 contiene un evento che non è né un tasto né un pulsante del mouse. Modifica la macro e trasferisci di nuovo.</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>Il livello &quot;%1&quot; non ha un profilo attuale.</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>Impossibile leggere il profilo attuale del livello &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>Il profilo del livello &quot;%1&quot; non contiene eventi della macro %2; il suo tasto non esegue nulla. Assegna di nuovo la macro per risolvere.</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>La macro %1 ha un ritardo superiore a %2 ms; in quel punto la tastiera attende %2 ms.</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>Un tasto è assegnato al tasto avanzato %1, che non esiste più; quel tasto resta inattivo finché non viene riassegnato.</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>Il tasto avanzato %1 contiene un tasto che la tastiera non supporta. Modificalo e trasferisci di nuovo.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>L&apos;assegnazione del tasto %1 nel livello &quot;%2&quot; indica un tasto che la tastiera non supporta. Modifica l&apos;assegnazione e trasferisci di nuovo.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>L&apos;assegnazione del tasto %1 nel livello &quot;%2&quot; è incompleta. Riassegna il tasto e trasferisci di nuovo.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>%n tasto è assegnato a una macro, ma la tastiera può contenere solo %1 macro.</numerusform>
            <numerusform>%n tasti sono assegnati a macro, ma la tastiera può contenere solo %1 macro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>%n tasto è assegnato a un tasto avanzato, ma la tastiera può contenere solo %1 tasti avanzati.</numerusform>
            <numerusform>%n tasti sono assegnati a tasti avanzati, ma la tastiera può contenere solo %1 tasti avanzati.</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>I livelli predefinito e FN insieme richiedono più slot di quanti ne abbia la tastiera: %1 Rimuovi alcune di queste assegnazioni e trasferisci di nuovo.</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>Impossibile leggere le coppie Snap Tap da &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>Sulla tastiera entrano solo le prime %1 coppie Snap Tap; %n coppia non è stata trasferita.</numerusform>
            <numerusform>Sulla tastiera entrano solo le prime %1 coppie Snap Tap; %n coppie non sono state trasferite.</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>Una coppia Snap Tap indica un tasto che la tastiera non supporta. Modifica le coppie e trasferisci di nuovo.</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>Impossibile leggere i tasti avanzati da &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>%n coppia Snap Tap non ha due tasti diversi e non è stata inviata.</numerusform>
            <numerusform>%n coppie Snap Tap non hanno due tasti diversi e non sono state inviate.</numerusform>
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
        <translation>n.d.</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostra desktop</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Risorse del computer</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Blocca computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1. Spiegazione</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Spiegazione</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Combinazione di tasti</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Premi i tasti...</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>Pressione leggera</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Pressione forte</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Scegli app</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Scegli il percorso della tua applicazione</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Scegli applicazione</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Inserisci testo...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statico</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Respiro</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Scintillio</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Increspatura auto</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Striature</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Increspatura</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reattivo</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croce</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fuochi d&apos;artificio</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Velocità di battitura</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>LED personalizzati</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Collisione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosità:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Direzione:</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Ritmo musicale</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>Colore desktop</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>Sensori hardware</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Modalità luce</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Colore superiore</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Colore inferiore</translation>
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
        <translation>Luce personalizzata</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>Scegli l&apos;area dello schermo da cui rilevare il colore:</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>Sensori hardware:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>Colore inf.:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Serpente</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Ritmo musicale</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>Rilevamento colore desktop</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>Illuminazione avanzata</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>Tipo sensore:</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>Impossibile salvare l&apos;impostazione dell&apos;illuminazione</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>Il dispositivo non ha luce ambientale</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Tastiera/Ambiente</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>Impossibile salvare la luce personalizzata</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Il nome della luce personalizzata non può essere vuoto</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Nome della luce personalizzata modificato</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Modifica del nome della luce personalizzata non riuscita</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Temperatura CPU</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Carico CPU</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Temperatura GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Carico GPU</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Valore non valido</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>Questo computer non rileva nessuno di questi sensori, quindi i tasti restano spenti.</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>Nessun server audio in esecuzione: la musica non può essere acquisita, quindi i tasti restano spenti.</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>Il suono riprodotto dal computer non può essere registrato, quindi i tasti restano spenti.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Verso sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Verso destra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Verso l&apos;alto</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verso il basso</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>Verso il centro</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Dal centro</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Senso orario</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Senso antiorario</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: da</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: a</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>%1 al momento non è disponibile: i tasti seguono %2 finché non torna.</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Ruota dei colori</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>Colore %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Riproduci una volta</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Riproduci più volte</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Riproduzione continua on/off</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Riproduci finché il tasto è premuto</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Ripetizioni</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Ripetizioni 1, 2, 3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Assegna macro</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>Scegli una macro</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>Menu della macro</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Nome della macro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Registrazione macro</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Gruppo di macro</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Ritardo registrato</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Nessun ritardo</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Ritardo predefinito</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Elenco eventi</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Nessuna registrazione</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Inserisci evento</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Inserisci dopo</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Inserisci prima</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Evento tastiera</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Evento mouse</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Premi un tasto</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic centrale</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Al termine della registrazione del gruppo di macro, vai in</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Assegnazione tasti</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>per completare l&apos;assegnazione.</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>Impossibile leggere la libreria delle macro</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>È stato raggiunto il numero massimo di macro</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>Impossibile aggiungere la macro</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Macro aggiunta</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>Impossibile eliminare la macro</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Macro eliminata</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Seleziona prima una macro</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>Impossibile svuotare la macro; i suoi eventi vengono mantenuti</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Registrazione della macro svuotata</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>Rimuovere tutti gli eventi della macro &quot;%1&quot;? La macro stessa resta.</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>Esc o un clic sul pulsante di registrazione termina la registrazione e ne conserva gli eventi.</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Il nome della macro non può essere vuoto</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>Questo nome di macro esiste già</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Nome della macro modificato</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>La registrazione ha raggiunto il limite (%1 eventi)</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>La registrazione ha raggiunto il limite (%1 pressioni)</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>Impossibile eliminare l&apos;evento</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Seleziona prima una posizione</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>Impossibile leggere la macro</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>Inserimento non riuscito; la macro non è stata modificata</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Inserimento riuscito</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>Il ritardo deve essere un numero da 0 a %1 ms</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>Modifica non riuscita; la macro non è stata modificata</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Modifica riuscita</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Cartella di salvataggio</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Scegli prima una cartella di salvataggio</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>Esportazione non riuscita: impossibile leggere la macro</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Il file &quot;%1&quot; esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>Esportazione non riuscita: impossibile scrivere il file</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Macro esportata</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Apri file macro</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>File macro(*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>Importazione non riuscita: impossibile aprire il file</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Importazione non riuscita: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>il file supera %1 KiB</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>Importazione non riuscita: impossibile salvare la macro</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Macro importata</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>Impossibile avviare la registrazione: non è possibile monitorare tastiera e mouse</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Registrazione macro avviata</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>Impossibile salvare la registrazione</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Registrazione macro terminata</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>La registrazione ha raggiunto il limite</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>manca l&apos;attributo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>il contrassegno non è un numero</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>il ritardo non è un numero da 0 a %1</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>il tipo non è né tasto né mouse</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>il codice tasto non è valido</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>l&apos;azione non è né pressione né rilascio</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>il codice mouse non corrisponde all&apos;azione</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>il nome contiene caratteri di controllo</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>le dichiarazioni del tipo di documento non sono consentite</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>il file contiene più di una macro</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>elemento imprevisto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>evento %1: %2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>evento %1: pressione e rilascio del contrassegno %2 non corrispondono</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>il file non è un XML ben formato (riga %1: %2)</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>il file non contiene macro</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>la macro ha più di %1 eventi</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>la macro ha più di %1 pressioni</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Inserisci un ritardo</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>Importazione non riuscita: si può importare solo un file normale</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1 è ancora in esecuzione nell&apos;area di notifica. Fai clic sulla sua icona per riaprirlo, oppure chiudilo dal menu dell&apos;icona.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Tasti del mouse</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Tasto sinistro</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Tasto centrale</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Tasto destro</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Tasto sniper</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Scorri giù</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Scorri su</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Brano precedente</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Brano successivo</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lettore media</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Lumin. schermo -</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Lumin. schermo +</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Con blocco Win attivo:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Disattiva tasto Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Disattiva MAIUSC+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Disattiva ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Disattiva ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Sospensione luce:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Sospensione tastiera:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Mai in sospensione</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Modalità gamepad:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Proprietà tastiera</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Ripristina profilo attuale</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Rinomina</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>Nessun tasto avanzato</translation>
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
        <translation>Con &quot;Tasto singolo&quot; basta fare clic su un tasto per completare la configurazione;</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Con &quot;Combinazione di tasti&quot; occorre scegliere almeno un tasto modificatore e un altro tasto, ad esempio L_Shift+A o L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Il tasto può svolgere quattro funzioni: si possono assegnare da 1 a 4 funzioni in base a quattro diverse profondità di pressione.</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Il tasto ha due funzioni: una tenendolo premuto e una premendolo brevemente.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Premi questo tasto per attivare o disattivare l&apos;attivazione continua.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Quando KEY1 e KEY2 sono entrambi attivati, il tasto attivato per primo viene annullato.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Quando KEY1 e KEY2 sono entrambi attivati e KEY2 è stato attivato per primo, KEY2 viene annullato. Altrimenti KEY1 e KEY2 si attivano normalmente.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Quando KEY1 e KEY2 sono entrambi attivati e KEY1 è stato attivato per primo, KEY1 viene annullato. Altrimenti KEY1 e KEY2 si attivano normalmente.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Quando KEY1 e KEY2 sono entrambi attivati, vengono annullati entrambi.</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Avvia all&apos;avvio del sistema (ridotto a icona)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Riduci nell&apos;area di notifica alla chiusura</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Verifica aggiornamenti firmware</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Software applicativo</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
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
        <translation>Nessun tasto avanzato</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>Coreano/Inglese</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>%1: diminuisci</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>%1: aumenta</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>Corsa</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Polling</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristino</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Rilascio</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funzione:</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Seleziona uno o più tasti nell&apos;area della tastiera qui sopra, poi regola la loro attivazione.</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Punto di attivazione</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Attivazione rapida</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Regola la corsa di attivazione e di ripristino in base a come vuoi premere e rilasciare il tasto.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Sensibilità separata</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Puoi impostare separatamente le corse dell&apos;attivazione rapida in pressione (attivazione) e in rilascio (ripristino).</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Pressione/Rilascio</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Antirimbalzo</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>Tipi di switch</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Nessuna funzione personalizzata aggiunta</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Calibra tutti i tasti</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Attiva modalità calibrazione</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Calibra tasti</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Avvia calibrazione</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Spiegazione</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Ripristina sensibilità</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Frequenza di polling</translation>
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
        <translation>Applica</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Monitoraggio corsa</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Zona morta superiore</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Zona morta inferiore</translation>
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
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>È disponibile una nuova versione dell&apos;app. Aggiornare ora?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Avanzamento download:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Se salti questa versione, non ti verrà più proposta</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Impossibile scaricare la nuova versione dell&apos;app</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>La nuova versione è stata scaricata. Vuoi installarla ora?</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>La nuova versione si trova in %1. Installala da lì, poi riavvia il programma.</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>La nuova versione è stata rifiutata: non è stato possibile verificarne la firma.</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>La nuova versione non è stata installata.</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>Impossibile installare la nuova versione. Il suo pacchetto si trova in %1.</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>La nuova versione è installata. Riavvia il programma per usarla.</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>Il pacchetto della nuova versione è stato aperto nel programma di installazione software del desktop. Installala da lì, poi riavvia il programma.</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>Impossibile applicare qui la nuova versione: non è possibile scrivere in %1.</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>Impossibile avviare il programma di aggiornamento, quindi la nuova versione non è stata applicata.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Chiusura del software</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Conflitto: il software si è chiuso in modo imprevisto!</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Brano successivo</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Brano precedente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lettore media</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Lumin. schermo +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Lumin. schermo -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Tasto sinistro</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Tasto centrale</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Tasto destro</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Scorri su</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Scorri giù</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Tasto sniper</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Cambia finestra</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostra desktop</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Risorse del computer</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Blocca computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Luce generale</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Luce interattiva</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Tutte le luci</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statico</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Luminosità +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Luminosità -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Velocità +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Velocità -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Direzione +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Direzione -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Cambia direzione</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Cambia col. sup.</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Cambia col. inf.</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Personalizzato 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Personalizzato 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>Asse X sinistra</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Asse X destra</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Asse Y su</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Asse Y giù</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Asse Z avanti</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Asse Z indietro</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Rotazione Z avanti</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Rotazione Z indietro</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Rotazione X sinistra</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Rotazione X destra</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Rotazione Y su</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Rotazione Y giù</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Manetta</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Equilibratore</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Acceleratore</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Timone</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Pulsante grilletto</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Pulsante 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Pulsante 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Pulsante 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Pulsante 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Pulsante 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Pulsante 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Pulsante 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Pulsante 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Pulsante 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Pulsante 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Pulsante 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Pulsante 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Freccia su</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Freccia giù</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Freccia sinistra</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Freccia destra</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Stick sinistro su</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Stick sinistro giù</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Stick sinistro a sinistra</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Stick sinistro a destra</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Stick destro su</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Stick destro giù</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Stick destro a sinistra</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Stick destro a destra</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Grilletto sinistro</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Grilletto destro</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Pulsante A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Pulsante B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Pulsante X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Pulsante Y</translation>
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
        <translation>Pulsante Menu</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Pressione stick sinistro</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Pressione stick destro</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Dorsale sinistro</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Dorsale destro</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Rimappa tasto</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinazione di tasti</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Cambia profilo</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Avvia applicazione</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Funzioni tastiera</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Illuminazione tastiera</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Luce ambientale</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Tasti avanzati</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Blocca tastiera</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Blocca/Sblocca Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Blocca Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Sblocca Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Livello base</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Livello FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Livello FN1</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Livello batteria</translation>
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
        <translation>Passa a 2,4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Passa a USB</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Spegni tutto</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Spegni retroilluminazione</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Blocca retroilluminazione</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Registra illuminazione</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Spegni luce laterale</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Blocca luce laterale</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Info firmware</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Riduci a icona(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Ingrandisci(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Ripristina(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Esci(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Avvia all&apos;avvio del sistema (ridotto a icona)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Riduci nell&apos;area di notifica alla chiusura</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Verifica aggiornamenti firmware</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Impostazione non riuscita</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Impostazione salvata</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>Impossibile cambiare lingua</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Nessun dispositivo da aggiornare</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Nessuna nuova versione del software</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Impossibile connettersi al server</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Problema di rete, controlla la connessione</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>Il programma non ha potuto assicurarsi di essere in esecuzione una sola volta (%1). Avviandolo di nuovo, questa finestra potrebbe non tornare in primo piano.</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad classico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Switch magnetico 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Switch magnetico 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Switch magnetico 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Switch magnetico 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Switch magnetico 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Switch magnetico 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Switch magnetico 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Switch magnetico 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Switch magnetico 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Switch magnetico 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Switch magnetico 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Switch magnetico 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Switch magnetico 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>Switch magnetico 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>Switch magnetico 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>Switch magnetico 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>Switch magnetico 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>Switch magnetico 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>Switch magnetico 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>Switch magnetico 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Entra prima in modalità calibrazione;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Seleziona un tasto;</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. Fai clic su &quot;Avvia calibrazione&quot;;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Premi il tasto selezionato;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Viene mostrato il risultato della calibrazione;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Se attiva, l&apos;attivazione rapida termina solo quando rilasci completamente il tasto.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Se disattiva, l&apos;attivazione rapida termina quando lo switch risale oltre il punto di attivazione.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Imposta per quanto tempo il tasto deve restare premuto per attivarsi.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Con la calibrazione di tutti i tasti attiva, premi tutti i tasti per completarla.</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1. Fai clic su &quot;Avvia calibrazione&quot;;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Premi a fondo i tasti da calibrare (fino a fine corsa);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Attendi che il tasto venga evidenziato: la sua calibrazione è completata;</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4. Fai clic su &quot;Ferma calibrazione&quot;.</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Con blocco Win attivo:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Disattiva tasto Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Disattiva MAIUSC+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Disattiva ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Disattiva ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Sospensione luce:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Sospensione tastiera:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Mai in sospensione</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad disattivato</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Proprietà tastiera</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Ripristina profilo attuale</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Monitoraggio corsa</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Sensibilità di pressione e rilascio</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Attivazione rapida</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Ripristina sensibilità</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Antirimbalzo</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Frequenza di polling</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Modalità calibrazione</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Avvia calibrazione</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Regola la corsa di attivazione e di ripristino in base a come vuoi premere e rilasciare il tasto.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Puoi impostare separatamente le corse dell&apos;attivazione rapida in pressione (attivazione) e in rilascio (ripristino).</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Calibra tutti i tasti</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Calibra tasti</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Punto di attivazione</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Seleziona uno o più tasti nell&apos;area della tastiera qui sopra, poi regola la loro attivazione.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Se sostituisci uno switch della tastiera con uno di quelli mostrati sotto, seleziona il tasto nell&apos;area della tastiera qui sopra e poi fai clic sullo switch corrispondente qui sotto.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Dopo la sostituzione lo switch viene mostrato nel suo colore. Calibra poi il tasto per compensare le differenze tra i tipi di switch.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funzione:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Zona morta superiore</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Zona morta inferiore</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Rilascio</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Ferma calibrazione</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Non scollegare il dispositivo durante l&apos;aggiornamento del firmware!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Prodotto:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Versione attuale:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nuova versione:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>Gli aggiornamenti firmware di %1 non sono disponibili in questa versione</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tasto singolo</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pressione lunga</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Pressione breve</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Durata pressione</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Nessun tasto avanzato</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Il tasto ha due funzioni: una tenendolo premuto e una premendolo brevemente.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Premi questo tasto per attivare o disattivare l&apos;attivazione continua.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Al termine della configurazione del tasto avanzato, vai in</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Assegnazione tasti</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>per completare l&apos;assegnazione.</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>Impossibile salvare la modifica; i tasti avanzati sono mostrati come salvati</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>Impossibile leggere i tasti avanzati; non è stato creato nulla</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>È stato raggiunto il numero massimo di tasti avanzati</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>Creazione del tasto avanzato non riuscita</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Tasto avanzato creato</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>%n tasto nei profili di questa tastiera è assegnato a %1. Dopo l&apos;eliminazione resterà inattivo finché non verrà riassegnato. Eliminare?</numerusform>
            <numerusform>%n tasti nei profili di questa tastiera sono assegnati a %1. Dopo l&apos;eliminazione resteranno inattivi finché non verranno riassegnati. Eliminare?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>Eliminazione del tasto avanzato non riuscita</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Tasto avanzato eliminato</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Seleziona 2 tasti nell&apos;anteprima a destra per definire lo Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Lo Snap Tap monitora 2 tasti selezionati e li attiva secondo le impostazioni scelte.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Tutti i tasti della tastiera attuale</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Al termine della configurazione dello Snap Tap, vai in</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Nessuno Snap Tap</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Salva sul dispositivo</translation>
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
        <translation>È aperta un&apos;altra tastiera; vengono mostrate le sue coppie Snap Tap</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>Impossibile salvare la modifica; le coppie Snap Tap sono mostrate come salvate</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Eliminazione dello Snap Tap non riuscita</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap eliminato</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>Impossibile leggere le coppie Snap Tap; non è stato creato nulla</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>È stato raggiunto il numero massimo di Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Creazione dello Snap Tap non riuscita</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap creato</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>Attiva Snap Tap</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>Disattiva Snap Tap</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Configurazione Snap Tap salvata</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Impossibile salvare la configurazione Snap Tap, riprova</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Punti di attivazione delle azioni DKS</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Temperatura CPU</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Carico CPU</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>Frequenza CPU</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Temperatura GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Carico GPU</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>Frequenza GPU</translation>
    </message>
    <message>
        <source>Model%1</source>
        <extracomment>A Snap Tap mode in the pair&apos;s list of modes; %1 its number (0 to 3).</extracomment>
        <translation>Modalità %1</translation>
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
        <translation>Anche un'altra tastiera di questo modello è nel suo bootloader, quindi non è stato scritto nulla. Scollega l'altra tastiera, poi riprova.</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>Non protetta: le impostazioni consentono l&apos;FTP semplice, quindi la connessione al server degli aggiornamenti non è cifrata.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Spiegazione</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Punto di attivazione %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Tasto %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>Tasto %1 al punto di attivazione %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 e KEY2 devono essere due tasti diversi</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>Scegli due tasti diversi per %1 prima di salvare</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>Rosso %1, verde %2, blu %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Coreano/Inglese</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>Nel livello FN questo tasto mantiene la funzione propria della tastiera; può essere rimappato nel livello base.</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>Il tasto Fn non può essere rimappato: la tastiera lo usa per raggiungere il livello FN.</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>Questo tasto non può essere rimappato.</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>Impossibile mostrare i tasti di questa tastiera: %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Non rimappabile</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Rinomina</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>LED della luce ambientale %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
</context>
</TS>
