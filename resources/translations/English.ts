<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Key Combination</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Normal Keys</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Special Keys</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>Magnetic Switch</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Middle Click</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Assign Profile</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Remap Key</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Press the new key</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Remap Key</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Key Combination</translation>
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
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Advanced Keys</translation>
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
        <translation>Launch Application</translation>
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
        <translation>Function:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Default layer</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Fn layer</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Switch Profile</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Keyboard Functions</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Keyboard Light</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ambient Light</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Please select a key first</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>The maximum number of keys for this function type has been reached</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>Setting failed: the profile could not be saved, the key keeps its previous function</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>There is no macro to assign yet: record one in the macro editor first</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>Setting failed: choose an existing program, file or folder</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>This key starts nothing: its program or file is not on this computer. Select the application again</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Setting failed because the text is empty</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>Choose the macro to assign in the list first</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>Custom Light Item</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>Unknown</translation>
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
        <translation>Delete profile &quot;%1&quot; with its key bindings and settings?</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Key Binding</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Trigger Settings</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Advanced Keys</translation>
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
        <translation>Reset</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Device List</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Key calibration in progress, please wait</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>The device is offline</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>This device is already open</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>The keyboard is still being opened. Please try again in a moment.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Settings downloaded to the keyboard</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Could not download the settings. Please try again.</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Please select a key first</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Mixed switch types selected</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Note that the device will restart!</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Please switch to key calibration mode first</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Key calibration completed</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Key calibration in progress</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Key calibration failed</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Please press all keys</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Please press keys</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Calibrating all keys...</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Calibrating keys...</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Could not open the device. Please try again.</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Could not create the profile</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>The maximum number of profiles has been reached</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Could not create the profile: a profile with this number already exists</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Profile created</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>At least one profile must remain</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Could not delete the profile</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profile deleted</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Choose a folder to save to</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Please choose a folder to save to first</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>This profile no longer exists</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>The file &quot;%1&quot; already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profile exported</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Could not export the profile</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Open profile file</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Profile files (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Please choose a file to import first</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>This profile file belongs to another keyboard model</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>This file is not a valid profile file</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>The file holds no profile.</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>The file holds more than one profile; an import takes a file with one.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>Line %1: the element %2 has no attribute %3.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>The key %1 is bound twice.</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>The macro %1 is in the file twice.</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>The advanced key %1 is in the file twice.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>The macro %1 has more than %2 presses.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>The macro %1 has more than %2 events.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>Line %1: the element %2 is there a second time.</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>The file carries more than %1 macros.</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>The file carries more than %1 advanced keys.</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>Keys that play macros: %1, but a profile can have at most %2.</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>Keys bound to advanced keys: %1, but a profile can have at most %2.</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>The key %1 has a function this program does not know (type %2).</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>Line %1: the element %2 does not belong there.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>Line %1: the element %2 is not valid.</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Could not import the profile</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>This profile starts these programs when their keys are pressed:</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>Import this profile?</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profile imported</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>The profile name cannot be empty</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Could not rename the profile</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profile renamed</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>Could not reset the profile</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Reset the current profile?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>The lighting sleep time cannot be longer than the keyboard sleep time</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>The keyboard sleep time is too short</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Sleep time has been set</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Could not set the sleep time</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad off</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox 360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad Classic</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>The profile file cannot be read; it is kept unchanged and the log says why.</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>The profile file cannot be read: create or import a profile to start a new one.</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>A new profile file was started; the unreadable one was kept aside in the same folder.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>The profile is in use, but the choice could not be saved in the profile file</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>The keyboard accepted the sleep time, but it could not be saved in the profile</translation>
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
        <translation>Profile menu</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>Profile imported as &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>Another download to the keyboard is still running. Please try again when it has finished.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>The keyboard was removed during the download.</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>The reports could not be sent to the keyboard.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>The keyboard did not confirm everything it was sent.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>Fn</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>Macro %1 has %n event, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</numerusform>
            <numerusform>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>The %1 layer has no current profile.</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>The current profile of the %1 layer cannot be read.</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>%n key is bound to a macro, but the keyboard holds %1 macros.</numerusform>
            <numerusform>%n keys are bound to macros, but the keyboard holds %1 macros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>%n key is bound to an advanced key, but the keyboard holds %1 advanced keys.</numerusform>
            <numerusform>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>The default and Fn layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>The Snap Tap pairs cannot be read from %1.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>Only the first %1 Snap Tap pairs fit on the keyboard; %n was not sent.</numerusform>
            <numerusform>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>The advanced keys cannot be read from %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>%n Snap Tap pair does not have two different keys and was not sent.</numerusform>
            <numerusform>%n Snap Tap pairs do not have two different keys and were not sent.</numerusform>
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
        <translation>unavailable</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Show desktop</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>My Computer</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Lock computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1. Explanation</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explanation</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Key Combination</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Press the key combination</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>Light Press</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Heavy Press</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Select App</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Please choose the program to start</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Select application</translation>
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
        <translation>Enter text...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Breathing</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Twinkle</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Auto Ripple</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Stripes</translation>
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
        <translation>Reactive</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fireworks</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Speed Response</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Custom LED</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>Extended Lighting</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Collision</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Music Rhythm</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>Screen Color</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>Hardware Sensing</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Light mode</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Full color</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Top color</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Bottom color</translation>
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
        <translation>Custom light</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>Select the screen area to take colors from:</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>Hardware sensing:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>Bottom color:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Snake</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Music Rhythm</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>Screen Color Sync</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>Extended Lighting</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>Sensing Type:</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>The light setting could not be saved</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>The device has no ambient light</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Keyboard/Ambient</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>The custom light could not be saved</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>The custom light name cannot be empty</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Custom light renamed</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Could not rename the custom light</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU Temperature</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU Load</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>GPU Temperature</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU Load</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>This computer reports none of these sensors, so the keys stay dark.</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>No sound server is running: the music cannot be captured, so the keys stay dark.</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>The sound the computer plays cannot be recorded, so the keys stay dark.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>Gather</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1 from</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1 to</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>%1 is not reported now: the keys follow %2 until it is back.</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Color wheel</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>Color %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Playback Mode</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Play once</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Play multiple times</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Toggle continuous playback</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Play while assigned key is pressed</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Repeat Count</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Repeat count 1, 2, 3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Assign Macro</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>Choose a macro</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>Macro menu</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Macro name</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Create</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Macro Recording</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Macro List</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Delay Settings</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Record delays</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>No delay</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Default delay</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Event List</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>No events recorded</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Insert Event</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Insert event after</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Insert event before</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Keyboard Event</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Mouse Event</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Please enter a key</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Press Key</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Middle Click</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>When the macro is recorded, go to</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Key Binding</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>to bind it.</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>The macro library cannot be read</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>The maximum number of macros has been reached</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>Could not add the macro</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Macro added</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>Could not delete the macro</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Macro deleted</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Please select a macro first</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>Could not clear the macro; its events are kept</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Macro cleared</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>Escape, or a click on Stop Recording, ends the recording and keeps its events.</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>The macro name cannot be empty</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>A macro with this name already exists</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Macro renamed</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>The recording has reached the limit (%1 events)</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>The recording has reached the limit (%1 presses)</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>The event could not be deleted</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Please select a position first</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>The macro cannot be read</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>Insert failed; the macro is unchanged</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Event inserted</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>The delay must be a number from 0 to %1 ms</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>Edit failed; the macro is unchanged</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Event changed</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Choose a folder to save to</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Please choose a folder to save to first</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>Export failed: the macro cannot be read</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>The file &quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>Export failed: the file cannot be written</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Macro exported</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Open macro file</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Macro files (*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>Import failed: the file cannot be opened</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Import failed: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>the file is larger than %1 KiB</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>Import failed: the macro cannot be stored</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Macro imported</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>Recording cannot start: keyboard and mouse input cannot be captured</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Macro recording started</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>The recording could not be saved</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Macro recording stopped</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>The recording has reached the event limit</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>the attribute &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>the mark is not a number</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>the delay is not a number from 0 to %1</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>the type is neither key nor mouse</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>the key code is not valid</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>the operation is neither down nor up</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>the mouse code does not match the operation</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>the name holds control characters</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>document type declarations are not allowed</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>the file holds more than one macro</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>unexpected element &quot;%1&quot;</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>event %1: %2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>event %1: the press and release of mark %2 do not pair</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>the file is not well-formed XML (line %1: %2)</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>the file holds no macro</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>the macro has more than %1 events</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>the macro has more than %1 presses</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Enter a delay</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>Import failed: only a regular file can be imported</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Mouse Key</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Left Button</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Middle Button</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Right Button</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Sniper Button</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Scroll Down</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Scroll Up</translation>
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
        <translation>Previous track</translation>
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
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Next track</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Screen brightness -</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Screen brightness +</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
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
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>If Win Lock is on:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Disable Windows key</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Disable SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Disable ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Disable ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Lighting sleep after:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Keyboard sleep after:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Never sleep</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Gamepad mode:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox 360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Keyboard properties</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Reset current profile</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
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
        <translation>Rename</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>No advanced keys yet</translation>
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
        <translation>When &quot;Single Key&quot; is selected, just press a key to set it;</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>When &quot;Key Combination&quot; is selected, choose at least one modifier key and one other key to enter the combination, such as L_Shift+A or L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>The key can perform up to four functions: bind 1 to 4 functions to four different press depths.</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>The key has two functions: one when it is held down and one when it is tapped.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Press this key to turn continuous triggering on or off.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>When KEY1 and KEY2 are both pressed, the key pressed first is released.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>When KEY1 and KEY2 are both pressed and KEY2 was pressed first, KEY2 is released. Otherwise KEY1 and KEY2 work normally.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>When KEY1 and KEY2 are both pressed and KEY1 was pressed first, KEY1 is released. Otherwise KEY1 and KEY2 work normally.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>When KEY1 and KEY2 are both pressed, both are released.</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Background image</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Start with the system (minimized)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Close to tray</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Check for firmware updates</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Application software</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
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
        <translation>No advanced keys yet</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>Korean/English</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>Decrease %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>Increase %1</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>Travel</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Switches</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Polling Rate</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Dead Zone</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Press</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Function:</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Select one or more keys in the keyboard area above, then adjust their trigger settings.</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Actuation Point</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Set the actuation and reset travel to match how you press and release the key.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Separate press/release sensitivity</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Set the Rapid Trigger travel for pressing (actuation) and releasing (reset) separately.</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Press/Release</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Key debounce</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>About switch types</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>No custom features added</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Calibrate all keys</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Enter calibration mode</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Calibrate keys</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Start calibration</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Reset sensitivity</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Polling rate</translation>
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
        <translation>Apply</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Continuous Rapid Trigger</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Dead zone</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Top dead zone</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Bottom dead zone</translation>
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
        <translation>Software update</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>A new version of the app is available. Update now?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Update Now</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Download progress:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Skip this version</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>If you skip this version, you will not be reminded about it again</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Could not download the new version of the app</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>The new version has been downloaded. Do you want to install it now?</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>The new version is in %1. Install it from there, then start the program again.</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>The new version was refused: its signature could not be verified.</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>The new version was not installed.</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>The new version could not be installed. Its package is in %1.</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>The new version is installed. Start the program again to use it.</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>The new version cannot be put in place here: %1 cannot be written.</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>The updater could not be started, so the new version was not put in place.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Virtual Keyboard</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Program stopped</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>The program stopped unexpectedly because of a conflict.</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknown</translation>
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
        <translation>Mute</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Next track</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Previous track</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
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
        <translation>Email</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Screen brightness +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Screen brightness -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Left Button</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Middle Button</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Right Button</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Scroll Up</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Scroll Down</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Sniper Button</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Switch windows</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Show desktop</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>My Computer</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Lock computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Overall lighting</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Interactive lighting</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>All lighting</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Brightness +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Brightness -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Speed +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Speed -</translation>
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
        <translation>Cycle direction</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Full color mode</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Change top color</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Change bottom color</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Custom 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Custom 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>X Axis Left</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>X Axis Right</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Y Axis Up</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Y Axis Down</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Z Axis Forward</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Z Axis Backward</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Z Rotation Forward</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Z Rotation Backward</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>X Rotation Left</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>X Rotation Right</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Y Rotation Up</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Y Rotation Down</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Elevator</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Accelerator</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Rudder</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Trigger Button</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Button 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Button 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Button 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Button 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Button 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Button 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Button 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Button 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Button 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Button 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Button 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Button 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Arrow Up</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Arrow Down</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Arrow Left</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Arrow Right</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Left Stick Up</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Left Stick Down</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Left Stick Left</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Left Stick Right</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Right Stick Up</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Right Stick Down</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Right Stick Left</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Right Stick Right</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Left Trigger</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Right Trigger</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Button A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Button B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Button X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Button Y</translation>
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
        <translation>Menu Button</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Left Stick Press</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Right Stick Press</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Left Bumper</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Right Bumper</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Remap Key</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Key Combination</translation>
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
        <translation>Disable</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Switch Profile</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Launch Application</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Keyboard Functions</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Keyboard Light</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ambient Light</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Advanced Keys</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Lock keyboard</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Toggle Win key lock</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Lock Win key</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Unlock Win key</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Default layer</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Fn layer</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Fn1 layer</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Battery level</translation>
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
        <translation>Switch to 2.4 GHz</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Switch to USB</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>All lights off</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Backlight off</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Pause backlight</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Record lighting</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Side light off</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Pause side light</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Firmware Info</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Mi&amp;nimize</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Ma&amp;ximize</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Background image</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Start with the system (minimized)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Close to tray</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Check for firmware updates</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Could not save the setting</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Setting saved</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>Could not switch the language</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>No upgradeable devices found</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>No new software version found</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Could not connect to the server</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Network error. Please check your connection.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox 360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad Classic</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Magnetic Switch 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Magnetic Switch 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Magnetic Switch 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Magnetic Switch 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Magnetic Switch 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Magnetic Switch 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Magnetic Switch 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Magnetic Switch 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Magnetic Switch 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Magnetic Switch 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Magnetic Switch 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Magnetic Switch 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Magnetic Switch 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>Magnetic Switch 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>Magnetic Switch 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>Magnetic Switch 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>Magnetic Switch 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>Magnetic Switch 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>Magnetic Switch 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>Magnetic Switch 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Enter key calibration mode first;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Select a key;</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. Click &quot;Start calibration&quot;;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Press the selected key;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. The calibration result is shown.</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>When enabled, Rapid Trigger ends only when you release the key completely.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>When disabled, Rapid Trigger ends as soon as the key rises above the actuation point.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Set how long a key must be pressed before it triggers.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>When calibrating all keys, press every key to complete the calibration.</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1. Click the &quot;Start calibration&quot; button;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Press each key to calibrate all the way down;</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. When the key is shown as selected, its calibration is complete;</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4. Click the &quot;Stop calibration&quot; button.</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>If Win Lock is on:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Disable Windows key</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Disable SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Disable ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Disable ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Lighting sleep after:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Keyboard sleep after:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Never sleep</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad off</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Keyboard properties</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Reset current profile</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Continuous Rapid Trigger</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Separate press/release sensitivity</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Reset sensitivity</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Key debounce</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Polling rate</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Key calibration mode</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Start calibration</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Set the actuation and reset travel to match how you press and release the key.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Set the Rapid Trigger travel for pressing (actuation) and releasing (reset) separately.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Calibrate all keys</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Calibrate keys</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Actuation Point</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Select one or more keys in the keyboard area above, then adjust their trigger settings.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>When you replace a switch on the keyboard with one of the switches shown below, select that key in the keyboard area above, then click the matching switch below.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>The key is then shown in that switch&apos;s color. Calibrate the key afterwards, because different switches behave differently.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Function:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Dead Zone</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Top dead zone</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Bottom dead zone</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Press</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Stop calibration</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Update Firmware</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>If the firmware is being updated, do not unplug the device!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Update completed</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Product name:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Current version:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Update progress:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>New version:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>Firmware updates of %1 are not available in this build</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Single Key</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Hold Duration</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>No advanced keys yet</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>The key has two functions: one when it is held down and one when it is tapped.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Press this key to turn continuous triggering on or off.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>When the advanced key is set up, go to</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Key Binding</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>to bind it.</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>The change could not be saved; the advanced keys are shown as stored</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>The advanced keys cannot be read; nothing was created</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>The maximum number of advanced keys has been reached</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>Could not create the advanced key</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Advanced key created</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>%n key in this keyboard&apos;s profiles is bound to %1. After deleting it, that key does nothing until it is bound again. Delete it?</numerusform>
            <numerusform>%n keys in this keyboard&apos;s profiles are bound to %1. After deleting it, those keys do nothing until they are bound again. Delete it?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>Could not delete the advanced key</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Advanced key deleted</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Select 2 keys in the key preview on the right to set up Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap monitors the 2 selected keys and activates them according to your chosen settings.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>All keys on the current keyboard</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>When Snap Tap is set up, go to</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>No Snap Tap pairs yet</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Save to device</translation>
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
        <translation>Another keyboard is open; its Snap Tap pairs are shown</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>The change could not be saved; the Snap Tap pairs are shown as stored</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Could not delete the Snap Tap pair</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap pair deleted</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>The Snap Tap pairs cannot be read; nothing was created</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>The maximum number of Snap Tap pairs has been reached</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Could not create the Snap Tap pair</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap pair created</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>Snap Tap enabled</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>Snap Tap disabled</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Snap Tap settings saved</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Could not save the Snap Tap settings. Please try again.</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Trigger points for dynamic keystroke (DKS) actions</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU Temperature</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU Load</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>CPU Clock</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>GPU Temperature</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU Load</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>GPU Clock</translation>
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
        <translation>%1: %2 &quot;%3-&gt;%4&quot; %5</translation>
    </message>
    <message>
        <source>Another keyboard of this model is in its boot loader too, so nothing was written. Unplug the other keyboard, then try again.</source>
        <translation>Another keyboard of this model is in its boot loader too, so nothing was written. Unplug the other keyboard, then try again.</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Trigger point %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>Key %1 at trigger point %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 and KEY2 must be two different keys</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>Choose two different keys for %1 before saving</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>Red %1, green %2, blue %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Korean/English</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>On the Fn layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>The Fn key cannot be remapped: the keyboard needs it to reach the Fn layer.</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>This key cannot be remapped.</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>The keys of this keyboard cannot be shown: %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Cannot be remapped</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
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
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Rename</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>Ambient light LED %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
</context>
</TS>
