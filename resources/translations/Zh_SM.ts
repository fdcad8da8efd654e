<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>组合键</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>普通按键</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>特殊按键</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>磁轴</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>中键单击</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右键单击</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>分配配置</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>改键</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>要映射为哪个按键？</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>改键</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>组合键</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>多媒体</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>高级键</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>手柄</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>启动程序</translation>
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
        <translation>功能：</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>默认层</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN层</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>切换配置</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>按键设置</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>键盘灯光</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>氛围灯</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>请先选择一个按键</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>绑定此类功能的按键数量已达上限</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>操作成功</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>设置失败：无法保存配置，按键保持原有功能</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>还没有可分配的宏：请先在宏编辑器中录制一个宏</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>设置失败：请选择已存在的程序、文件或文件夹</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>此按键不会启动任何内容：其中保存的是带参数的程序，参数已不再运行。请重新选择应用程序</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>此按键不会启动任何内容：其程序或文件不在这台电脑上。请重新选择应用程序</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>设置失败：文本为空</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>请先在列表中选择要分配的宏</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>自定义灯效项</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>(OffLine)</source>
        <translation>(离线)</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Delete profile &quot;%1&quot; with its key bindings and settings?</source>
        <translation>删除配置“%1”及其改键和设置？</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>按键自定义</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>触发设置</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>灯光设置</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>高级键</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>按键正在校准，请稍候</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>设备已离线</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>设备已开启</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>键盘仍在打开中，请稍后重试。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>配置写入成功</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>配置写入失败，请重试</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>请先选择一个按键</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>已进入混轴模式</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>操作成功</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>注意：设备将会重启！</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>请先切换到按键校准模式</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>按键校准成功</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>按键正在校准</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>按键校准失败</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>请按下所有按键</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>请按下按键</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>全键校准中…</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>按键校准中…</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>打开设备失败，请重试</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>新建配置失败</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>配置数量已达上限</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>新建失败：该索引节点已存在，请检查</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>新建配置成功</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>至少需要保留一个配置</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>删除配置失败</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>删除配置成功</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>保存目录</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>请先选择保存目录</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>该索引节点不存在</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>文件“%1”已存在。是否替换？</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>导出配置成功</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>导出配置失败</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>打开配置文件</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>配置文件(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>请先选择要导入的文件</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>此配置文件属于其他型号的键盘</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>此文件不是有效的配置文件</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>文件中没有配置。</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>文件中有多个配置；导入只接受包含一个配置的文件。</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>第%1行：元素 %2 缺少属性 %3。</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>第%1行：元素 %3 的属性 %2 为“%4”，不是 %5 到 %6 之间的整数。</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>第%1行：元素 %3 的属性 %2 含有不允许的字符。</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>第%1行：元素 %3 的属性 %2 超过 %4 字节。</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>按键 %1 被绑定了两次。</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>宏 %1 在文件中出现了两次。</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>高级键 %1 在文件中出现了两次。</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>宏 %1 的按下超过 %2 次。</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>宏 %1 的事件超过 %2 个。</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>第%1行：元素 %2 第二次出现。</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>文件中的宏超过 %1 个。</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>文件中的高级键超过 %1 个。</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>播放宏的按键：%1 个，但一个配置最多只能有 %2 个。</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>绑定高级键的按键：%1 个，但一个配置最多只能有 %2 个。</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>按键 %1 的功能本程序无法识别（类型 %2）。</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>按键 %1 播放的宏“%2”不是宏编号。</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>按键 %1 绑定的高级键“%2”不是高级键编号。</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>第%1行：元素 %2 不应出现在此处。</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>第%1行：元素 %2 无效。</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>导入配置失败</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>……以及另外 %1 个</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>按下相应按键时，此配置会启动以下程序：</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>是否导入此配置？</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>导入配置成功</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>配置名称不能为空</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>修改配置信息失败</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>修改配置信息成功</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>恢复配置失败</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>是否重置当前配置？</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>灯光进入休眠的时间不能长于键盘进入休眠的时间</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>键盘休眠时间过短</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>休眠时间已设置</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>休眠时间设置失败</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>禁用手柄</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>手柄 Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>手柄 经典</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>无法读取配置文件；文件保持不变，原因见日志。</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>键盘已插入却没有出现在列表中？在 udev 规则允许之前，Linux 只允许管理员打开它：请按 README 中的说明安装 70-tavrin-keyboards.rules，然后重新插入键盘。</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>无法读取配置文件：新建或导入一个配置即可开始新的配置文件。</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>无法读取配置文件“%1”，因此不显示其中的配置。该文件保持不变，原因见日志。新建或导入配置将开始一个新文件，并将此文件保留为“%1.corrupt-&lt;日期&gt;”。</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>已开始新的配置文件；无法读取的文件已另存于同一文件夹中。</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>已开始新的配置文件；无法读取的文件已在同一文件夹中保留为“%1”。</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>配置已启用，但配置文件未能保存此选择</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>重置失败：无法将键盘的触发参数保存到配置中</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>键盘已应用休眠时间，但配置未能保存该设置</translation>
    </message>
    <message>
        <source>(%1)%2</source>
        <extracomment>%1 what to press, %2 the calibration&apos;s progress.</extracomment>
        <translation>（%1）%2</translation>
    </message>
    <message>
        <source>(%1)</source>
        <extracomment>A remark in brackets; %1 the remark.</extracomment>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>Profile menu</source>
        <translation>配置菜单</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>配置“%1”中有键盘尚未保存的按键设置：请点击%2将其发送到键盘。</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>键盘中的触发值与配置“%1”不同：已显示键盘的值，并已保存到该配置中。</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>键盘中的灯光与配置“%1”不同：已显示键盘的灯光，并已保存到该配置中。</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>此文件不包含 FN 层的按键：FN 层的按键保存在其自己的配置中。如需一并带走，请打开 FN 层并同样导出其配置。</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>已导入配置“%1”。以下按键绑定的高级键或宏不在文件中，或本机已没有空间存放，因此保持未绑定：%2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>已将配置导入为“%1”</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>另一项写入键盘的操作仍在进行中，请在其完成后重试。</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>写入过程中键盘被拔出。</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>无法将数据发送到键盘。</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>键盘未确认收到全部发送的数据。</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>宏 %1 有 %n 个事件，但键盘上的宏最多只能容纳 %2 个。请缩短该宏后重新写入。</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>宏 %1 包含键盘无法执行的按键。请编辑该宏后重新写入。</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>宏 %1 包含键盘无法执行的鼠标按键。请编辑该宏后重新写入。</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>宏 %1 包含既不是按键也不是鼠标按键的事件。请编辑该宏后重新写入。</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>%1层没有当前配置。</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>无法读取 %1层的当前配置。</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>%1层的配置中没有宏 %2 的事件，其按键不会执行任何操作。请重新绑定该宏以修复此问题。</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>宏 %1 中有超过 %2 ms 的延迟；键盘在该处只会等待 %2 ms。</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>有按键绑定了已不存在的高级键 %1；在重新绑定之前，该按键不会执行任何操作。</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>高级键 %1 包含键盘不支持的按键。请编辑后重新写入。</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>%2层中按键 %1 绑定了键盘不支持的按键。请更改绑定后重新写入。</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>%2层中按键 %1 的绑定不完整。请重新绑定该按键后重新写入。</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>有 %n 个按键绑定了宏，但键盘最多只能容纳 %1 个宏。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>有 %n 个按键绑定了高级键，但键盘最多只能容纳 %1 个高级键。</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>默认层和 FN 层合计所需的槽位超出了键盘的容量：%1请删除其中部分绑定后重新写入。</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>无法从 %1 读取 Snap Tap 按键对。</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>键盘只能容纳前 %1 组 Snap Tap 按键对；其余 %n 组未发送。</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>某组 Snap Tap 按键对包含键盘不支持的按键。请编辑按键对后重新写入。</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>无法从 %1 读取高级键。</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>有 %n 个 Snap Tap 按键对没有两个不同的按键，未发送。</numerusform>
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
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>显示桌面</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>锁定电脑</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1.说明</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>说明</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>组合键</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>请输入按键</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>轻按</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>重按</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>选择程序</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>请选择程序所在的路径</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>选择应用程序</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>输入文本…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>霓虹</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>雷达</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>自动涟漪</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>条纹</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>极光</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>涟漪</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>按键响应</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>烟花</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>速度响应</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>自定义灯光</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>灯光扩展</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>碰撞</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>音乐律动</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>桌面取色</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>硬件监测</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>灯光模式</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>全彩</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>上层颜色</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>底层颜色</translation>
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
        <translation>自定义灯光</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>选择桌面取色区域：</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>硬件监测：</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>底层颜色：</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>级别：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>贪吃蛇</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>音乐律动</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>桌面取色</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>灯光扩展</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>监测类型：</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>无法保存灯光设置</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>该设备没有氛围灯</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>键盘/氛围灯</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>无法保存自定义灯光</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>自定义灯光名称不能为空</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>修改自定义灯光名称成功</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>修改自定义灯光名称失败</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU 温度</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU 占用</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>GPU 温度</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU 占用</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>无效的数值</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>操作成功</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>此电脑不提供这些传感器中的任何一个，因此按键保持熄灭。</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>没有运行声音服务器：无法采集音乐，因此按键保持熄灭。</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>无法录制电脑播放的声音，因此按键保持熄灭。</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>向左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>向右</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>聚拢</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>扩散</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1 起始</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1 结束</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>当前无法读取%1：在其恢复之前，按键跟随%2。</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>色轮</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>颜色 %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>播放方式</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>播放一次</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>播放多次</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>按一次开始/停止循环播放</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>按住按键时循环播放</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>播放次数</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>播放次数 1,2,3…</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>分配宏</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>选择宏</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>宏菜单</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>宏名称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>宏录制</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>宏列表</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>延迟设置</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>录制延迟</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>无延迟</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>默认延迟</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>事件列表</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>录制内容为空</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>插入事件</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>在其后插入事件</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>在其前插入事件</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>键盘事件</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>鼠标事件</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>请输入按键</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>中键单击</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>宏录制完成后，请前往</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>按键自定义</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>完成绑定操作。</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>无法读取宏库</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>宏数量已达上限</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>添加宏失败</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>添加宏成功</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>删除宏失败</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>删除宏成功</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>请先选择一个宏</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>清空宏失败；其事件已保留</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>清空宏录制内容成功</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>要删除宏“%1”的所有事件吗？宏本身会保留。</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>按 Esc 键或单击录制按钮即可结束录制并保留已录制的事件。</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>宏名称不能为空</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>该宏名称已存在</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>修改宏名称成功</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>录制的事件数已达上限（%1 个事件）</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>录制的事件数已达上限（%1 次按下）</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>无法删除该事件</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>请先选择具体位置</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>无法读取该宏</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>插入失败；宏未被更改</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>插入成功</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>延迟必须是 0 到 %1 ms 之间的数值</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>修改失败；宏未被更改</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>修改成功</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>保存目录</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>请先选择保存目录</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>导出失败：无法读取该宏</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>文件“%1”已存在。是否替换？</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>导出失败：无法写入文件</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>导出宏成功</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>打开宏文件</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>宏文件(*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>导入失败：无法打开文件</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>导入失败：%1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>文件大于 %1 KiB</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>导入失败：无法保存该宏</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>导入宏成功</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>无法开始录制：无法监听键盘和鼠标</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>开始录制宏</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>无法保存录制内容</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>停止录制宏</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>录制的事件数已达上限</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>缺少属性“%1”</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>标记不是数字</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>延迟不是 0 到 %1 之间的数字</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>类型既不是按键也不是鼠标</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>键码无效</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>操作既不是按下也不是抬起</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>鼠标代码与操作不匹配</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>名称包含控制字符</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>不允许使用文档类型声明</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>文件包含多个宏</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>意外的元素“%1”</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>事件 %1：%2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>事件 %1：标记 %2 的按下与释放不成对</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>文件不是格式正确的 XML（第 %1 行：%2）</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>文件中没有宏</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>宏的事件数超过 %1 个</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>宏的按下次数超过 %1 次</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>请输入延迟</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>导入失败：只能导入普通文件</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1 仍在系统托盘中运行。单击其图标可再次打开，或通过图标菜单退出。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>鼠标按键</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>鼠标左键</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>鼠标中键</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>鼠标右键</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>狙击键</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>滚轮向下</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>滚轮向上</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>多媒体</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>音量 -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>音量 +</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>屏幕亮度-</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>屏幕亮度+</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>开启 Win 锁定时：</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>禁用 Windows 键</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>禁用 SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>禁用 ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>禁用 ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>灯光休眠：</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>键盘休眠：</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>禁止休眠</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>手柄模式：</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>键盘属性</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>重置当前配置</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>暂无高级键</translation>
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
        <translation>选择“单键”时，只需点击某个按键即可完成按键设置；</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>选择“组合键”时，需至少选择一个修饰键和一个其他按键才能完成组合键的输入，例如 L_Shift+A 或 L_Shift+L_Ctrl+A；</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>一个按键可实现四种功能：可按四种不同的按压深度绑定 1 至 4 个功能。</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>该按键有两种功能：长按触发一种，单击触发另一种。</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>单击此按键可开启或关闭连续触发。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>KEY1 和 KEY2 同时触发时，先触发的按键将被释放。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1 和 KEY2 同时触发时，若 KEY2 先触发，则 KEY2 将被释放；其他情况下 KEY1 和 KEY2 均正常触发。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1 和 KEY2 同时触发时，若 KEY1 先触发，则 KEY1 将被释放；其他情况下 KEY1 和 KEY2 均正常触发。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>KEY1 和 KEY2 同时触发时，KEY1 和 KEY2 都将被释放。</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>开机自启</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>系统启动时运行本程序（最小化）</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>关闭时最小化到托盘</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>软件升级</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>固件升级检查</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>应用软件</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版权</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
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
        <translation>暂无高级键</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>韩/英</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>汉字</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>减小%1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>增大%1</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>行程</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>轴体</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>回报率</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>死区</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>释放</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>功能：</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>请在上方键盘区域选择一个或多个按键，然后调整这些按键的触发设置。</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>按键触发行程</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>快速触发</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>根据您按下或松开按键的习惯，自定义调整触发行程和重置行程。</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>按下/释放分别设置</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>可分别设置快速触发的按下（触发）行程和释放（重置）行程。</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>按下/释放</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>按键防抖</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>轴体类型说明</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>未添加自定义功能</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>全键校准</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>进入校准模式</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>按键校准</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>开始校准</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>重置灵敏度</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>回报率</translation>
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
        <translation>应用</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>连续快速触发</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>死区</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>顶部死区</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>底部死区</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <extracomment>The caption of a travel: %1 &quot;Press&quot;, %2 &quot;Trigger&quot;.
----------
The caption of a travel: %1 &quot;Release&quot;, %2 &quot;Reset&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>DUpdateAppInfromDia</name>
    <message>
        <source>Software upgrade</source>
        <translation>软件升级</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>发现新版本的应用程序，是否更新？</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>下载进度：</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>已选择跳过此版本，此版本将不再提示更新</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>下载新版本失败</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>新版本已下载完成，是否立即安装？</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>新版本位于 %1。请从该处安装，然后重新启动本程序。</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>新版本已被拒绝：无法验证其签名。</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>新版本未安装。</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>无法安装新版本。其安装包位于 %1。</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>新版本已安装。请重新启动本程序以使用新版本。</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>新版本的安装包已在桌面的软件安装程序中打开。请在该处安装，然后重新启动本程序。</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>无法在此处放置新版本：无法写入 %1。</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>无法启动更新程序，因此新版本未放置到位。</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>虚拟键盘</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>软件退出</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>程序冲突，软件无法运行！</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>音量 +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>音量 -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>屏幕亮度+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>屏幕亮度-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>鼠标左键</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>鼠标中键</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>鼠标右键</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>滚轮向上</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>滚轮向下</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>狙击键</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>切换窗口</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>显示桌面</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>锁定电脑</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>整体灯光</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>互动灯光</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>全部灯光</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>亮度 +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>亮度 -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>速度 +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>速度 -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>方向 +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>方向 -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>方向循环</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>切换为全彩</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>切换上层颜色</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>切换底层颜色</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>自定义 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>自定义 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>X 轴向左</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>X 轴向右</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Y 轴向上</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Y 轴向下</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Z 轴向前</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Z 轴向后</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Z 旋转向前</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Z 旋转向后</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>X 旋转向左</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>X 旋转向右</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Y 旋转向上</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Y 旋转向下</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>油门</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>升降舵</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>加速器</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>方向舵</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>扳机按钮</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>按钮 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>按钮 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>按钮 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>按钮 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>按钮 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>按钮 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>按钮 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>按钮 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>按钮 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>按钮 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>按钮 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>按钮 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>方向键上</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>方向键下</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>方向键左</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>方向键右</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>左摇杆上</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>左摇杆下</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>左摇杆左</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>左摇杆右</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>右摇杆上</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>右摇杆下</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>右摇杆左</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>右摇杆右</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>左扳机</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>右扳机</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>A 键</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>B 键</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>X 键</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Y 键</translation>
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
        <translation>菜单键</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>左摇杆按下</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>右摇杆按下</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>左肩键</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>右肩键</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>改键</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>组合键</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>多媒体</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>切换配置</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>启动程序</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>按键设置</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>键盘灯光</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>氛围灯</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>高级键</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>手柄</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>锁定键盘</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>锁定/解锁 Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>锁定 Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>解锁 Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>默认层</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN层</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1层</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>电量查询</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>蓝牙 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>蓝牙 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>蓝牙 3</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>切换 2.4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>切换 USB</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>关闭背光</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>暂停背光</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>灯效录制</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>关闭侧灯</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>暂停侧灯</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>固件信息</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>最大化(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>开机自启</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>系统启动时运行本程序（最小化）</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>关闭时最小化到托盘</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>软件升级</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>固件升级检查</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>设置失败</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>设置成功</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>切换语言失败</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>未找到可升级的设备</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>未发现新版本软件</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>连接服务器失败</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>网络异常，请检查</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>程序无法确保只运行一个实例（%1）。再次启动时可能无法将此窗口切换到前台。</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>手柄 Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>手柄 经典</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>磁轴 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>磁轴 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>磁轴 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>磁轴 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>磁轴 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>磁轴 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>磁轴 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>磁轴 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>磁轴 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>磁轴 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>磁轴 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>磁轴 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>磁轴 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>磁轴 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>磁轴 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>磁轴 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>磁轴 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>磁轴 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>磁轴 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>磁轴 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1.先进入按键校准模式；</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2.选择一个按键；</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3.点击“开始校准”；</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4.按下所选按键；</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5.返回按键校准结果；</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>开启后，只有在按键完全松开时才会结束快速触发。</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>关闭后，按键抬起至触发行程以上时即结束快速触发。</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>设置触发所需的按键按压时长。</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>开启全键校准后，请按下所有按键以完成校准。</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1.点击“开始校准”按钮；</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2.按下需要校准的按键（按到底）；</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3.等待相应按键变为选中状态，即完成该按键的校准；</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4.点击“停止校准”按钮。</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>开启 Win 锁定时：</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>禁用 Windows 键</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>禁用 SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>禁用 ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>禁用 ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>灯光休眠：</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>键盘休眠：</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>禁止休眠</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>禁用手柄</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>键盘属性</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>重置当前配置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>连续快速触发</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>按下/释放分别设置</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>快速触发</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>重置灵敏度</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>按键防抖</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>回报率</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>按键校准模式</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>开始校准</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>根据您按下或松开按键的习惯，自定义调整触发行程和重置行程。</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>可分别设置快速触发的按下（触发）行程和释放（重置）行程。</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>全键校准</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>按键校准</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>按键触发行程</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>请在上方键盘区域选择一个或多个按键，然后调整这些按键的触发设置。</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>将键盘上的轴体更换为下方所示的轴体后，请在上方键盘区域选择相应按键，然后点击下方按钮进行切换。</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>更换后轴体将以对应颜色显示，并且需要进行按键校准，以免不同轴体之间的差异造成影响。</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>功能：</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>死区</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>顶部死区</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>底部死区</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>释放</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>停止校准</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>固件更新期间，请勿拔出设备！</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>产品名称：</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>更新进度：</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>新版本：</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>此版本的程序不提供 %1 的固件更新</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>单键</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>长按</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>单击</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>长按时长</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>暂无高级键</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>该按键有两种功能：长按触发一种，单击触发另一种。</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>单击此按键可开启或关闭连续触发。</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>高级键设置完成后，请前往</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>按键自定义</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>完成绑定操作。</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>无法保存更改；显示的是已保存的高级键</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>无法读取高级键；未新建任何内容</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>高级键数量已达上限</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>新建高级键失败</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>新建高级键成功</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>此键盘的配置中有 %n 个按键绑定了“%1”。删除后，这些按键在重新绑定之前不会执行任何操作。是否删除？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>删除高级键失败</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>删除高级键成功</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>从右侧的按键预览中选择 2 个按键来设置 Snap Tap。</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap 会监测所选的 2 个按键，并根据您选择的设置触发它们。</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>当前键盘上的所有按键</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Snap Tap 设置完成后，请前往</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>暂无 Snap Tap</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>保存到设备</translation>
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
        <translation>已打开另一把键盘；显示的是它的 Snap Tap 按键对</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>无法保存更改；显示的是已保存的 Snap Tap 按键对</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>删除 Snap Tap 失败</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>删除 Snap Tap 成功</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>无法读取 Snap Tap 按键对；未新建任何内容</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Snap Tap 数量已达上限</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>新建 Snap Tap 失败</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>新建 Snap Tap 成功</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>已开启 Snap Tap 功能</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>已关闭 Snap Tap 功能</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Snap Tap 设置保存成功</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Snap Tap 设置保存失败，请重试</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS（动态键程）各动作的触发点</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU 温度</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU 占用</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>CPU 频率</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>GPU 温度</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU 占用</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>GPU 频率</translation>
    </message>
    <message>
        <source>Model%1</source>
        <extracomment>A Snap Tap mode in the pair&apos;s list of modes; %1 its number (0 to 3).</extracomment>
        <translation>模式%1</translation>
    </message>
    <message>
        <source>QZAP%1</source>
        <extracomment>A Snap Tap pair in the list; %1 its position.</extracomment>
        <translation>Snap Tap %1</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3-&gt;%4&quot; %5</source>
        <extracomment>%1 &quot;Tip&quot;, %2 the start of the sentence, %3-&gt;%4 the page and the entry where the binding is made, %5 the end of the sentence.</extracomment>
        <translation>%1：%2“%3-&gt;%4”%5</translation>
    </message>
    <message>
        <source>Another keyboard of this model is in its boot loader too, so nothing was written. Unplug the other keyboard, then try again.</source>
        <translation>另一个同型号的键盘也处于引导加载程序模式，因此未写入任何内容。请拔下另一个键盘后重试。</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>未受保护：设置允许使用普通 FTP，因此与更新服务器的连接未加密。</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>触发点 %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>按键 %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>按键 %1 的触发点 %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 和 KEY2 必须是两个不同的按键</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>保存前请为 %1 选择两个不同的按键</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>红 %1，绿 %2，蓝 %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>汉字</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>韩/英</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反选</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>在 FN 层，该键保留键盘自身的功能；可在默认层改键。</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>Fn 键不可改键：键盘需要用它进入 FN 层。</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>该键不可改键。</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>无法显示此键盘的按键：%1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>不可改键</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>氛围灯 LED %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
</context>
</TS>
