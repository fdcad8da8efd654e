<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>組み合わせキー</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>通常キー</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>特殊キー</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>磁気スイッチ</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>プロファイル割り当て</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>キーリマップ</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>どのキーに割り当てますか？</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Type:</source>
        <translation>タイプ：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>キーリマップ</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>組み合わせキー</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>マルチメディア</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>アドバンスドキー</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>ゲームパッド</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>アプリ起動</translation>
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
        <translation>機能：</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>基本レイヤー</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FNレイヤー</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>プロファイル切替</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>キー設定</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>キーボードライト</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>アンビエントライト</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>先にキーを1つ選択してください</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>この種類の機能を割り当てたキーの数が上限に達しました</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>操作が完了しました</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>設定に失敗しました：プロファイルを保存できなかったため、キーは以前の機能のままです</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>割り当てられるマクロがまだありません：先にマクロエディターでマクロを記録してください</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>設定に失敗しました：存在するプログラム、ファイル、またはフォルダーを選択してください</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>このキーは何も起動しません：引数付きのプログラムが保存されていますが、引数はもう実行されません。アプリケーションを選択し直してください</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>このキーは何も起動しません：そのプログラムまたはファイルがこのコンピューターにありません。アプリケーションを選択し直してください</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>テキストが空のため設定に失敗しました</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>先にリストから割り当てるマクロを選択してください</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>カスタムライト項目</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>(OffLine)</source>
        <translation>(オフライン)</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Delete profile &quot;%1&quot; with its key bindings and settings?</source>
        <translation>プロファイル「%1」をキー割り当てと設定ごと削除しますか？</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>キーカスタマイズ</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>トリガー設定</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>アドバンスドキー</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>キーのキャリブレーション中です。しばらくお待ちください</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>デバイスがオフラインです</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>デバイスの電源が入りました</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>キーボードを開いている途中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>設定を書き込みました</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>設定の書き込みに失敗しました。もう一度お試しください</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>先にキーを1つ選択してください</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>混合スイッチモード</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>操作が完了しました</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>デバイスが再起動しますのでご注意ください！</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>先にキーキャリブレーションモードに切り替えてください</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>キーのキャリブレーションに成功しました</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>キーのキャリブレーション中です</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>キーのキャリブレーションに失敗しました</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>すべてのキーを押してください</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>キーを押してください</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>全キーのキャリブレーション中…</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>キーのキャリブレーション中…</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>デバイスを開けませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>プロファイルの作成に失敗しました</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>プロファイル数が上限に達しました</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>作成に失敗しました：このインデックスノードは既に存在します。確認してください</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>プロファイルを作成しました</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>プロファイルは少なくとも1つ必要です</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>プロファイルの削除に失敗しました</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>プロファイルを削除しました</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>先に保存先フォルダーを選択してください</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>このインデックスノードは存在しません</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>ファイル「%1」は既に存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>プロファイルをエクスポートしました</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>プロファイルのエクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>プロファイルファイルを開く</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>プロファイルファイル(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>先にインポートするファイルを選択してください</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>このプロファイルファイルは別のキーボードモデル用です</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>このファイルは有効なプロファイルファイルではありません</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>ファイルにプロファイルがありません。</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>ファイルに複数のプロファイルがあります。インポートできるのはプロファイルが1つのファイルです。</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>%1 行目: 要素 %2 に属性 %3 がありません。</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>%1 行目: 要素 %3 の属性 %2 は「%4」で、%5 から %6 までの整数ではありません。</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>%1 行目: 要素 %3 の属性 %2 に使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>%1 行目: 要素 %3 の属性 %2 が %4 バイトを超えています。</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>キー %1 が2回割り当てられています。</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>マクロ %1 がファイルに2回含まれています。</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>高度なキー %1 がファイルに2回含まれています。</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>マクロ %1 の押下が %2 回を超えています。</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>マクロ %1 のイベントが %2 個を超えています。</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>%1 行目: 要素 %2 が2回目に現れています。</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>ファイルに %1 個を超えるマクロが含まれています。</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>ファイルに %1 個を超える高度なキーが含まれています。</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>マクロを再生するキー: %1 個。1つのプロファイルに設定できるのは最大 %2 個です。</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>高度なキーに割り当てられたキー: %1 個。1つのプロファイルに設定できるのは最大 %2 個です。</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>キー %1 には、このプログラムが認識できない機能があります (種類 %2)。</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>キー %1 はマクロ「%2」を再生しますが、これはマクロ番号ではありません。</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>キー %1 は高度なキー「%2」に割り当てられていますが、これは高度なキーの番号ではありません。</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>%1 行目: 要素 %2 はここに置けません。</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>%1 行目: 要素 %2 は無効です。</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>プロファイルのインポートに失敗しました</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>…ほか %1 件</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>このプロファイルは、対応するキーが押されると次のプログラムを起動します：</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>このプロファイルをインポートしますか？</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>プロファイルをインポートしました</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>プロファイル名を入力してください</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>プロファイル情報の変更に失敗しました</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>プロファイル情報を変更しました</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>プロファイルの復元に失敗しました</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>現在のプロファイルをリセットしますか？</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>ライトがスリープするまでの時間は、キーボードがスリープするまでの時間より長くできません</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>キーボードのスリープ時間が短すぎます</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>スリープ時間を設定しました</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>スリープ時間の設定に失敗しました</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>ゲームパッド無効</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>ゲームパッド Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>ゲームパッド クラシック</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>プロファイルファイルを読み込めません。ファイルはそのまま残してあり、理由はログに記録されています。</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>キーボードを接続しているのに一覧に表示されませんか？ Linux では、udev ルールで許可されるまで管理者しかキーボードを開けません。README の説明に従って 70-tavrin-keyboards.rules をインストールし、キーボードを接続し直してください。</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>プロファイルファイルを読み込めません：プロファイルを作成またはインポートすると、新しいファイルで始められます。</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>プロファイルファイル「%1」を読み込めないため、そのプロファイルは表示されません。ファイルはそのまま残してあり、理由はログに記録されています。プロファイルを作成またはインポートすると新しいファイルで始まり、このファイルは「%1.corrupt-&lt;日付&gt;」として保存されます。</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>新しいプロファイルファイルを作成しました。読み込めなかったファイルは同じフォルダーに保管してあります。</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>新しいプロファイルファイルを作成しました。読み込めなかったファイルは同じフォルダーに「%1」として保管してあります。</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>プロファイルは使用中ですが、この選択をプロファイルファイルに保存できませんでした</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>リセットに失敗しました：キーボードのトリガー値をプロファイルに保存できませんでした</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>キーボードにはスリープ時間を設定しましたが、プロファイルに保存できませんでした</translation>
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
        <translation>プロファイルメニュー</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>プロファイル「%1」には、キーボードにまだ書き込まれていないキー設定があります。%2 を押してキーボードに送信してください。</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>キーボードにはプロファイル「%1」と異なるトリガー値が保存されていました。キーボードの値を表示し、プロファイルに保存しました。</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>キーボードにはプロファイル「%1」と異なるライティングが保存されていました。キーボードのライティングを表示し、プロファイルに保存しました。</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>FN レイヤーのキーはこのファイルに含まれていません。FN レイヤーはキーを専用のプロファイルに保存します。一緒に移すには、FN レイヤーを開いてそのプロファイルもエクスポートしてください。</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>プロファイル「%1」をインポートしました。次のキーは、ファイルに含まれていない、またはこのコンピューターに空きのない高度なキーやマクロに割り当てられていたため、未割り当てのままです: %2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>プロファイルを「%1」としてインポートしました</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>キーボードへの別の書き込みがまだ実行中です。完了してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>書き込み中にキーボードが取り外されました。</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>キーボードにデータを送信できませんでした。</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>送信したデータの一部がキーボードで確認されませんでした。</translation>
    </message>
    <message>
        <source>default</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>マクロ %1 には %n 個のイベントがありますが、キーボードのマクロに入るのは最大 %2 個です。マクロを短くしてから、もう一度書き込んでください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>マクロ %1 に、キーボードで再生できないキーが含まれています。マクロを編集してから、もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>マクロ %1 に、キーボードで再生できないマウスボタンが含まれています。マクロを編集してから、もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>マクロ %1 に、キーでもマウスボタンでもないイベントが含まれています。マクロを編集してから、もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>%1レイヤーに現在のプロファイルがありません。</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>%1レイヤーの現在のプロファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>%1レイヤーのプロファイルにマクロ %2 のイベントがないため、そのキーは何も再生しません。マクロを割り当て直してください。</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>マクロ %1 に %2 ms を超える遅延があります。キーボードではその箇所で %2 ms 待機します。</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>存在しなくなったアドバンスドキー %1 が割り当てられたキーがあります。割り当て直すまで、そのキーは何もしません。</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>アドバンスドキー %1 に、キーボードが対応していないキーが含まれています。編集してからもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>%2レイヤーのキー %1 に、キーボードが対応していないキーが割り当てられています。割り当てを変更してからもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>%2レイヤーのキー %1 の割り当てが不完全です。キーを割り当て直してから、もう一度書き込んでください。</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>%n 個のキーがマクロに割り当てられていますが、キーボードに保存できるマクロは %1 個までです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>%n 個のキーがアドバンスドキーに割り当てられていますが、キーボードに保存できるアドバンスドキーは %1 個までです。</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>基本レイヤーとFNレイヤーの合計で、キーボードのスロット数を超えています：%1これらの割り当ての一部を削除してから、もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>%1 から Snap Tap ペアを読み込めません。</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>キーボードに入る Snap Tap ペアは最初の %1 組までです。残りの %n 組は送信されませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>Snap Tap ペアに、キーボードが対応していないキーが含まれています。ペアを編集してから、もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>%1 からアドバンスドキーを読み込めません。</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>異なる 2 つのキーがない Snap Tap ペア %n 個は送信されませんでした。</numerusform>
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
        <translation>利用不可</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>デスクトップ表示</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>マイコンピューター</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>PCをロック</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1.説明</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>組み合わせキー</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>キーを入力してください</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>軽押し</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>深押し</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>アプリ選択</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>アプリの場所を選択してください</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>アプリケーションを選択</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>テキストを入力…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Type:</source>
        <translation>タイプ：</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>スタティック</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>ネオン</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>ブリージング</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>ウェーブ</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>トゥインクル</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>レーダー</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>オートリップル</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>ストライプ</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>オーロラ</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>リップル</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>リアクティブ</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>クロス</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>花火</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>スピード反応</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>カスタムLED</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>拡張ライト</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>コリジョン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>明るさ：</translation>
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
        <translation>ミュージックリズム</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>画面カラー</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>ハードウェア監視</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>ライトモード</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>フルカラー</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>上層カラー</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>下層カラー</translation>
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
        <translation>カスタムライト</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>色を取得する画面領域を選択：</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>ハードウェア監視：</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>下層カラー：</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>レベル：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範囲：</translation>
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
        <translation>スネーク</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>ミュージックリズム</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>画面カラー取得</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>拡張ライト</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>監視項目：</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>ライティング設定を保存できませんでした</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>このデバイスにはアンビエントライトがありません</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>キーボード/アンビエント</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>カスタムライトを保存できませんでした</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>カスタムライト名を入力してください</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>カスタムライト名を変更しました</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>カスタムライト名の変更に失敗しました</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU温度</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU負荷</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>GPU温度</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU負荷</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>無効な値です</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>操作が完了しました</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>このコンピューターはこれらのセンサーの値を提供していないため、キーは消灯したままです。</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>サウンドサーバーが動作していないため音楽を取得できず、キーは消灯したままです。</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>コンピューターで再生中の音を録音できないため、キーは消灯したままです。</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左へ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右へ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>中心へ</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>外側へ</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>反時計回り</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1（開始）</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1（終了）</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>%1 は現在取得できません。戻るまでキーは %2 に従います。</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>カラーホイール</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>カラー %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>再生方法</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>1回再生</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>指定回数再生</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>押すたびに連続再生オン/オフ</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>キーを押している間再生</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>再生回数</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>再生回数 1,2,3…</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>マクロ割り当て</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>マクロを選択</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>マクロメニュー</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>マクロ名</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>マクロ記録</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>マクロ一覧</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>遅延設定</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>記録した遅延</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>遅延なし</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>デフォルト遅延</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>記録開始</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>イベント一覧</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>記録がありません</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>イベント挿入</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>後ろに挿入</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>前に挿入</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>キーを入力してください</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>マクロの記録が完了したら、</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>キーカスタマイズ</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>で割り当てを完了してください。</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>マクロライブラリを読み込めません</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>マクロ数が上限に達しました</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>マクロの追加に失敗しました</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>マクロを追加しました</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>マクロの削除に失敗しました</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>マクロを削除しました</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>先にマクロを選択してください</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>マクロをクリアできませんでした。イベントはそのまま残っています</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>マクロの記録をクリアしました</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>マクロ「%1」のイベントをすべて削除しますか？マクロ自体は残ります。</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>Escキーまたは記録ボタンのクリックで記録を終了し、記録したイベントを保持します。</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>マクロ名を入力してください</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>このマクロ名は既に存在します</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>マクロ名を変更しました</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>記録できるイベント数の上限（%1 件）に達しました</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>記録できるイベント数の上限（押下 %1 回）に達しました</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>イベントを削除できませんでした</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>先に挿入位置を選択してください</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>マクロを読み込めません</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>挿入に失敗しました。マクロは変更されていません</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>挿入しました</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>遅延は 0～%1 ms の数値で指定してください</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>変更に失敗しました。マクロは変更されていません</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>変更しました</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>先に保存先フォルダーを選択してください</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>エクスポートに失敗しました：マクロを読み込めません</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>ファイル「%1」は既に存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>エクスポートに失敗しました：ファイルに書き込めません</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>マクロをエクスポートしました</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>マクロファイルを開く</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>マクロファイル(*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>インポートに失敗しました：ファイルを開けません</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>インポートに失敗しました：%1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>ファイルが %1 KiB を超えています</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>インポートに失敗しました：マクロを保存できません</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>マクロをインポートしました</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>記録停止</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>記録を開始できません：キーボードとマウスの入力を監視できません</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>マクロの記録を開始しました</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>記録を保存できませんでした</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>マクロの記録を停止しました</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>記録できるイベント数の上限に達しました</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>属性「%1」がありません</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>マークが数値ではありません</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>遅延が 0～%1 の数値ではありません</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>種類がキーでもマウスでもありません</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>キーコードが無効です</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>操作が押下でも解放でもありません</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>マウスコードが操作と一致しません</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>名前に制御文字が含まれています</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>文書型宣言は使用できません</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>ファイルに複数のマクロが含まれています</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>予期しない要素「%1」</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>イベント %1：%2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>イベント %1：マーク %2 の押下と解放が対応していません</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>ファイルが正しい形式の XML ではありません（%1 行目：%2）</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>ファイルにマクロが含まれていません</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>マクロのイベントが %1 件を超えています</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>マクロの押下が %1 回を超えています</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>遅延を入力してください</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>インポートに失敗しました：インポートできるのは通常のファイルだけです</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1 はタスクトレイで動作を続けています。アイコンをクリックすると再び開きます。終了するにはアイコンのメニューを使用してください。</translation>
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
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>マウスボタン</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>マウス左</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>マウス中</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>マウス右</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>スナイパーボタン</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>下スクロール</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>上スクロール</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>マルチメディア</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>前のトラック</translation>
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
        <translation>電卓</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>画面の明るさ-</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>画面の明るさ+</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>パラメーター設定</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Winロック有効時：</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windowsキーを無効</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TABを無効</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TABを無効</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4を無効</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>ライトのスリープ：</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>キーボードのスリープ：</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>スリープしない</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>ゲームパッドモード：</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>キーボードのプロパティ</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>現在のプロファイルをリセット</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>名前を変更</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>アドバンスドキーがありません</translation>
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
        <translation>「単一キー」を選択した場合は、キーを1つクリックするだけで設定が完了します。</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>「組み合わせキー」を選択した場合は、修飾キーを1つ以上と、その他のキーを1つ選択すると入力が完了します（例：L_Shift+A、L_Shift+L_Ctrl+A）。</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>1つのキーに4つの機能を持たせられます。押し込みの深さ4段階に応じて、1～4個の機能を割り当てられます。</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>1つのキーに2つの機能を持たせます。長押ししたときの機能と、短押ししたときの機能です。</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>このキーを押すたびに、連続入力のオン/オフが切り替わります。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>KEY1 と KEY2 が両方とも押されたとき、先に押されたキーが解除されます。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1 と KEY2 が両方とも押されたとき、KEY2 が先に押されていれば KEY2 が解除されます。それ以外の場合、KEY1 と KEY2 は通常どおり入力されます。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1 と KEY2 が両方とも押されたとき、KEY1 が先に押されていれば KEY1 が解除されます。それ以外の場合、KEY1 と KEY2 は通常どおり入力されます。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>KEY1 と KEY2 が両方とも押されたとき、KEY1 と KEY2 の両方が解除されます。</translation>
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
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>システム起動時にアプリを起動（最小化）</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>閉じるときにトレイに格納</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>ファームウェア更新の確認</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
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
        <translation>アドバンスドキーがありません</translation>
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
        <translation>%1を下げる</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>%1を上げる</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>ストローク</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>ポーリングレート</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>デッドゾーン</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>押下</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>リリース</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>機能：</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>上のキーボードでキーを1つ以上選択してから、そのキーのトリガーを調整してください。</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>アクチュエーションポイント</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>ラピッドトリガー</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>キーを押す・離す操作に合わせて、作動ストロークとリセットストロークを自由に調整できます。</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>押下/リリースを個別設定</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>ラピッドトリガーの押下（トリガー）とリリース（リセット）のストロークを個別に設定できます。</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>押下/リリース</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>チャタリング防止</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>スイッチの種類の説明</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>カスタム機能が追加されていません</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>全キーキャリブレーション</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>キャリブレーションモードへ</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>キーキャリブレーション</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>キャリブレーション開始</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>感度をリセット</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>ポーリングレート</translation>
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
        <translation>適用</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>連続ラピッドトリガー</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>デッドゾーン</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>上部デッドゾーン</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>下部デッドゾーン</translation>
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
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>アプリの新しいバージョンがあります。更新しますか？</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>ダウンロードの進行状況：</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>このバージョンをスキップしました。今後このバージョンの更新通知は表示されません</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>新しいバージョンのダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>新しいバージョンをダウンロードしました。今すぐインストールしますか？</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>新しいバージョンは %1 にあります。そこからインストールして、プログラムを再起動してください。</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>新しいバージョンは拒否されました: 署名を検証できませんでした。</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>新しいバージョンはインストールされませんでした。</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>新しいバージョンをインストールできませんでした。パッケージは %1 にあります。</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>新しいバージョンがインストールされました。使用するにはプログラムを再起動してください。</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>新しいバージョンのパッケージをデスクトップのソフトウェアインストーラーで開きました。そこでインストールしてから、プログラムを再起動してください。</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>ここには新しいバージョンを配置できません: %1 に書き込めません。</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>アップデーターを起動できなかったため、新しいバージョンは配置されませんでした。</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>ソフトウェアを終了</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>競合が発生したため、ソフトウェアを実行できません！</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>不明</translation>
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
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>画面の明るさ+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>画面の明るさ-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>マウス左</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>マウス中</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>マウス右</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>上スクロール</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>下スクロール</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>スナイパーボタン</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>ウィンドウ切替</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>デスクトップ表示</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>マイコンピューター</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>PCをロック</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>全体ライト</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>インタラクションライト</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>すべてのライト</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>スタティック</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>明るさ +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>明るさ -</translation>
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
        <translation>方向ループ</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>フルカラーに切替</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>上層カラー切替</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>下層カラー切替</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>カスタム 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>カスタム 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>X軸 左</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>X軸 右</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Y軸 上</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Y軸 下</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Z軸 前</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Z軸 後</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Z回転 前</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Z回転 後</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>X回転 左</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>X回転 右</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Y回転 上</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Y回転 下</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>スロットル</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>エレベーター</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>アクセル</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>ラダー</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>トリガーボタン</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>ボタン 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>ボタン 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>ボタン 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>ボタン 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>ボタン 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>ボタン 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>ボタン 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>ボタン 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>ボタン 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>ボタン 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>ボタン 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>ボタン 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>方向キー上</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>方向キー下</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>方向キー左</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>方向キー右</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>左スティック上</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>左スティック下</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>左スティック左</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>左スティック右</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>右スティック上</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>右スティック下</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>右スティック左</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>右スティック右</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>左トリガー</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>右トリガー</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Aボタン</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Bボタン</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Xボタン</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Yボタン</translation>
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
        <translation>メニューボタン</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>左スティック押し込み</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>右スティック押し込み</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>左バンパー</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>右バンパー</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>キーリマップ</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>組み合わせキー</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>マルチメディア</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>プロファイル切替</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>アプリ起動</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>キー設定</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>キーボードライト</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>アンビエントライト</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>アドバンスドキー</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>ゲームパッド</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>キーボードロック</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Winロック/解除</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Winロック</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Winロック解除</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>基本レイヤー</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FNレイヤー</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1レイヤー</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>バッテリー残量確認</translation>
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
        <translation>2.4G切替</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>USB切替</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>すべてオフ</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>バックライトオフ</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>バックライト停止</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>ライト記録</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>サイドライトオフ</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>サイドライト停止</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>ファームウェア情報</translation>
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
        <translation>元のサイズに戻す(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>終了(&amp;Q)</translation>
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
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>システム起動時にアプリを起動（最小化）</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>閉じるときにトレイに格納</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>ファームウェア更新の確認</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>設定に失敗しました</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>設定しました</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>言語の切り替えに失敗しました</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>更新できるデバイスが見つかりません</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>新しいバージョンはありません</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>サーバーに接続できませんでした</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>ネットワークに異常があります。確認してください</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>プログラムの多重起動を防止できませんでした（%1）。もう一度起動しても、このウィンドウが前面に表示されない場合があります。</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>ゲームパッド Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>ゲームパッド クラシック</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>磁気スイッチ 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>磁気スイッチ 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>磁気スイッチ 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>磁気スイッチ 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>磁気スイッチ 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>磁気スイッチ 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>磁気スイッチ 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>磁気スイッチ 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>磁気スイッチ 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>磁気スイッチ 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>磁気スイッチ 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>磁気スイッチ 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>磁気スイッチ 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>磁気スイッチ 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>磁気スイッチ 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>磁気スイッチ 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>磁気スイッチ 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>磁気スイッチ 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>磁気スイッチ 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>磁気スイッチ 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1.まずキーキャリブレーションモードに入ります。</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2.キーを1つ選択します。</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3.「キャリブレーション開始」をクリックします。</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4.選択したキーを押します。</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5.キャリブレーションの結果が表示されます。</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>オンにすると、キーを完全に離したときだけラピッドトリガーが終了します。</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>オフにすると、キーが作動ストロークより上に戻った時点でラピッドトリガーが終了します。</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>入力に必要なキーの押下時間を設定します。</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>全キーキャリブレーションを有効にしたら、すべてのキーを押してキャリブレーションを完了してください。</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1.「キャリブレーション開始」ボタンをクリックします。</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2.キャリブレーションするキーを押します（底まで押し込みます）。</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3.そのキーが選択状態になるまで待つと、キャリブレーションは完了です。</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4.「キャリブレーション停止」ボタンをクリックします。</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>パラメーター設定</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Winロック有効時：</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windowsキーを無効</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TABを無効</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TABを無効</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4を無効</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>ライトのスリープ：</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>キーボードのスリープ：</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>スリープしない</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>ゲームパッド無効</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>キーボードのプロパティ</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>現在のプロファイルをリセット</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>連続ラピッドトリガー</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>押下/リリースを個別設定</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>ラピッドトリガー</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>感度をリセット</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>チャタリング防止</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>ポーリングレート</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>キーキャリブレーションモード</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>キャリブレーション開始</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>キーを押す・離す操作に合わせて、作動ストロークとリセットストロークを自由に調整できます。</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>ラピッドトリガーの押下（トリガー）とリリース（リセット）のストロークを個別に設定できます。</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>全キーキャリブレーション</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>キーキャリブレーション</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>アクチュエーションポイント</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>上のキーボードでキーを1つ以上選択してから、そのキーのトリガーを調整してください。</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>キーボードのスイッチを下に表示されているスイッチに交換したら、上のキーボードで該当するキーを選択し、下のボタンをクリックして切り替えてください。</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>交換後のスイッチは対応する色で表示されます。スイッチごとの個体差の影響を避けるため、キーのキャリブレーションを行ってください。</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>機能：</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>デッドゾーン</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>上部デッドゾーン</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>下部デッドゾーン</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>押下</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>リリース</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>キャリブレーション停止</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>ファームウェアの更新中はデバイスを取り外さないでください！</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新しました</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新に失敗しました</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>製品名：</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>更新の進行状況：</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>新しいバージョン：</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>このビルドでは %1 のファームウェア更新を利用できません</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>単一キー</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>長押し</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>短押し</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>長押し時間</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>アドバンスドキーがありません</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>1つのキーに2つの機能を持たせます。長押ししたときの機能と、短押ししたときの機能です。</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>このキーを押すたびに、連続入力のオン/オフが切り替わります。</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>アドバンスドキーの設定が完了したら、</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>キーカスタマイズ</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>で割り当てを完了してください。</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>変更を保存できませんでした。保存済みのアドバンスドキーを表示しています</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>アドバンスドキーを読み込めないため、作成されませんでした</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>アドバンスドキーの数が上限に達しました</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>アドバンスドキーの作成に失敗しました</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>アドバンスドキーを作成しました</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>このキーボードのプロファイルで %n 個のキーが「%1」に割り当てられています。削除すると、割り当て直すまでそれらのキーは何もしません。削除しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>アドバンスドキーの削除に失敗しました</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>アドバンスドキーを削除しました</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>右側のキープレビューから2つのキーを選んで Snap Tap を設定します。</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap は選択した2つのキーを監視し、選んだ設定に従って入力します。</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>現在のキーボードのすべてのキー</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Snap Tap の設定が完了したら、</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Snap Tap がありません</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>デバイスに保存</translation>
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
        <translation>別のキーボードが開かれています。そのキーボードの Snap Tap ペアを表示しています</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>変更を保存できませんでした。保存済みの Snap Tap ペアを表示しています</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Snap Tap の削除に失敗しました</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap を削除しました</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>Snap Tap ペアを読み込めないため、作成されませんでした</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Snap Tap の数が上限に達しました</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Snap Tap の作成に失敗しました</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap を作成しました</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>Snap Tap をオンにしました</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>Snap Tap をオフにしました</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Snap Tap の設定を保存しました</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Snap Tap の設定を保存できませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS（ダイナミックキーストローク）の各動作の作動点</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU温度</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU負荷</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>CPUクロック</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>GPU温度</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU負荷</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>GPUクロック</translation>
    </message>
    <message>
        <source>Model%1</source>
        <extracomment>A Snap Tap mode in the pair&apos;s list of modes; %1 its number (0 to 3).</extracomment>
        <translation>モード%1</translation>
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
        <translation>同じモデルの別のキーボードもブートローダーにあるため、何も書き込まれませんでした。もう一方のキーボードを取り外してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>保護されていません：設定で暗号化なしの FTP が許可されているため、アップデートサーバーとの接続は暗号化されません</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>作動点 %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>キー %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>キー %1、作動点 %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 と KEY2 には異なるキーを指定してください</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>保存する前に %1 に異なる 2 つのキーを選択してください</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>赤 %1、緑 %2、青 %3</translation>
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
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>FNレイヤーでは、このキーはキーボード固有の機能を保持します。基本レイヤーで変更できます。</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>Fnキーは変更できません。キーボードがFNレイヤーに切り替えるために使用します。</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>このキーは変更できません。</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>このキーボードのキーを表示できません：%1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>変更不可</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>名前を変更</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>アンビエントライト LED %1</translation>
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
