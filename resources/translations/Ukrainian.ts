<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
