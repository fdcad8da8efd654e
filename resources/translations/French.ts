<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Touches normales</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Touches spéciales</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>Switch magnétique</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Attribuer un profil</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Réassigner la touche</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Appuyez sur la nouvelle touche...</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Réassigner la touche</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Touches avancées</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Lancer une application</translation>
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
        <translation>Fonction&#xa0;:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Couche base</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Couche FN</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Changer de profil</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Fonctions clavier</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Éclairage du clavier</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Éclairage d&apos;ambiance</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Veuillez d&apos;abord sélectionner une touche</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Le nombre maximal de touches pour ce type de fonction est atteint</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>Échec du réglage&#xa0;: le profil n&apos;a pas pu être enregistré, la touche garde sa fonction précédente</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>Aucune macro à attribuer pour l&apos;instant&#xa0;: enregistrez-en d&apos;abord une dans l&apos;éditeur de macros</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>Échec du réglage&#xa0;: choisissez un programme, un fichier ou un dossier existant</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>Cette touche ne lance rien&#xa0;: elle contient un programme avec des arguments, qui ne sont plus exécutés. Choisissez à nouveau l’application</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>Cette touche ne lance rien&#xa0;: son programme ou son fichier n’est pas sur cet ordinateur. Choisissez à nouveau l’application</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Échec du réglage&#xa0;: le texte est vide</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>Choisissez d&apos;abord dans la liste la macro à attribuer</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>Éclairage personnalisé</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>(OffLine)</source>
        <translation>(Hors ligne)</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Delete profile &quot;%1&quot; with its key bindings and settings?</source>
        <translation>Supprimer le profil «&#xa0;%1&#xa0;» avec ses affectations de touches et ses réglages&#xa0;?</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Attribution des touches</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Touches avancées</translation>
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
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Calibrage des touches en cours, veuillez patienter</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>L&apos;appareil est hors ligne</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>L&apos;appareil a été allumé</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>Le clavier est encore en cours d&apos;ouverture. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Configuration transférée</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Échec du transfert de la configuration, veuillez réessayer</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Veuillez d&apos;abord sélectionner une touche</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Types de switch mixtes</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Attention, l&apos;appareil va redémarrer&#xa0;!</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Veuillez d&apos;abord passer en mode calibrage</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Calibrage de la touche réussi</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Calibrage de la touche en cours</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Échec du calibrage de la touche</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Appuyez sur toutes les touches</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Appuyez sur les touches</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Calibrage de toutes les touches en cours...</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Calibrage des touches en cours...</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Impossible d&apos;ouvrir l&apos;appareil, veuillez réessayer</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Échec de la création du profil</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Le nombre maximal de profils est atteint</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Échec de la création&#xa0;: l&apos;entrée existe déjà, veuillez vérifier</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Profil créé</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Au moins un profil doit être conservé</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Échec de la suppression du profil</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profil supprimé</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Veuillez d&apos;abord choisir un dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Cette entrée n&apos;existe pas</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profil exporté</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Échec de l&apos;exportation du profil</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Ouvrir un fichier de profil</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Fichiers de profil(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Veuillez d&apos;abord choisir un fichier à importer</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>Ce fichier de profil appartient à un autre modèle de clavier</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>Ce fichier n&apos;est pas un fichier de profil valide</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>Le fichier ne contient aucun profil.</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>Le fichier contient plus d&apos;un profil ; une importation prend un fichier qui n&apos;en contient qu&apos;un.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>Ligne %1 : l&apos;élément %2 n&apos;a pas d&apos;attribut %3.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>Ligne %1 : l&apos;attribut %2 de l&apos;élément %3 vaut « %4 », qui n&apos;est pas un nombre entier de %5 à %6.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>Ligne %1 : l&apos;attribut %2 de l&apos;élément %3 contient des caractères non autorisés.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>Ligne %1 : l&apos;attribut %2 de l&apos;élément %3 dépasse %4 octets.</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>La touche %1 est associée deux fois.</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>La macro %1 figure deux fois dans le fichier.</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>La touche avancée %1 figure deux fois dans le fichier.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>La macro %1 compte plus de %2 appuis.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>La macro %1 compte plus de %2 événements.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>Ligne %1 : l&apos;élément %2 apparaît une deuxième fois.</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>Le fichier contient plus de %1 macros.</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>Le fichier contient plus de %1 touches avancées.</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>Touches qui jouent des macros : %1, mais un profil peut en avoir au plus %2.</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>Touches associées à des touches avancées : %1, mais un profil peut en avoir au plus %2.</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>La touche %1 a une fonction que ce programme ne connaît pas (type %2).</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>La touche %1 joue la macro « %2 », qui n&apos;est pas un numéro de macro.</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>La touche %1 est associée à la touche avancée « %2 », qui n&apos;est pas un numéro de touche avancée.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>Ligne %1 : l&apos;élément %2 n&apos;a pas sa place ici.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>Ligne %1 : l&apos;élément %2 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Échec de l&apos;importation du profil</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>Ce profil lance ces programmes quand on appuie sur leurs touches&#xa0;:</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>Importer ce profil&#xa0;?</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profil importé</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Le nom du profil ne peut pas être vide</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Échec de la modification du profil</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profil modifié</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>Échec de la restauration du profil</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Réinitialiser le profil actuel&#xa0;?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Le délai de mise en veille de l&apos;éclairage ne peut pas dépasser celui du clavier</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Le délai de mise en veille du clavier est trop court</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Délai de mise en veille enregistré</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Échec du réglage du délai de mise en veille</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Manette désactivée</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Manette Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Manette classique</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>Le fichier de profils est illisible&#xa0;; il est conservé tel quel et le journal en indique la raison.</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>Votre clavier est branché mais n&apos;apparaît pas&#xa0;? Sous Linux, seul l&apos;administrateur peut l&apos;ouvrir tant qu&apos;une règle udev ne l&apos;autorise pas&#xa0;: installez 70-tavrin-keyboards.rules comme l&apos;indique le README, puis rebranchez le clavier.</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>Le fichier de profils est illisible&#xa0;: créez ou importez un profil pour en commencer un nouveau.</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>Le fichier de profils «&#xa0;%1&#xa0;» est illisible, ses profils ne sont donc pas affichés. Il est conservé tel quel et le journal en indique la raison. Créer ou importer un profil commence un nouveau fichier et conserve celui-ci sous «&#xa0;%1.corrupt-&lt;date&gt;&#xa0;».</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>Un nouveau fichier de profils a été créé&#xa0;; l&apos;ancien, illisible, a été conservé dans le même dossier.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>Un nouveau fichier de profils a été créé&#xa0;; l&apos;ancien, illisible, a été conservé sous «&#xa0;%1&#xa0;» dans le même dossier.</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>Le profil est actif, mais ce choix n&apos;a pas pu être enregistré dans le fichier de profils</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>Échec de la réinitialisation&#xa0;: les valeurs de déclenchement du clavier n&apos;ont pas pu être enregistrées dans le profil</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>Le clavier a pris en compte le délai de mise en veille, mais le profil n&apos;a pas pu l&apos;enregistrer</translation>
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
        <translation>Menu des profils</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>Le profil « %1 » contient des réglages de touches que le clavier n&apos;a pas encore&#xa0;: appuyez sur %2 pour les lui envoyer.</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>Le clavier avait d&apos;autres valeurs de déclenchement que le profil « %1 »&#xa0;: les valeurs du clavier sont affichées et désormais conservées dans le profil.</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>Le clavier avait un autre éclairage que le profil « %1 »&#xa0;: l&apos;éclairage du clavier est affiché et désormais conservé dans le profil.</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>Les touches de la couche FN ne sont pas dans ce fichier&#xa0;: la couche FN les garde dans ses propres profils. Pour les emporter aussi, ouvrez la couche FN et exportez également son profil.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>Le profil « %1 » a été importé. Ces touches étaient associées à des touches avancées ou à des macros que le fichier ne contient pas, ou pour lesquelles cet ordinateur n&apos;a plus de place&#xa0;; elles sont donc restées sans fonction&#xa0;: %2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>Profil importé sous le nom « %1 »</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>Un autre transfert vers le clavier est en cours. Veuillez réessayer une fois celui-ci terminé.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>Le clavier a été débranché pendant le transfert.</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>Les données n&apos;ont pas pu être envoyées au clavier.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>Le clavier n&apos;a pas confirmé toutes les données envoyées.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>La macro %1 compte %n événement, mais une macro du clavier en contient au plus %2. Raccourcissez la macro et transférez à nouveau.</numerusform>
            <numerusform>La macro %1 compte %n événements, mais une macro du clavier en contient au plus %2. Raccourcissez la macro et transférez à nouveau.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>La macro %1 contient une touche que le clavier ne peut pas exécuter. Modifiez la macro et transférez à nouveau.</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>La macro %1 contient un bouton de souris que le clavier ne peut pas exécuter. Modifiez la macro et transférez à nouveau.</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>La macro %1 contient un événement qui n&apos;est ni une touche ni un bouton de souris. Modifiez la macro et transférez à nouveau.</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>La couche «&#xa0;%1&#xa0;» n&apos;a pas de profil actuel.</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>Le profil actuel de la couche «&#xa0;%1&#xa0;» est illisible.</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>Le profil de la couche «&#xa0;%1&#xa0;» ne contient aucun événement de la macro %2&#xa0;; sa touche ne fait rien. Attribuez à nouveau la macro pour corriger cela.</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>La macro %1 a un délai de plus de %2 ms&#xa0;; le clavier y attend %2 ms.</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>Une touche est attribuée à la touche avancée %1, qui n&apos;existe plus&#xa0;; elle reste inactive jusqu&apos;à une nouvelle attribution.</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>La touche avancée %1 contient une touche que le clavier ne prend pas en charge. Modifiez-la et transférez à nouveau.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>L&apos;attribution de la touche %1 dans la couche «&#xa0;%2&#xa0;» désigne une touche que le clavier ne prend pas en charge. Modifiez l&apos;attribution et transférez à nouveau.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>L&apos;attribution de la touche %1 dans la couche «&#xa0;%2&#xa0;» est incomplète. Attribuez à nouveau la touche et transférez à nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>%n touche est attribuée à une macro, mais le clavier ne peut contenir que %1 macros.</numerusform>
            <numerusform>%n touches sont attribuées à des macros, mais le clavier ne peut contenir que %1 macros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>%n touche est attribuée à une touche avancée, mais le clavier ne peut contenir que %1 touches avancées.</numerusform>
            <numerusform>%n touches sont attribuées à des touches avancées, mais le clavier ne peut contenir que %1 touches avancées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>Les couches par défaut et FN nécessitent ensemble plus d&apos;emplacements que le clavier n&apos;en possède&#xa0;: %1 Supprimez certaines de ces attributions et transférez à nouveau.</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>Impossible de lire les paires Snap Tap à partir de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>Seules les %1 premières paires Snap Tap tiennent sur le clavier&#xa0;; %n paire n&apos;a pas été transférée.</numerusform>
            <numerusform>Seules les %1 premières paires Snap Tap tiennent sur le clavier&#xa0;; %n paires n&apos;ont pas été transférées.</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>Une paire Snap Tap désigne une touche que le clavier ne prend pas en charge. Modifiez les paires et transférez à nouveau.</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>Impossible de lire les touches avancées à partir de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>%n paire Snap Tap n&apos;a pas deux touches différentes et n&apos;a pas été envoyée.</numerusform>
            <numerusform>%n paires Snap Tap n&apos;ont pas deux touches différentes et n&apos;ont pas été envoyées.</numerusform>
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
        <translation>indisponible</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Verrouiller le PC</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1. Explication</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explication</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Appuyez sur les touches...</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>Appui léger</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Appui fort</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Choisir l&apos;appli</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Veuillez choisir l&apos;emplacement de votre application</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Choisir une application</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Saisir du texte...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vague</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Scintillement</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Ondulation auto</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Stries</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurore</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulation</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Réactif</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Feu d&apos;artifice</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Vitesse de frappe</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>LED personnalisées</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>Étendu</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Collision</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Éteint</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité&#xa0;:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Direction&#xa0;:</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Rythme musical</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>Couleur du bureau</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>Capteurs matériels</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Mode d&apos;éclairage</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Couleur haute</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Couleur basse</translation>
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
        <translation>Éclairage personnalisé</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>Choisissez la zone de l&apos;écran où capter la couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>Capteurs matériels&#xa0;:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>Couleur basse&#xa0;:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Plage&#xa0;:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Serpent</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Rythme musical</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>Capture couleur du bureau</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>Éclairage étendu</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>Capteur&#xa0;:</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>Le réglage d&apos;éclairage n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>L&apos;appareil n&apos;a pas d&apos;éclairage d&apos;ambiance</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Clavier/Ambiance</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>L&apos;éclairage personnalisé n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Le nom de l&apos;éclairage ne peut pas être vide</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Nom de l&apos;éclairage modifié</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Échec de la modification du nom de l&apos;éclairage</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Température CPU</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Charge CPU</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Température GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Charge GPU</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Valeur non valide</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>Cet ordinateur n&apos;indique aucun de ces capteurs, les touches restent donc éteintes.</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>Aucun serveur de son n&apos;est actif&#xa0;: la musique ne peut pas être captée, les touches restent donc éteintes.</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>Le son joué par l&apos;ordinateur ne peut pas être enregistré, les touches restent donc éteintes.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>Vers le centre</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Depuis le centre</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1 : de</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1 : à</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>%1 n&apos;est pas disponible pour le moment : les touches suivent %2 jusqu&apos;à son retour.</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Roue chromatique</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>Couleur %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Mode de lecture</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Lire une fois</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Lire plusieurs fois</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Lecture en boucle on/off</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Lire tant que la touche est enfoncée</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Répétitions 1, 2, 3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Attribuer une macro</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>Choisissez une macro</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>Menu de la macro</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Nom de la macro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Enregistrement de macro</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Groupe de macros</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Délai enregistré</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Sans délai</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Délai par défaut</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Liste des événements</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Aucun enregistrement</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Insérer un événement</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Insérer après</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Insérer avant</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Saisie clavier</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Événement souris</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Appuyez sur une touche</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Une fois le groupe de macros enregistré, allez dans</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Attribution des touches</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>pour terminer l&apos;attribution.</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>La bibliothèque de macros est illisible</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>Le nombre maximal de macros est atteint</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>Impossible d&apos;ajouter la macro</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Macro ajoutée</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>Impossible de supprimer la macro</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Macro supprimée</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Veuillez d&apos;abord sélectionner une macro</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>Impossible de vider la macro&#xa0;; ses événements sont conservés</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Enregistrement de la macro vidé</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>Supprimer tous les événements de la macro «&#xa0;%1&#xa0;»&#xa0;? La macro elle-même est conservée.</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>Échap ou un clic sur le bouton d&apos;enregistrement termine l&apos;enregistrement et en conserve les événements.</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Le nom de la macro ne peut pas être vide</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>Ce nom de macro existe déjà</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Nom de la macro modifié</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>L&apos;enregistrement a atteint la limite (%1 événements)</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>L&apos;enregistrement a atteint la limite (%1 appuis)</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>L&apos;événement n&apos;a pas pu être supprimé</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Veuillez d&apos;abord choisir une position</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>La macro est illisible</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>Échec de l&apos;insertion&#xa0;; la macro n&apos;a pas été modifiée</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Insertion réussie</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>Le délai doit être un nombre de 0 à %1 ms</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>Échec de la modification&#xa0;; la macro n&apos;a pas été modifiée</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Modification réussie</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Veuillez d&apos;abord choisir un dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>Échec de l&apos;exportation&#xa0;: la macro est illisible</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>Échec de l&apos;exportation&#xa0;: impossible d&apos;écrire le fichier</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Macro exportée</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Ouvrir un fichier de macro</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Fichiers de macro(*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>Échec de l&apos;importation&#xa0;: impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Échec de l&apos;importation&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>le fichier dépasse %1 Kio</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>Échec de l&apos;importation&#xa0;: impossible d&apos;enregistrer la macro</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Macro importée</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>Impossible de démarrer l&apos;enregistrement&#xa0;: le clavier et la souris ne peuvent pas être surveillés</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Enregistrement de la macro démarré</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>L&apos;enregistrement n&apos;a pas pu être sauvegardé</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Enregistrement de la macro arrêté</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>L&apos;enregistrement a atteint la limite</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>l&apos;attribut «&#xa0;%1&#xa0;» est manquant</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>le repère n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>le délai n&apos;est pas un nombre de 0 à %1</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>le type n&apos;est ni touche ni souris</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>le code de touche n&apos;est pas valide</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>l&apos;action n&apos;est ni un appui ni un relâchement</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>le code souris ne correspond pas à l&apos;action</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>le nom contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>les déclarations de type de document ne sont pas autorisées</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>le fichier contient plus d&apos;une macro</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>élément inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>événement %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>événement %1&#xa0;: l&apos;appui et le relâchement du repère %2 ne correspondent pas</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>le fichier n&apos;est pas un XML bien formé (ligne %1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>le fichier ne contient aucune macro</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>la macro contient plus de %1 événements</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>la macro contient plus de %1 appuis</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Saisissez un délai</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>Échec de l&apos;importation&#xa0;: seul un fichier ordinaire peut être importé</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1 continue de fonctionner dans la zone de notification. Cliquez sur son icône pour le rouvrir, ou quittez-le depuis le menu de l&apos;icône.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Boutons de souris</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Touche sniper</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Défiler vers le bas</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Défiler vers le haut</translation>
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
        <translation>Piste précédente</translation>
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
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur multimédia</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Luminosité écran-</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Luminosité écran+</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Si le verrouillage Win est actif&#xa0;:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Désactiver la touche Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Désactiver MAJ+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Désactiver ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Désactiver ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Veille de l&apos;éclairage&#xa0;:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Veille du clavier&#xa0;:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Jamais de veille</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Mode manette&#xa0;:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Propriétés du clavier</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Réinitialiser le profil actuel</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>Aucune touche avancée</translation>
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
        <translation>Avec «&#xa0;Touche unique&#xa0;», il suffit de cliquer sur une touche pour terminer la configuration&#xa0;;</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Avec «&#xa0;Combinaison de touches&#xa0;», choisissez au moins une touche de modification et une autre touche, par exemple L_Shift+A ou L_Shift+L_Ctrl+A&#xa0;;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>La touche peut exécuter quatre fonctions&#xa0;: de 1 à 4 fonctions peuvent être attribuées selon quatre profondeurs d&apos;appui.</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>La touche a deux fonctions&#xa0;: l&apos;une en la maintenant enfoncée, l&apos;autre en appuyant brièvement.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Appuyez sur cette touche pour activer ou désactiver le déclenchement continu.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Quand KEY1 et KEY2 sont déclenchées toutes les deux, la première déclenchée est annulée.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Quand KEY1 et KEY2 sont déclenchées toutes les deux et que KEY2 l&apos;a été en premier, KEY2 est annulée. Sinon, KEY1 et KEY2 se déclenchent normalement.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Quand KEY1 et KEY2 sont déclenchées toutes les deux et que KEY1 l&apos;a été en premier, KEY1 est annulée. Sinon, KEY1 et KEY2 se déclenchent normalement.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Quand KEY1 et KEY2 sont déclenchées toutes les deux, les deux sont annulées.</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Démarrage auto</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Lancer au démarrage du système (réduit)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Réduire dans la zone de notification à la fermeture</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Rechercher une mise à jour du firmware</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Logiciel d&apos;application</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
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
        <translation>Aucune touche avancée</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>Coréen/Anglais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>%1 : diminuer</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>%1 : augmenter</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Polling</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Zone morte</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Appui</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réarmement</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Relâchement</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Fonction&#xa0;:</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Sélectionnez une ou plusieurs touches dans la zone du clavier ci-dessus, puis réglez leur déclenchement.</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Point de déclenchement</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Déclenchement rapide</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Réglez la course de déclenchement et de réarmement selon votre façon d&apos;appuyer sur la touche et de la relâcher.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Sensibilité séparée</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Vous pouvez régler séparément les courses du déclenchement rapide à l&apos;appui (déclenchement) et au relâchement (réarmement).</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Appui/Relâchement</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Anti-rebond</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>Types de switch</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Aucune fonction personnalisée ajoutée</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Calibrer toutes les touches</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Activer le mode calibrage</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Calibrer les touches</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Démarrer le calibrage</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Réinitialiser la sensibilité</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Taux de polling</translation>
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
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Suivi de la course</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Zone morte</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Zone morte haute</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Zone morte basse</translation>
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
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Une nouvelle version de l&apos;application est disponible. La mettre à jour&#xa0;?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Progression du téléchargement&#xa0;:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Si vous ignorez cette version, elle ne vous sera plus proposée</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Impossible de télécharger la nouvelle version de l&apos;application</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>La nouvelle version a été téléchargée. Voulez-vous l&apos;installer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>La nouvelle version se trouve dans %1. Installez-la depuis cet emplacement, puis relancez le programme.</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>La nouvelle version a été refusée : sa signature n&apos;a pas pu être vérifiée.</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>La nouvelle version n&apos;a pas été installée.</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>La nouvelle version n&apos;a pas pu être installée. Son paquet se trouve dans %1.</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>La nouvelle version est installée. Relancez le programme pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>Le paquet de la nouvelle version s&apos;est ouvert dans l&apos;installateur de logiciels du bureau. Installez-la depuis celui-ci, puis relancez le programme.</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>La nouvelle version ne peut pas être mise en place ici : impossible d&apos;écrire dans %1.</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>Le programme de mise à jour n&apos;a pas pu être lancé ; la nouvelle version n&apos;a donc pas été mise en place.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Arrêt du logiciel</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Conflit&#xa0;: le logiciel s&apos;est arrêté de façon inattendue&#xa0;!</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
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
        <translation>Muet</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur multimédia</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Luminosité écran+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Luminosité écran-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Défiler vers le haut</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Défiler vers le bas</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Touche sniper</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Changer de fenêtre</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Verrouiller le PC</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Éclairage global</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Éclairage interactif</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Tous les éclairages</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Luminosité +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Luminosité -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Vitesse +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Vitesse -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Direction +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Direction -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Changer de direction</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Modif. coul. haute</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Modif. coul. basse</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Personnalisé 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Personnalisé 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>Axe X gauche</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Axe X droite</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Axe Y haut</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Axe Y bas</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Axe Z avant</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Axe Z arrière</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Rotation Z avant</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Rotation Z arrière</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Rotation X gauche</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Rotation X droite</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Rotation Y haut</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Rotation Y bas</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Manette des gaz</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Accélérateur</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Gouvernail</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Bouton gâchette</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Bouton 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Bouton 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Bouton 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Bouton 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Bouton 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Bouton 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Bouton 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Bouton 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Bouton 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Bouton 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Bouton 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Bouton 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Stick gauche haut</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Stick gauche bas</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Stick gauche gauche</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Stick gauche droite</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Stick droit haut</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Stick droit bas</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Stick droit gauche</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Stick droit droite</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Gâchette gauche</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Gâchette droite</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Bouton A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Bouton B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Bouton X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Bouton Y</translation>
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
        <translation>Bouton Menu</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Clic stick gauche</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Clic stick droit</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Bouton LB</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Bouton RB</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Réassigner la touche</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Changer de profil</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Lancer une application</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Fonctions clavier</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Éclairage du clavier</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Éclairage d&apos;ambiance</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Touches avancées</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Verrouiller le clavier</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Verr./Déverr. Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Verrouiller Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Déverrouiller Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Couche base</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Couche FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Couche FN1</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Niveau de batterie</translation>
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
        <translation>Passer en 2,4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Passer en USB</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Tout éteindre</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Éteindre le rétroéclairage</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Figer le rétroéclairage</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Enregistrer l&apos;éclairage</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Couper écl. latéral</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Figer écl. latéral</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Infos firmware</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Réduire(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Agrandir(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Restaurer(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Quitter(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Démarrage auto</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Lancer au démarrage du système (réduit)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Réduire dans la zone de notification à la fermeture</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Rechercher une mise à jour du firmware</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Échec du réglage</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Réglage enregistré</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>Impossible de changer de langue</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Aucun appareil à mettre à jour</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Aucune nouvelle version du logiciel</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Impossible de se connecter au serveur</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Problème réseau, veuillez vérifier la connexion</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>Le programme n&apos;a pas pu s&apos;assurer qu&apos;il ne s&apos;exécute qu&apos;une fois (%1). Le relancer risque de ne pas ramener cette fenêtre au premier plan.</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Manette Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Manette classique</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Switch magnétique 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Switch magnétique 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Switch magnétique 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Switch magnétique 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Switch magnétique 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Switch magnétique 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Switch magnétique 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Switch magnétique 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Switch magnétique 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Switch magnétique 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Switch magnétique 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Switch magnétique 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Switch magnétique 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>Switch magnétique 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>Switch magnétique 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>Switch magnétique 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>Switch magnétique 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>Switch magnétique 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>Switch magnétique 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>Switch magnétique 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Passez d&apos;abord en mode calibrage&#xa0;;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Sélectionnez une touche&#xa0;;</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. Cliquez sur «&#xa0;Démarrer le calibrage&#xa0;»&#xa0;;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Appuyez sur la touche sélectionnée&#xa0;;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Le résultat du calibrage s&apos;affiche&#xa0;;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Si activé, le déclenchement rapide ne s&apos;arrête que lorsque vous relâchez complètement la touche.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Si désactivé, le déclenchement rapide s&apos;arrête dès que le switch remonte au-dessus du point de déclenchement.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Définit la durée d&apos;appui nécessaire au déclenchement.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Quand le calibrage de toutes les touches est actif, appuyez sur toutes les touches pour le terminer.</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1. Cliquez sur «&#xa0;Démarrer le calibrage&#xa0;»&#xa0;;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Enfoncez à fond les touches à calibrer (jusqu&apos;en butée)&#xa0;;</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Attendez que la touche soit mise en surbrillance&#xa0;: son calibrage est alors terminé&#xa0;;</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4. Cliquez sur «&#xa0;Arrêter le calibrage&#xa0;».</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Si le verrouillage Win est actif&#xa0;:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Désactiver la touche Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Désactiver MAJ+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Désactiver ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Désactiver ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Veille de l&apos;éclairage&#xa0;:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Veille du clavier&#xa0;:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Jamais de veille</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Manette désactivée</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Propriétés du clavier</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Réinitialiser le profil actuel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Suivi de la course</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Sensibilité à l&apos;appui et au relâchement</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Déclenchement rapide</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Réinitialiser la sensibilité</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Anti-rebond</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Taux de polling</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Mode calibrage</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Démarrer le calibrage</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Réglez la course de déclenchement et de réarmement selon votre façon d&apos;appuyer sur la touche et de la relâcher.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Vous pouvez régler séparément les courses du déclenchement rapide à l&apos;appui (déclenchement) et au relâchement (réarmement).</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Calibrer toutes les touches</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Calibrer les touches</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Point de déclenchement</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Sélectionnez une ou plusieurs touches dans la zone du clavier ci-dessus, puis réglez leur déclenchement.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Si vous remplacez un switch du clavier par l&apos;un de ceux montrés ci-dessous, sélectionnez la touche dans la zone du clavier ci-dessus, puis cliquez sur le switch correspondant ci-dessous.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Après le remplacement, le switch s&apos;affiche dans sa couleur. Calibrez ensuite la touche pour compenser les différences entre types de switch.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Fonction&#xa0;:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Zone morte</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Zone morte haute</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Zone morte basse</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Appui</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Relâchement</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Arrêter le calibrage</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Ne débranchez pas l&apos;appareil pendant la mise à jour du firmware&#xa0;!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Produit&#xa0;:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Version actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Progression&#xa0;:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nouvelle version&#xa0;:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>Les mises à jour du firmware de %1 ne sont pas disponibles dans cette version</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Touche unique</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Appui bref</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Durée de maintien</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Aucune touche avancée</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>La touche a deux fonctions&#xa0;: l&apos;une en la maintenant enfoncée, l&apos;autre en appuyant brièvement.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Appuyez sur cette touche pour activer ou désactiver le déclenchement continu.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Une fois la touche avancée configurée, allez dans</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Attribution des touches</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>pour terminer l&apos;attribution.</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>La modification n&apos;a pas pu être enregistrée&#xa0;; les touches avancées sont affichées telles qu&apos;enregistrées</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>Les touches avancées sont illisibles&#xa0;; rien n&apos;a été créé</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Le nombre maximal de touches avancées est atteint</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>Échec de la création de la touche avancée</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Touche avancée créée</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>%n touche des profils de ce clavier est attribuée à %1. Après la suppression, elle restera inactive jusqu&apos;à une nouvelle attribution. Supprimer&#xa0;?</numerusform>
            <numerusform>%n touches des profils de ce clavier sont attribuées à %1. Après la suppression, elles resteront inactives jusqu&apos;à une nouvelle attribution. Supprimer&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>Échec de la suppression de la touche avancée</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Touche avancée supprimée</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Sélectionnez 2 touches dans l&apos;aperçu à droite pour définir le Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Le Snap Tap surveille 2 touches sélectionnées et les déclenche selon vos réglages.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Toutes les touches du clavier actuel</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Une fois le Snap Tap configuré, allez dans</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Aucun Snap Tap</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Enregistrer sur l&apos;appareil</translation>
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
        <translation>Un autre clavier est ouvert&#xa0;; ses paires Snap Tap sont affichées</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>La modification n&apos;a pas pu être enregistrée&#xa0;; les paires Snap Tap sont affichées telles qu&apos;enregistrées</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Échec de la suppression du Snap Tap</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap supprimé</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>Les paires Snap Tap sont illisibles&#xa0;; rien n&apos;a été créé</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Le nombre maximal de Snap Tap est atteint</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Échec de la création du Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap créé</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>Activer le Snap Tap</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>Désactiver le Snap Tap</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Configuration Snap Tap enregistrée</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Échec de l&apos;enregistrement de la configuration Snap Tap, veuillez réessayer</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Points de déclenchement des actions DKS</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Température CPU</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Charge CPU</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>Fréquence CPU</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Température GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Charge GPU</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>Fréquence GPU</translation>
    </message>
    <message>
        <source>Model%1</source>
        <extracomment>A Snap Tap mode in the pair&apos;s list of modes; %1 its number (0 to 3).</extracomment>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source>QZAP%1</source>
        <extracomment>A Snap Tap pair in the list; %1 its position.</extracomment>
        <translation>Snap Tap %1</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3-&gt;%4&quot; %5</source>
        <extracomment>%1 &quot;Tip&quot;, %2 the start of the sentence, %3-&gt;%4 the page and the entry where the binding is made, %5 the end of the sentence.</extracomment>
        <translation>%1&#xa0;: %2 «&#xa0;%3-&gt;%4&#xa0;» %5</translation>
    </message>
    <message>
        <source>Another keyboard of this model is in its boot loader too, so nothing was written. Unplug the other keyboard, then try again.</source>
        <translation>Un autre clavier de ce modèle est lui aussi dans son bootloader, rien n'a donc été écrit. Débranchez l'autre clavier, puis réessayez.</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>Non protégée&#xa0;: les réglages autorisent le FTP simple, la connexion au serveur de mise à jour n&apos;est donc pas chiffrée.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Point de déclenchement %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>Touche %1 au point de déclenchement %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 et KEY2 doivent être deux touches différentes</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>Choisissez deux touches différentes pour %1 avant d&apos;enregistrer</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>Rouge %1, vert %2, bleu %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Coréen/Anglais</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>Sur la couche FN, cette touche garde la fonction propre du clavier&#xa0;; elle peut être réassignée sur la couche de base.</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>La touche Fn ne peut pas être réassignée&#xa0;: le clavier en a besoin pour accéder à la couche FN.</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>Cette touche ne peut pas être réassignée.</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>Impossible d&apos;afficher les touches de ce clavier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Non réassignable</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>LED de l&apos;éclairage d&apos;ambiance %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
</TS>
