<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Combinación de teclas</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Teclas normales</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Teclas especiales</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>Switch magnético</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>Clic izq.</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic der.</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Asignar perfil</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Reasignar tecla</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Pulsa la tecla nueva</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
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
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Reasignar tecla</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinación de teclas</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Teclas avanzadas</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Abrir aplicación</translation>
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
        <translation>Función:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Capa base</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Capa FN</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Cambiar perfil</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Config. de teclas</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Luz del teclado</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Luz ambiental</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Selecciona primero una tecla</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Se ha alcanzado el número máximo de teclas asignadas a este tipo de evento</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operación realizada correctamente</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>Error de configuración: no se pudo guardar el perfil; la tecla mantiene su función anterior</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>Todavía no hay ninguna macro que asignar: graba primero una en el editor de macros</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>Error de configuración: elige un programa, archivo o carpeta existente</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>Esta tecla no inicia nada: contiene un programa con argumentos, que ya no se ejecutan. Vuelve a seleccionar la aplicación</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>Esta tecla no inicia nada: su programa o archivo no está en este equipo. Vuelve a seleccionar la aplicación</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Error de configuración: el texto está vacío</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>Elige primero en la lista la macro que quieres asignar</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>Luz personalizada</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>(OffLine)</source>
        <translation>(Inactivo)</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Delete profile &quot;%1&quot; with its key bindings and settings?</source>
        <translation>¿Eliminar el perfil «%1» con sus asignaciones de teclas y sus ajustes?</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Personalizar teclas</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Ajustes de activación</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Teclas avanzadas</translation>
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
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Calibración de teclas en curso, espera un momento</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>El dispositivo está desconectado</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>El dispositivo se ha encendido</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>El teclado todavía se está abriendo. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Configuración enviada al teclado correctamente</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>No se pudo enviar la configuración al teclado. Vuelve a intentarlo</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Selecciona primero una tecla</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Modo de switches mixtos</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operación realizada correctamente</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>¡Atención: el dispositivo se reiniciará!</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Activa primero el modo de calibración de teclas</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Calibración de teclas completada</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Calibración de teclas en curso</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Error en la calibración de teclas</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Pulsa todas las teclas</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Pulsa las teclas</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Calibrando todas las teclas...</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Calibrando teclas...</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>No se pudo abrir el dispositivo. Vuelve a intentarlo</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>No se pudo crear el perfil</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Se ha alcanzado el número máximo de perfiles</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>No se pudo crear: el perfil ya existe, compruébalo</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Perfil creado correctamente</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Debe quedar al menos un perfil</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>No se pudo eliminar el perfil</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Perfil eliminado correctamente</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Selecciona primero la carpeta de destino</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Este perfil no existe</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>El archivo «%1» ya existe. ¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Perfil exportado correctamente</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>No se pudo exportar el perfil</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Abrir archivo de perfil</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Archivos de perfil (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Selecciona primero el archivo que quieres importar</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>Este archivo de perfil pertenece a otro modelo de teclado</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>Este archivo no es un archivo de perfil válido</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>El archivo no contiene ningún perfil.</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>El archivo contiene más de un perfil; una importación admite un archivo con uno solo.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>Línea %1: el elemento %2 no tiene el atributo %3.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>Línea %1: el atributo %2 del elemento %3 es &quot;%4&quot;, que no es un número entero de %5 a %6.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>Línea %1: el atributo %2 del elemento %3 contiene caracteres no permitidos.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>Línea %1: el atributo %2 del elemento %3 supera los %4 bytes.</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>La tecla %1 está asignada dos veces.</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>La macro %1 aparece dos veces en el archivo.</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>La tecla avanzada %1 aparece dos veces en el archivo.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>La macro %1 tiene más de %2 pulsaciones.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>La macro %1 tiene más de %2 eventos.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>Línea %1: el elemento %2 aparece por segunda vez.</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>El archivo contiene más de %1 macros.</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>El archivo contiene más de %1 teclas avanzadas.</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>Teclas que reproducen macros: %1, pero un perfil puede tener como máximo %2.</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>Teclas asignadas a teclas avanzadas: %1, pero un perfil puede tener como máximo %2.</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>La tecla %1 tiene una función que este programa no conoce (tipo %2).</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>La tecla %1 reproduce la macro &quot;%2&quot;, que no es un número de macro.</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>La tecla %1 está asignada a la tecla avanzada &quot;%2&quot;, que no es un número de tecla avanzada.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>Línea %1: el elemento %2 no corresponde ahí.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>Línea %1: el elemento %2 no es válido.</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>No se pudo importar el perfil</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>Este perfil abre estos programas al pulsar sus teclas:</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>¿Importar este perfil?</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Perfil importado correctamente</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>El nombre del perfil no puede estar vacío</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>No se pudo modificar el perfil</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Perfil modificado correctamente</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>No se pudo restablecer el perfil</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>¿Restablecer el perfil actual?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>El tiempo de reposo de la luz no puede ser mayor que el del teclado</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>El tiempo de reposo del teclado es demasiado corto</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Tiempo de reposo configurado</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>No se pudo configurar el tiempo de reposo</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Mando desactivado</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Mando Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Mando clásico</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>No se puede leer el archivo de perfiles; se conserva sin cambios y el registro indica el motivo.</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>¿El teclado está conectado pero no aparece en la lista? Linux solo permite abrirlo al administrador hasta que una regla udev lo autorice: instala 70-tavrin-keyboards.rules como se describe en el README y vuelve a conectar el teclado.</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>No se puede leer el archivo de perfiles: crea o importa un perfil para empezar uno nuevo.</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>No se puede leer el archivo de perfiles «%1», por lo que sus perfiles no se muestran. Se conserva sin cambios y el registro indica el motivo. Al crear o importar un perfil se empieza un archivo nuevo y este se guarda como «%1.corrupt-&lt;date&gt;».</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>Se ha empezado un archivo de perfiles nuevo; el que no se podía leer se ha conservado aparte en la misma carpeta.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>Se ha empezado un archivo de perfiles nuevo; el que no se podía leer se ha conservado como «%1» en la misma carpeta.</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>El perfil está en uso, pero no se pudo guardar la elección en el archivo de perfiles</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>Error al restablecer: no se pudieron guardar en el perfil los valores de activación del teclado</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>El teclado ha aplicado el tiempo de reposo, pero no se pudo guardar en el perfil</translation>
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
        <translation>Menú de perfiles</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>El perfil &quot;%1&quot; tiene ajustes de teclas que el teclado aún no tiene: pulse %2 para enviárselos.</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>El teclado tenía otros valores de activación que el perfil &quot;%1&quot;: se muestran los valores del teclado, que ahora se guardan en el perfil.</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>El teclado tenía otra iluminación que el perfil &quot;%1&quot;: se muestra la iluminación del teclado, que ahora se guarda en el perfil.</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>Las teclas de la capa FN no están en este archivo: la capa FN las guarda en perfiles propios. Para llevarlas también, abra la capa FN y exporte también su perfil.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>Se importó el perfil &quot;%1&quot;. Estas teclas estaban asignadas a teclas avanzadas o macros que el archivo no contiene o para las que este equipo no tiene espacio, por lo que quedaron sin asignar: %2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>Perfil importado como &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>Todavía se está enviando otra configuración al teclado. Vuelve a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>El teclado se desconectó durante el envío.</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>No se pudieron enviar los datos al teclado.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>El teclado no confirmó todos los datos enviados.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminada</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>La macro %1 tiene %n evento, pero una macro del teclado admite como máximo %2. Acorta la macro y vuelve a enviarla al teclado.</numerusform>
            <numerusform>La macro %1 tiene %n eventos, pero una macro del teclado admite como máximo %2. Acorta la macro y vuelve a enviarla al teclado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>La macro %1 contiene una tecla que el teclado no puede reproducir. Edita la macro y vuelve a enviarla al teclado.</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>La macro %1 contiene un botón del ratón que el teclado no puede reproducir. Edita la macro y vuelve a enviarla al teclado.</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>La macro %1 contiene un evento que no es ni una tecla ni un botón del ratón. Edita la macro y vuelve a enviarla al teclado.</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>La capa %1 no tiene perfil actual.</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>No se puede leer el perfil actual de la capa %1.</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>El perfil de la capa %1 no contiene eventos de la macro %2, así que su tecla no reproduce nada. Vuelve a asignar la macro para corregirlo.</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>La macro %1 tiene un retardo de más de %2 ms; el teclado esperará %2 ms en ese punto.</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>Hay una tecla asignada a la tecla avanzada %1, que ya no existe; esa tecla no hará nada hasta que vuelvas a asignarla.</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>La tecla avanzada %1 contiene una tecla que el teclado no admite. Edítala y vuelve a enviarla al teclado.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>La asignación de la tecla %1 en la capa %2 usa una tecla que el teclado no admite. Cambia la asignación y vuelve a enviarla al teclado.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>La asignación de la tecla %1 en la capa %2 está incompleta. Vuelve a asignar la tecla y a enviarla al teclado.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>Hay %n tecla asignada a una macro, pero el teclado solo admite %1 macros.</numerusform>
            <numerusform>Hay %n teclas asignadas a macros, pero el teclado solo admite %1 macros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>Hay %n tecla asignada a una tecla avanzada, pero el teclado solo admite %1 teclas avanzadas.</numerusform>
            <numerusform>Hay %n teclas asignadas a teclas avanzadas, pero el teclado solo admite %1 teclas avanzadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>Entre la capa predeterminada y la capa FN se necesitan más espacios de los que tiene el teclado: %1 Quita algunas de estas asignaciones y vuelve a enviar la configuración al teclado.</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>No se pueden leer los pares de Snap Tap de «%1».</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>Solo caben en el teclado los primeros %1 pares de Snap Tap; %n no se ha enviado.</numerusform>
            <numerusform>Solo caben en el teclado los primeros %1 pares de Snap Tap; %n no se han enviado.</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>Un par de Snap Tap usa una tecla que el teclado no admite. Edita los pares y vuelve a enviarlos al teclado.</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>No se pueden leer las teclas avanzadas de «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>%n par Snap Tap no tiene dos teclas distintas y no se envió.</numerusform>
            <numerusform>%n pares Snap Tap no tienen dos teclas distintas y no se enviaron.</numerusform>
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
        <translation>no disponible</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar escritorio</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Mi PC</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bloquear equipo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1. Explicación</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explicación</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Combinación de teclas</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Pulsa la combinación</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Desactivar tecla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>Pulsación suave</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Pulsación fuerte</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Elegir aplicación</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Selecciona la ruta de la aplicación</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Seleccionar aplicación</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Escribe el texto...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Estático</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neón</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Respiración</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Centelleo</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Ondulación auto.</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Estrías</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulación</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reactivo</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fuegos artificiales</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Respuesta a velocidad</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>LED personalizado</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>Expansión de luz</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Colisión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Ritmo musical</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>Color del escritorio</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>Sensores de hardware</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Modo de luz</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Multicolor</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Color superior</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Color inferior</translation>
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
        <translation>Luz personalizada</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>Elige la zona del escritorio para tomar el color:</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>Sensores de hardware:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>Color inferior:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rango:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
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
        <translation>Serpiente</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Ritmo musical</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>Color del escritorio</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>Expansión de luz</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>Tipo de sensor:</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>No se pudo guardar la configuración de iluminación</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>El dispositivo no tiene luz ambiental</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Teclado/Ambiental</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>No se pudo guardar la luz personalizada</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>El nombre de la luz personalizada no puede estar vacío</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Nombre de la luz personalizada cambiado correctamente</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>No se pudo cambiar el nombre de la luz personalizada</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Temp. de la CPU</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Carga de la CPU</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Temp. de la GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Carga de la GPU</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Valor no válido</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operación realizada correctamente</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>Este ordenador no informa de ninguno de estos sensores, así que las teclas se quedan apagadas.</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>No hay ningún servidor de sonido en marcha: no se puede capturar la música, así que las teclas se quedan apagadas.</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>No se puede grabar el sonido que reproduce el ordenador, así que las teclas se quedan apagadas.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Hacia la izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Hacia la derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hacia arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Hacia abajo</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>Hacia el centro</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Desde el centro</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>En sentido horario</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>En sentido antihorario</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: desde</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: hasta</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>%1 no está disponible ahora: las teclas siguen %2 hasta que vuelva.</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Rueda de colores</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>Color n.º %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Modo de reproducción</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Reproducir una vez</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Reproducir varias veces</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Reproducción continua (activar/desactivar)</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Reproducir mientras se mantiene pulsada la tecla</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Repeticiones 1, 2, 3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Asignar macro</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>Elige una macro</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>Menú de la macro</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Nombre de la macro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Grabación de macros</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Grupo de macros</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Retardo grabado</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Sin retardo</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Retardo predeterminado</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Lista de eventos</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>La grabación está vacía</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Insertar evento</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Insertar evento después</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Insertar evento antes</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Evento de teclado</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Evento de ratón</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Pulsa una tecla</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic izq.</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic der.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Cuando termines de grabar el grupo de macros, ve a</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Personalizar teclas</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>para completar la asignación.</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>No se puede leer la biblioteca de macros</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>Se ha alcanzado el número máximo de macros</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>No se pudo añadir la macro</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Macro añadida correctamente</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>No se pudo eliminar la macro</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Macro eliminada correctamente</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Selecciona primero una macro</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>No se pudo vaciar la macro; se conservan sus eventos</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Macro vaciada correctamente</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>¿Quitar todos los eventos de la macro «%1»? La macro en sí se conserva.</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>Escape o un clic en el botón de grabación termina la grabación y conserva sus eventos.</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>El nombre de la macro no puede estar vacío</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>Ya existe una macro con ese nombre</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Nombre de la macro cambiado correctamente</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>La grabación ha alcanzado el límite de eventos (%1 eventos)</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>La grabación ha alcanzado el límite de pulsaciones (%1 pulsaciones)</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>No se pudo eliminar el evento</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Selecciona primero una posición</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>No se puede leer la macro</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>No se pudo insertar; la macro no ha cambiado</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Insertado correctamente</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>El retardo debe ser un número entre 0 y %1 ms</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>No se pudo modificar; la macro no ha cambiado</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Modificado correctamente</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Selecciona primero la carpeta de destino</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>Error al exportar: no se puede leer la macro</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>El archivo «%1» ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>Error al exportar: no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Macro exportada correctamente</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Abrir archivo de macro</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Archivos de macro (*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>Error al importar: no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Error al importar: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>el archivo ocupa más de %1 KiB</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>Error al importar: no se puede guardar la macro</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Macro importada correctamente</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>No se puede iniciar la grabación: no es posible capturar el teclado y el ratón</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Grabación de macro iniciada</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>No se pudo guardar la grabación</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Grabación de macro detenida</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>La grabación ha alcanzado el límite de eventos</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>falta el atributo «%1»</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>la marca no es un número</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>el retardo no es un número entre 0 y %1</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>el tipo no es ni tecla ni ratón</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>el código de tecla no es válido</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>la operación no es ni pulsar ni soltar</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>el código del ratón no corresponde a la operación</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>el nombre contiene caracteres de control</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>no se permiten declaraciones de tipo de documento</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>el archivo contiene más de una macro</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>elemento inesperado «%1»</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>evento %1: %2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>evento %1: la pulsación y la liberación de la marca %2 no coinciden</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>el archivo no es un XML bien formado (línea %1: %2)</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>el archivo no contiene ninguna macro</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>la macro tiene más de %1 eventos</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>la macro tiene más de %1 pulsaciones</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Introduce un retardo</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>Error al importar: solo se puede importar un archivo normal</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1 sigue ejecutándose en la bandeja del sistema. Haz clic en su icono para volver a abrirlo o ciérralo desde el menú del icono.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Botón del ratón</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Botón central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Botón sniper</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Desplazar abajo</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Desplazar arriba</translation>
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
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Volumen -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Volumen +</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Brillo de pantalla -</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Brillo de pantalla +</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>Parámetros</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Con el bloqueo de Win activado:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Desactivar tecla Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Desactivar SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Desactivar ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Desactivar ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Reposo de la luz:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Reposo del teclado:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Impedir reposo</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Modo mando:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Propiedades del teclado</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Restablecer perfil actual</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>No hay teclas avanzadas</translation>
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
        <translation>Con «Tecla única» seleccionado, basta con hacer clic en una tecla para completar la configuración;</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Con «Combinación de teclas» seleccionado, hay que elegir al menos una tecla modificadora y otra tecla para completar la combinación, por ejemplo L_Shift+A o L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>La tecla admite hasta cuatro funciones: se pueden asignar de 1 a 4 funciones según cuatro profundidades de pulsación distintas.</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>La tecla tiene dos funciones: una al mantenerla pulsada y otra al pulsarla brevemente.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Pulsa esta tecla para activar o desactivar la activación continua.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Cuando KEY1 y KEY2 están activadas a la vez, se anula la tecla que se activó primero.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Cuando KEY1 y KEY2 están activadas a la vez, si KEY2 se activó primero, se anula. En los demás casos, KEY1 y KEY2 funcionan con normalidad.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Cuando KEY1 y KEY2 están activadas a la vez, si KEY1 se activó primero, se anula. En los demás casos, KEY1 y KEY2 funcionan con normalidad.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Cuando KEY1 y KEY2 están activadas a la vez, se anulan las dos.</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Iniciar la aplicación con el sistema (minimizada)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Cerrar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Actualización del software</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Buscar actualizaciones de firmware</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Software de la aplicación</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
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
        <translation>No hay teclas avanzadas</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>Coreano/Inglés</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>%1: reducir</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>%1: aumentar</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>Recorrido</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Switches</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sondeo</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Zona muerta</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Pulsación</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Liberación</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Función:</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Selecciona una o varias teclas en el teclado de arriba y ajusta después su activación.</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Recorrido de activación</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Activación rápida</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Ajusta el recorrido de activación y de reinicio según cómo quieras pulsar o soltar la tecla.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Sensibilidad separada</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Puedes ajustar por separado el recorrido de la activación rápida al pulsar (activación) y al soltar (reinicio).</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Pulsación/Liberación</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Antirrebote</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>Tipos de switch</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>No se han añadido funciones personalizadas</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Calibrar todas las teclas</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Modo de calibración</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Calibrar teclas</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Iniciar calibración</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Restablecer sensibilidad</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Tasa de sondeo</translation>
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
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Seguimiento del recorrido</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Zona muerta</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Zona muerta superior</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Zona muerta inferior</translation>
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
        <translation>Actualización del software</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Hay una nueva versión de la aplicación. ¿Quieres actualizarla?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Progreso de la descarga:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Si omites esta versión, no se volverá a avisar de su actualización</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>No se pudo descargar la nueva versión de la aplicación</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Se ha descargado la nueva versión. ¿Quieres instalarla ahora?</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>La nueva versión está en %1. Instálala desde allí y vuelve a iniciar el programa.</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>Se rechazó la nueva versión: no se pudo verificar su firma.</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>La nueva versión no se instaló.</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>No se pudo instalar la nueva versión. Su paquete está en %1.</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>La nueva versión está instalada. Vuelve a iniciar el programa para usarla.</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>El paquete de la nueva versión se abrió en el instalador de software del escritorio. Instálala allí y vuelve a iniciar el programa.</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>La nueva versión no se puede colocar aquí: no se puede escribir en %1.</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>No se pudo iniciar el actualizador, así que la nueva versión no se colocó.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Conflicto: el programa ha dejado de funcionar.</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Volumen +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Volumen -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Brillo de pantalla +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Brillo de pantalla -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Botón central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Desplazar arriba</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Desplazar abajo</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Botón sniper</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Cambiar de ventana</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar escritorio</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Mi PC</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bloquear equipo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Luz general</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Luz interactiva</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Toda la luz</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Brillo +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Brillo -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Velocidad +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Velocidad -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Dirección +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Dirección -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Dirección en ciclo</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Pasar a multicolor</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Cambiar color sup.</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Cambiar color inf.</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Personalizado 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Personalizado 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>Eje X izquierda</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Eje X derecha</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Eje Y arriba</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Eje Y abajo</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Eje Z adelante</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Eje Z atrás</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Rotación Z adelante</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Rotación Z atrás</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Rotación X izquierda</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Rotación X derecha</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Rotación Y arriba</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Rotación Y abajo</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Acelerador</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Timón de profundidad</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Pedal de acelerador</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Timón de dirección</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Botón de disparo</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Botón 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Botón 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Botón 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Botón 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Botón 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Botón 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Botón 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Botón 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Botón 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Botón 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Botón 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Botón 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Cruceta arriba</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Cruceta abajo</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Cruceta izquierda</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Cruceta derecha</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Joystick izq. arriba</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Joystick izq. abajo</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Joystick izq. izquierda</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Joystick izq. derecha</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Joystick der. arriba</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Joystick der. abajo</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Joystick der. izquierda</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Joystick der. derecha</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Gatillo izquierdo</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Gatillo derecho</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Botón A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Botón B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Botón X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Botón Y</translation>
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
        <translation>Botón de menú</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Pulsar joystick izq.</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Pulsar joystick der.</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Botón superior izq.</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Botón superior der.</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Reasignar tecla</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinación de teclas</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Cambiar perfil</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Abrir aplicación</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Config. de teclas</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Luz del teclado</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Luz ambiental</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Teclas avanzadas</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Bloquear teclado</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Bloquear/desbloquear Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Bloquear Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Desbloquear Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Capa base</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Capa FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Capa FN1</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Consultar batería</translation>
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
        <translation>Cambiar a 2.4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Cambiar a USB</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Apagar todo</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Apagar retroiluminación</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Pausar retroiluminación</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Grabar iluminación</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Apagar luz lateral</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Pausar luz lateral</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Información del firmware</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimizar(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Maximizar(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Restaurar(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Salir(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Iniciar la aplicación con el sistema (minimizada)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Cerrar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Actualización del software</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Buscar actualizaciones de firmware</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>No se pudo aplicar la configuración</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Configuración aplicada</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>No se pudo cambiar el idioma</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>No se encontraron dispositivos que actualizar</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>No hay ninguna versión nueva del software</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>No se pudo conectar con el servidor</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Problema de red, compruébala</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>El programa no pudo asegurarse de que solo se ejecute una instancia (%1). Si lo vuelves a iniciar, puede que esta ventana no pase al frente.</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Mando Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Mando clásico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Switch magnético 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Switch magnético 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Switch magnético 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Switch magnético 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Switch magnético 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Switch magnético 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Switch magnético 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Switch magnético 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Switch magnético 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Switch magnético 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Switch magnético 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Switch magnético 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Switch magnético 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>Switch magnético 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>Switch magnético 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>Switch magnético 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>Switch magnético 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>Switch magnético 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>Switch magnético 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>Switch magnético 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Activa primero el modo de calibración de teclas;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Selecciona una tecla;</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. Haz clic en «Iniciar calibración»;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Pulsa la tecla seleccionada;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Se muestra el resultado de la calibración;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Activado: la activación rápida solo termina cuando sueltas la tecla por completo.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Desactivado: la activación rápida termina cuando la tecla sube por encima del punto de activación.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Define cuánto tiempo hay que mantener pulsada la tecla para que se active.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Con la calibración de todas las teclas activada, pulsa todas las teclas para completar la calibración.</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1. Haz clic en el botón «Iniciar calibración»;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Pulsa las teclas que quieres calibrar (hasta el fondo);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Espera a que la tecla aparezca seleccionada: su calibración habrá terminado;</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4. Haz clic en el botón «Detener calibración».</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Con el bloqueo de Win activado:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Desactivar tecla Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Desactivar SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Desactivar ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Desactivar ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Reposo de la luz:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Reposo del teclado:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Impedir reposo</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Mando desactivado</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Propiedades del teclado</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Restablecer perfil actual</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Seguimiento del recorrido</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Sensibilidad de pulsación y liberación</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Activación rápida</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Restablecer sensibilidad</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Antirrebote</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Tasa de sondeo</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Modo de calibración de teclas</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Iniciar calibración</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Ajusta el recorrido de activación y de reinicio según cómo quieras pulsar o soltar la tecla.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Puedes ajustar por separado el recorrido de la activación rápida al pulsar (activación) y al soltar (reinicio).</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Calibrar todas las teclas</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Calibrar teclas</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Recorrido de activación</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Selecciona una o varias teclas en el teclado de arriba y ajusta después su activación.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Cuando cambies un switch del teclado por uno de los que se muestran abajo, selecciona la tecla correspondiente en el teclado de arriba y haz clic en el botón de abajo para cambiar el tipo.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Tras el cambio, el switch se mostrará en su color correspondiente. Calibra la tecla para compensar las diferencias entre tipos de switch.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Función:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Zona muerta</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Zona muerta superior</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Zona muerta inferior</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Pulsación</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Liberación</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Detener calibración</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>¡No desconectes el dispositivo mientras se actualiza el firmware!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Error en la actualización</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Versión actual:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Progreso:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nueva versión:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>Las actualizaciones de firmware de %1 no están disponibles en esta versión</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tecla única</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Tiempo de pulsación</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>No hay teclas avanzadas</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>La tecla tiene dos funciones: una al mantenerla pulsada y otra al pulsarla brevemente.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Pulsa esta tecla para activar o desactivar la activación continua.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Cuando termines de configurar la tecla avanzada, ve a</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Personalizar teclas</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>para completar la asignación.</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>No se pudo guardar el cambio; las teclas avanzadas se muestran tal como estaban guardadas</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>No se pueden leer las teclas avanzadas; no se ha creado nada</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Se ha alcanzado el número máximo de teclas avanzadas</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>No se pudo crear la tecla avanzada</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Tecla avanzada creada correctamente</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>%n tecla de los perfiles de este teclado está asignada a %1. Si la eliminas, esa tecla no hará nada hasta que vuelvas a asignarla. ¿Eliminarla?</numerusform>
            <numerusform>%n teclas de los perfiles de este teclado están asignadas a %1. Si la eliminas, esas teclas no harán nada hasta que vuelvas a asignarlas. ¿Eliminarla?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>No se pudo eliminar la tecla avanzada</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Tecla avanzada eliminada correctamente</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Selecciona 2 teclas en la vista de la derecha para definir el Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap vigila las 2 teclas seleccionadas y las activa según los ajustes que elijas.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Todas las teclas del teclado actual</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Cuando termines de configurar Snap Tap, ve a</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>No hay ningún Snap Tap</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Guardar en el dispositivo</translation>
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
        <translation>Hay otro teclado abierto; se muestran sus pares de Snap Tap</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>No se pudo guardar el cambio; los pares de Snap Tap se muestran tal como estaban guardados</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>No se pudo eliminar el Snap Tap</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap eliminado correctamente</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>No se pueden leer los pares de Snap Tap; no se ha creado nada</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Se ha alcanzado el número máximo de Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>No se pudo crear el Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap creado correctamente</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>Snap Tap activado</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>Snap Tap desactivado</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Configuración de Snap Tap guardada correctamente</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>No se pudo guardar la configuración de Snap Tap. Vuelve a intentarlo</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Puntos de activación de las acciones DKS</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Temp. de la CPU</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Carga de la CPU</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>Frecuencia de la CPU</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Temp. de la GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Carga de la GPU</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>Frecuencia de la GPU</translation>
    </message>
    <message>
        <source>Model%1</source>
        <extracomment>A Snap Tap mode in the pair&apos;s list of modes; %1 its number (0 to 3).</extracomment>
        <translation>Modo %1</translation>
    </message>
    <message>
        <source>QZAP%1</source>
        <extracomment>A Snap Tap pair in the list; %1 its position.</extracomment>
        <translation>Snap Tap %1</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3-&gt;%4&quot; %5</source>
        <extracomment>%1 &quot;Tip&quot;, %2 the start of the sentence, %3-&gt;%4 the page and the entry where the binding is made, %5 the end of the sentence.</extracomment>
        <translation>%1: %2 «%3-&gt;%4» %5</translation>
    </message>
    <message>
        <source>Another keyboard of this model is in its boot loader too, so nothing was written. Unplug the other keyboard, then try again.</source>
        <translation>Otro teclado de este modelo también está en su gestor de arranque, así que no se ha escrito nada. Desconecte el otro teclado y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>Sin protección: la configuración permite FTP simple, por lo que la conexión con el servidor de actualizaciones no está cifrada.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Punto de activación %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>Tecla %1 en el punto de activación %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 y KEY2 deben ser dos teclas distintas</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>Elige dos teclas distintas para %1 antes de guardar</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>Rojo %1, verde %2, azul %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Coreano/Inglés</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>En la capa FN esta tecla conserva la función propia del teclado; se puede reasignar en la capa base.</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>La tecla Fn no se puede reasignar: el teclado la necesita para acceder a la capa FN.</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>Esta tecla no se puede reasignar.</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>No se pueden mostrar las teclas de este teclado: %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>No se puede reasignar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>LED de luz ambiental %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
</context>
</TS>
