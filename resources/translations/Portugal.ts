<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Teclas normais</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Teclas especiais</translation>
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
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clique central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clique direito</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Atribuir perfil</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Remapear tecla</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Prima a nova tecla</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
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
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Remapear tecla</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Teclas avançadas</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Abrir aplicação</translation>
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
        <translation>Função:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Camada base</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Camada FN</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>A carregar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Mudar de perfil</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Config. de teclas</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Luz do teclado</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Luz ambiente</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Selecione primeiro uma tecla</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Foi atingido o número máximo de teclas atribuídas a este tipo de evento</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operação concluída com êxito</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>A definição falhou: não foi possível guardar o perfil; a tecla mantém a função anterior</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>Ainda não há nenhuma macro para atribuir: grave primeiro uma no editor de macros</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>A definição falhou: escolha um programa, ficheiro ou pasta existente</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>Esta tecla não inicia nada: contém um programa com argumentos, que já não são executados. Selecione novamente a aplicação</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>Esta tecla não inicia nada: o seu programa ou ficheiro não está neste computador. Selecione novamente a aplicação</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>A definição falhou: o texto está vazio</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>Escolha primeiro na lista a macro a atribuir</translation>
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
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>(OffLine)</source>
        <translation>(Desligado)</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Delete profile &quot;%1&quot; with its key bindings and settings?</source>
        <translation>Eliminar o perfil &quot;%1&quot; com as respetivas atribuições de teclas e definições?</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Personalizar teclas</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Definições de atuação</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Teclas avançadas</translation>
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
        <translation>Repor</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo não ligado</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Calibração das teclas em curso, aguarde um momento</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>O dispositivo está desligado</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>O dispositivo foi ligado</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>O teclado ainda está a ser aberto. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Configuração enviada para o teclado com êxito</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Não foi possível enviar a configuração para o teclado. Tente novamente</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Selecione primeiro uma tecla</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Modo de switches mistos</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operação concluída com êxito</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Atenção: o dispositivo vai reiniciar!</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Ative primeiro o modo de calibração das teclas</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Calibração das teclas concluída</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Calibração das teclas em curso</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>A calibração das teclas falhou</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Prima todas as teclas</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Prima as teclas</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>A calibrar todas as teclas...</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>A calibrar as teclas...</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Não foi possível abrir o dispositivo. Tente novamente</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Não foi possível criar o perfil</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Foi atingido o número máximo de perfis</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Não foi possível criar: o perfil já existe, verifique</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Perfil criado com êxito</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Tem de existir pelo menos um perfil</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Não foi possível eliminar o perfil</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Perfil eliminado com êxito</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Selecione primeiro a pasta de destino</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Este perfil não existe</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>O ficheiro &quot;%1&quot; já existe. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Perfil exportado com êxito</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Não foi possível exportar o perfil</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Abrir ficheiro de perfil</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Ficheiros de perfil (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Selecione primeiro o ficheiro a importar</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>Este ficheiro de perfil pertence a outro modelo de teclado</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>Este ficheiro não é um ficheiro de perfil válido</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>O ficheiro não contém nenhum perfil.</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>O ficheiro contém mais do que um perfil; uma importação aceita um ficheiro com apenas um.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>Linha %1: o elemento %2 não tem o atributo %3.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>Linha %1: o atributo %2 do elemento %3 é &quot;%4&quot;, que não é um número inteiro de %5 a %6.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>Linha %1: o atributo %2 do elemento %3 contém caracteres não permitidos.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>Linha %1: o atributo %2 do elemento %3 excede %4 bytes.</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>A tecla %1 está atribuída duas vezes.</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>A macro %1 aparece duas vezes no ficheiro.</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>A tecla avançada %1 aparece duas vezes no ficheiro.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>A macro %1 tem mais de %2 pressões.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>A macro %1 tem mais de %2 eventos.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>Linha %1: o elemento %2 aparece uma segunda vez.</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>O ficheiro contém mais de %1 macros.</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>O ficheiro contém mais de %1 teclas avançadas.</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>Teclas que reproduzem macros: %1, mas um perfil pode ter no máximo %2.</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>Teclas atribuídas a teclas avançadas: %1, mas um perfil pode ter no máximo %2.</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>A tecla %1 tem uma função que este programa não conhece (tipo %2).</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>A tecla %1 reproduz a macro &quot;%2&quot;, que não é um número de macro.</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>A tecla %1 está atribuída à tecla avançada &quot;%2&quot;, que não é um número de tecla avançada.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>Linha %1: o elemento %2 não pertence a esse local.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>Linha %1: o elemento %2 não é válido.</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Não foi possível importar o perfil</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e mais %1</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>Este perfil abre estes programas quando as respetivas teclas são premidas:</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>Importar este perfil?</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Perfil importado com êxito</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>O nome do perfil não pode estar vazio</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Não foi possível alterar o perfil</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Perfil alterado com êxito</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>Não foi possível repor o perfil</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Repor o perfil atual?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>O tempo até a luz entrar em suspensão não pode ser superior ao do teclado</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>O tempo até o teclado entrar em suspensão é demasiado curto</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Tempo de suspensão definido</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Não foi possível definir o tempo de suspensão</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Comando desativado</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Comando Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Comando clássico</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>Não é possível ler o ficheiro de perfis; é mantido sem alterações e o registo indica o motivo.</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>O teclado está ligado mas não aparece na lista? O Linux só permite que o administrador o abra até que uma regra udev o autorize: instale 70-tavrin-keyboards.rules como descrito no README e volte a ligar o teclado.</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>Não é possível ler o ficheiro de perfis: crie ou importe um perfil para começar um novo.</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>Não é possível ler o ficheiro de perfis &quot;%1&quot;, por isso os respetivos perfis não são mostrados. É mantido sem alterações e o registo indica o motivo. Ao criar ou importar um perfil, começa um ficheiro novo e este é guardado como &quot;%1.corrupt-&lt;date&gt;&quot;.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>Foi iniciado um novo ficheiro de perfis; o ficheiro ilegível foi guardado à parte na mesma pasta.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>Foi iniciado um novo ficheiro de perfis; o ficheiro ilegível foi guardado como &quot;%1&quot; na mesma pasta.</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>O perfil está em uso, mas não foi possível guardar a escolha no ficheiro de perfis</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>A reposição falhou: não foi possível guardar no perfil os valores de atuação do teclado</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>O teclado aplicou o tempo de suspensão, mas não foi possível guardá-lo no perfil</translation>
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
        <translation>Menu de perfis</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>O perfil &quot;%1&quot; tem definições de teclas que o teclado ainda não tem: prima %2 para as enviar para o teclado.</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>O teclado tinha valores de atuação diferentes dos do perfil &quot;%1&quot;: são mostrados os valores do teclado, agora guardados no perfil.</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>O teclado tinha uma iluminação diferente da do perfil &quot;%1&quot;: é mostrada a iluminação do teclado, agora guardada no perfil.</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>As teclas da camada FN não estão neste ficheiro: a camada FN guarda-as em perfis próprios. Para as levar também, abra a camada FN e exporte também o respetivo perfil.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>O perfil &quot;%1&quot; foi importado. Estas teclas estavam atribuídas a teclas avançadas ou macros que o ficheiro não contém ou para as quais este computador não tem espaço, pelo que ficaram sem atribuição: %2</translation>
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
        <translation>Ainda está a decorrer outro envio para o teclado. Tente novamente quando terminar.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo não ligado</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>O teclado foi desligado durante o envio.</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>Não foi possível enviar os dados para o teclado.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>O teclado não confirmou todos os dados enviados.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinida</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>A macro %1 tem %n evento, mas uma macro no teclado comporta no máximo %2. Encurte a macro e volte a enviá-la para o teclado.</numerusform>
            <numerusform>A macro %1 tem %n eventos, mas uma macro no teclado comporta no máximo %2. Encurte a macro e volte a enviá-la para o teclado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>A macro %1 contém uma tecla que o teclado não consegue reproduzir. Edite a macro e volte a enviá-la para o teclado.</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>A macro %1 contém um botão do rato que o teclado não consegue reproduzir. Edite a macro e volte a enviá-la para o teclado.</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>A macro %1 contém um evento que não é uma tecla nem um botão do rato. Edite a macro e volte a enviá-la para o teclado.</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>A camada %1 não tem perfil atual.</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>Não é possível ler o perfil atual da camada %1.</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>O perfil da camada %1 não contém eventos da macro %2, por isso a respetiva tecla não reproduz nada. Volte a atribuir a macro para corrigir.</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>A macro %1 tem um atraso superior a %2 ms; o teclado espera %2 ms nesse ponto.</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>Há uma tecla atribuída à tecla avançada %1, que já não existe; essa tecla não faz nada até voltar a ser atribuída.</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>A tecla avançada %1 contém uma tecla que o teclado não aceita. Edite-a e volte a enviá-la para o teclado.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>A atribuição da tecla %1 na camada %2 usa uma tecla que o teclado não aceita. Altere a atribuição e volte a enviá-la para o teclado.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>A atribuição da tecla %1 na camada %2 está incompleta. Volte a atribuir a tecla e a enviá-la para o teclado.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>Há %n tecla atribuída a uma macro, mas o teclado só comporta %1 macros.</numerusform>
            <numerusform>Há %n teclas atribuídas a macros, mas o teclado só comporta %1 macros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>Há %n tecla atribuída a uma tecla avançada, mas o teclado só comporta %1 teclas avançadas.</numerusform>
            <numerusform>Há %n teclas atribuídas a teclas avançadas, mas o teclado só comporta %1 teclas avançadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>A camada predefinida e a camada FN precisam, em conjunto, de mais posições do que o teclado tem: %1 Remova algumas destas atribuições e volte a enviar a configuração para o teclado.</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>Não é possível ler os pares de Snap Tap de &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>Só cabem no teclado os primeiros %1 pares de Snap Tap; %n não foi enviado.</numerusform>
            <numerusform>Só cabem no teclado os primeiros %1 pares de Snap Tap; %n não foram enviados.</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>Um par de Snap Tap usa uma tecla que o teclado não aceita. Edite os pares e volte a enviá-los para o teclado.</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>Não é possível ler as teclas avançadas de &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>%n par Snap Tap não tem duas teclas diferentes e não foi enviado.</numerusform>
            <numerusform>%n pares Snap Tap não têm duas teclas diferentes e não foram enviados.</numerusform>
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
        <translation>indisponível</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar desktop</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>O meu computador</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bloquear o PC</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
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
        <translation>%1. Explicação</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explicação</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Prima a combinação</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Desativar tecla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Pressão leve</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Pressão forte</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Escolher aplicação</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Selecione o caminho da aplicação</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Selecionar aplicação</translation>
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
        <translation>Introduza o texto...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Néon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Respiração</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Cintilação</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Ondulação auto.</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Estrias</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulação</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reativo</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fogo de artifício</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Resposta à velocidade</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>LED personalizado</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>Expansão de luz</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Colisão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brilho:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Direção:</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Ritmo musical</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>Cor do ecrã</translation>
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
        <translation>Multicor</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Cor superior</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Cor inferior</translation>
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
        <translation>Selecione a área do ecrã de onde captar a cor:</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>Sensores de hardware:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>Cor inferior:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Médio</translation>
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
        <translation>Cor do ecrã</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>Expansão de luz</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>Tipo de sensor:</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>Não foi possível guardar a definição de iluminação</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>O dispositivo não tem luz ambiente</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Teclado/Ambiente</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>Não foi possível guardar a luz personalizada</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>O nome da luz personalizada não pode estar vazio</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Nome da luz personalizada alterado com êxito</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Não foi possível alterar o nome da luz personalizada</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Temp. da CPU</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Carga da CPU</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Temp. da GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Carga da GPU</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Valor inválido</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operação concluída com êxito</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>Este computador não fornece nenhum destes sensores, por isso as teclas ficam apagadas.</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>Nenhum servidor de som está em execução: não é possível captar a música, por isso as teclas ficam apagadas.</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>Não é possível gravar o som reproduzido pelo computador, por isso as teclas ficam apagadas.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Para a esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Para a direita</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>Para o centro</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>A partir do centro</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sentido horário</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Sentido anti-horário</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: de</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: até</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>%1 não está disponível de momento: as teclas seguem %2 até voltar.</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Roda de cores</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>Cor %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Modo de reprodução</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Reproduzir uma vez</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Reproduzir várias vezes</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Reprodução contínua (ligar/desligar)</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Reproduzir enquanto a tecla estiver premida</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Repetições</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Repetições 1, 2, 3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Atribuir macro</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>Escolha uma macro</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>Menu da macro</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Nome da macro</translation>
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
        <translation>Criar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Gravação de macros</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Grupo de macros</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Atraso gravado</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Sem atraso</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Atraso predefinido</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Lista de eventos</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>A gravação está vazia</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Inserir evento</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Inserir evento depois</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Inserir evento antes</translation>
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
        <translation>Evento de rato</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Prima uma tecla</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Esquerdo</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Direito</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Depois de gravar o grupo de macros, aceda a</translation>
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
        <translation>para concluir a atribuição.</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>Não é possível ler a biblioteca de macros</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>Foi atingido o número máximo de macros</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>Não foi possível adicionar a macro</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Macro adicionada com êxito</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>Não foi possível eliminar a macro</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Macro eliminada com êxito</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Selecione primeiro uma macro</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>Não foi possível limpar a macro; os eventos foram mantidos</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Macro limpa com êxito</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>Remover todos os eventos da macro &quot;%1&quot;? A própria macro mantém-se.</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>Escape ou um clique no botão de gravação termina a gravação e mantém os seus eventos.</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>O nome da macro não pode estar vazio</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>Já existe uma macro com esse nome</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Nome da macro alterado com êxito</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>A gravação atingiu o limite de eventos (%1 eventos)</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>A gravação atingiu o limite de pressões (%1 pressões)</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>Não foi possível eliminar o evento</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Selecione primeiro uma posição</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>Não é possível ler a macro</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>Não foi possível inserir; a macro não foi alterada</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Inserido com êxito</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>O atraso tem de ser um número entre 0 e %1 ms</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>Não foi possível alterar; a macro não foi alterada</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Alterado com êxito</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Selecione primeiro a pasta de destino</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>A exportação falhou: não é possível ler a macro</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>O ficheiro &quot;%1&quot; já existe. Substituí-lo?</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>A exportação falhou: não é possível escrever o ficheiro</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Macro exportada com êxito</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Abrir ficheiro de macro</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Ficheiros de macro (*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>A importação falhou: não é possível abrir o ficheiro</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>A importação falhou: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>o ficheiro tem mais de %1 KiB</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>A importação falhou: não é possível guardar a macro</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Macro importada com êxito</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>Não é possível iniciar a gravação: não é possível captar o teclado e o rato</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Gravação da macro iniciada</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>Não foi possível guardar a gravação</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Gravação da macro parada</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>A gravação atingiu o limite de eventos</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>falta o atributo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>a marca não é um número</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>o atraso não é um número entre 0 e %1</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>o tipo não é tecla nem rato</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>o código da tecla não é válido</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>a operação não é premir nem soltar</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>o código do rato não corresponde à operação</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é demasiado longo</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>o nome contém caracteres de controlo</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>não são permitidas declarações de tipo de documento</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>o ficheiro contém mais de uma macro</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>elemento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>evento %1: %2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>evento %1: a pressão e a libertação da marca %2 não correspondem</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>o ficheiro não é XML bem formado (linha %1: %2)</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>o ficheiro não contém nenhuma macro</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>a macro tem mais de %1 eventos</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>a macro tem mais de %1 pressões</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Introduza um atraso</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>A importação falhou: só é possível importar um ficheiro normal</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>O %1 continua em execução na área de notificação. Clique no ícone para o abrir novamente ou termine-o a partir do menu do ícone.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Botão do rato</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Botão central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Botão sniper</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Deslocar p/ baixo</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Deslocar para cima</translation>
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
        <translation>Faixa anterior</translation>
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
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Faixa seguinte</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Leitor multimédia</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correio eletrónico</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Brilho do ecrã -</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Brilho do ecrã +</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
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
        <translation>Com o bloqueio do Win ativo:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Desativar tecla Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Desativar SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Desativar ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Desativar ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Suspensão da luz:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Suspensão do teclado:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Impedir suspensão</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Modo comando:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Propriedades do teclado</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Repor perfil atual</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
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
        <translation>Mudar o nome</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Não há teclas avançadas</translation>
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
        <translation>Com &quot;Tecla única&quot; selecionado, basta clicar numa tecla para concluir a configuração;</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Com &quot;Combinação de teclas&quot; selecionado, é preciso escolher pelo menos uma tecla modificadora e outra tecla para concluir a combinação, por exemplo L_Shift+A ou L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>A tecla aceita até quatro funções: podem atribuir-se de 1 a 4 funções consoante quatro profundidades de pressão diferentes.</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>A tecla tem duas funções: uma ao mantê-la premida e outra ao premi-la brevemente.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Prima esta tecla para ligar ou desligar a atuação contínua.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Quando KEY1 e KEY2 estão ativas ao mesmo tempo, a tecla ativada primeiro é anulada.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Quando KEY1 e KEY2 estão ativas ao mesmo tempo, se KEY2 tiver sido ativada primeiro, é anulada. Nos restantes casos, KEY1 e KEY2 funcionam normalmente.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Quando KEY1 e KEY2 estão ativas ao mesmo tempo, se KEY1 tiver sido ativada primeiro, é anulada. Nos restantes casos, KEY1 e KEY2 funcionam normalmente.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Quando KEY1 e KEY2 estão ativas ao mesmo tempo, ambas são anuladas.</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Arranque automático</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Iniciar a aplicação com o sistema (minimizada)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Fechar para a área de notificação</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Atualização do software</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Procurar atualizações de firmware</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Software da aplicação</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Direitos de autor</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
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
        <translation>Outro</translation>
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
        <translation>Não há teclas avançadas</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>Coreano/Inglês</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>%1: diminuir</translation>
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
        <translation>Curso</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Switches</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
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
        <translation>Atuação</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Premir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reposição</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Função:</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Selecione uma ou mais teclas no teclado acima e, em seguida, ajuste a respetiva atuação.</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Curso de atuação</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Atuação rápida</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Ajuste o curso de atuação e o curso de reposição consoante a forma como pretende premir ou soltar a tecla.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Sensibilidade separada</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Pode definir separadamente o curso da atuação rápida ao premir (atuação) e ao soltar (reposição).</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Premir/Soltar</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Anti-ressalto</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>Tipos de switch</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Nenhuma função personalizada adicionada</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Calibrar todas as teclas</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Modo de calibração</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Calibrar teclas</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Iniciar calibração</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explicação</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Repor sensibilidade</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Taxa de polling</translation>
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
        <translation>Acompanhamento do curso</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Zona morta superior</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Zona morta inferior</translation>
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
        <translation>Atualização do software</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Está disponível uma nova versão da aplicação. Pretende atualizar?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Progresso da transferência:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Se ignorar esta versão, não voltará a ser avisado da respetiva atualização</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Não foi possível transferir a nova versão da aplicação</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>A nova versão foi transferida. Pretende instalá-la agora?</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>A nova versão está em %1. Instale-a a partir daí e volte a iniciar o programa.</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>A nova versão foi recusada: não foi possível verificar a sua assinatura.</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>A nova versão não foi instalada.</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>Não foi possível instalar a nova versão. O pacote está em %1.</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>A nova versão está instalada. Volte a iniciar o programa para a utilizar.</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>O pacote da nova versão foi aberto no instalador de software do ambiente de trabalho. Instale-a aí e volte a iniciar o programa.</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>A nova versão não pode ser colocada aqui: não é possível escrever em %1.</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>Não foi possível iniciar o atualizador, pelo que a nova versão não foi colocada.</translation>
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
        <translation>Sair do programa</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Conflito: o programa deixou de funcionar!</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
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
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausa</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Faixa seguinte</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Leitor multimédia</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correio eletrónico</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Brilho do ecrã +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Brilho do ecrã -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Botão central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Deslocar para cima</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Deslocar p/ baixo</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Botão sniper</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Alternar janelas</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar desktop</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>O meu computador</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bloquear o PC</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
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
        <translation>Luz geral</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Luz interativa</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Toda a luz</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Brilho +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Brilho -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Velocidade +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Velocidade -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Direção +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Direção -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Direção em ciclo</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Modo multicor</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Mudar cor superior</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Mudar cor inferior</translation>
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
        <translation>Eixo X esquerda</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Eixo X direita</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Eixo Y cima</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Eixo Y baixo</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Eixo Z frente</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Eixo Z trás</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Rotação Z frente</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Rotação Z trás</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Rotação X esquerda</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Rotação X direita</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Rotação Y cima</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Rotação Y baixo</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Acelerador</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Profundor</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Pedal do acelerador</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Leme</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Botão de disparo</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Botão 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Botão 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Botão 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Botão 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Botão 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Botão 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Botão 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Botão 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Botão 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Botão 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Botão 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Botão 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Direcional cima</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Direcional baixo</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Direcional esquerda</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Direcional direita</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Analógico esq. cima</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Analógico esq. baixo</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Analógico esq. esquerda</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Analógico esq. direita</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Analógico dir. cima</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Analógico dir. baixo</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Analógico dir. esquerda</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Analógico dir. direita</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Gatilho esquerdo</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Gatilho direito</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Botão A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Botão B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Botão X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Botão Y</translation>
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
        <translation>Botão de menu</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Premir analógico esq.</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Premir analógico dir.</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Botão superior esq.</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Botão superior dir.</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Remapear tecla</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Mudar de perfil</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Abrir aplicação</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Config. de teclas</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Luz do teclado</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Luz ambiente</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Teclas avançadas</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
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
        <translation>Camada base</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Camada FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Camada FN1</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Consultar bateria</translation>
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
        <translation>Mudar para 2.4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Mudar para USB</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Desligar tudo</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Desligar retroiluminação</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Pausar retroiluminação</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Gravar iluminação</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Desligar luz lateral</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Pausar luz lateral</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Informações do firmware</translation>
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
        <translation>Sair(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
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
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Arranque automático</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Iniciar a aplicação com o sistema (minimizada)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Fechar para a área de notificação</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Atualização do software</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Procurar atualizações de firmware</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Não foi possível aplicar a configuração</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Configuração aplicada</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>Não foi possível mudar o idioma</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Não foram encontrados dispositivos para atualizar</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Não há nenhuma versão nova do software</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Não foi possível ligar ao servidor</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Problema de rede, verifique a ligação</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>O programa não conseguiu garantir que só é executado uma vez (%1). Se o iniciar novamente, esta janela pode não passar para a frente.</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Comando Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Comando clássico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>1. Ative primeiro o modo de calibração das teclas;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Selecione uma tecla;</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. Clique em &quot;Iniciar calibração&quot;;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Prima a tecla selecionada;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. É apresentado o resultado da calibração;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Ativado: a atuação rápida só termina quando solta a tecla por completo.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Desativado: a atuação rápida termina quando a tecla sobe acima do ponto de atuação.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Defina durante quanto tempo a tecla tem de estar premida para ser ativada.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Com a calibração de todas as teclas ativa, prima todas as teclas para concluir a calibração.</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1. Clique no botão &quot;Iniciar calibração&quot;;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Prima as teclas a calibrar (até ao fundo);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Aguarde até a tecla aparecer selecionada: a calibração dessa tecla está concluída;</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4. Clique no botão &quot;Parar calibração&quot;.</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Com o bloqueio do Win ativo:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Desativar tecla Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Desativar SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Desativar ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Desativar ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Suspensão da luz:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Suspensão do teclado:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Impedir suspensão</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Comando desativado</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Propriedades do teclado</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Repor perfil atual</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Acompanhamento do curso</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Sensibilidade ao premir e soltar</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Atuação rápida</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Repor sensibilidade</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Anti-ressalto</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Taxa de polling</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Modo de calibração das teclas</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Iniciar calibração</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Ajuste o curso de atuação e o curso de reposição consoante a forma como pretende premir ou soltar a tecla.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Pode definir separadamente o curso da atuação rápida ao premir (atuação) e ao soltar (reposição).</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Calibrar todas as teclas</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Calibrar teclas</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Curso de atuação</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Selecione uma ou mais teclas no teclado acima e, em seguida, ajuste a respetiva atuação.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Quando substituir um switch do teclado por um dos switches abaixo, selecione a tecla correspondente no teclado acima e clique no botão abaixo para mudar o tipo.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Após a substituição, o switch é apresentado na cor correspondente. Calibre a tecla para compensar as diferenças entre tipos de switch.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Função:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Zona morta superior</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Zona morta inferior</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Premir</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Parar calibração</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Não desligue o dispositivo durante a atualização do firmware!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>A atualização falhou</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Produto:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Versão atual:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Progresso:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nova versão:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>As atualizações de firmware de %1 não estão disponíveis nesta versão</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tecla única</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Premir</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Tempo de pressão</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Não há teclas avançadas</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>A tecla tem duas funções: uma ao mantê-la premida e outra ao premi-la brevemente.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Prima esta tecla para ligar ou desligar a atuação contínua.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Depois de configurar a tecla avançada, aceda a</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Personalizar teclas</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>para concluir a atribuição.</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>Não foi possível guardar a alteração; as teclas avançadas são mostradas tal como estavam guardadas</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>Não é possível ler as teclas avançadas; nada foi criado</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Foi atingido o número máximo de teclas avançadas</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>Não foi possível criar a tecla avançada</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Tecla avançada criada com êxito</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>%n tecla dos perfis deste teclado está atribuída a %1. Depois de a eliminar, essa tecla não faz nada até voltar a ser atribuída. Eliminar?</numerusform>
            <numerusform>%n teclas dos perfis deste teclado estão atribuídas a %1. Depois de a eliminar, essas teclas não fazem nada até voltarem a ser atribuídas. Eliminar?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>Não foi possível eliminar a tecla avançada</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Tecla avançada eliminada com êxito</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Selecione 2 teclas na pré-visualização à direita para definir o Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>O Snap Tap monitoriza as 2 teclas selecionadas e ativa-as de acordo com as definições escolhidas.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Todas as teclas do teclado atual</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Depois de configurar o Snap Tap, aceda a</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Não há nenhum Snap Tap</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Guardar no dispositivo</translation>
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
        <translation>Está aberto outro teclado; são mostrados os respetivos pares de Snap Tap</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>Não foi possível guardar a alteração; os pares de Snap Tap são mostrados tal como estavam guardados</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Não foi possível eliminar o Snap Tap</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap eliminado com êxito</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>Não é possível ler os pares de Snap Tap; nada foi criado</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Foi atingido o número máximo de Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Não foi possível criar o Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap criado com êxito</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>Snap Tap ativado</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>Snap Tap desativado</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Configuração do Snap Tap guardada com êxito</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Não foi possível guardar a configuração do Snap Tap. Tente novamente</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Pontos de atuação das ações DKS</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Temp. da CPU</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Carga da CPU</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>Frequência da CPU</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Temp. da GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Carga da GPU</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>Frequência da GPU</translation>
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
        <translation>%1: %2 &quot;%3-&gt;%4&quot; %5</translation>
    </message>
    <message>
        <source>Another keyboard of this model is in its boot loader too, so nothing was written. Unplug the other keyboard, then try again.</source>
        <translation>Outro teclado deste modelo também está no seu bootloader, por isso nada foi escrito. Desligue o outro teclado e tente novamente.</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>Sem proteção: as definições permitem FTP simples, por isso a ligação ao servidor de atualizações não é encriptada.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Explicação</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Ponto de atuação %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>Tecla %1 no ponto de atuação %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 e KEY2 têm de ser duas teclas diferentes</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>Escolha duas teclas diferentes para %1 antes de guardar</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>Vermelho %1, verde %2, azul %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Coreano/Inglês</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>Na camada FN esta tecla mantém a função própria do teclado; pode ser remapeada na camada base.</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>A tecla Fn não pode ser remapeada: o teclado precisa dela para aceder à camada FN.</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>Esta tecla não pode ser remapeada.</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>Não é possível mostrar as teclas deste teclado: %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Não é possível remapear</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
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
        <translation>Mudar o nome</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>LED da luz ambiente %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
</context>
</TS>
