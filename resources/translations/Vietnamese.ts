<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Tổ hợp phím</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Phím thường</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Phím đặc biệt</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>Switch từ</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>Chuột trái</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Chuột giữa</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Chuột phải</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Gán cấu hình</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Đổi phím</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Nhấn phím mới</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Đổi phím</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tổ hợp phím</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Chuột</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Đa phương tiện</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Phím nâng cao</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Tay cầm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Mở ứng dụng</translation>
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
        <translation>Chức năng:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Phím</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Lớp mặc định</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Lớp Fn</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Đang tải</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ghi vào bàn phím</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vô hiệu hóa</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Chuyển cấu hình</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Chức năng bàn phím</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Đèn bàn phím</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Đèn môi trường</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Vui lòng chọn một phím trước</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Đã đạt số phím tối đa cho loại chức năng này</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Thành công</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>Thiết lập thất bại: không lưu được cấu hình, phím vẫn giữ chức năng cũ</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>Chưa có macro nào để gán: hãy ghi một macro trong trình chỉnh sửa macro trước</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>Thiết lập thất bại: hãy chọn một chương trình, tệp hoặc thư mục có sẵn</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>Phím này không khởi chạy gì: nó chứa một chương trình kèm tham số, mà tham số không còn được chạy nữa. Hãy chọn lại ứng dụng</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>Phím này không khởi chạy gì: chương trình hoặc tệp của nó không có trên máy tính này. Hãy chọn lại ứng dụng</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Thiết lập thất bại vì văn bản trống</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>Hãy chọn macro cần gán trong danh sách trước</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>Đèn tùy chỉnh</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>Không xác định</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>(OffLine)</source>
        <translation>(Ngoại tuyến)</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Delete profile &quot;%1&quot; with its key bindings and settings?</source>
        <translation>Xóa cấu hình &quot;%1&quot; cùng các phím đã gán và thiết lập của nó?</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Gán phím</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Cài đặt kích hoạt</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Đèn nền</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Hiệu năng</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Phím nâng cao</translation>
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
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Danh sách thiết bị</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Chưa kết nối thiết bị</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Đang hiệu chuẩn phím, vui lòng chờ</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Thiết bị đang ngoại tuyến</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Thiết bị này đã được mở</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>Bàn phím vẫn đang được mở. Vui lòng thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Lưu ý</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Đã ghi cài đặt vào bàn phím</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Không ghi được cài đặt. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Vui lòng chọn một phím trước</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Đã chọn nhiều loại switch khác nhau</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Thành công</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Lưu ý: thiết bị sẽ khởi động lại!</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Vui lòng bật chế độ hiệu chuẩn phím trước</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Hiệu chuẩn phím hoàn tất</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Đang hiệu chuẩn phím</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Hiệu chuẩn phím thất bại</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Vui lòng nhấn tất cả các phím</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Vui lòng nhấn các phím</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Đang hiệu chuẩn tất cả các phím...</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Đang hiệu chuẩn phím...</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Không mở được thiết bị. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Không tạo được cấu hình</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Đã đạt số cấu hình tối đa</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Không tạo được cấu hình: đã có cấu hình mang số này</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Đã tạo cấu hình</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Phải giữ lại ít nhất một cấu hình</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Không xóa được cấu hình</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Đã xóa cấu hình</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Chọn thư mục lưu</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Vui lòng chọn thư mục lưu trước</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Cấu hình này không còn tồn tại</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Tệp &quot;%1&quot; đã tồn tại. Bạn có muốn thay thế không?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Đã xuất cấu hình</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Không xuất được cấu hình</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Mở tệp cấu hình</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Tệp cấu hình (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Vui lòng chọn tệp cần nhập trước</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>Tệp cấu hình này thuộc về một mẫu bàn phím khác</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>Đây không phải là tệp cấu hình hợp lệ</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>Tệp không chứa cấu hình nào.</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>Tệp chứa nhiều hơn một cấu hình; thao tác nhập chỉ nhận tệp có một cấu hình.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>Dòng %1: phần tử %2 không có thuộc tính %3.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>Dòng %1: thuộc tính %2 của phần tử %3 là &quot;%4&quot;, không phải số nguyên từ %5 đến %6.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>Dòng %1: thuộc tính %2 của phần tử %3 chứa ký tự không được phép.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>Dòng %1: thuộc tính %2 của phần tử %3 dài hơn %4 byte.</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>Phím %1 được gán hai lần.</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>Macro %1 xuất hiện hai lần trong tệp.</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>Phím nâng cao %1 xuất hiện hai lần trong tệp.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>Macro %1 có hơn %2 lần nhấn.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>Macro %1 có hơn %2 sự kiện.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>Dòng %1: phần tử %2 xuất hiện lần thứ hai.</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>Tệp chứa hơn %1 macro.</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>Tệp chứa hơn %1 phím nâng cao.</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>Số phím phát macro: %1, nhưng một cấu hình chỉ có thể có tối đa %2.</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>Số phím gán cho phím nâng cao: %1, nhưng một cấu hình chỉ có thể có tối đa %2.</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>Phím %1 có chức năng mà chương trình này không biết (loại %2).</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>Phím %1 phát macro &quot;%2&quot;, đây không phải là số macro.</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>Phím %1 được gán cho phím nâng cao &quot;%2&quot;, đây không phải là số phím nâng cao.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>Dòng %1: phần tử %2 không thuộc về vị trí đó.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>Dòng %1: phần tử %2 không hợp lệ.</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Không nhập được cấu hình</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... và %1 mục khác</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>Cấu hình này sẽ chạy các chương trình sau khi nhấn phím tương ứng:</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>Nhập cấu hình này?</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Đã nhập cấu hình</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Tên cấu hình không được để trống</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Không đổi được tên cấu hình</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Đã đổi tên cấu hình</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>Không đặt lại được cấu hình</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Đặt lại cấu hình hiện tại?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Thời gian chờ tắt đèn không được dài hơn thời gian chờ ngủ của bàn phím</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Thời gian chờ ngủ của bàn phím quá ngắn</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Đã đặt thời gian chờ ngủ</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Không đặt được thời gian chờ ngủ</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Tắt tay cầm</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Tay cầm Xbox 360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Tay cầm cổ điển</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>Không đọc được tệp cấu hình; tệp được giữ nguyên và lý do được ghi trong nhật ký.</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>Bàn phím đã cắm nhưng không có trong danh sách? Linux chỉ cho quản trị viên mở bàn phím cho đến khi có quy tắc udev cho phép: hãy cài đặt 70-tavrin-keyboards.rules theo hướng dẫn trong README, rồi cắm lại bàn phím.</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>Không đọc được tệp cấu hình: hãy tạo hoặc nhập một cấu hình để bắt đầu tệp mới.</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>Không đọc được tệp cấu hình &quot;%1&quot; nên các cấu hình trong đó không được hiển thị. Tệp được giữ nguyên và lý do được ghi trong nhật ký. Khi tạo hoặc nhập cấu hình, một tệp mới sẽ được tạo và tệp này được giữ lại với tên &quot;%1.corrupt-&lt;date&gt;&quot;.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>Đã tạo tệp cấu hình mới; tệp không đọc được vẫn được giữ trong cùng thư mục.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>Đã tạo tệp cấu hình mới; tệp không đọc được được giữ với tên &quot;%1&quot; trong cùng thư mục.</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>Cấu hình đang được dùng, nhưng không lưu được lựa chọn này vào tệp cấu hình</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>Đặt lại thất bại: không lưu được các giá trị kích hoạt của bàn phím vào cấu hình</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>Bàn phím đã nhận thời gian chờ ngủ, nhưng không lưu được vào cấu hình</translation>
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
        <translation>Menu cấu hình</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>Cấu hình &quot;%1&quot; có cài đặt phím mà bàn phím chưa có: nhấn %2 để gửi chúng tới bàn phím.</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>Bàn phím có giá trị kích hoạt khác với cấu hình &quot;%1&quot;: giá trị của bàn phím được hiển thị và nay được lưu trong cấu hình.</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>Bàn phím có đèn khác với cấu hình &quot;%1&quot;: đèn của bàn phím được hiển thị và nay được lưu trong cấu hình.</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>Các phím của lớp FN không có trong tệp này: lớp FN giữ chúng trong các cấu hình riêng. Để mang chúng theo, hãy mở lớp FN và xuất cả cấu hình của lớp đó.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>Đã nhập cấu hình &quot;%1&quot;. Các phím sau được gán cho phím nâng cao hoặc macro mà tệp không chứa, hoặc máy tính này không còn chỗ, nên đã để trống: %2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>Đã nhập cấu hình với tên &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>Một lần ghi khác vào bàn phím vẫn đang chạy. Vui lòng thử lại khi hoàn tất.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Chưa kết nối thiết bị</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>Bàn phím đã bị rút ra trong khi ghi.</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>Không gửi được dữ liệu đến bàn phím.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>Bàn phím không xác nhận đã nhận đủ dữ liệu được gửi.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>mặc định</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>Fn</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>Macro %1 có %n sự kiện, nhưng mỗi macro trên bàn phím chỉ chứa được tối đa %2. Hãy rút ngắn macro rồi ghi lại vào bàn phím.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>Macro %1 chứa một phím mà bàn phím không thể phát. Hãy sửa macro rồi ghi lại vào bàn phím.</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>Macro %1 chứa một nút chuột mà bàn phím không thể phát. Hãy sửa macro rồi ghi lại vào bàn phím.</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>Macro %1 chứa một sự kiện không phải phím cũng không phải nút chuột. Hãy sửa macro rồi ghi lại vào bàn phím.</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>Lớp %1 không có cấu hình hiện tại.</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>Không đọc được cấu hình hiện tại của lớp %1.</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>Cấu hình của lớp %1 không chứa sự kiện nào của macro %2; phím của nó sẽ không phát gì. Hãy gán lại macro để khắc phục.</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>Macro %1 có độ trễ dài hơn %2 ms; bàn phím sẽ chỉ chờ %2 ms tại đó.</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>Một phím được gán với phím nâng cao %1 không còn tồn tại; phím đó sẽ không hoạt động cho đến khi được gán lại.</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>Phím nâng cao %1 chứa một phím mà bàn phím không hỗ trợ. Hãy sửa lại rồi ghi lại vào bàn phím.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>Phím %1 ở lớp %2 được gán với một phím mà bàn phím không hỗ trợ. Hãy đổi cách gán rồi ghi lại vào bàn phím.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>Việc gán phím %1 ở lớp %2 chưa hoàn chỉnh. Hãy gán lại phím rồi ghi lại vào bàn phím.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>Có %n phím được gán macro, nhưng bàn phím chỉ chứa được tối đa %1 macro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>Có %n phím được gán phím nâng cao, nhưng bàn phím chỉ chứa được tối đa %1 phím nâng cao.</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>Lớp mặc định và lớp Fn cộng lại cần nhiều vị trí hơn số bàn phím có: %1 Hãy xóa bớt một số phím đã gán này rồi ghi lại vào bàn phím.</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>Không đọc được các cặp Snap Tap từ %1.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>Bàn phím chỉ chứa được %1 cặp Snap Tap đầu tiên; %n cặp còn lại không được gửi.</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>Một cặp Snap Tap chứa phím mà bàn phím không hỗ trợ. Hãy sửa các cặp rồi ghi lại vào bàn phím.</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>Không đọc được các phím nâng cao từ %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>%n cặp Snap Tap không có hai phím khác nhau nên không được gửi.</numerusform>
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
        <translation>không có</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Hiện màn hình nền</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Đóng cửa sổ</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Máy tính của tôi</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Khóa máy tính</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Tìm</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1. Giải thích</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Giải thích</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Tổ hợp phím</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Nhấn tổ hợp phím</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Vô hiệu hóa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>Nhấn nhẹ</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Nhấn mạnh</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Chọn ứng dụng</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Vui lòng chọn chương trình cần mở</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Chọn ứng dụng</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Nhập văn bản...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Tĩnh</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Nhịp thở</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Sóng</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Lấp lánh</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Gợn sóng tự động</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Vệt sọc</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Cực quang</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Gợn sóng</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Phản hồi phím</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Chữ thập</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Pháo hoa</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Phản hồi tốc độ</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>LED tùy chỉnh</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>Hiệu ứng mở rộng</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Va chạm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Độ sáng:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tốc độ:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Hướng:</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Nhịp điệu nhạc</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>Màu màn hình</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>Cảm biến phần cứng</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Chế độ đèn</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Đủ màu</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Màu trên</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Màu dưới</translation>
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
        <translation>Đèn tùy chỉnh</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>Chọn vùng màn hình để lấy màu:</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>Cảm biến phần cứng:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>Màu dưới:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Mức:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Phạm vi:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Rắn</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Nhịp điệu nhạc</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>Đồng bộ màu màn hình</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>Hiệu ứng mở rộng</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>Loại cảm biến:</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>Không lưu được cài đặt đèn</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>Thiết bị không có đèn môi trường</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Bàn phím/Môi trường</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>Không lưu được đèn tùy chỉnh</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Tên đèn tùy chỉnh không được để trống</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Đã đổi tên đèn tùy chỉnh</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Không đổi được tên đèn tùy chỉnh</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Nhiệt độ CPU</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Tải CPU</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Nhiệt độ GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Tải GPU</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Giá trị không hợp lệ</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Thành công</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>Máy tính này không cung cấp cảm biến nào trong số này, nên các phím vẫn tắt.</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>Không có máy chủ âm thanh nào đang chạy: không thể thu nhạc, nên các phím vẫn tắt.</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>Không thể ghi lại âm thanh mà máy tính đang phát, nên các phím vẫn tắt.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tốc độ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sang trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sang phải</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên trên</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống dưới</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>Vào giữa</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Ra ngoài</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Theo chiều kim đồng hồ</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Ngược chiều kim đồng hồ</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: từ</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: đến</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>Hiện không đọc được %1: các phím theo %2 cho đến khi có lại.</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Bánh xe màu</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>Màu %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Đăng nhập</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Kiểu phát</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Phát một lần</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Phát nhiều lần</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Bật/tắt phát liên tục</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Phát khi giữ phím được gán</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Số lần phát</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Số lần phát 1, 2, 3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Gán macro</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>Chọn macro</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>Menu macro</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Tên macro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Import</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa hết</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Ghi macro</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Danh sách macro</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Cài đặt độ trễ</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Ghi độ trễ</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Không trễ</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Độ trễ mặc định</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Bắt đầu ghi</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Danh sách sự kiện</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Chưa ghi sự kiện nào</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Chèn sự kiện</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Chèn sự kiện sau</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Chèn sự kiện trước</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Sự kiện bàn phím</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Sự kiện chuột</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Thao tác</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Vui lòng nhấn một phím</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Chèn</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Thuộc tính</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Độ trễ</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Nhấn phím</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Chuột trái</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Chuột giữa</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Chuột phải</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Lưu ý</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Sau khi ghi macro xong, hãy chuyển đến</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Gán phím</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>để hoàn tất việc gán.</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>Không đọc được thư viện macro</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>Đã đạt số macro tối đa</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>Không thêm được macro</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Đã thêm macro</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>Không xóa được macro</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Đã xóa macro</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Vui lòng chọn một macro trước</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>Không xóa được nội dung macro; các sự kiện vẫn được giữ</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Đã xóa nội dung macro</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>Xóa tất cả sự kiện của macro &quot;%1&quot;? Bản thân macro vẫn được giữ lại.</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>Phím Escape hoặc nhấp vào nút ghi sẽ kết thúc quá trình ghi và giữ lại các sự kiện.</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Tên macro không được để trống</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>Đã có macro mang tên này</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Đã đổi tên macro</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>Bản ghi đã đạt giới hạn (%1 sự kiện)</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>Bản ghi đã đạt giới hạn (%1 lần nhấn)</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>Không xóa được sự kiện</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Vui lòng chọn một vị trí trước</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>Không đọc được macro</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>Chèn thất bại; macro không thay đổi</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Đã chèn sự kiện</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>Độ trễ phải là số từ 0 đến %1 ms</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>Sửa thất bại; macro không thay đổi</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Đã sửa sự kiện</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Chọn thư mục lưu</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Vui lòng chọn thư mục lưu trước</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>Xuất thất bại: không đọc được macro</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Tệp &quot;%1&quot; đã tồn tại. Thay thế?</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>Xuất thất bại: không ghi được tệp</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Đã xuất macro</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Mở tệp macro</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Tệp macro (*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>Nhập thất bại: không mở được tệp</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Nhập thất bại: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>tệp lớn hơn %1 KiB</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>Nhập thất bại: không lưu được macro</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Đã nhập macro</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Dừng ghi</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>Không thể bắt đầu ghi: không theo dõi được bàn phím và chuột</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Đã bắt đầu ghi macro</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>Không lưu được bản ghi</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Đã dừng ghi macro</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Bản ghi đã đạt giới hạn sự kiện</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>thiếu thuộc tính &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>mã đánh dấu không phải là số</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>độ trễ không phải là số từ 0 đến %1</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>loại không phải phím cũng không phải chuột</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>mã phím không hợp lệ</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>thao tác không phải nhấn cũng không phải nhả</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>mã chuột không khớp với thao tác</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>tên quá dài</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>tên chứa ký tự điều khiển</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>không cho phép khai báo kiểu tài liệu</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>tệp chứa nhiều hơn một macro</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>phần tử không mong đợi &quot;%1&quot;</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>sự kiện %1: %2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>sự kiện %1: lần nhấn và nhả của mã đánh dấu %2 không khớp cặp</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>tệp không phải XML hợp lệ (dòng %1: %2)</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>tệp không chứa macro nào</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>macro có nhiều hơn %1 sự kiện</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>macro có nhiều hơn %1 lần nhấn</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Nhập độ trễ</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Chuột</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>Nhập thất bại: chỉ có thể nhập tệp thông thường</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1 vẫn đang chạy trong khay hệ thống. Nhấp vào biểu tượng để mở lại, hoặc thoát từ menu của biểu tượng.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Phím chuột</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Chuột trái</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Chuột giữa</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Chuột phải</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Nút Sniper</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Lùi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Tiến</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Cuộn xuống</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Cuộn lên</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Đa phương tiện</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Bài trước</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Âm lượng -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Âm lượng +</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Máy tính bỏ túi</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Bài tiếp</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Phát/Tạm dừng</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Trình phát</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Độ sáng màn hình -</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Độ sáng màn hình +</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>Thông số</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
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
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Khi bật Win Lock:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Vô hiệu hóa phím Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Vô hiệu hóa SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Vô hiệu hóa ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Vô hiệu hóa ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Tắt đèn sau:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>giây</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Bàn phím ngủ sau:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Không ngủ</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Chế độ tay cầm:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vô hiệu hóa</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox 360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Cổ điển</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Thuộc tính bàn phím</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Đặt lại cấu hình hiện tại</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Đổi tên</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>Chưa có phím nâng cao</translation>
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
        <translation>Khi chọn &quot;Phím đơn&quot;, chỉ cần nhấn một phím để thiết lập;</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Khi chọn &quot;Tổ hợp phím&quot;, hãy chọn ít nhất một phím bổ trợ và một phím khác để nhập tổ hợp, ví dụ L_Shift+A hoặc L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Phím có thể thực hiện tối đa bốn chức năng: gán 1 đến 4 chức năng cho bốn độ sâu nhấn khác nhau.</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Phím có hai chức năng: một khi giữ phím và một khi nhấn nhanh.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Nhấn phím này để bật hoặc tắt kích hoạt liên tục.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Khi KEY1 và KEY2 cùng được nhấn, phím nhấn trước sẽ được nhả ra.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Khi KEY1 và KEY2 cùng được nhấn và KEY2 được nhấn trước, KEY2 sẽ được nhả ra. Các trường hợp khác, KEY1 và KEY2 hoạt động bình thường.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Khi KEY1 và KEY2 cùng được nhấn và KEY1 được nhấn trước, KEY1 sẽ được nhả ra. Các trường hợp khác, KEY1 và KEY2 hoạt động bình thường.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Khi KEY1 và KEY2 cùng được nhấn, cả hai phím đều được nhả ra.</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Ảnh nền</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Tự khởi động</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Khởi động cùng hệ thống (thu nhỏ)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Đóng xuống khay hệ thống</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Kiểm tra cập nhật firmware</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Phần mềm ứng dụng</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Bản quyền</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Xanh lam</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Hồng</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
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
        <translation>Chưa có phím nâng cao</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>Hàn/Anh</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Tiếng Trung</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>%1: giảm</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>%1: tăng</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>Hành trình</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tần số quét</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Vùng chết</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Kích hoạt</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Nhấn</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Nhả</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Chức năng:</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Hãy chọn một hoặc nhiều phím trên bàn phím ở trên, rồi điều chỉnh kích hoạt của các phím đó.</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Điểm kích hoạt</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Kích hoạt nhanh</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Điều chỉnh hành trình kích hoạt và hành trình reset theo cách bạn nhấn và nhả phím.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Độ nhạy nhấn/nhả riêng</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Bạn có thể đặt riêng hành trình kích hoạt nhanh khi nhấn (kích hoạt) và khi nhả (reset).</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Nhấn/Nhả</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Chống dội phím</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>Các loại switch</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Chưa thêm tính năng tùy chỉnh</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Hiệu chuẩn tất cả phím</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Chế độ hiệu chuẩn</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Hiệu chuẩn phím</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Bắt đầu hiệu chuẩn</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Giải thích</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Đặt lại độ nhạy</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Tần số quét</translation>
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
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Kích hoạt nhanh liên tục</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Vùng chết</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Vùng chết trên</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Vùng chết dưới</translation>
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
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Đã có phiên bản mới của ứng dụng. Cập nhật ngay?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Tiến trình tải xuống:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Bỏ qua phiên bản này</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Lưu ý</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Nếu bỏ qua phiên bản này, bạn sẽ không được nhắc cập nhật lên phiên bản này nữa</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Không tải được phiên bản mới của ứng dụng</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Đã tải xong phiên bản mới. Bạn có muốn cài đặt ngay không?</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>Phiên bản mới nằm trong %1. Hãy cài đặt từ đó, rồi khởi động lại chương trình.</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>Phiên bản mới bị từ chối: không thể xác minh chữ ký của nó.</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>Phiên bản mới chưa được cài đặt.</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>Không cài đặt được phiên bản mới. Gói của nó nằm trong %1.</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>Phiên bản mới đã được cài đặt. Hãy khởi động lại chương trình để sử dụng.</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>Gói của phiên bản mới đã được mở trong trình cài đặt phần mềm của môi trường làm việc. Hãy cài đặt từ đó, rồi khởi động lại chương trình.</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>Không thể đặt phiên bản mới vào đây: không thể ghi vào %1.</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>Không khởi động được trình cập nhật, vì vậy phiên bản mới chưa được đặt vào.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Bàn phím ảo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Chương trình đã dừng</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Chương trình đã dừng đột ngột do xung đột.</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Âm lượng +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Âm lượng -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Phát/Tạm dừng</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Bài tiếp</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Bài trước</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Trình phát</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Máy tính bỏ túi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Độ sáng màn hình +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Độ sáng màn hình -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Chuột trái</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Chuột giữa</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Chuột phải</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Cuộn lên</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Cuộn xuống</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Tiến</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Lùi</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Nút Sniper</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Đóng cửa sổ</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Chuyển cửa sổ</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Hiện màn hình nền</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Máy tính của tôi</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Khóa máy tính</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Tìm</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Đèn tổng thể</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Đèn tương tác</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Tất cả đèn</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Tĩnh</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Độ sáng +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Độ sáng -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Tốc độ +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Tốc độ -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Hướng +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Hướng -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Đổi hướng vòng lặp</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Chế độ đủ màu</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Đổi màu trên</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Đổi màu dưới</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Tùy chỉnh 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Tùy chỉnh 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>Trục X trái</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Trục X phải</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Trục Y lên</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Trục Y xuống</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Trục Z tiến</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Trục Z lùi</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Xoay Z tiến</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Xoay Z lùi</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Xoay X trái</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Xoay X phải</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Xoay Y lên</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Xoay Y xuống</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Cần ga</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Cánh lái độ cao</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Chân ga</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Bánh lái hướng</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Nút cò</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Nút 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Nút 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Nút 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Nút 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Nút 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Nút 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Nút 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Nút 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Nút 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Nút 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Nút 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Nút 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Mũi tên lên</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Mũi tên xuống</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Mũi tên trái</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Mũi tên phải</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Cần trái lên</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Cần trái xuống</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Cần trái sang trái</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Cần trái sang phải</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Cần phải lên</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Cần phải xuống</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Cần phải sang trái</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Cần phải sang phải</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Cò trái</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Cò phải</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Nút A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Nút B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Nút X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Nút Y</translation>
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
        <translation>Nút Menu</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Nhấn cần trái</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Nhấn cần phải</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Bumper trái</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Bumper phải</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Đổi phím</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tổ hợp phím</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Đa phương tiện</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Chuột</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vô hiệu hóa</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Chuyển cấu hình</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Mở ứng dụng</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Chức năng bàn phím</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Đèn bàn phím</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Đèn môi trường</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Phím nâng cao</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Tay cầm</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Khóa bàn phím</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Bật/tắt khóa Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Khóa Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Mở khóa Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Lớp mặc định</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Lớp Fn</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Lớp Fn1</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Mức pin</translation>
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
        <translation>Chuyển sang 2.4 GHz</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Chuyển sang USB</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Tắt tất cả đèn</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Tắt đèn nền</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Tạm dừng đèn nền</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Ghi hiệu ứng đèn</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Tắt đèn viền</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Tạm dừng đèn viền</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Thông tin firmware</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Thu nhỏ(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Phóng to(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Khôi phục(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Thoát(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Ảnh nền</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Tự khởi động</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Khởi động cùng hệ thống (thu nhỏ)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Đóng xuống khay hệ thống</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Kiểm tra cập nhật firmware</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Không lưu được cài đặt</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Đã lưu cài đặt</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>Không đổi được ngôn ngữ</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Không tìm thấy thiết bị nào có thể cập nhật</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Không có phiên bản phần mềm mới</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Không kết nối được với máy chủ</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Lỗi mạng, vui lòng kiểm tra kết nối</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Lưu ý</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>Chương trình không thể đảm bảo chỉ chạy một phiên bản (%1). Khởi động lại có thể sẽ không đưa cửa sổ này lên trước.</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Tay cầm Xbox 360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Tay cầm cổ điển</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Switch từ 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Switch từ 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Switch từ 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Switch từ 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Switch từ 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Switch từ 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Switch từ 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Switch từ 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Switch từ 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Switch từ 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Switch từ 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Switch từ 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Switch từ 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>Switch từ 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>Switch từ 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>Switch từ 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>Switch từ 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>Switch từ 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>Switch từ 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>Switch từ 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Bật chế độ hiệu chuẩn phím trước;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Chọn một phím;</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. Nhấp &quot;Bắt đầu hiệu chuẩn&quot;;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Nhấn phím đã chọn;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Kết quả hiệu chuẩn sẽ được hiển thị.</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Khi bật, kích hoạt nhanh chỉ kết thúc khi bạn nhả phím hoàn toàn.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Khi tắt, kích hoạt nhanh kết thúc ngay khi phím trở lên trên điểm kích hoạt.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Đặt thời gian cần nhấn giữ phím để kích hoạt.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Khi hiệu chuẩn tất cả phím, hãy nhấn từng phím để hoàn tất hiệu chuẩn.</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1. Nhấp nút &quot;Bắt đầu hiệu chuẩn&quot;;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Nhấn các phím cần hiệu chuẩn xuống hết hành trình;</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Khi phím tương ứng chuyển sang trạng thái được chọn, việc hiệu chuẩn phím đó đã hoàn tất;</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4. Nhấp nút &quot;Dừng hiệu chuẩn&quot;.</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Thông số</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Khi bật Win Lock:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Vô hiệu hóa phím Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Vô hiệu hóa SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Vô hiệu hóa ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Vô hiệu hóa ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Tắt đèn sau:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>giây</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Bàn phím ngủ sau:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Không ngủ</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Tắt tay cầm</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Thuộc tính bàn phím</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Đặt lại cấu hình hiện tại</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Kích hoạt nhanh liên tục</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Độ nhạy nhấn/nhả riêng</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Kích hoạt nhanh</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Đặt lại độ nhạy</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Chống dội phím</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Tần số quét</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Chế độ hiệu chuẩn phím</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Bắt đầu hiệu chuẩn</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Điều chỉnh hành trình kích hoạt và hành trình reset theo cách bạn nhấn và nhả phím.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Bạn có thể đặt riêng hành trình kích hoạt nhanh khi nhấn (kích hoạt) và khi nhả (reset).</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Hiệu chuẩn tất cả phím</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Hiệu chuẩn phím</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Điểm kích hoạt</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Hãy chọn một hoặc nhiều phím trên bàn phím ở trên, rồi điều chỉnh kích hoạt của các phím đó.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Khi bạn thay switch trên bàn phím bằng một loại switch bên dưới, hãy chọn phím đó trên bàn phím ở trên, rồi nhấp vào loại switch tương ứng bên dưới.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Sau đó phím sẽ hiển thị theo màu của switch này. Hãy hiệu chuẩn lại phím, vì mỗi loại switch hoạt động khác nhau.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Chức năng:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Vùng chết</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Vùng chết trên</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Vùng chết dưới</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Nhấn</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Nhả</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Dừng hiệu chuẩn</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Cập nhật firmware</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Không rút thiết bị khi đang cập nhật firmware!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Cập nhật thành công</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Cập nhật thất bại</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Tên sản phẩm:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Phiên bản hiện tại:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Tiến trình cập nhật:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Phiên bản mới:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>Bản dựng này không hỗ trợ cập nhật firmware cho %1</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Phím đơn</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Giữ</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Nhấn nhanh</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Thời gian giữ</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Chưa có phím nâng cao</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Phím có hai chức năng: một khi giữ phím và một khi nhấn nhanh.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Nhấn phím này để bật hoặc tắt kích hoạt liên tục.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Sau khi thiết lập phím nâng cao xong, hãy chuyển đến</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Gán phím</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>để hoàn tất việc gán.</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>Không lưu được thay đổi; các phím nâng cao được hiển thị như đã lưu</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>Không đọc được các phím nâng cao; chưa tạo gì</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Đã đạt số phím nâng cao tối đa</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>Không tạo được phím nâng cao</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Đã tạo phím nâng cao</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>%n phím trong các cấu hình của bàn phím này đang được gán với %1. Sau khi xóa, các phím đó sẽ không hoạt động cho đến khi được gán lại. Xóa?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>Không xóa được phím nâng cao</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Đã xóa phím nâng cao</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Chọn 2 phím trong phần xem trước bên phải để thiết lập Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap theo dõi 2 phím đã chọn và kích hoạt chúng theo thiết lập bạn chọn.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Tất cả các phím của bàn phím hiện tại</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Sau khi thiết lập Snap Tap xong, hãy chuyển đến</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ghi vào bàn phím</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Chưa có cặp Snap Tap</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Lưu vào thiết bị</translation>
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
        <translation>Đang mở một bàn phím khác; các cặp Snap Tap của nó đang được hiển thị</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>Không lưu được thay đổi; các cặp Snap Tap được hiển thị như đã lưu</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Không xóa được cặp Snap Tap</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Đã xóa cặp Snap Tap</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>Không đọc được các cặp Snap Tap; chưa tạo gì</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Đã đạt số cặp Snap Tap tối đa</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Không tạo được cặp Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Đã tạo cặp Snap Tap</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>Đã bật Snap Tap</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>Đã tắt Snap Tap</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Đã lưu cài đặt Snap Tap</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Không lưu được cài đặt Snap Tap. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Điểm kích hoạt các hành động DKS</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Nhiệt độ CPU</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Tải CPU</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>Xung nhịp CPU</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Nhiệt độ GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Tải GPU</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>Xung nhịp GPU</translation>
    </message>
    <message>
        <source>Model%1</source>
        <extracomment>A Snap Tap mode in the pair&apos;s list of modes; %1 its number (0 to 3).</extracomment>
        <translation>Chế độ %1</translation>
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
        <translation>Một bàn phím khác cùng kiểu cũng đang ở chế độ bootloader nên không có gì được ghi. Hãy rút bàn phím kia ra rồi thử lại.</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>Không được bảo vệ: cài đặt cho phép FTP thường, nên kết nối tới máy chủ cập nhật không được mã hóa.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Đỏ</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Xanh lục</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Xanh lam</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Giải thích</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Điểm kích hoạt %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Phím %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>Phím %1 tại điểm kích hoạt %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Phím</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 và KEY2 phải là hai phím khác nhau</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>Hãy chọn hai phím khác nhau cho %1 trước khi lưu</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>Đỏ %1, xanh lá %2, xanh dương %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Tiếng Trung</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Hàn/Anh</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Đảo chọn</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa hết</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>Trên lớp Fn, phím này giữ chức năng riêng của bàn phím; có thể đổi phím này ở lớp mặc định.</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>Không thể đổi phím Fn: bàn phím cần phím này để chuyển sang lớp Fn.</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>Không thể đổi phím này.</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>Không hiển thị được các phím của bàn phím này: %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Không thể đổi phím</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Đổi tên</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>Đèn LED môi trường %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
</context>
</TS>
