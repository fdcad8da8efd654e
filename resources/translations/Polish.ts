<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Zwykłe klawisze</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Klawisze specjalne</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>Przełącznik magnetyczny</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>Lewy klik</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Środk. klik</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Prawy klik</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Przypisz profil</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Zmień klawisz</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Naciśnij nowy klawisz</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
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
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Zmień klawisz</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Klawisze zaawansowane</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Uruchom aplikację</translation>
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
        <translation>Funkcja:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Warstwa dom.</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Warstwa Fn</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Wgraj do klawiatury</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Przełącz profil</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Funkcje klawiatury</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Podświetlenie klawiatury</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Oświetlenie otoczenia</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Najpierw wybierz klawisz</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Osiągnięto maksymalną liczbę klawiszy dla tego typu funkcji</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>Nie udało się ustawić: nie można zapisać profilu, klawisz zachowuje poprzednią funkcję</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>Brak makr do przypisania: najpierw nagraj makro w edytorze makr</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>Nie udało się ustawić: wybierz istniejący program, plik lub folder</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>Ten klawisz niczego nie uruchamia: zawiera program z argumentami, które nie są już uruchamiane. Wybierz aplikację ponownie</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>Ten klawisz niczego nie uruchamia: jego programu lub pliku nie ma na tym komputerze. Wybierz aplikację ponownie</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Nie udało się ustawić: tekst jest pusty</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>Najpierw wybierz z listy makro do przypisania</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>Własne podświetlenie</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>Nieznane</translation>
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
        <translation>Usunąć profil „%1” wraz z przypisaniami klawiszy i ustawieniami?</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Przypisanie klawiszy</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Ustawienia aktywacji</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Podświetlenie</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Klawisze zaawansowane</translation>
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
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Lista urządzeń</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Urządzenie nie jest podłączone</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Trwa kalibracja klawiszy, proszę czekać</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Urządzenie jest niedostępne</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>To urządzenie jest już otwarte</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>Klawiatura jest jeszcze otwierana. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Ustawienia wgrane do klawiatury</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Nie udało się wgrać ustawień. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Najpierw wybierz klawisz</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Wybrano różne typy przełączników</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Uwaga: urządzenie zostanie uruchomione ponownie!</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Najpierw włącz tryb kalibracji klawiszy</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Kalibracja klawiszy zakończona</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Trwa kalibracja klawiszy</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Kalibracja klawiszy nie powiodła się</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Naciśnij wszystkie klawisze</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Naciśnij klawisze</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Trwa kalibracja wszystkich klawiszy...</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Trwa kalibracja klawiszy...</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Nie udało się otworzyć urządzenia. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Nie udało się utworzyć profilu</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Osiągnięto maksymalną liczbę profili</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Nie udało się utworzyć profilu: profil o tym numerze już istnieje</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Profil utworzony</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Musi pozostać co najmniej jeden profil</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Nie udało się usunąć profilu</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profil usunięty</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Wybierz folder zapisu</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Najpierw wybierz folder zapisu</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Ten profil już nie istnieje</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Plik „%1” już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profil wyeksportowany</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Nie udało się wyeksportować profilu</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Otwórz plik profilu</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Pliki profili (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Najpierw wybierz plik do importu</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>Ten plik profilu należy do innego modelu klawiatury</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>To nie jest prawidłowy plik profilu</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>Plik nie zawiera żadnego profilu.</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>Plik zawiera więcej niż jeden profil; import przyjmuje plik z jednym profilem.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>Wiersz %1: element %2 nie ma atrybutu %3.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>Wiersz %1: atrybut %2 elementu %3 ma wartość „%4”, która nie jest liczbą całkowitą od %5 do %6.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>Wiersz %1: atrybut %2 elementu %3 zawiera niedozwolone znaki.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>Wiersz %1: atrybut %2 elementu %3 jest dłuższy niż %4 bajtów.</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>Klawisz %1 jest przypisany dwukrotnie.</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>Makro %1 występuje w pliku dwukrotnie.</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>Klawisz zaawansowany %1 występuje w pliku dwukrotnie.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>Makro %1 ma więcej niż %2 naciśnięć.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>Makro %1 ma więcej niż %2 zdarzeń.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>Wiersz %1: element %2 występuje po raz drugi.</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>Plik zawiera więcej niż %1 makr.</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>Plik zawiera więcej niż %1 klawiszy zaawansowanych.</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>Klawisze odtwarzające makra: %1, a profil może mieć ich najwyżej %2.</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>Klawisze przypisane do klawiszy zaawansowanych: %1, a profil może mieć ich najwyżej %2.</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>Klawisz %1 ma funkcję, której ten program nie zna (typ %2).</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>Klawisz %1 odtwarza makro „%2”, które nie jest numerem makra.</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>Klawisz %1 jest przypisany do klawisza zaawansowanego „%2”, który nie jest numerem klawisza zaawansowanego.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>Wiersz %1: element %2 nie powinien się tam znajdować.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>Wiersz %1: element %2 jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Nie udało się zaimportować profilu</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... i %1 więcej</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>Ten profil uruchamia następujące programy po naciśnięciu ich klawiszy:</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>Zaimportować ten profil?</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profil zaimportowany</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Nazwa profilu nie może być pusta</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Nie udało się zmienić nazwy profilu</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Zmieniono nazwę profilu</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>Nie udało się zresetować profilu</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Zresetować bieżący profil?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Czas uśpienia podświetlenia nie może być dłuższy niż czas uśpienia klawiatury</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Czas uśpienia klawiatury jest za krótki</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Ustawiono czas uśpienia</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Nie udało się ustawić czasu uśpienia</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad wyłączony</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox 360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad klasyczny</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>Nie można odczytać pliku profili; pozostaje bez zmian, a przyczyna jest w dzienniku.</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>Klawiatura jest podłączona, ale nie ma jej na liście? Linux pozwala ją otworzyć tylko administratorowi, dopóki nie zezwoli na to reguła udev: zainstaluj 70-tavrin-keyboards.rules zgodnie z opisem w README, a następnie podłącz klawiaturę ponownie.</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>Nie można odczytać pliku profili: utwórz lub zaimportuj profil, aby założyć nowy plik.</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>Nie można odczytać pliku profili „%1”, więc jego profile nie są wyświetlane. Plik pozostaje bez zmian, a przyczyna jest w dzienniku. Utworzenie lub zaimportowanie profilu założy nowy plik, a ten zostanie zachowany jako „%1.corrupt-&lt;date&gt;”.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>Założono nowy plik profili; nieczytelny plik zachowano w tym samym folderze.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>Założono nowy plik profili; nieczytelny plik zachowano jako „%1” w tym samym folderze.</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>Profil jest używany, ale nie udało się zapisać tego wyboru w pliku profili</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>Resetowanie nie powiodło się: nie udało się zapisać w profilu wartości aktywacji z klawiatury</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>Klawiatura przyjęła czas uśpienia, ale nie udało się go zapisać w profilu</translation>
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
        <translation>Menu profilu</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>Profil „%1” ma ustawienia klawiszy, których klawiatura jeszcze nie ma: naciśnij %2, aby je do niej wysłać.</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>Klawiatura miała inne wartości aktywacji niż profil „%1”: pokazane są wartości klawiatury, które teraz zapisano w profilu.</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>Klawiatura miała inne podświetlenie niż profil „%1”: pokazane jest podświetlenie klawiatury, które teraz zapisano w profilu.</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>Klawiszy warstwy FN nie ma w tym pliku: warstwa FN przechowuje je we własnych profilach. Aby je przenieść, otwórz warstwę FN i wyeksportuj również jej profil.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>Zaimportowano profil „%1”. Te klawisze były przypisane do klawiszy zaawansowanych lub makr, których plik nie zawiera albo na które ten komputer nie ma miejsca, więc pozostały nieprzypisane: %2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>Zaimportowano profil jako „%1”</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>Trwa jeszcze inne wgrywanie do klawiatury. Spróbuj ponownie po jego zakończeniu.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Urządzenie nie jest podłączone</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>Klawiatura została odłączona podczas wgrywania.</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>Nie udało się wysłać danych do klawiatury.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>Klawiatura nie potwierdziła odbioru wszystkich wysłanych danych.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>domyślnej</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>Fn</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>Makro %1 ma %n zdarzenie, ale makro na klawiaturze może zawierać najwyżej %2. Skróć makro i wgraj ponownie.</numerusform>
            <numerusform>Makro %1 ma %n zdarzenia, ale makro na klawiaturze może zawierać najwyżej %2. Skróć makro i wgraj ponownie.</numerusform>
            <numerusform>Makro %1 ma %n zdarzeń, ale makro na klawiaturze może zawierać najwyżej %2. Skróć makro i wgraj ponownie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>Makro %1 zawiera klawisz, którego klawiatura nie potrafi odtworzyć. Edytuj makro i wgraj ponownie.</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>Makro %1 zawiera przycisk myszy, którego klawiatura nie potrafi odtworzyć. Edytuj makro i wgraj ponownie.</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>Makro %1 zawiera zdarzenie, które nie jest ani klawiszem, ani przyciskiem myszy. Edytuj makro i wgraj ponownie.</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>W warstwie %1 nie ma bieżącego profilu.</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>Nie można odczytać bieżącego profilu warstwy %1.</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>Profil warstwy %1 nie zawiera zdarzeń makra %2; jego klawisz niczego nie odtwarza. Aby to naprawić, przypisz makro ponownie.</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>Makro %1 ma opóźnienie dłuższe niż %2 ms; klawiatura czeka w tym miejscu %2 ms.</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>Klawisz jest przypisany do klawisza zaawansowanego %1, który już nie istnieje; do czasu ponownego przypisania nic nie robi.</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>Klawisz zaawansowany %1 zawiera klawisz, którego klawiatura nie obsługuje. Edytuj go i wgraj ponownie.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>Przypisanie klawisza %1 w warstwie %2 wskazuje klawisz, którego klawiatura nie obsługuje. Zmień przypisanie i wgraj ponownie.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>Przypisanie klawisza %1 w warstwie %2 jest niekompletne. Przypisz klawisz ponownie i wgraj ponownie.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>%n klawisz jest przypisany do makra, ale limit makr klawiatury to %1.</numerusform>
            <numerusform>%n klawisze są przypisane do makr, ale limit makr klawiatury to %1.</numerusform>
            <numerusform>%n klawiszy jest przypisanych do makr, ale limit makr klawiatury to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>%n klawisz jest przypisany do klawisza zaawansowanego, ale limit klawiszy zaawansowanych klawiatury to %1.</numerusform>
            <numerusform>%n klawisze są przypisane do klawiszy zaawansowanych, ale limit klawiszy zaawansowanych klawiatury to %1.</numerusform>
            <numerusform>%n klawiszy jest przypisanych do klawiszy zaawansowanych, ale limit klawiszy zaawansowanych klawiatury to %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>Warstwy domyślna i Fn potrzebują razem więcej miejsc, niż ma klawiatura: %1 Usuń część tych przypisań i wgraj ponownie.</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>Nie można odczytać par Snap Tap z pliku „%1”.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>Limit par Snap Tap na klawiaturze wynosi %1, więc %n ostatnia para nie została wgrana.</numerusform>
            <numerusform>Limit par Snap Tap na klawiaturze wynosi %1, więc %n ostatnie pary nie zostały wgrane.</numerusform>
            <numerusform>Limit par Snap Tap na klawiaturze wynosi %1, więc %n ostatnich par nie zostało wgranych.</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>Para Snap Tap wskazuje klawisz, którego klawiatura nie obsługuje. Edytuj pary i wgraj ponownie.</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>Nie można odczytać klawiszy zaawansowanych z pliku „%1”.</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>%n para Snap Tap nie ma dwóch różnych klawiszy i nie została wysłana.</numerusform>
            <numerusform>%n pary Snap Tap nie mają dwóch różnych klawiszy i nie zostały wysłane.</numerusform>
            <numerusform>%n par Snap Tap nie ma dwóch różnych klawiszy i nie zostało wysłanych.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DGamePadView</name>
    <message>
        <source>Xbox360</source>
        <translation>Xbox 360</translation>
    </message>
</context>
<context>
    <name>DHardwareSensingInfoView</name>
    <message>
        <source>unavailable</source>
        <translation>niedostępne</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Pokaż pulpit</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Zablokuj komputer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1. Objaśnienie</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Objaśnienie</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Naciśnij kombinację klawiszy</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>Lekkie naciśnięcie</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Mocne naciśnięcie</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Wybierz aplikację</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Wybierz program do uruchomienia</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Wybierz aplikację</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Wpisz tekst...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Statyczny</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Oddychanie</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Migotanie</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Kręgi (auto)</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Paski</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Zorza</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Kręgi</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reaktywny</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Krzyż</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fajerwerki</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Reakcja na szybkość</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Własne LED</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>Efekty rozszerzone</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Zderzenie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jasność:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Szybkość:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Kierunek:</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Rytm muzyki</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>Kolor ekranu</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>Czujniki sprzętu</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Tryb podświetlenia</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Pełny kolor</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Kolor górny</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Kolor dolny</translation>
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
        <translation>Własne podświetlenie</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>Wybierz obszar ekranu do pobierania kolorów:</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>Czujniki sprzętu:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>Kolor dolny:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Wąż</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Rytm muzyki</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>Synchronizacja z ekranem</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>Efekty rozszerzone</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>Typ czujnika:</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>Nie udało się zapisać ustawień podświetlenia</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>Urządzenie nie ma oświetlenia otoczenia</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Klawiatura/otoczenie</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>Nie udało się zapisać własnego podświetlenia</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Nazwa własnego podświetlenia nie może być pusta</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Zmieniono nazwę własnego podświetlenia</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Nie udało się zmienić nazwy własnego podświetlenia</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Temperatura CPU</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Obciążenie CPU</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Temperatura GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Obciążenie GPU</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Nieprawidłowa wartość</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>Ten komputer nie udostępnia żadnego z tych czujników, dlatego klawisze pozostają wygaszone.</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>Nie działa żaden serwer dźwięku: nie można przechwycić muzyki, dlatego klawisze pozostają wygaszone.</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>Nie można nagrać dźwięku odtwarzanego przez komputer, dlatego klawisze pozostają wygaszone.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Od środka</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Zgodnie z ruchem wskazówek zegara</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Przeciwnie do ruchu wskazówek zegara</translation>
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
        <translation>Wartość %1 jest teraz niedostępna: klawisze podążają za %2, dopóki nie wróci.</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Koło kolorów</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>Kolor %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Tryb odtwarzania</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Odtwórz raz</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Odtwórz wiele razy</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Odtwarzanie ciągłe wł./wył.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Odtwarzaj, gdy przypisany klawisz jest wciśnięty</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Liczba powtórzeń</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Liczba powtórzeń 1, 2, 3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Przypisz makro</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>Wybierz makro</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>Menu makra</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Nazwa makra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Nagrywanie makr</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Lista makr</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Opóźnienia</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Nagrywaj opóźnienia</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Bez opóźnień</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Domyślne opóźnienie</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Lista zdarzeń</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Brak nagranych zdarzeń</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Wstaw zdarzenie</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Wstaw zdarzenie po</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Wstaw zdarzenie przed</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Zdarzenie</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Zdarzenie klaw.</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Zdarzenie myszy</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Naciśnij klawisz</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Właściwość</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Naciśnij klawisz</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Lewy klik</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Środk. klik</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Prawy klik</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Po nagraniu makra przejdź do</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Przypisanie klawiszy</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>i dokończ przypisanie.</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>Nie można odczytać biblioteki makr</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>Osiągnięto maksymalną liczbę makr</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>Nie udało się dodać makra</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Dodano makro</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>Nie udało się usunąć makra</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Usunięto makro</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Najpierw wybierz makro</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>Nie udało się wyczyścić makra; jego zdarzenia zostały zachowane</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Wyczyszczono makro</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>Usunąć wszystkie zdarzenia makra „%1”? Samo makro pozostanie.</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>Klawisz Escape lub kliknięcie przycisku nagrywania kończy nagrywanie i zachowuje jego zdarzenia.</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Nazwa makra nie może być pusta</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>Makro o tej nazwie już istnieje</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Zmieniono nazwę makra</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>Nagranie osiągnęło limit (%1 zdarzeń)</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>Nagranie osiągnęło limit (%1 naciśnięć)</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>Nie udało się usunąć zdarzenia</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Najpierw wybierz pozycję</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>Nie można odczytać makra</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>Nie udało się wstawić; makro pozostaje bez zmian</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Wstawiono zdarzenie</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>Opóźnienie musi być liczbą od 0 do %1 ms</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>Nie udało się edytować; makro pozostaje bez zmian</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Zmieniono zdarzenie</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Wybierz folder zapisu</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Najpierw wybierz folder zapisu</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>Eksport nie powiódł się: nie można odczytać makra</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Plik „%1” już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>Eksport nie powiódł się: nie można zapisać pliku</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Makro wyeksportowane</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Otwórz plik makra</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Pliki makr (*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>Import nie powiódł się: nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Import nie powiódł się: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>plik jest większy niż %1 KiB</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>Import nie powiódł się: nie można zapisać makra</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Makro zaimportowane</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>Nie można rozpocząć nagrywania: nie można przechwytywać klawiatury i myszy</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Rozpoczęto nagrywanie makra</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>Nie udało się zapisać nagrania</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Zakończono nagrywanie makra</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Nagranie osiągnęło limit zdarzeń</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>brak atrybutu „%1”</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>znacznik nie jest liczbą</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>opóźnienie nie jest liczbą od 0 do %1</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>typ nie jest ani klawiszem, ani myszą</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>kod klawisza jest nieprawidłowy</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>operacja nie jest ani wciśnięciem, ani zwolnieniem</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>kod myszy nie pasuje do operacji</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>nazwa jest za długa</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>nazwa zawiera znaki sterujące</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>deklaracje typu dokumentu są niedozwolone</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>plik zawiera więcej niż jedno makro</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>nieoczekiwany element „%1”</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>zdarzenie %1: %2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>zdarzenie %1: wciśnięcie i zwolnienie znacznika %2 nie tworzą pary</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>plik nie jest poprawnym XML (wiersz %1: %2)</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>plik nie zawiera makra</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>makro ma więcej niż %1 zdarzeń</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>makro ma więcej niż %1 naciśnięć</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Wpisz opóźnienie</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>Import nie powiódł się: można zaimportować tylko zwykły plik</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1 nadal działa w zasobniku systemowym. Kliknij jego ikonę, aby go ponownie otworzyć, lub zakończ go z menu ikony.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Przyciski myszy</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Środkowy przycisk</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Przycisk Sniper</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Przewiń w dół</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Przewiń w górę</translation>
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
        <translation>Poprzedni utwór</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Głośność -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Głośność +</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Następny utwór</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Odtwórz/Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Jasność ekranu -</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Jasność ekranu +</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Gdy Win Lock jest włączony:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Wyłącz klawisz Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Wyłącz SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Wyłącz ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Wyłącz ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Uśpienie podświetlenia po:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Uśpienie klawiatury po:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Bez uśpienia</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Tryb gamepada:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox 360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Właściwości klawiatury</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Resetuj bieżący profil</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Zmień nazwę</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>Brak klawiszy zaawansowanych</translation>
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
        <translation>Gdy wybrano „Pojedynczy klawisz”, wystarczy nacisnąć klawisz, aby go ustawić;</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Gdy wybrano „Kombinacja klawiszy”, wybierz co najmniej jeden modyfikator i jeden inny klawisz, np. L_Shift+A lub L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Klawisz może pełnić do czterech funkcji: od 1 do 4 funkcji można przypisać do czterech różnych głębokości wciśnięcia.</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Klawisz ma dwie funkcje: jedną po przytrzymaniu i drugą po stuknięciu.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Naciśnij ten klawisz, aby włączyć lub wyłączyć ciągłe wyzwalanie.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Gdy KEY1 i KEY2 są wciśnięte jednocześnie, klawisz wciśnięty wcześniej zostaje zwolniony.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Gdy KEY1 i KEY2 są wciśnięte jednocześnie, a KEY2 został wciśnięty wcześniej, KEY2 zostaje zwolniony. W pozostałych przypadkach KEY1 i KEY2 działają normalnie.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Gdy KEY1 i KEY2 są wciśnięte jednocześnie, a KEY1 został wciśnięty wcześniej, KEY1 zostaje zwolniony. W pozostałych przypadkach KEY1 i KEY2 działają normalnie.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Gdy KEY1 i KEY2 są wciśnięte jednocześnie, oba zostają zwolnione.</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Uruchamiaj wraz z systemem (zminimalizowany)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Zamykaj do zasobnika</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Aktualizacja programu</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Sprawdź aktualizacje oprogramowania układowego</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Prawa autorskie</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inny</translation>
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
        <translation>Brak klawiszy zaawansowanych</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>Koreański/angielski</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>%1: zmniejsz</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>%1: zwiększ</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Przełączniki</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Odpytywanie</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Martwa strefa</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Aktywacja</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Wciśnięcie</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Zwolnienie</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkcja:</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Wybierz jeden lub więcej klawiszy na klawiaturze powyżej, a następnie dostosuj ich aktywację.</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Punkt aktywacji</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Szybka aktywacja</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Dostosuj skok aktywacji i resetu do sposobu, w jaki wciskasz i zwalniasz klawisz.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Osobna czułość wciśnięcia i zwolnienia</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Możesz osobno ustawić skok szybkiej aktywacji dla wciśnięcia (aktywacja) i zwolnienia (reset).</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Wciśnięcie/zwolnienie</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Debounce klawiszy</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>Typy przełączników</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Nie dodano własnych funkcji</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Kalibracja wszystkich klawiszy</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Tryb kalibracji</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Kalibracja klawiszy</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Rozpocznij kalibrację</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Objaśnienie</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Resetuj czułość</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Częstotliwość odpytywania</translation>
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
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Ciągła szybka aktywacja</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Martwa strefa</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Górna martwa strefa</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Dolna martwa strefa</translation>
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
        <translation>Aktualizacja programu</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Dostępna jest nowa wersja aplikacji. Zaktualizować teraz?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Postęp pobierania:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Jeśli pominiesz tę wersję, nie będziesz już o niej powiadamiany</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Nie udało się pobrać nowej wersji aplikacji</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Nowa wersja została pobrana. Czy chcesz ją teraz zainstalować?</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>Nowa wersja znajduje się w %1. Zainstaluj ją stamtąd, a następnie uruchom program ponownie.</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>Nowa wersja została odrzucona: nie udało się zweryfikować jej podpisu.</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>Nowa wersja nie została zainstalowana.</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>Nie udało się zainstalować nowej wersji. Jej pakiet znajduje się w %1.</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>Nowa wersja została zainstalowana. Uruchom program ponownie, aby z niej korzystać.</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>Pakiet nowej wersji został otwarty w instalatorze oprogramowania środowiska. Zainstaluj go tam, a następnie uruchom program ponownie.</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>Nie można tu umieścić nowej wersji: nie można zapisywać w %1.</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>Nie udało się uruchomić programu aktualizującego, więc nowa wersja nie została umieszczona.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Klawiatura wirtualna</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Program zatrzymany</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Program nieoczekiwanie przestał działać z powodu konfliktu.</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Głośność +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Głośność -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Odtwórz/Pauza</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Następny utwór</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Jasność ekranu +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Jasność ekranu -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Środkowy przycisk</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Przewiń w górę</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Przewiń w dół</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Przycisk Sniper</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Przełącz okna</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Pokaż pulpit</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Zablokuj komputer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Podświetlenie ogólne</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Podświetlenie interaktywne</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Całe podświetlenie</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statyczny</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Jasność +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Jasność -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Szybkość +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Szybkość -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Kierunek +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Kierunek -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Zmiana kierunku w pętli</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Tryb pełnego koloru</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Zmień kolor górny</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Zmień kolor dolny</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Własny 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Własny 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>Oś X w lewo</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Oś X w prawo</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Oś Y w górę</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Oś Y w dół</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Oś Z do przodu</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Oś Z do tyłu</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Obrót Z do przodu</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Obrót Z do tyłu</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Obrót X w lewo</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Obrót X w prawo</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Obrót Y w górę</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Obrót Y w dół</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Przepustnica</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Ster wysokości</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Ster kierunku</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Spust</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Przycisk 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Przycisk 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Przycisk 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Przycisk 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Przycisk 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Przycisk 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Przycisk 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Przycisk 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Przycisk 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Przycisk 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Przycisk 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Przycisk 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Strzałka w górę</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Strzałka w dół</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Strzałka w prawo</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Lewa gałka w górę</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Lewa gałka w dół</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Lewa gałka w lewo</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Lewa gałka w prawo</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Prawa gałka w górę</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Prawa gałka w dół</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Prawa gałka w lewo</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Prawa gałka w prawo</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Lewy spust</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Prawy spust</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Przycisk A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Przycisk B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Przycisk X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Przycisk Y</translation>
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
        <translation>Przycisk Menu</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Wciśnięcie lewej gałki</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Wciśnięcie prawej gałki</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Lewy bumper</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Prawy bumper</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Zmień klawisz</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Przełącz profil</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Uruchom aplikację</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Funkcje klawiatury</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Podświetlenie klawiatury</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Oświetlenie otoczenia</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Klawisze zaawansowane</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Zablokuj klawiaturę</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Blokada Win wł./wył.</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Zablokuj Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Odblokuj Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Warstwa dom.</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Warstwa Fn</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Warstwa Fn1</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Poziom baterii</translation>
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
        <translation>Przełącz na 2,4 GHz</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Przełącz na USB</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Wyłącz całe podświetlenie</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Wyłącz podświetlenie</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Wstrzymaj podświetlenie</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Nagrywanie podświetlenia</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Wył. bocz. podśw.</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Stop bocz. podśw.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Informacje o oprogramowaniu układowym</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimali&amp;zuj</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Maksymali&amp;zuj</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>P&amp;rzywróć</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Uruchamiaj wraz z systemem (zminimalizowany)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Zamykaj do zasobnika</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Aktualizacja programu</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Sprawdź aktualizacje oprogramowania układowego</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Nie udało się zapisać ustawienia</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Zapisano ustawienie</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>Nie udało się zmienić języka</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Nie znaleziono urządzeń do aktualizacji</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Nie znaleziono nowej wersji programu</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Nie udało się połączyć z serwerem</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Błąd sieci. Sprawdź połączenie.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>Program nie mógł zapewnić, że działa tylko w jednym egzemplarzu (%1). Ponowne uruchomienie może nie przywołać tego okna na wierzch.</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox 360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad klasyczny</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Przełącznik magnetyczny 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Przełącznik magnetyczny 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Przełącznik magnetyczny 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Przełącznik magnetyczny 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Przełącznik magnetyczny 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Przełącznik magnetyczny 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Przełącznik magnetyczny 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Przełącznik magnetyczny 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Przełącznik magnetyczny 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Przełącznik magnetyczny 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Przełącznik magnetyczny 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Przełącznik magnetyczny 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Przełącznik magnetyczny 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>Przełącznik magnetyczny 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>Przełącznik magnetyczny 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>Przełącznik magnetyczny 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>Przełącznik magnetyczny 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>Przełącznik magnetyczny 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>Przełącznik magnetyczny 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>Przełącznik magnetyczny 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Najpierw włącz tryb kalibracji klawiszy;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Wybierz klawisz;</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. Kliknij „Rozpocznij kalibrację”;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Naciśnij wybrany klawisz;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Zostanie wyświetlony wynik kalibracji.</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Gdy opcja jest włączona, szybka aktywacja kończy działanie dopiero po całkowitym zwolnieniu klawisza.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Gdy opcja jest wyłączona, szybka aktywacja kończy działanie, gdy klawisz wróci powyżej punktu aktywacji.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Ustaw, jak długo klawisz musi być wciśnięty, aby nastąpiła aktywacja.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Podczas kalibracji wszystkich klawiszy naciśnij każdy klawisz, aby ją zakończyć.</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1. Kliknij przycisk „Rozpocznij kalibrację”;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Wciśnij do oporu klawisze do skalibrowania;</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Gdy klawisz zostanie zaznaczony, jego kalibracja jest zakończona;</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4. Kliknij przycisk „Zakończ kalibrację”.</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Gdy Win Lock jest włączony:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Wyłącz klawisz Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Wyłącz SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Wyłącz ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Wyłącz ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Uśpienie podświetlenia po:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Uśpienie klawiatury po:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Bez uśpienia</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad wyłączony</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Właściwości klawiatury</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Resetuj bieżący profil</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Ciągła szybka aktywacja</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Osobna czułość wciśnięcia i zwolnienia</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Szybka aktywacja</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Resetuj czułość</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Debounce klawiszy</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Częstotliwość odpytywania</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Tryb kalibracji klawiszy</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Rozpocznij kalibrację</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Dostosuj skok aktywacji i resetu do sposobu, w jaki wciskasz i zwalniasz klawisz.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Możesz osobno ustawić skok szybkiej aktywacji dla wciśnięcia (aktywacja) i zwolnienia (reset).</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Kalibracja wszystkich klawiszy</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Kalibracja klawiszy</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Punkt aktywacji</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Wybierz jeden lub więcej klawiszy na klawiaturze powyżej, a następnie dostosuj ich aktywację.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Po wymianie przełącznika w klawiaturze na jeden z pokazanych niżej wybierz ten klawisz na klawiaturze powyżej, a następnie kliknij odpowiedni przełącznik poniżej.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Klawisz zostanie wtedy wyświetlony w kolorze tego przełącznika. Następnie skalibruj klawisz, ponieważ różne przełączniki działają inaczej.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkcja:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Martwa strefa</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Górna martwa strefa</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Dolna martwa strefa</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Wciśnięcie</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Zwolnienie</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Zakończ kalibrację</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aktualizacja oprogramowania układowego</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Podczas aktualizacji oprogramowania układowego nie odłączaj urządzenia!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Nazwa produktu:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Bieżąca wersja:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Postęp aktualizacji:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nowa wersja:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>Aktualizacje oprogramowania układowego %1 nie są dostępne w tej wersji programu</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Pojedynczy klawisz</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Przytrzymanie</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Stuknięcie</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Czas przytrzymania</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Brak klawiszy zaawansowanych</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Klawisz ma dwie funkcje: jedną po przytrzymaniu i drugą po stuknięciu.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Naciśnij ten klawisz, aby włączyć lub wyłączyć ciągłe wyzwalanie.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Po skonfigurowaniu klawisza zaawansowanego przejdź do</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Przypisanie klawiszy</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>i dokończ przypisanie.</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>Nie udało się zapisać zmiany; wyświetlane są zapisane klawisze zaawansowane</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>Nie można odczytać klawiszy zaawansowanych; nic nie utworzono</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Osiągnięto maksymalną liczbę klawiszy zaawansowanych</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>Nie udało się utworzyć klawisza zaawansowanego</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Utworzono klawisz zaawansowany</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>%n klawisz w profilach tej klawiatury jest przypisany do %1. Po usunięciu nie będzie nic robić do czasu ponownego przypisania. Usunąć?</numerusform>
            <numerusform>%n klawisze w profilach tej klawiatury są przypisane do %1. Po usunięciu nie będą nic robić do czasu ponownego przypisania. Usunąć?</numerusform>
            <numerusform>%n klawiszy w profilach tej klawiatury jest przypisanych do %1. Po usunięciu nie będą nic robić do czasu ponownego przypisania. Usunąć?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>Nie udało się usunąć klawisza zaawansowanego</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Usunięto klawisz zaawansowany</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Wybierz 2 klawisze w podglądzie po prawej, aby skonfigurować Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap monitoruje 2 wybrane klawisze i aktywuje je zgodnie z wybranymi ustawieniami.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Wszystkie klawisze bieżącej klawiatury</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Po skonfigurowaniu Snap Tap przejdź do</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Wgraj do klawiatury</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Brak par Snap Tap</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Zapisz w urządzeniu</translation>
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
        <translation>Otwarta jest inna klawiatura; wyświetlane są jej pary Snap Tap</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>Nie udało się zapisać zmiany; wyświetlane są zapisane pary Snap Tap</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Nie udało się usunąć pary Snap Tap</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Usunięto parę Snap Tap</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>Nie można odczytać par Snap Tap; nic nie utworzono</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Osiągnięto maksymalną liczbę par Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Nie udało się utworzyć pary Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Utworzono parę Snap Tap</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>Snap Tap włączony</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>Snap Tap wyłączony</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Zapisano ustawienia Snap Tap</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Nie udało się zapisać ustawień Snap Tap. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Punkty aktywacji akcji DKS</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Temperatura CPU</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Obciążenie CPU</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>Taktowanie CPU</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Temperatura GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Obciążenie GPU</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>Taktowanie GPU</translation>
    </message>
    <message>
        <source>Model%1</source>
        <extracomment>A Snap Tap mode in the pair&apos;s list of modes; %1 its number (0 to 3).</extracomment>
        <translation>Tryb %1</translation>
    </message>
    <message>
        <source>QZAP%1</source>
        <extracomment>A Snap Tap pair in the list; %1 its position.</extracomment>
        <translation>Snap Tap %1</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3-&gt;%4&quot; %5</source>
        <extracomment>%1 &quot;Tip&quot;, %2 the start of the sentence, %3-&gt;%4 the page and the entry where the binding is made, %5 the end of the sentence.</extracomment>
        <translation>%1: %2 „%3-&gt;%4” %5</translation>
    </message>
    <message>
        <source>Another keyboard of this model is in its boot loader too, so nothing was written. Unplug the other keyboard, then try again.</source>
        <translation>Inna klawiatura tego modelu również jest w trybie bootloadera, więc nic nie zostało zapisane. Odłącz drugą klawiaturę, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>Brak ochrony: ustawienia zezwalają na zwykły FTP, więc połączenie z serwerem aktualizacji nie jest szyfrowane.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Wyjaśnienie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Punkt aktywacji %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Klawisz %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>Klawisz %1 w punkcie aktywacji %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 i KEY2 muszą być dwoma różnymi klawiszami</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>Przed zapisaniem wybierz dwa różne klawisze dla %1</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>Czerwony %1, zielony %2, niebieski %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Koreański/angielski</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>Na warstwie Fn ten klawisz zachowuje własną funkcję klawiatury; można go zmienić na warstwie domyślnej.</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>Klawisza Fn nie można zmienić: klawiatura potrzebuje go, aby przejść do warstwy Fn.</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>Tego klawisza nie można zmienić.</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>Nie można wyświetlić klawiszy tej klawiatury: %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Nie można zmienić</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Zmień nazwę</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>Dioda oświetlenia otoczenia %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
</context>
</TS>
