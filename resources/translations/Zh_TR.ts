<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>組合鍵</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>普通按鍵</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>特殊按鍵</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>磁軸</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>左鍵點擊</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>中鍵點擊</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右鍵點擊</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>指定設定檔</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>改鍵</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>要改為哪個按鍵？</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>改鍵</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>組合鍵</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>多媒體</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>進階鍵</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>手把</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>啟動程式</translation>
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
        <translation>按鍵</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>預設層</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN層</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>切換設定檔</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>按鍵設定</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>鍵盤燈光</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>氛圍燈</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>請先選擇一個按鍵</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>綁定此類功能的按鍵數量已達上限</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>操作成功</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>設定失敗：無法儲存設定檔，按鍵保持原有功能</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>還沒有可分配的巨集：請先在巨集編輯器中錄製一個巨集</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>設定失敗：請選擇已存在的程式、檔案或資料夾</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>此按鍵不會啟動任何內容：其中儲存的是帶參數的程式，參數已不再執行。請重新選擇應用程式</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>此按鍵不會啟動任何內容：其程式或檔案不在這台電腦上。請重新選擇應用程式</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>設定失敗：文字為空</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>請先在清單中選擇要分配的巨集</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>自訂燈效項目</translation>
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
        <translation>(離線)</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Delete profile &quot;%1&quot; with its key bindings and settings?</source>
        <translation>刪除設定檔「%1」及其改鍵與設定？</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>按鍵自訂</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>觸發設定</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>燈光設定</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>進階鍵</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>裝置清單</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>裝置未連線</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>按鍵正在校正，請稍候</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>裝置已離線</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>裝置已開啟</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>鍵盤仍在開啟中，請稍後重試。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>設定寫入成功</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>設定寫入失敗，請重試</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>請先選擇一個按鍵</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>已進入混軸模式</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>操作成功</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>注意：裝置將會重新啟動！</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>請先切換到按鍵校正模式</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>按鍵校正成功</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>按鍵正在校正</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>按鍵校正失敗</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>請按下所有按鍵</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>請按下按鍵</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>全鍵校正中…</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>按鍵校正中…</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>開啟裝置失敗，請重試</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>新增設定檔失敗</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>設定檔數量已達上限</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>新增失敗：該索引節點已存在，請檢查</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>新增設定檔成功</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>至少需要保留一個設定檔</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>刪除設定檔失敗</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>刪除設定檔成功</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>儲存目錄</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>請先選擇儲存目錄</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>該索引節點不存在</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>檔案「%1」已存在。是否替換？</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>匯出設定檔成功</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>匯出設定檔失敗</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>開啟設定檔</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>設定檔(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>請先選擇要匯入的檔案</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>此設定檔案屬於其他型號的鍵盤</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>此檔案不是有效的設定檔案</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>檔案中沒有設定檔。</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>檔案中有多個設定檔；匯入只接受包含一個設定檔的檔案。</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>第%1行：元素 %2 缺少屬性 %3。</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>第%1行：元素 %3 的屬性 %2 為「%4」，不是 %5 到 %6 之間的整數。</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>第%1行：元素 %3 的屬性 %2 含有不允許的字元。</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>第%1行：元素 %3 的屬性 %2 超過 %4 位元組。</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>按鍵 %1 被綁定了兩次。</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>巨集 %1 在檔案中出現了兩次。</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>進階按鍵 %1 在檔案中出現了兩次。</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>巨集 %1 的按下超過 %2 次。</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>巨集 %1 的事件超過 %2 個。</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>第%1行：元素 %2 第二次出現。</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>檔案中的巨集超過 %1 個。</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>檔案中的進階按鍵超過 %1 個。</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>播放巨集的按鍵：%1 個，但一個設定檔最多只能有 %2 個。</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>綁定進階按鍵的按鍵：%1 個，但一個設定檔最多只能有 %2 個。</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>按鍵 %1 的功能本程式無法識別（類型 %2）。</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>按鍵 %1 播放的巨集「%2」不是巨集編號。</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>按鍵 %1 綁定的進階按鍵「%2」不是進階按鍵編號。</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>第%1行：元素 %2 不應出現在此處。</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>第%1行：元素 %2 無效。</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>匯入設定檔失敗</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>……以及另外 %1 個</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>按下對應按鍵時，此設定檔會啟動以下程式：</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>是否匯入此設定檔？</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>匯入設定檔成功</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>設定檔名稱不能為空</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>修改設定檔資訊失敗</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>修改設定檔資訊成功</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>恢復設定檔失敗</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>是否重設目前設定檔？</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>燈光進入休眠的時間不能長於鍵盤進入休眠的時間</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>鍵盤休眠時間過短</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>休眠時間已設定</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>休眠時間設定失敗</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>停用手把</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>手把 Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>手把 經典</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>無法讀取設定檔案；檔案保持不變，原因見記錄檔。</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>鍵盤已插上卻沒有出現在清單中？在 udev 規則允許之前，Linux 只允許管理員開啟它：請依 README 的說明安裝 70-tavrin-keyboards.rules，然後重新插上鍵盤。</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>無法讀取設定檔案：新增或匯入一個設定檔即可開始新的設定檔案。</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>無法讀取設定檔案「%1」，因此不顯示其中的設定檔。該檔案保持不變，原因見記錄檔。新增或匯入設定檔將開始一個新檔案，並將此檔案保留為「%1.corrupt-&lt;日期&gt;」。</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>已開始新的設定檔案；無法讀取的檔案已另存於同一資料夾中。</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>已開始新的設定檔案；無法讀取的檔案已在同一資料夾中保留為「%1」。</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>設定檔已啟用，但設定檔案未能儲存此選擇</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>重設失敗：無法將鍵盤的觸發參數儲存到設定檔中</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>鍵盤已套用休眠時間，但設定檔未能儲存該設定</translation>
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
        <translation>設定檔選單</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>設定檔「%1」中有鍵盤尚未儲存的按鍵設定：請點擊%2將其傳送到鍵盤。</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>鍵盤中的觸發值與設定檔「%1」不同：已顯示鍵盤的值，並已儲存到該設定檔中。</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>鍵盤中的燈光與設定檔「%1」不同：已顯示鍵盤的燈光，並已儲存到該設定檔中。</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>此檔案不包含 FN 層的按鍵：FN 層的按鍵儲存在其自己的設定檔中。如需一併帶走，請開啟 FN 層並同樣匯出其設定檔。</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>已匯入設定檔「%1」。以下按鍵綁定的進階按鍵或巨集不在檔案中，或本機已沒有空間存放，因此保持未綁定：%2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>已將設定檔匯入為「%1」</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>另一項寫入鍵盤的操作仍在進行中，請在其完成後重試。</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>裝置未連線</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>寫入過程中鍵盤被拔出。</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>無法將資料傳送到鍵盤。</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>鍵盤未確認收到所有傳送的資料。</translation>
    </message>
    <message>
        <source>default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>巨集 %1 有 %n 個事件，但鍵盤上的巨集最多只能容納 %2 個。請縮短該巨集後重新寫入。</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>巨集 %1 包含鍵盤無法執行的按鍵。請編輯該巨集後重新寫入。</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>巨集 %1 包含鍵盤無法執行的滑鼠按鍵。請編輯該巨集後重新寫入。</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>巨集 %1 包含既不是按鍵也不是滑鼠按鍵的事件。請編輯該巨集後重新寫入。</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>%1層沒有目前設定檔。</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>無法讀取 %1層的目前設定檔。</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>%1層的設定檔中沒有巨集 %2 的事件，其按鍵不會執行任何操作。請重新綁定該巨集以修復此問題。</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>巨集 %1 中有超過 %2 ms 的延遲；鍵盤在該處只會等待 %2 ms。</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>有按鍵綁定了已不存在的進階鍵 %1；在重新綁定之前，該按鍵不會執行任何操作。</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>進階鍵 %1 包含鍵盤不支援的按鍵。請編輯後重新寫入。</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>%2層中按鍵 %1 綁定了鍵盤不支援的按鍵。請更改綁定後重新寫入。</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>%2層中按鍵 %1 的綁定不完整。請重新綁定該按鍵後重新寫入。</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>有 %n 個按鍵綁定了巨集，但鍵盤最多只能容納 %1 個巨集。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>有 %n 個按鍵綁定了進階鍵，但鍵盤最多只能容納 %1 個進階鍵。</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>預設層與 FN 層合計所需的欄位超出鍵盤的容量：%1請刪除其中部分綁定後重新寫入。</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>無法從 %1 讀取 Snap Tap 按鍵對。</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>鍵盤只能容納前 %1 組 Snap Tap 按鍵對；其餘 %n 組未傳送。</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>某組 Snap Tap 按鍵對包含鍵盤不支援的按鍵。請編輯按鍵對後重新寫入。</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>無法從 %1 讀取進階鍵。</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>有 %n 組 Snap Tap 按鍵對沒有兩個不同的按鍵，未傳送。</numerusform>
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
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>顯示桌面</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>鎖定電腦</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1.說明</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>組合鍵</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>請輸入按鍵</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>輕按</translation>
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
        <translation>選擇程式</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>請選擇程式所在的路徑</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>選擇應用程式</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>輸入文字…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>類型：</translation>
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
        <translation>閃爍</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>雷達</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>自動漣漪</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>條紋</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>極光</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>漣漪</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>按鍵回應</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>煙花</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>速度回應</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>自訂燈光</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>燈光擴展</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>碰撞</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>音樂律動</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>桌面取色</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>硬體監測</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>燈光模式</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>全彩</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>上層顏色</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>底層顏色</translation>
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
        <translation>自訂燈光</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>選擇桌面取色區域：</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>硬體監測：</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>底層顏色：</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>級別：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範圍：</translation>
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
        <translation>貪吃蛇</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>音樂律動</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>桌面取色</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>燈光擴展</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>監測類型：</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>無法儲存燈光設定</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>該裝置沒有氛圍燈</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>鍵盤/氛圍燈</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>無法儲存自訂燈光</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>自訂燈光名稱不能為空</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>修改自訂燈光名稱成功</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>修改自訂燈光名稱失敗</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU 溫度</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU 使用率</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>GPU 溫度</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU 使用率</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>無效的數值</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>操作成功</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>此電腦不提供這些感測器中的任何一個，因此按鍵保持熄滅。</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>沒有執行中的聲音伺服器：無法擷取音樂，因此按鍵保持熄滅。</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>無法錄製電腦播放的聲音，因此按鍵保持熄滅。</translation>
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
        <translation>聚攏</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>擴散</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>順時針</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>逆時針</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1 起始</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1 結束</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>目前無法讀取%1：在其恢復之前，按鍵跟隨%2。</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>色輪</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>顏色 %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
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
        <translation>按一下開始/停止循環播放</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>按住按鍵時循環播放</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>播放次數</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>播放次數 1,2,3…</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>指定巨集</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>選擇巨集</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>巨集選單</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>巨集名稱</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
        <translation>匯入</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>新增</translation>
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
        <translation>巨集錄製</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>巨集清單</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>延遲設定</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>錄製延遲</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>無延遲</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>預設延遲</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>事件清單</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>錄製內容為空</translation>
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
        <translation>在其後插入事件</translation>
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
        <translation>鍵盤事件</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>滑鼠事件</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>請輸入按鍵</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左鍵點擊</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>中鍵點擊</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右鍵點擊</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>巨集錄製完成後，請前往</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>按鍵自訂</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>完成綁定操作。</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>無法讀取巨集庫</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>巨集數量已達上限</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>新增巨集失敗</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>新增巨集成功</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>刪除巨集失敗</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>刪除巨集成功</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>請先選擇一個巨集</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>清空巨集失敗；其事件已保留</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>清空巨集錄製內容成功</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>要刪除巨集「%1」的所有事件嗎？巨集本身會保留。</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>按 Esc 鍵或按一下錄製按鈕即可結束錄製並保留已錄製的事件。</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>巨集名稱不能為空</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>該巨集名稱已存在</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>修改巨集名稱成功</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>錄製的事件數已達上限（%1 個事件）</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>錄製的事件數已達上限（%1 次按下）</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>無法刪除該事件</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>請先選擇具體位置</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>無法讀取該巨集</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>插入失敗；巨集未被更改</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>插入成功</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>延遲必須是 0 到 %1 ms 之間的數值</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>修改失敗；巨集未被更改</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>修改成功</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>儲存目錄</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>請先選擇儲存目錄</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>匯出失敗：無法讀取該巨集</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>檔案「%1」已存在。是否替換？</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>匯出失敗：無法寫入檔案</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>匯出巨集成功</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>開啟巨集檔案</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>巨集檔案(*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>匯入失敗：無法開啟檔案</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>匯入失敗：%1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>檔案大於 %1 KiB</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>匯入失敗：無法儲存該巨集</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>匯入巨集成功</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>無法開始錄製：無法監聽鍵盤和滑鼠</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>開始錄製巨集</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>無法儲存錄製內容</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>停止錄製巨集</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>錄製的事件數已達上限</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>缺少屬性「%1」</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>標記不是數字</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>延遲不是 0 到 %1 之間的數字</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>類型既不是按鍵也不是滑鼠</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>鍵碼無效</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>操作既不是按下也不是抬起</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>滑鼠代碼與操作不相符</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名稱過長</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>名稱包含控制字元</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>不允許使用文件類型宣告</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>檔案包含多個巨集</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>意外的元素「%1」</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>事件 %1：%2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>事件 %1：標記 %2 的按下與釋放不成對</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>檔案不是格式正確的 XML（第 %1 行：%2）</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>檔案中沒有巨集</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>巨集的事件數超過 %1 個</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>巨集的按下次數超過 %1 次</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>請輸入延遲</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>匯入失敗：只能匯入一般檔案</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1 仍在系統匣中執行。按一下其圖示可再次開啟，或透過圖示選單結束。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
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
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>滑鼠按鍵</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>滑鼠左鍵</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>滑鼠中鍵</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>滑鼠右鍵</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>狙擊鍵</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前進</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>滾輪向下</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>滾輪向上</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>多媒體</translation>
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
        <translation>計算機</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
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
        <translation>電腦</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>螢幕亮度-</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>螢幕亮度+</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>參數設定</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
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
        <translation>儲存</translation>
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
        <translation>開啟 Win 鎖定時：</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>停用 Windows 鍵</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>停用 SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>停用 ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>停用 ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>燈光休眠：</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>鍵盤休眠：</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分鐘</translation>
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
        <translation>手把模式：</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>經典</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>鍵盤屬性</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>重設目前設定檔</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>重新命名</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>尚無進階鍵</translation>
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
        <translation>選擇「單鍵」時，只需點選某個按鍵即可完成按鍵設定；</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>選擇「組合鍵」時，需至少選擇一個修飾鍵和一個其他按鍵才能完成組合鍵的輸入，例如 L_Shift+A 或 L_Shift+L_Ctrl+A；</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>一個按鍵可實現四種功能：可按四種不同的按壓深度綁定 1 至 4 個功能。</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>該按鍵有兩種功能：長按觸發一種，點擊觸發另一種。</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>點擊此按鍵可開啟或關閉連續觸發。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>KEY1 和 KEY2 同時觸發時，先觸發的按鍵將被釋放。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1 和 KEY2 同時觸發時，若 KEY2 先觸發，則 KEY2 將被釋放；其他情況下 KEY1 和 KEY2 均正常觸發。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1 和 KEY2 同時觸發時，若 KEY1 先觸發，則 KEY1 將被釋放；其他情況下 KEY1 和 KEY2 均正常觸發。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>KEY1 和 KEY2 同時觸發時，KEY1 和 KEY2 都將被釋放。</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景圖片</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>開機自動啟動</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>系統啟動時執行本程式（最小化）</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>關閉時縮小至系統匣</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>軟體升級</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>韌體升級檢查</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>應用軟體</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版權</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉紅色</translation>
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
        <translation>尚無進階鍵</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>韓/英</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>漢字</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>減小%1</translation>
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
        <translation>軸體</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>回報率</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>死區</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>觸發</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>釋放</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>功能：</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>請在上方鍵盤區域選擇一個或多個按鍵，然後調整這些按鍵的觸發設定。</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>按鍵觸發行程</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>快速觸發</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>根據您按下或鬆開按鍵的習慣，自訂調整觸發行程和重設行程。</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>按下/釋放分別設定</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>可分別設定快速觸發的按下（觸發）行程和釋放（重設）行程。</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>按下/釋放</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>按鍵防彈跳</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>軸體類型說明</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>未新增自訂功能</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>全鍵校正</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>進入校正模式</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>按鍵校正</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>開始校正</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>重設靈敏度</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>回報率</translation>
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
        <translation>套用</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>連續快速觸發</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>死區</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>頂部死區</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>底部死區</translation>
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
        <translation>軟體升級</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>發現新版本的應用程式，是否更新？</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>下載進度：</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>跳過此版本</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>已選擇跳過此版本，此版本將不再提示更新</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>下載新版本失敗</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>新版本已下載完成，是否立即安裝？</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>新版本位於 %1。請從該處安裝，然後重新啟動本程式。</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>新版本已被拒絕：無法驗證其簽章。</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>新版本未安裝。</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>無法安裝新版本。其安裝套件位於 %1。</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>新版本已安裝。請重新啟動本程式以使用新版本。</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>新版本的安裝套件已在桌面的軟體安裝程式中開啟。請在該處安裝，然後重新啟動本程式。</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>無法在此處放置新版本：無法寫入 %1。</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>無法啟動更新程式，因此新版本未放置到位。</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>程式結束</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>程式衝突，軟體無法執行！</translation>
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
        <translation>靜音</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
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
        <translation>計算機</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>螢幕亮度+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>螢幕亮度-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>滑鼠左鍵</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>滑鼠中鍵</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>滑鼠右鍵</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>滾輪向上</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>滾輪向下</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前進</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>狙擊鍵</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>切換視窗</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>顯示桌面</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>鎖定電腦</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>整體燈光</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>互動燈光</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>全部燈光</translation>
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
        <translation>方向循環</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>切換為全彩</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>切換上層顏色</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>切換底層顏色</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>自訂 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>自訂 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>X 軸向左</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>X 軸向右</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Y 軸向上</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Y 軸向下</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Z 軸向前</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Z 軸向後</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Z 旋轉向前</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Z 旋轉向後</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>X 旋轉向左</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>X 旋轉向右</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Y 旋轉向上</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Y 旋轉向下</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>油門</translation>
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
        <translation>板機按鈕</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>按鈕 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>按鈕 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>按鈕 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>按鈕 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>按鈕 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>按鈕 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>按鈕 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>按鈕 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>按鈕 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>按鈕 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>按鈕 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>按鈕 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>方向鍵上</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>方向鍵下</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>方向鍵左</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>方向鍵右</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>左搖桿上</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>左搖桿下</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>左搖桿左</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>左搖桿右</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>右搖桿上</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>右搖桿下</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>右搖桿左</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>右搖桿右</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>左板機</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>右板機</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>A 鈕</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>B 鈕</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>X 鈕</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Y 鈕</translation>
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
        <translation>選單鈕</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>左搖桿按下</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>右搖桿按下</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>左肩鍵</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>右肩鍵</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>改鍵</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>組合鍵</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>多媒體</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>切換設定檔</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>啟動程式</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>按鍵設定</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>鍵盤燈光</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>氛圍燈</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>進階鍵</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>手把</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>鎖定鍵盤</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>鎖定/解鎖 Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>鎖定 Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>解鎖 Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>預設層</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN層</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1層</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>電量尋找</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>藍芽 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>藍芽 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>藍芽 3</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>切換 2.4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>切換 USB</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>全部關閉</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>關閉背光</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>暫停背光</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>燈效錄製</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>關閉側燈</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>暫停側燈</translation>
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
        <translation>韌體資訊</translation>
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
        <translation>還原(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景圖片</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>開機自動啟動</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>系統啟動時執行本程式（最小化）</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>關閉時縮小至系統匣</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>軟體升級</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>韌體升級檢查</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>設定失敗</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>設定成功</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>切換語言失敗</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>未找到可升級的裝置</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>未發現新版本軟體</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>連線伺服器失敗</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>網路異常，請檢查</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>程式無法確保只有一個執行中的副本（%1）。再次啟動時可能無法將此視窗帶到前景。</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>手把 Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>手把 經典</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>磁軸 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>磁軸 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>磁軸 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>磁軸 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>磁軸 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>磁軸 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>磁軸 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>磁軸 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>磁軸 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>磁軸 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>磁軸 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>磁軸 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>磁軸 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>磁軸 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>磁軸 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>磁軸 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>磁軸 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>磁軸 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>磁軸 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>磁軸 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1.先進入按鍵校正模式；</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2.選擇一個按鍵；</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3.點選「開始校正」；</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4.按下所選按鍵；</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5.返回按鍵校正結果；</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>開啟後，只有在按鍵完全鬆開時才會結束快速觸發。</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>關閉後，按鍵抬起至觸發行程以上時即結束快速觸發。</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>設定觸發所需的按鍵按壓時長。</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>開啟全鍵校正後，請按下所有按鍵以完成校正。</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1.點選「開始校正」按鈕；</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2.按下需要校正的按鍵（按到底）；</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3.等待對應按鍵變為選中狀態，即完成該按鍵的校正；</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4.點選「停止校正」按鈕。</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>參數設定</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>開啟 Win 鎖定時：</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>停用 Windows 鍵</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>停用 SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>停用 ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>停用 ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>燈光休眠：</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>鍵盤休眠：</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分鐘</translation>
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
        <translation>停用手把</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>鍵盤屬性</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>重設目前設定檔</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>連續快速觸發</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>按下/釋放分別設定</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>快速觸發</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>重設靈敏度</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>按鍵防彈跳</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>回報率</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>按鍵校正模式</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>開始校正</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>根據您按下或鬆開按鍵的習慣，自訂調整觸發行程和重設行程。</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>可分別設定快速觸發的按下（觸發）行程和釋放（重設）行程。</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>全鍵校正</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>按鍵校正</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>按鍵觸發行程</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>請在上方鍵盤區域選擇一個或多個按鍵，然後調整這些按鍵的觸發設定。</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>將鍵盤上的軸體更換為下方所示的軸體後，請在上方鍵盤區域選擇對應按鍵，然後點選下方按鈕進行切換。</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>更換後軸體將以對應顏色顯示，並且需要進行按鍵校正，以免不同軸體之間的差異造成影響。</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>功能：</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>死區</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>頂部死區</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>底部死區</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>釋放</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>停止校正</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>韌體更新期間，請勿拔出裝置！</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>產品名稱：</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>目前版本：</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>更新進度：</translation>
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
        <translation>此版本的程式不提供 %1 的韌體更新</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>單鍵</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>長按</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>點擊</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>長按時長</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>尚無進階鍵</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>該按鍵有兩種功能：長按觸發一種，點擊觸發另一種。</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>點擊此按鍵可開啟或關閉連續觸發。</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>進階鍵設定完成後，請前往</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>按鍵自訂</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>完成綁定操作。</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>無法儲存更改；顯示的是已儲存的進階鍵</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>無法讀取進階鍵；未新增任何內容</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>進階鍵數量已達上限</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>新增進階鍵失敗</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>新增進階鍵成功</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>此鍵盤的設定檔中有 %n 個按鍵綁定了「%1」。刪除後，這些按鍵在重新綁定之前不會執行任何動作。是否刪除？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>刪除進階鍵失敗</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>刪除進階鍵成功</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>從右側的按鍵預覽中選擇 2 個按鍵來設定 Snap Tap。</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap 會監測所選的 2 個按鍵，並根據您選擇的設定觸發它們。</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>目前鍵盤上的所有按鍵</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Snap Tap 設定完成後，請前往</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>尚無 Snap Tap</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>儲存到裝置</translation>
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
        <translation>已開啟另一把鍵盤；顯示的是它的 Snap Tap 按鍵對</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>無法儲存更改；顯示的是已儲存的 Snap Tap 按鍵對</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>刪除 Snap Tap 失敗</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>刪除 Snap Tap 成功</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>無法讀取 Snap Tap 按鍵對；未新增任何內容</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Snap Tap 數量已達上限</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>新增 Snap Tap 失敗</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>新增 Snap Tap 成功</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>已開啟 Snap Tap 功能</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>已關閉 Snap Tap 功能</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Snap Tap 設定儲存成功</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Snap Tap 設定儲存失敗，請重試</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS（動態鍵程）各動作的觸發點</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU 溫度</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU 使用率</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>CPU 時脈</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>GPU 溫度</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU 使用率</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>GPU 時脈</translation>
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
        <translation>%1：%2「%3-&gt;%4」%5</translation>
    </message>
    <message>
        <source>Another keyboard of this model is in its boot loader too, so nothing was written. Unplug the other keyboard, then try again.</source>
        <translation>另一個同型號的鍵盤也處於開機載入程式模式，因此未寫入任何內容。請拔下另一個鍵盤後再試一次。</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>未受保護：設定允許使用一般 FTP，因此與更新伺服器的連線未加密。</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>觸發點 %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>按鍵 %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>按鍵 %1 的觸發點 %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 和 KEY2 必須是兩個不同的按鍵</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>儲存前請為 %1 選擇兩個不同的按鍵</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>紅 %1，綠 %2，藍 %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>漢字</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>韓/英</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反選</translation>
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
        <translation>在 FN 層，此鍵保留鍵盤本身的功能；可在預設層改鍵。</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>Fn 鍵不可改鍵：鍵盤需要用它進入 FN 層。</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>此鍵不可改鍵。</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>無法顯示此鍵盤的按鍵：%1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>不可改鍵</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>重新命名</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>氛圍燈 LED %1</translation>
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
