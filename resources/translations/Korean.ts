<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>조합 키</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>일반 키</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>특수 키</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>마그네틱 스위치</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>프로필 할당</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>키 변경</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>어떤 키로 변경할까요?</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>키 변경</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>조합 키</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>고급 키</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>게임패드</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>앱 실행</translation>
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
        <translation>기능:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>기본 레이어</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN 레이어</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>장치에 적용</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>프로필 전환</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>키보드 기능</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>키보드 조명</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>앰비언트 조명</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>먼저 키를 하나 선택하세요</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>이 유형에 할당된 키 수가 최대 한도에 도달했습니다</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>작업이 완료되었습니다</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>설정 실패: 프로필을 저장할 수 없어 키는 이전 기능을 유지합니다</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>할당할 매크로가 아직 없습니다. 먼저 매크로 편집기에서 매크로를 녹화하세요</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>설정 실패: 존재하는 프로그램, 파일 또는 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>이 키는 아무것도 실행하지 않습니다: 인수가 있는 프로그램이 저장되어 있으며, 인수는 더 이상 실행되지 않습니다. 애플리케이션을 다시 선택하세요</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>이 키는 아무것도 실행하지 않습니다: 해당 프로그램이나 파일이 이 컴퓨터에 없습니다. 애플리케이션을 다시 선택하세요</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>텍스트가 비어 있어 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>먼저 목록에서 할당할 매크로를 선택하세요</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>사용자 조명 항목</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>(OffLine)</source>
        <translation>(오프라인)</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Delete profile &quot;%1&quot; with its key bindings and settings?</source>
        <translation>&quot;%1&quot; 프로필을 키 할당 및 설정과 함께 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>키 설정</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>트리거 설정</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>조명 설정</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>고급 키</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>장치 목록</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않음</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>키 보정 중입니다. 잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>장치가 오프라인 상태입니다</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>장치가 켜졌습니다</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>키보드를 아직 여는 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>설정을 장치에 적용했습니다</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>설정을 장치에 적용하지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>먼저 키를 하나 선택하세요</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>혼합 스위치 모드</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>작업이 완료되었습니다</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>장치가 다시 시작됩니다!</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>먼저 키 보정 모드로 전환하세요</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>키 보정이 완료되었습니다</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>키 보정 진행 중</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>키 보정에 실패했습니다</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>모든 키를 누르세요</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>키를 누르세요</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>전체 키 보정 중 ...</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>키 보정 중 ...</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>장치를 열지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>프로필을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>프로필 수가 최대에 도달했습니다</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>만들기 실패: 같은 항목이 이미 있습니다. 확인하세요</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>프로필을 만들었습니다</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>프로필이 하나 이상 있어야 합니다</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>프로필을 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>프로필을 삭제했습니다</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>먼저 저장 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>이 항목이 존재하지 않습니다</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>프로필을 내보냈습니다</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>프로필을 내보내지 못했습니다</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>프로필 파일 열기</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>프로필 파일(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>먼저 가져올 파일을 선택하세요</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>이 프로필 파일은 다른 키보드 모델용입니다</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>올바른 프로필 파일이 아닙니다</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>파일에 프로필이 없습니다.</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>파일에 프로필이 두 개 이상 있습니다. 가져오기는 프로필이 하나인 파일만 받습니다.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>%1행: 요소 %2에 속성 %3이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>%1행: 요소 %3의 속성 %2 값 &quot;%4&quot;은(는) %5에서 %6 사이의 정수가 아닙니다.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>%1행: 요소 %3의 속성 %2에 허용되지 않는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>%1행: 요소 %3의 속성 %2이(가) %4바이트보다 깁니다.</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>키 %1이(가) 두 번 지정되어 있습니다.</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>매크로 %1이(가) 파일에 두 번 있습니다.</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>고급 키 %1이(가) 파일에 두 번 있습니다.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>매크로 %1의 누름이 %2회를 넘습니다.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>매크로 %1의 이벤트가 %2개를 넘습니다.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>%1행: 요소 %2이(가) 두 번째로 나옵니다.</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>파일에 매크로가 %1개를 넘게 있습니다.</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>파일에 고급 키가 %1개를 넘게 있습니다.</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>매크로를 재생하는 키: %1개, 하지만 프로필에는 최대 %2개까지만 둘 수 있습니다.</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>고급 키에 지정된 키: %1개, 하지만 프로필에는 최대 %2개까지만 둘 수 있습니다.</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>키 %1에 이 프로그램이 모르는 기능이 있습니다(유형 %2).</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>키 %1은(는) 매크로 &quot;%2&quot;을(를) 재생하지만 이는 매크로 번호가 아닙니다.</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>키 %1은(는) 고급 키 &quot;%2&quot;에 지정되어 있지만 이는 고급 키 번호가 아닙니다.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>%1행: 요소 %2은(는) 이곳에 올 수 없습니다.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>%1행: 요소 %2이(가) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>프로필을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... 외 %1개</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>이 프로필은 해당 키를 누르면 다음 프로그램을 실행합니다:</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>이 프로필을 가져오시겠습니까?</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>프로필을 가져왔습니다</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>프로필 이름을 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>프로필 정보를 수정하지 못했습니다</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>프로필 정보를 수정했습니다</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>프로필을 복원하지 못했습니다</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>현재 프로필을 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>조명 절전 시간은 키보드 절전 시간보다 길 수 없습니다</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>키보드 절전 시간이 너무 짧습니다</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>절전 시간을 설정했습니다</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>절전 시간을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>게임패드 끄기</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>게임패드 Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>게임패드 클래식</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>프로필 파일을 읽을 수 없습니다. 파일은 그대로 유지되며 원인은 로그에 기록됩니다.</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>키보드를 연결했는데 목록에 없나요? Linux에서는 udev 규칙으로 허용하기 전까지 관리자만 키보드를 열 수 있습니다. README의 설명대로 70-tavrin-keyboards.rules를 설치한 다음 키보드를 다시 연결하세요.</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>프로필 파일을 읽을 수 없습니다. 프로필을 만들거나 가져오면 새 파일이 시작됩니다.</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>프로필 파일 &quot;%1&quot;을(를) 읽을 수 없어 프로필을 표시하지 않습니다. 파일은 그대로 유지되며 원인은 로그에 기록됩니다. 프로필을 만들거나 가져오면 새 파일이 시작되고, 이 파일은 &quot;%1.corrupt-&lt;date&gt;&quot;(으)로 보관됩니다.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>새 프로필 파일을 시작했습니다. 읽을 수 없는 파일은 같은 폴더에 따로 보관했습니다.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>새 프로필 파일을 시작했습니다. 읽을 수 없는 파일은 같은 폴더에 &quot;%1&quot;(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>프로필이 적용되었지만 프로필 파일에 이 선택을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>초기화 실패: 키보드의 트리거 값을 프로필에 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>키보드에 절전 시간이 적용되었지만 프로필에 저장하지 못했습니다</translation>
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
        <translation>프로필 메뉴</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>프로필 &quot;%1&quot;에 키보드에 아직 없는 키 설정이 있습니다. %2을(를) 눌러 키보드로 보내십시오.</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>키보드에 프로필 &quot;%1&quot;과(와) 다른 트리거 값이 있었습니다. 키보드의 값을 표시하고 이제 프로필에 저장했습니다.</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>키보드에 프로필 &quot;%1&quot;과(와) 다른 조명이 있었습니다. 키보드의 조명을 표시하고 이제 프로필에 저장했습니다.</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>FN 레이어의 키는 이 파일에 없습니다. FN 레이어는 자체 프로필에 키를 저장합니다. 함께 옮기려면 FN 레이어를 열고 해당 프로필도 내보내십시오.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>프로필 &quot;%1&quot;을(를) 가져왔습니다. 다음 키는 파일에 없거나 이 컴퓨터에 공간이 없는 고급 키 또는 매크로에 지정되어 있었으므로 지정되지 않은 상태로 남았습니다: %2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>프로필을 &quot;%1&quot;(으)로 가져왔습니다</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>키보드에 다른 설정을 적용하는 중입니다. 끝난 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않음</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>적용 중에 키보드가 분리되었습니다.</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>키보드로 데이터를 보내지 못했습니다.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>키보드가 전송된 데이터를 모두 확인하지 않았습니다.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>매크로 %1에 이벤트가 %n개 있지만 키보드의 매크로에는 최대 %2개까지만 담을 수 있습니다. 매크로를 줄인 후 다시 장치에 적용하세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>매크로 %1에 키보드가 재생할 수 없는 키가 있습니다. 매크로를 수정한 후 다시 장치에 적용하세요.</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>매크로 %1에 키보드가 재생할 수 없는 마우스 버튼이 있습니다. 매크로를 수정한 후 다시 장치에 적용하세요.</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>매크로 %1에 키도 마우스 버튼도 아닌 이벤트가 있습니다. 매크로를 수정한 후 다시 장치에 적용하세요.</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>%1 레이어에 현재 프로필이 없습니다.</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>%1 레이어의 현재 프로필을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>%1 레이어의 프로필에 매크로 %2의 이벤트가 없어 해당 키는 아무것도 재생하지 않습니다. 매크로를 다시 할당하면 해결됩니다.</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>매크로 %1에 %2 ms보다 긴 지연이 있습니다. 키보드는 그 지점에서 %2 ms만 기다립니다.</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>어떤 키가 더 이상 없는 고급 키 %1에 할당되어 있습니다. 다시 할당할 때까지 그 키는 동작하지 않습니다.</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>고급 키 %1에 키보드가 지원하지 않는 키가 있습니다. 수정한 후 다시 장치에 적용하세요.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>%2 레이어의 키 %1에 키보드가 지원하지 않는 키가 할당되어 있습니다. 할당을 변경한 후 다시 장치에 적용하세요.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>%2 레이어의 키 %1 할당이 불완전합니다. 키를 다시 할당한 후 다시 장치에 적용하세요.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>키 %n개가 매크로에 할당되어 있지만 키보드에는 매크로를 %1개까지만 저장할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>키 %n개가 고급 키에 할당되어 있지만 키보드에는 고급 키를 %1개까지만 저장할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>기본 레이어와 FN 레이어를 합치면 키보드에 있는 것보다 많은 슬롯이 필요합니다: %1 이 할당 중 일부를 제거한 후 다시 장치에 적용하세요.</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>%1에서 Snap Tap 쌍을 읽을 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>키보드에는 처음 %1개의 Snap Tap 쌍만 들어갑니다. 나머지 %n개는 전송되지 않았습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>Snap Tap 쌍에 키보드가 지원하지 않는 키가 있습니다. 쌍을 수정한 후 다시 장치에 적용하세요.</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>%1에서 고급 키를 읽을 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>서로 다른 키 두 개가 없는 Snap Tap 쌍 %n개는 전송되지 않았습니다.</numerusform>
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
        <translation>사용 불가</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>컴퓨터 잠금</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1.설명</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>조합 키</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>키를 입력하세요</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>가볍게 누름</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>깊게 누름</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>앱 선택</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>앱이 있는 경로를 선택하세요</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>애플리케이션 선택</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>텍스트 입력 ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>네온</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>호흡</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>웨이브</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>반짝임</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>레이더</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>자동 잔물결</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>줄무늬</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>오로라</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>잔물결</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>반응형</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>크로스</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>불꽃놀이</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>속도 반응</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>사용자 LED</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>조명 확장</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>충돌</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>방향:</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>음악 리듬</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>화면 색상</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>하드웨어 감지</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>조명 모드</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>풀 컬러</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>상단 색상</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>하단 색상</translation>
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
        <translation>사용자 조명</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>화면 색상을 가져올 영역 선택:</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>하드웨어 감지:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>하단 색상:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>단계:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>범위:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>스네이크</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>음악 리듬</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>화면 색상 동기화</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>확장 조명</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>감지 유형:</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>조명 설정을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>이 장치에는 앰비언트 조명이 없습니다</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>키보드/앰비언트</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>사용자 조명을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>사용자 조명 이름을 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>사용자 조명 이름을 변경했습니다</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>사용자 조명 이름을 변경하지 못했습니다</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU 온도</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU 사용률</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>GPU 온도</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU 사용률</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>잘못된 값</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>작업이 완료되었습니다</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>이 컴퓨터는 이 센서들 중 어느 것도 제공하지 않으므로 키가 꺼진 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>사운드 서버가 실행되고 있지 않아 음악을 캡처할 수 없으므로 키가 꺼진 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>컴퓨터에서 재생되는 소리를 녹음할 수 없으므로 키가 꺼진 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽으로</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽으로</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>안쪽으로</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>바깥쪽으로</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>반시계 방향</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1 시작</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1 끝</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>현재 %1 값을 읽을 수 없습니다. 다시 읽힐 때까지 키는 %2 값을 따릅니다.</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>색상환</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>색상 %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>재생 방식</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>한 번 재생</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>여러 번 재생</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>연속 재생 켜기/끄기</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>할당된 키를 누르는 동안 재생</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>재생 횟수</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>재생 횟수 1,2,3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>매크로 할당</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>매크로 선택</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>매크로 메뉴</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>매크로 이름</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>매크로 녹화</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>매크로 목록</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>지연 설정</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>녹화된 지연</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>지연 없음</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>기본 지연</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>이벤트 목록</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>녹화된 내용이 없습니다</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>이벤트 삽입</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>뒤에 삽입</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>앞에 삽입</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>키보드 이벤트</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>마우스 이벤트</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>키를 입력하세요</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>누를 키</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>매크로 녹화를 마친 후</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>키 설정</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>화면에서 할당을 완료하세요.</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>매크로 라이브러리를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>매크로 수가 최대에 도달했습니다</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>매크로를 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>매크로를 추가했습니다</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>매크로를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>매크로를 삭제했습니다</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>먼저 매크로를 선택하세요</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>매크로를 지우지 못했습니다. 이벤트는 그대로 유지됩니다</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>매크로 녹화 내용을 지웠습니다</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>매크로 &quot;%1&quot;의 이벤트를 모두 제거하시겠습니까? 매크로 자체는 남습니다.</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>Esc 키를 누르거나 녹화 버튼을 클릭하면 녹화가 끝나고 이벤트가 유지됩니다.</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>매크로 이름을 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>같은 이름의 매크로가 이미 있습니다</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>매크로 이름을 변경했습니다</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>녹화된 이벤트가 한도(이벤트 %1개)에 도달했습니다</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>녹화된 이벤트가 한도(누름 %1회)에 도달했습니다</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>이벤트를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>먼저 위치를 선택하세요</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>매크로를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>삽입 실패: 매크로는 변경되지 않았습니다</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>삽입했습니다</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>지연은 0~%1 ms 사이의 숫자여야 합니다</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>수정 실패: 매크로는 변경되지 않았습니다</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>수정했습니다</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>먼저 저장 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>내보내기 실패: 매크로를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>&quot;%1&quot; 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>내보내기 실패: 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>매크로를 내보냈습니다</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>매크로 파일 열기</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>매크로 파일(*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>가져오기 실패: 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>가져오기 실패: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>파일이 %1 KiB보다 큽니다</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>가져오기 실패: 매크로를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>매크로를 가져왔습니다</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>녹화를 시작할 수 없습니다: 키보드와 마우스 입력을 감지할 수 없습니다</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>매크로 녹화를 시작했습니다</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>녹화 내용을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>매크로 녹화를 중지했습니다</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>녹화된 이벤트가 한도에 도달했습니다</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>&quot;%1&quot; 속성이 없습니다</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>표식이 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>지연이 0~%1 사이의 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>유형이 키도 마우스도 아닙니다</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>키 코드가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>동작이 누름도 뗌도 아닙니다</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>마우스 코드가 동작과 맞지 않습니다</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>이름에 제어 문자가 있습니다</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>문서 형식 선언(DOCTYPE)은 허용되지 않습니다</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>파일에 매크로가 두 개 이상 있습니다</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>예상하지 못한 요소 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>이벤트 %1: %2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>이벤트 %1: 표식 %2의 누름과 뗌이 짝이 맞지 않습니다</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>파일이 올바른 XML 형식이 아닙니다(%1행: %2)</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>파일에 매크로가 없습니다</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>매크로 이벤트가 %1개를 넘습니다</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>매크로의 누름이 %1회를 넘습니다</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>지연 시간을 입력하세요</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>가져오기 실패: 일반 파일만 가져올 수 있습니다</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1은(는) 트레이에서 계속 실행 중입니다. 아이콘을 클릭하면 다시 열리며, 아이콘 메뉴에서 종료할 수 있습니다.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>마우스 버튼</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>마우스 왼쪽</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>마우스 가운데</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>마우스 오른쪽</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>스나이퍼 버튼</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>위로 스크롤</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>볼륨 -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>볼륨 +</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>화면 밝기-</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>화면 밝기+</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>매개변수 설정</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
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
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win 잠금이 켜져 있을 때:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows 키 비활성화</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB 비활성화</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB 비활성화</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4 비활성화</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>조명 절전:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>키보드 절전:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>절전 안 함</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>게임패드 모드:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>키보드 속성</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>현재 프로필 초기화</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>이름 변경</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>고급 키가 없습니다</translation>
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
        <translation>&quot;단일 키&quot;를 선택하면 원하는 키를 한 번 클릭하는 것으로 키 설정이 완료됩니다;</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>&quot;조합 키&quot;를 선택하면 조합 키 입력을 완료하기 위해 보조 키 하나 이상과 다른 키 하나를 선택해야 합니다. 예: L_Shift+A 또는 L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>하나의 키에 네 가지 기능을 설정할 수 있습니다. 누르는 깊이 네 단계에 따라 기능을 1~4개 할당할 수 있습니다.</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>키에 두 가지 기능이 있습니다. 길게 누를 때 하나, 짧게 누를 때 하나가 동작합니다.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>이 키를 누를 때마다 연속 입력이 켜지거나 꺼집니다.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>KEY1과 KEY2가 모두 눌리면 먼저 눌린 키의 입력이 해제됩니다.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1과 KEY2가 모두 눌렸을 때 KEY2가 먼저 눌렸다면 KEY2의 입력이 해제됩니다. 그 밖의 경우 KEY1과 KEY2는 정상적으로 입력됩니다.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1과 KEY2가 모두 눌렸을 때 KEY1이 먼저 눌렸다면 KEY1의 입력이 해제됩니다. 그 밖의 경우 KEY1과 KEY2는 정상적으로 입력됩니다.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>KEY1과 KEY2가 모두 눌리면 KEY1과 KEY2의 입력이 모두 해제됩니다.</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>시스템 시작 시 프로그램 실행(최소화)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>닫을 때 트레이로 최소화</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>펌웨어 업데이트 확인</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>응용 소프트웨어</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>저작권</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>블루</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>핑크</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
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
        <translation>고급 키가 없습니다</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>한/영</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>한자</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>%1 줄이기</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>%1 늘리기</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>이동 거리</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>스위치</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>폴링 레이트</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>데드존</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>누름</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>리셋</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>해제</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>기능:</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>위 키보드 영역에서 키를 하나 이상 선택한 다음 키의 트리거를 조정하세요.</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>키 입력 지점</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>래피드 트리거</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>키를 누르고 떼는 의도에 맞게 트리거 거리와 리셋 거리를 조정하세요.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>누름/해제 감도 분리</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>래피드 트리거의 누름(트리거) 거리와 해제(리셋) 거리를 따로 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>누름/해제</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>디바운스</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>스위치 종류 설명</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>추가된 사용자 기능이 없습니다</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>전체 키 보정</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>보정 모드 진입</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>키 보정</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>보정 시작</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>리셋 감도</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>폴링 레이트</translation>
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
        <translation>적용</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>이동 거리 추적</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>데드존</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>상단 데드존</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>하단 데드존</translation>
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
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>새 버전의 앱이 있습니다. 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>다운로드 진행률:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>이 버전을 건너뛰면 이 버전에 대한 업데이트 알림이 더 이상 표시되지 않습니다</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>새 버전의 앱을 다운로드하지 못했습니다</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>새 버전을 다운로드했습니다. 지금 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>새 버전은 %1에 있습니다. 그곳에서 설치한 다음 프로그램을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>새 버전이 거부되었습니다: 서명을 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>새 버전이 설치되지 않았습니다.</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>새 버전을 설치하지 못했습니다. 패키지는 %1에 있습니다.</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>새 버전이 설치되었습니다. 사용하려면 프로그램을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>새 버전의 패키지가 데스크톱의 소프트웨어 설치 프로그램에서 열렸습니다. 그곳에서 설치한 다음 프로그램을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>여기에 새 버전을 적용할 수 없습니다: %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>업데이터를 시작할 수 없어 새 버전이 적용되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>가상 키보드</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>프로그램 종료</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>충돌이 발생하여 프로그램을 실행할 수 없습니다!</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>볼륨 +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>볼륨 -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>화면 밝기+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>화면 밝기-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>마우스 왼쪽</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>마우스 가운데</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>마우스 오른쪽</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>스나이퍼 버튼</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>창 전환</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>컴퓨터 잠금</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>전체 조명</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>반응 조명</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>모든 조명</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>밝기 +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>밝기 -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>속도 +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>속도 -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>방향 +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>방향 -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>방향 순환</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>풀 컬러로 전환</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>상단 색상 변경</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>하단 색상 변경</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>사용자 지정 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>사용자 지정 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>X축 왼쪽</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>X축 오른쪽</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Y축 위</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Y축 아래</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Z축 앞</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Z축 뒤</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Z 회전 앞</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Z 회전 뒤</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>X 회전 왼쪽</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>X 회전 오른쪽</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Y 회전 위</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Y 회전 아래</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>스로틀</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>엘리베이터</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>가속 페달</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>러더</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>트리거 버튼</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>버튼 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>버튼 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>버튼 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>버튼 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>버튼 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>버튼 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>버튼 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>버튼 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>버튼 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>버튼 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>버튼 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>버튼 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>방향키 위</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>방향키 아래</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>방향키 왼쪽</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>방향키 오른쪽</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>왼쪽 스틱 위</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>왼쪽 스틱 아래</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>왼쪽 스틱 왼쪽</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>왼쪽 스틱 오른쪽</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>오른쪽 스틱 위</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>오른쪽 스틱 아래</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>오른쪽 스틱 왼쪽</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>오른쪽 스틱 오른쪽</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>왼쪽 트리거</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>오른쪽 트리거</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>A 버튼</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>B 버튼</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>X 버튼</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Y 버튼</translation>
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
        <translation>메뉴 버튼</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>왼쪽 스틱 누름</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>오른쪽 스틱 누름</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>왼쪽 범퍼</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>오른쪽 범퍼</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>키 변경</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>조합 키</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>프로필 전환</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>앱 실행</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>키보드 기능</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>키보드 조명</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>앰비언트 조명</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>고급 키</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>게임패드</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>키보드 잠금</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Win 잠금/해제</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Win 잠금</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Win 잠금 해제</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>기본 레이어</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN 레이어</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1 레이어</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>배터리 확인</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>블루투스 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>블루투스 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>블루투스 3</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>2.4G 전환</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>USB 전환</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>모든 조명 끄기</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>백라이트 끄기</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>백라이트 효과 정지</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>조명 녹화</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>사이드 조명 끄기</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>사이드 조명 효과 정지</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>펌웨어 정보</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>최소화(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>최대화(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>종료(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>시스템 시작 시 프로그램 실행(최소화)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>닫을 때 트레이로 최소화</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>펌웨어 업데이트 확인</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>설정을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>설정을 저장했습니다</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>언어를 전환하지 못했습니다</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>업데이트할 수 있는 장치가 없습니다</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>새 소프트웨어 버전이 없습니다</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>서버에 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>네트워크 오류입니다. 연결을 확인하세요</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>프로그램이 하나만 실행되도록 확인하지 못했습니다(%1). 다시 실행해도 이 창이 앞으로 나오지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>게임패드 Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>게임패드 클래식</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>마그네틱 스위치 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>마그네틱 스위치 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>마그네틱 스위치 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>마그네틱 스위치 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>마그네틱 스위치 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>마그네틱 스위치 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>마그네틱 스위치 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>마그네틱 스위치 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>마그네틱 스위치 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>마그네틱 스위치 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>마그네틱 스위치 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>마그네틱 스위치 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>마그네틱 스위치 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>마그네틱 스위치 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>마그네틱 스위치 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>마그네틱 스위치 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>마그네틱 스위치 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>마그네틱 스위치 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>마그네틱 스위치 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>마그네틱 스위치 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1.먼저 키 보정 모드로 들어갑니다;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2.키 하나를 선택합니다;</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3.&quot;보정 시작&quot;을 클릭합니다;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4.선택한 키를 누릅니다;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5.키 보정 결과가 표시됩니다;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>켜면 키를 완전히 뗄 때만 래피드 트리거가 종료됩니다.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>끄면 스위치가 트리거 지점 위로 올라올 때 키가 해제되고 래피드 트리거가 종료됩니다.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>입력으로 인정할 키 누름 시간을 설정합니다.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>전체 키 보정이 켜져 있으면 모든 키를 눌러 보정을 완료하세요.</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1.&quot;보정 시작&quot; 버튼을 클릭합니다;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2.보정할 키를 끝까지 누릅니다;</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3.해당 키가 선택 상태로 바뀌면 키 보정이 완료됩니다;</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4.&quot;보정 중지&quot; 버튼을 클릭합니다.</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>매개변수 설정</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win 잠금이 켜져 있을 때:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows 키 비활성화</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB 비활성화</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB 비활성화</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4 비활성화</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>조명 절전:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>키보드 절전:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>절전 안 함</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>게임패드 끄기</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>키보드 속성</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>현재 프로필 초기화</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>이동 거리 추적</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>누름/해제 감도 분리</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>래피드 트리거</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>리셋 감도</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>디바운스</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>폴링 레이트</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>키 보정 모드</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>보정 시작</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>키를 누르고 떼는 의도에 맞게 트리거 거리와 리셋 거리를 조정하세요.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>래피드 트리거의 누름(트리거) 거리와 해제(리셋) 거리를 따로 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>전체 키 보정</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>키 보정</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>키 입력 지점</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>위 키보드 영역에서 키를 하나 이상 선택한 다음 키의 트리거를 조정하세요.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>키보드의 스위치를 아래에 표시된 스위치로 교체했다면 위 키보드 영역에서 해당 키를 선택한 다음 아래 버튼을 클릭하여 변경하세요.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>교체 후 스위치는 해당 색상으로 표시됩니다. 스위치마다 특성이 다르므로 키 보정을 해야 합니다.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>기능:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>데드존</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>상단 데드존</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>하단 데드존</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>누름</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>해제</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>보정 중지</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>펌웨어를 업데이트하는 동안 장치를 분리하지 마세요!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>제품명:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>업데이트 진행률:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>새 버전:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>이 빌드에서는 %1의 펌웨어 업데이트를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>단일 키</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>길게 누름</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>짧게 누름</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>길게 누름 시간</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>고급 키가 없습니다</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>키에 두 가지 기능이 있습니다. 길게 누를 때 하나, 짧게 누를 때 하나가 동작합니다.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>이 키를 누를 때마다 연속 입력이 켜지거나 꺼집니다.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>고급 키 설정을 마친 후</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>키 설정</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>화면에서 할당을 완료하세요.</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>변경 사항을 저장하지 못했습니다. 저장된 고급 키를 표시합니다</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>고급 키를 읽을 수 없어 아무것도 만들지 않았습니다</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>고급 키 수가 최대에 도달했습니다</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>고급 키를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>고급 키를 만들었습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>이 키보드의 프로필에서 키 %n개가 %1에 할당되어 있습니다. 삭제하면 다시 할당할 때까지 이 키들은 동작하지 않습니다. 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>고급 키를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>고급 키를 삭제했습니다</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>오른쪽 키 미리보기에서 키 2개를 선택해 Snap Tap을 지정하세요.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap은 선택한 키 2개를 감시하고 설정한 방식에 따라 입력합니다.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>현재 키보드의 모든 키</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Snap Tap 설정을 마친 후</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>장치에 적용</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Snap Tap이 없습니다</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>장치에 저장</translation>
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
        <translation>다른 키보드가 열려 있어 그 키보드의 Snap Tap 쌍을 표시합니다</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>변경 사항을 저장하지 못했습니다. 저장된 Snap Tap 쌍을 표시합니다</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Snap Tap을 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap을 삭제했습니다</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>Snap Tap 쌍을 읽을 수 없어 아무것도 만들지 않았습니다</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Snap Tap 수가 최대에 도달했습니다</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Snap Tap을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap을 만들었습니다</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>Snap Tap 켜기</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>Snap Tap 끄기</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Snap Tap 설정을 저장했습니다</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Snap Tap 설정을 저장하지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS 동작의 트리거 지점</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU 온도</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU 사용률</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>CPU 클럭</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>GPU 온도</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU 사용률</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>GPU 클럭</translation>
    </message>
    <message>
        <source>Model%1</source>
        <extracomment>A Snap Tap mode in the pair&apos;s list of modes; %1 its number (0 to 3).</extracomment>
        <translation>모드 %1</translation>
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
        <translation>이 모델의 다른 키보드도 부트로더 상태이므로 아무것도 기록되지 않았습니다. 다른 키보드를 분리한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>보호되지 않음: 설정에서 일반 FTP를 허용하므로 업데이트 서버와의 연결이 암호화되지 않습니다.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>트리거 지점 %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>키 %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>키 %1, 트리거 지점 %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1과 KEY2는 서로 다른 키여야 합니다</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>저장하기 전에 %1에 서로 다른 키 두 개를 선택하세요</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>빨강 %1, 초록 %2, 파랑 %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>한자</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>한/영</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>FN 레이어에서 이 키는 키보드 고유 기능을 유지합니다. 기본 레이어에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>Fn 키는 변경할 수 없습니다. 키보드가 FN 레이어로 전환할 때 사용합니다.</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>이 키는 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>이 키보드의 키를 표시할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>변경할 수 없음</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>이름 변경</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>앰비언트 조명 LED %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
</context>
</TS>
