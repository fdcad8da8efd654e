<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Normale Tasten</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Sondertasten</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>Magnetischer Switch</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Profil zuweisen</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Taste neu belegen</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Neue Taste drücken ...</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Taste neu belegen</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Erweiterte Tasten</translation>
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
        <translation>Programm starten</translation>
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
        <translation>Funktion:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Standardebene</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN-Ebene</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Profil wechseln</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Tastaturfunktionen</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Tastaturbeleuchtung</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ambientebeleuchtung</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Bitte zuerst eine Taste auswählen</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Die Höchstzahl an Tasten mit dieser Funktionsart ist erreicht</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Vorgang erfolgreich</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>Einstellung fehlgeschlagen: Das Profil konnte nicht gespeichert werden, die Taste behält ihre bisherige Funktion</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>Es gibt noch kein Makro zum Zuweisen: Nehmen Sie zuerst eines im Makro-Editor auf</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>Einstellung fehlgeschlagen: Wählen Sie ein vorhandenes Programm, eine Datei oder einen Ordner</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>Diese Taste startet nichts: Sie enthält ein Programm mit Argumenten, die nicht mehr ausgeführt werden. Wählen Sie das Programm erneut aus</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>Diese Taste startet nichts: Ihr Programm oder ihre Datei ist auf diesem Computer nicht vorhanden. Wählen Sie das Programm erneut aus</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Einstellung fehlgeschlagen: Der Text ist leer</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>Wählen Sie zuerst in der Liste das Makro aus, das zugewiesen werden soll</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>Eigene Beleuchtung</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>Unbekannt</translation>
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
        <translation>Profil „%1“ mit seinen Tastenbelegungen und Einstellungen löschen?</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Auslöseeinstellungen</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Erweiterte Tasten</translation>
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
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Tastenkalibrierung läuft, bitte einen Moment warten</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Das Gerät ist offline</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Das Gerät wurde eingeschaltet</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>Die Tastatur wird noch geöffnet. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Konfiguration erfolgreich übertragen</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Übertragen der Konfiguration fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Bitte zuerst eine Taste auswählen</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Gemischte Switch-Typen</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Vorgang erfolgreich</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Achtung: Das Gerät wird neu gestartet!</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Bitte zuerst in den Kalibriermodus wechseln</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Tastenkalibrierung erfolgreich</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Tastenkalibrierung läuft</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Tastenkalibrierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Bitte alle Tasten drücken</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Bitte die Tasten drücken</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Kalibrierung aller Tasten läuft ...</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Tastenkalibrierung läuft ...</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Gerät konnte nicht geöffnet werden, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Profil konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Die Höchstzahl an Profilen ist erreicht</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Erstellen fehlgeschlagen: Der Eintrag existiert bereits, bitte prüfen</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Profil erfolgreich erstellt</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Mindestens ein Profil muss erhalten bleiben</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Profil konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profil erfolgreich gelöscht</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Speicherordner</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Bitte zuerst einen Speicherordner auswählen</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Dieser Eintrag existiert nicht</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Die Datei „%1“ existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profil erfolgreich exportiert</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Profil konnte nicht exportiert werden</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Profildatei öffnen</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Profildateien(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Bitte zuerst eine Importdatei auswählen</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>Diese Profildatei gehört zu einem anderen Tastaturmodell</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>Diese Datei ist keine gültige Profildatei</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>Die Datei enthält kein Profil.</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>Die Datei enthält mehr als ein Profil; ein Import nimmt eine Datei mit einem Profil.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>Zeile %1: Dem Element %2 fehlt das Attribut %3.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>Zeile %1: Das Attribut %2 des Elements %3 ist „%4“, keine ganze Zahl von %5 bis %6.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>Zeile %1: Das Attribut %2 des Elements %3 enthält unzulässige Zeichen.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>Zeile %1: Das Attribut %2 des Elements %3 ist länger als %4 Byte.</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>Die Taste %1 ist zweimal belegt.</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>Das Makro %1 steht zweimal in der Datei.</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>Die erweiterte Taste %1 steht zweimal in der Datei.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>Das Makro %1 hat mehr als %2 Tastendrücke.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>Das Makro %1 hat mehr als %2 Ereignisse.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>Zeile %1: Das Element %2 kommt ein zweites Mal vor.</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>Die Datei enthält mehr als %1 Makros.</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>Die Datei enthält mehr als %1 erweiterte Tasten.</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>Tasten, die Makros abspielen: %1, ein Profil kann aber höchstens %2 haben.</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>Tasten mit erweiterten Tasten: %1, ein Profil kann aber höchstens %2 haben.</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>Die Taste %1 hat eine Funktion, die dieses Programm nicht kennt (Typ %2).</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>Die Taste %1 spielt das Makro „%2“ ab, das keine Makronummer ist.</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>Die Taste %1 ist der erweiterten Taste „%2“ zugeordnet, die keine Nummer einer erweiterten Taste ist.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>Zeile %1: Das Element %2 gehört nicht dorthin.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>Zeile %1: Das Element %2 ist ungültig.</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Profil konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>Dieses Profil startet folgende Programme, wenn ihre Tasten gedrückt werden:</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>Dieses Profil importieren?</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profil erfolgreich importiert</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Der Profilname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Profil konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profil erfolgreich geändert</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>Profil konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Aktuelles Profil zurücksetzen?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Die Ruhezeit der Beleuchtung darf nicht länger sein als die Ruhezeit der Tastatur</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Die Ruhezeit der Tastatur ist zu kurz</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Ruhezeit wurde eingestellt</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Ruhezeit konnte nicht eingestellt werden</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad aus</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad Klassisch</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>Die Profildatei kann nicht gelesen werden; sie bleibt unverändert, der Grund steht im Protokoll.</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>Ihre Tastatur ist angeschlossen, wird aber nicht angezeigt? Unter Linux darf nur der Administrator sie öffnen, bis eine udev-Regel es erlaubt: Installieren Sie 70-tavrin-keyboards.rules wie in der README beschrieben und schließen Sie die Tastatur dann erneut an.</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>Die Profildatei kann nicht gelesen werden: Erstellen oder importieren Sie ein Profil, um eine neue anzulegen.</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>Die Profildatei „%1“ kann nicht gelesen werden, daher werden ihre Profile nicht angezeigt. Sie bleibt unverändert, der Grund steht im Protokoll. Beim Erstellen oder Importieren eines Profils wird eine neue Datei angelegt und diese als „%1.corrupt-&lt;date&gt;“ aufbewahrt.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>Eine neue Profildatei wurde angelegt; die unlesbare wurde im selben Ordner aufbewahrt.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>Eine neue Profildatei wurde angelegt; die unlesbare wurde als „%1“ im selben Ordner aufbewahrt.</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>Das Profil ist aktiv, aber die Auswahl konnte nicht in der Profildatei gespeichert werden</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>Zurücksetzen fehlgeschlagen: Die Auslösewerte der Tastatur konnten nicht im Profil gespeichert werden</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>Die Tastatur hat die Ruhezeit übernommen, aber das Profil konnte sie nicht speichern</translation>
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
        <translation>Profilmenü</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>Das Profil „%1“ hat Tasteneinstellungen, die die Tastatur noch nicht hat: Klicken Sie auf %2, um sie an die Tastatur zu senden.</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>Die Tastatur hatte andere Auslösewerte als das Profil „%1“: Die Werte der Tastatur werden angezeigt und sind jetzt im Profil gespeichert.</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>Die Tastatur hatte eine andere Beleuchtung als das Profil „%1“: Die Beleuchtung der Tastatur wird angezeigt und ist jetzt im Profil gespeichert.</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>Die Tasten der FN-Ebene sind nicht in dieser Datei: Die FN-Ebene hat dafür eigene Profile. Um sie mitzunehmen, öffnen Sie die FN-Ebene und exportieren Sie auch deren Profil.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>Das Profil „%1“ wurde importiert. Diese Tasten waren erweiterten Tasten oder Makros zugeordnet, die die Datei nicht enthält oder für die auf diesem Computer kein Platz ist; sie bleiben daher ohne Belegung: %2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>Profil als „%1“ importiert</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>Es läuft noch eine andere Übertragung zur Tastatur. Bitte versuchen Sie es erneut, wenn sie beendet ist.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>Die Tastatur wurde während der Übertragung getrennt.</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>Die Daten konnten nicht an die Tastatur gesendet werden.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>Die Tastatur hat nicht alle gesendeten Daten bestätigt.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>Makro %1 hat %n Ereignis, aber ein Makro auf der Tastatur fasst höchstens %2. Kürzen Sie das Makro und übertragen Sie erneut.</numerusform>
            <numerusform>Makro %1 hat %n Ereignisse, aber ein Makro auf der Tastatur fasst höchstens %2. Kürzen Sie das Makro und übertragen Sie erneut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>Makro %1 enthält eine Taste, die die Tastatur nicht abspielen kann. Bearbeiten Sie das Makro und übertragen Sie erneut.</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>Makro %1 enthält eine Maustaste, die die Tastatur nicht abspielen kann. Bearbeiten Sie das Makro und übertragen Sie erneut.</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>Makro %1 enthält ein Ereignis, das weder eine Taste noch eine Maustaste ist. Bearbeiten Sie das Makro und übertragen Sie erneut.</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>Die Ebene „%1“ hat kein aktuelles Profil.</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>Das aktuelle Profil der Ebene „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>Das Profil der Ebene „%1“ enthält keine Ereignisse von Makro %2; seine Taste gibt nichts aus. Weisen Sie das Makro erneut zu, um das zu beheben.</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>Makro %1 hat eine Verzögerung über %2 ms; die Tastatur wartet dort %2 ms.</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>Eine Taste ist mit der erweiterten Taste %1 belegt, die nicht mehr existiert; sie bleibt wirkungslos, bis sie neu belegt wird.</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>Die erweiterte Taste %1 enthält eine Taste, die die Tastatur nicht unterstützt. Bearbeiten Sie sie und übertragen Sie erneut.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>Die Belegung der Taste %1 in der Ebene „%2“ nennt eine Taste, die die Tastatur nicht unterstützt. Ändern Sie die Belegung und übertragen Sie erneut.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>Die Belegung der Taste %1 in der Ebene „%2“ ist unvollständig. Belegen Sie die Taste neu und übertragen Sie erneut.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>%n Taste ist mit einem Makro belegt, aber die Tastatur fasst nur %1 Makros.</numerusform>
            <numerusform>%n Tasten sind mit Makros belegt, aber die Tastatur fasst nur %1 Makros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>%n Taste ist mit einer erweiterten Taste belegt, aber die Tastatur fasst nur %1 erweiterte Tasten.</numerusform>
            <numerusform>%n Tasten sind mit erweiterten Tasten belegt, aber die Tastatur fasst nur %1 erweiterte Tasten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>Standard- und FN-Ebene brauchen zusammen mehr Speicherplätze, als die Tastatur hat: %1 Entfernen Sie einige dieser Belegungen und übertragen Sie erneut.</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>Die Snap-Tap-Paare können nicht aus „%1“ gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>Nur die ersten %1 Snap-Tap-Paare passen auf die Tastatur; %n Paar wurde nicht übertragen.</numerusform>
            <numerusform>Nur die ersten %1 Snap-Tap-Paare passen auf die Tastatur; %n Paare wurden nicht übertragen.</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>Ein Snap-Tap-Paar nennt eine Taste, die die Tastatur nicht unterstützt. Bearbeiten Sie die Paare und übertragen Sie erneut.</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>Die erweiterten Tasten können nicht aus „%1“ gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>%n Snap-Tap-Paar hat keine zwei verschiedenen Tasten und wurde nicht gesendet.</numerusform>
            <numerusform>%n Snap-Tap-Paare haben keine zwei verschiedenen Tasten und wurden nicht gesendet.</numerusform>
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
        <translation>n. v.</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Desktop anzeigen</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Computer sperren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1. Erläuterung</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Erläuterung</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Tasten drücken ...</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>Leichter Druck</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Starker Druck</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Programm wählen</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Bitte wählen Sie den Pfad Ihres Programms</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Programm auswählen</translation>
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
        <translation>Text eingeben ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Atmen</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Funkeln</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Auto-Ripple</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ripple</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reaktiv</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Feuerwerk</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Tipptempo</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Eigene LEDs</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Kollision</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Musikrhythmus</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>Desktopfarbe</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>Hardware-Sensoren</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Lichtmodus</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Vollfarbe</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Obere Farbe</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Untere Farbe</translation>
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
        <translation>Eigene Beleuchtung</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>Bildschirmbereich für die Farberfassung wählen:</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>Hardware-Sensoren:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>Untere Farbe:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Schlange</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Musikrhythmus</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>Desktopfarbe erfassen</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>Erweiterte Beleuchtung</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>Sensortyp:</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>Die Beleuchtungseinstellung konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>Das Gerät hat keine Ambientebeleuchtung</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Tastatur/Ambiente</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>Die eigene Beleuchtung konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Der Name der Beleuchtung darf nicht leer sein</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Name der Beleuchtung erfolgreich geändert</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Name der Beleuchtung konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU-Temperatur</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU-Auslastung</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>GPU-Temperatur</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU-Auslastung</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Ungültiger Wert</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Vorgang erfolgreich</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>Dieser Computer meldet keinen dieser Sensoren, daher bleiben die Tasten dunkel.</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>Es läuft kein Soundserver: Die Musik kann nicht erfasst werden, daher bleiben die Tasten dunkel.</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>Der Ton, den der Computer abspielt, kann nicht aufgenommen werden, daher bleiben die Tasten dunkel.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>Zur Mitte</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Von der Mitte</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: von</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: bis</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>%1 wird gerade nicht gemeldet: Die Tasten folgen %2, bis der Wert wieder da ist.</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Farbrad</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>Farbe %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Wiedergabeart</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Einmal abspielen</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Mehrmals abspielen</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Dauerwiedergabe ein/aus</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Abspielen, solange die Taste gedrückt ist</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Anzahl 1, 2, 3 ...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Makro zuweisen</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>Makro auswählen</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>Makromenü</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Makroname</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Makroaufnahme</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Makrogruppe</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Aufgenommene Verzögerung</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Keine Verzögerung</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Standardverzögerung</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Ereignisliste</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Keine Aufnahme</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Ereignis einfügen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Danach einfügen</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Davor einfügen</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Tastaturereignis</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Mausereignis</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Bitte eine Taste drücken</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Wechseln Sie nach der Aufnahme der Makrogruppe zu</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>und schließen Sie dort die Zuweisung ab.</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>Die Makrobibliothek kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>Die Höchstzahl an Makros ist erreicht</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>Makro konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Makro erfolgreich hinzugefügt</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>Makro konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Makro erfolgreich gelöscht</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Bitte zuerst ein Makro auswählen</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>Makro konnte nicht geleert werden; seine Ereignisse bleiben erhalten</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Makroaufnahme erfolgreich geleert</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>Alle Ereignisse des Makros „%1“ entfernen? Das Makro selbst bleibt erhalten.</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>Escape oder ein Klick auf die Aufnahmeschaltfläche beendet die Aufnahme und behält ihre Ereignisse.</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Der Makroname darf nicht leer sein</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>Dieser Makroname existiert bereits</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Makroname erfolgreich geändert</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>Die Aufnahme hat die Höchstgrenze erreicht (%1 Ereignisse)</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>Die Aufnahme hat die Höchstgrenze erreicht (%1 Tastendrücke)</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>Das Ereignis konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Bitte zuerst eine Position auswählen</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>Das Makro kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>Einfügen fehlgeschlagen; das Makro bleibt unverändert</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Erfolgreich eingefügt</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>Die Verzögerung muss eine Zahl von 0 bis %1 ms sein</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>Ändern fehlgeschlagen; das Makro bleibt unverändert</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Erfolgreich geändert</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Speicherordner</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Bitte zuerst einen Speicherordner auswählen</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>Export fehlgeschlagen: Das Makro kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Die Datei „%1“ existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>Export fehlgeschlagen: Die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Makro erfolgreich exportiert</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Makrodatei öffnen</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Makrodateien(*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>Import fehlgeschlagen: Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Import fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>die Datei ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>Import fehlgeschlagen: Das Makro kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Makro erfolgreich importiert</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>Aufnahme kann nicht starten: Tastatur und Maus können nicht überwacht werden</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Makroaufnahme gestartet</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>Die Aufnahme konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Makroaufnahme beendet</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Die Aufnahme hat die Höchstgrenze erreicht</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>das Attribut „%1“ fehlt</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>die Markierung ist keine Zahl</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>die Verzögerung ist keine Zahl von 0 bis %1</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>der Typ ist weder Taste noch Maus</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>der Tastencode ist ungültig</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>die Aktion ist weder Drücken noch Loslassen</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>der Maus-Code passt nicht zur Aktion</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>der Name enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>Dokumenttyp-Deklarationen sind nicht erlaubt</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>die Datei enthält mehr als ein Makro</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>unerwartetes Element „%1“</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>Ereignis %1: %2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>Ereignis %1: Drücken und Loslassen von Markierung %2 passen nicht zusammen</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>die Datei ist kein wohlgeformtes XML (Zeile %1: %2)</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>die Datei enthält kein Makro</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>das Makro hat mehr als %1 Ereignisse</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>das Makro hat mehr als %1 Tastendrücke</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Bitte Verzögerung eingeben</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>Import fehlgeschlagen: Nur eine normale Datei kann importiert werden</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1 läuft im Infobereich weiter. Klicken Sie auf das Symbol, um es wieder zu öffnen, oder beenden Sie es über das Menü des Symbols.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Maustasten</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Linke Maustaste</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Mittlere Maustaste</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Rechte Maustaste</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Sniper-Taste</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Abwärts scrollen</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Nach oben scrollen</translation>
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
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Lautstärke -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Lautstärke +</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Mediaplayer</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Bildhelligkeit -</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Bildhelligkeit +</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Bei aktiver Win-Sperre:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows-Taste sperren</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB sperren</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB sperren</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4 sperren</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Beleuchtung ruht nach:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Tastatur ruht nach:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Kein Ruhemodus</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Gamepad-Modus:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Tastatureigenschaften</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Aktuelles Profil zurücksetzen</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>Keine erweiterten Tasten</translation>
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
        <translation>Bei „Einzeltaste“ genügt ein Klick auf eine Taste, um die Belegung abzuschließen;</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Bei „Tastenkombination“ müssen mindestens eine Modifikatortaste und eine weitere Taste gewählt werden, z. B. L_Shift+A oder L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Die Taste kann vier Funktionen ausführen: Je nach Drucktiefe lassen sich in vier Stufen 1 bis 4 Funktionen belegen.</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Die Taste hat zwei Funktionen: eine beim Halten und eine beim kurzen Antippen.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Ein Klick auf diese Taste schaltet das Dauerauslösen ein oder aus.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Sind KEY1 und KEY2 beide ausgelöst, wird die zuerst ausgelöste Taste aufgehoben.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Sind KEY1 und KEY2 beide ausgelöst und KEY2 wurde zuerst ausgelöst, wird KEY2 aufgehoben. Ansonsten lösen KEY1 und KEY2 normal aus.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Sind KEY1 und KEY2 beide ausgelöst und KEY1 wurde zuerst ausgelöst, wird KEY1 aufgehoben. Ansonsten lösen KEY1 und KEY2 normal aus.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Sind KEY1 und KEY2 beide ausgelöst, werden beide aufgehoben.</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Beim Systemstart starten (minimiert)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Beim Schließen in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Firmware-Update suchen</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Anwendungssoftware</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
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
        <translation>Keine erweiterten Tasten</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>Koreanisch/Englisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>%1: verringern</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>%1: erhöhen</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Polling</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Totzone</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslösung</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Drücken</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rücksetzung</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Loslassen</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funktion:</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Wählen Sie oben im Tastaturbereich eine oder mehrere Tasten aus und stellen Sie dann deren Auslösung ein.</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Auslösepunkt</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Schnellauslösung</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Passen Sie Auslöse- und Rücksetzweg daran an, wann Sie die Taste drücken oder loslassen möchten.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Getrennte Empfindlichkeit</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Sie können die Wege für die Schnellauslösung beim Drücken (Auslösen) und Loslassen (Rücksetzen) getrennt einstellen.</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Drücken/Loslassen</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Entprellung</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>Switch-Typen</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Keine eigenen Funktionen hinzugefügt</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Alle Tasten kalibrieren</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Kalibriermodus aktivieren</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Tasten kalibrieren</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Kalibrierung starten</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Empfindlichkeit zurücksetzen</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Polling-Rate</translation>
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
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Hub live anzeigen</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Totzone</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Obere Totzone</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Untere Totzone</translation>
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
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Eine neue Programmversion ist verfügbar. Jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Download-Fortschritt:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Wenn Sie diese Version überspringen, werden Sie nicht mehr auf sie hingewiesen</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Die neue Programmversion konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Die neue Version wurde heruntergeladen. Möchten Sie sie jetzt installieren?</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>Die neue Version liegt in %1. Installieren Sie sie von dort und starten Sie das Programm dann neu.</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>Die neue Version wurde abgelehnt: Ihre Signatur konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>Die neue Version wurde nicht installiert.</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>Die neue Version konnte nicht installiert werden. Ihr Paket liegt in %1.</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>Die neue Version ist installiert. Starten Sie das Programm neu, um sie zu verwenden.</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>Das Paket der neuen Version wurde in der Softwareinstallation der Arbeitsumgebung geöffnet. Installieren Sie sie dort und starten Sie das Programm dann neu.</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>Die neue Version kann hier nicht eingespielt werden: In %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>Das Aktualisierungsprogramm konnte nicht gestartet werden, daher wurde die neue Version nicht eingespielt.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Virtuelle Tastatur</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Programm beendet</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Konflikt: Das Programm wurde unerwartet beendet!</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Lautstärke +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Lautstärke -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Mediaplayer</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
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
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Bildhelligkeit +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Bildhelligkeit -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Linke Maustaste</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Mittlere Maustaste</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Rechte Maustaste</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Nach oben scrollen</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Abwärts scrollen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Sniper-Taste</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Fenster wechseln</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Desktop anzeigen</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Computer sperren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Gesamtbeleuchtung</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Interaktive Beleuchtung</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Alle Lichter</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Helligkeit +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Helligkeit -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Tempo +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Tempo -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Richtung +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Richtung -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Richtung wechseln</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Vollfarbe</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Farbwechsel oben</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Farbwechsel unten</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Benutzerdefiniert 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Benutzerdefiniert 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>X-Achse links</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>X-Achse rechts</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Y-Achse oben</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Y-Achse unten</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Z-Achse vor</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Z-Achse zurück</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Z-Rotation vor</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Z-Rotation zurück</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>X-Rotation links</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>X-Rotation rechts</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Y-Rotation oben</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Y-Rotation unten</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Schubregler</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Höhenruder</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Gaspedal</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Seitenruder</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Abzugstaste</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Taste 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Taste 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Taste 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Taste 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Taste 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Taste 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Taste 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Taste 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Taste 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Taste 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Taste 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Taste 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Pfeil oben</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Pfeil unten</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Linker Stick oben</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Linker Stick unten</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Linker Stick links</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Linker Stick rechts</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Rechter Stick oben</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Rechter Stick unten</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Rechter Stick links</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Rechter Stick rechts</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Linker Trigger</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Rechter Trigger</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Taste A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Taste B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Taste X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Taste Y</translation>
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
        <translation>Menütaste</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Linker Stick drücken</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Rechter Stick drücken</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Linke Schultertaste</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Rechte Schultertaste</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Taste neu belegen</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Profil wechseln</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Tastaturfunktionen</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Tastaturbeleuchtung</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ambientebeleuchtung</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Erweiterte Tasten</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Tastatur sperren</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Win sperren/entsperren</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Win sperren</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Win entsperren</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Standardebene</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN-Ebene</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1-Ebene</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Akkustand abfragen</translation>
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
        <translation>Zu 2,4G wechseln</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Zu USB wechseln</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Alles aus</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Hintergrundbeleuchtung aus</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Hintergrundbeleuchtung anhalten</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Beleuchtung aufnehmen</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Seitenlicht aus</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Seitenlicht Pause</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Firmware-Info</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimieren(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Maximieren(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Wiederherstellen(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Beenden(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Beim Systemstart starten (minimiert)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Beim Schließen in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Firmware-Update suchen</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Einstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Einstellung gespeichert</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>Sprache konnte nicht gewechselt werden</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Keine aktualisierbaren Geräte gefunden</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Keine neue Softwareversion gefunden</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Verbindung zum Server fehlgeschlagen</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Netzwerkfehler, bitte Verbindung prüfen</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>Das Programm konnte nicht sicherstellen, dass es nur einmal läuft (%1). Ein erneuter Start holt dieses Fenster eventuell nicht in den Vordergrund.</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad Klassisch</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Magnetischer Switch 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Magnetischer Switch 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Magnetischer Switch 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Magnetischer Switch 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Magnetischer Switch 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Magnetischer Switch 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Magnetischer Switch 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Magnetischer Switch 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Magnetischer Switch 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Magnetischer Switch 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Magnetischer Switch 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Magnetischer Switch 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Magnetischer Switch 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>Magnetischer Switch 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>Magnetischer Switch 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>Magnetischer Switch 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>Magnetischer Switch 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>Magnetischer Switch 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>Magnetischer Switch 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>Magnetischer Switch 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Zuerst den Kalibriermodus starten;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Eine Taste auswählen;</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. Auf „Kalibrierung starten“ klicken;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Die ausgewählte Taste drücken;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Das Kalibrierergebnis wird angezeigt;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Wenn aktiviert, endet die Schnellauslösung erst, wenn Sie die Taste vollständig loslassen.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Wenn deaktiviert, endet die Schnellauslösung, sobald der Switch beim Loslassen über den Auslösepunkt zurückkehrt.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Legt fest, wie lange eine Taste zum Auslösen gedrückt sein muss.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Wenn die Kalibrierung aller Tasten aktiv ist, drücken Sie alle Tasten, um sie abzuschließen.</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1. Auf „Kalibrierung starten“ klicken;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Die zu kalibrierenden Tasten ganz durchdrücken (bis zum Anschlag);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Warten, bis die Taste markiert ist – dann ist ihre Kalibrierung abgeschlossen;</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4. Auf „Kalibrierung beenden“ klicken.</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Bei aktiver Win-Sperre:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows-Taste sperren</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB sperren</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB sperren</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4 sperren</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Beleuchtung ruht nach:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Tastatur ruht nach:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Kein Ruhemodus</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad aus</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Tastatureigenschaften</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Aktuelles Profil zurücksetzen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Hub live anzeigen</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Empfindlichkeit für Drücken und Loslassen</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Schnellauslösung</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Empfindlichkeit zurücksetzen</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Entprellung</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Polling-Rate</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Kalibriermodus</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Kalibrierung starten</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Passen Sie Auslöse- und Rücksetzweg daran an, wann Sie die Taste drücken oder loslassen möchten.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Sie können die Wege für die Schnellauslösung beim Drücken (Auslösen) und Loslassen (Rücksetzen) getrennt einstellen.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Alle Tasten kalibrieren</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Tasten kalibrieren</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Auslösepunkt</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Wählen Sie oben im Tastaturbereich eine oder mehrere Tasten aus und stellen Sie dann deren Auslösung ein.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Wenn Sie einen Switch der Tastatur gegen einen der unten gezeigten tauschen, wählen Sie die Taste oben im Tastaturbereich aus und klicken Sie dann unten auf den passenden Switch.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Nach dem Tausch wird der Switch in seiner Farbe angezeigt. Kalibrieren Sie die Taste danach, um Unterschiede zwischen den Switch-Typen auszugleichen.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funktion:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Totzone</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Obere Totzone</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Untere Totzone</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Drücken</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Loslassen</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Kalibrierung beenden</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Trennen Sie das Gerät während des Firmware-Updates nicht!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Update erfolgreich</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Produktname:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Neue Version:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>Firmware-Updates für %1 sind in dieser Version nicht verfügbar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Einzeltaste</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Tippen</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Haltedauer</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Keine erweiterten Tasten</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Die Taste hat zwei Funktionen: eine beim Halten und eine beim kurzen Antippen.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Ein Klick auf diese Taste schaltet das Dauerauslösen ein oder aus.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Wechseln Sie nach dem Einrichten der erweiterten Taste zu</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>und schließen Sie dort die Zuweisung ab.</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>Die Änderung konnte nicht gespeichert werden; die erweiterten Tasten werden wie gespeichert angezeigt</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>Die erweiterten Tasten können nicht gelesen werden; nichts wurde erstellt</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Die Höchstzahl an erweiterten Tasten ist erreicht</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>Erweiterte Taste konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Erweiterte Taste erfolgreich erstellt</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>%n Taste in den Profilen dieser Tastatur ist mit %1 belegt. Nach dem Löschen bleibt sie wirkungslos, bis sie neu belegt wird. Löschen?</numerusform>
            <numerusform>%n Tasten in den Profilen dieser Tastatur sind mit %1 belegt. Nach dem Löschen bleiben sie wirkungslos, bis sie neu belegt werden. Löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>Erweiterte Taste konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Erweiterte Taste erfolgreich gelöscht</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Wählen Sie in der Tastenvorschau rechts 2 Tasten für Snap Tap aus.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap überwacht 2 ausgewählte Tasten und löst sie gemäß Ihren Einstellungen aus.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Alle Tasten der aktuellen Tastatur</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Wechseln Sie nach dem Einrichten von Snap Tap zu</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Kein Snap Tap vorhanden</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Auf Gerät speichern</translation>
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
        <translation>Eine andere Tastatur ist geöffnet; ihre Snap-Tap-Paare werden angezeigt</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>Die Änderung konnte nicht gespeichert werden; die Snap-Tap-Paare werden wie gespeichert angezeigt</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Snap Tap konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap erfolgreich gelöscht</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>Die Snap-Tap-Paare können nicht gelesen werden; nichts wurde erstellt</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Die Höchstzahl an Snap-Tap-Paaren ist erreicht</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Snap Tap konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap erfolgreich erstellt</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>Snap Tap einschalten</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>Snap Tap ausschalten</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Snap-Tap-Konfiguration gespeichert</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Snap-Tap-Konfiguration konnte nicht gespeichert werden, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Auslösepunkte der DKS-Aktionen</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU-Temperatur</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU-Auslastung</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>CPU-Takt</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>GPU-Temperatur</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU-Auslastung</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>GPU-Takt</translation>
    </message>
    <message>
        <source>Model%1</source>
        <extracomment>A Snap Tap mode in the pair&apos;s list of modes; %1 its number (0 to 3).</extracomment>
        <translation>Modus %1</translation>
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
        <translation>Eine weitere Tastatur dieses Modells ist ebenfalls in ihrem Bootloader, daher wurde nichts geschrieben. Trennen Sie die andere Tastatur und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>Nicht geschützt: Die Einstellungen erlauben einfaches FTP, daher ist die Verbindung zum Update-Server nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Auslösepunkt %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>Taste %1 am Auslösepunkt %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 und KEY2 müssen zwei verschiedene Tasten sein</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>Wählen Sie vor dem Speichern zwei verschiedene Tasten für %1</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Koreanisch/Englisch</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Aufheben</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>Auf der FN-Ebene behält diese Taste die eigene Funktion der Tastatur; neu belegen lässt sie sich auf der Standardebene.</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>Die Fn-Taste kann nicht neu belegt werden: Die Tastatur braucht sie, um die FN-Ebene zu erreichen.</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>Diese Taste kann nicht neu belegt werden.</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>Die Tasten dieser Tastatur können nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Nicht neu belegbar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>LED der Ambientebeleuchtung %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
</TS>
