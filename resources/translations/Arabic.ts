<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>مجموعة مفاتيح</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>المفاتيح العادية</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>المفاتيح الخاصة</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>مبدّل مغناطيسي</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>تعيين ملف تعريف</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>إعادة تعيين المفتاح</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>إعادة التعيين إلى أي مفتاح؟</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>إعادة تعيين المفتاح</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>مجموعة مفاتيح</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط المتعددة</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>المفاتيح المتقدمة</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>ذراع التحكم</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>تشغيل تطبيق</translation>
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
        <translation>الوظيفة:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>الطبقة الافتراضية</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>طبقة FN</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تطبيق على الجهاز</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>تبديل ملف التعريف</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>وظائف لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>إضاءة لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>الإضاءة المحيطة</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>يُرجى تحديد مفتاح أولًا</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>بلغ عدد المفاتيح المرتبطة بهذا النوع الحد الأقصى</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>تمت العملية بنجاح</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>فشل الإعداد: تعذّر حفظ ملف التعريف، ويحتفظ المفتاح بوظيفته السابقة</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>لا يوجد ماكرو لتعيينه بعد: سجّل ماكرو في محرر الماكرو أولًا</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>فشل الإعداد: اختر برنامجًا أو ملفًا أو مجلدًا موجودًا</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>هذا المفتاح لا يشغّل شيئًا: يحتوي على برنامج مع وسائط لم تعد تُشغَّل. اختر التطبيق مجددًا</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>هذا المفتاح لا يشغّل شيئًا: برنامجه أو ملفه غير موجود على هذا الحاسوب. اختر التطبيق مجددًا</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>فشل الإعداد لأن النص فارغ</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>اختر أولًا من القائمة الماكرو المراد تعيينه</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>عنصر إضاءة مخصصة</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>(OffLine)</source>
        <translation>(غير متصل)</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Delete profile &quot;%1&quot; with its key bindings and settings?</source>
        <translation>هل تريد حذف ملف التعريف &quot;%1&quot; مع تعيينات مفاتيحه وإعداداته؟</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>تخصيص المفاتيح</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>إعدادات التفعيل</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>إعدادات الإضاءة</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>المفاتيح المتقدمة</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>قائمة الأجهزة</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>جارٍ معايرة المفاتيح، يُرجى الانتظار قليلًا</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>تم تشغيل الجهاز</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>لا يزال فتح لوحة المفاتيح جاريًا. يُرجى المحاولة مرة أخرى بعد لحظات.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>تم تطبيق الإعدادات على الجهاز بنجاح</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>تعذّر تطبيق الإعدادات على الجهاز، يُرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>يُرجى تحديد مفتاح أولًا</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>وضع المبدّلات المختلطة</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>تمت العملية بنجاح</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>تنبيه: ستتم إعادة تشغيل الجهاز!</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>يُرجى التبديل إلى وضع معايرة المفاتيح أولًا</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>تمت معايرة المفاتيح بنجاح</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>جارٍ معايرة المفاتيح</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>فشلت معايرة المفاتيح</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>يُرجى الضغط على جميع المفاتيح</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>يُرجى الضغط على المفاتيح</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>جارٍ معايرة جميع المفاتيح ...</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>جارٍ معايرة المفاتيح ...</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>تعذّر فتح الجهاز، يُرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>تعذّر إنشاء ملف التعريف</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>بلغ عدد ملفات التعريف الحد الأقصى</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>فشل الإنشاء: العنصر موجود بالفعل، يُرجى التحقق</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>تم إنشاء ملف التعريف بنجاح</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>يجب الإبقاء على ملف تعريف واحد على الأقل</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>تعذّر حذف ملف التعريف</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>تم حذف ملف التعريف بنجاح</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>يُرجى اختيار مجلد الحفظ أولًا</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>هذا العنصر غير موجود</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>الملف &quot;%1&quot; موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>تم تصدير ملف التعريف بنجاح</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>تعذّر تصدير ملف التعريف</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>فتح ملف تعريف</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>ملفات التعريف(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>يُرجى اختيار الملف المراد استيراده أولًا</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>ملف التعريف هذا خاص بطراز آخر من لوحات المفاتيح</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>هذا الملف ليس ملف تعريف صالحًا</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>لا يحتوي الملف على أي ملف تعريف.</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>يحتوي الملف على أكثر من ملف تعريف واحد؛ يقبل الاستيراد ملفًا يحتوي على ملف تعريف واحد.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>السطر %1: العنصر %2 ليس له السمة %3.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>السطر %1: قيمة السمة %2 للعنصر %3 هي &quot;%4&quot;، وهي ليست عددًا صحيحًا من %5 إلى %6.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>السطر %1: تحتوي السمة %2 للعنصر %3 على أحرف غير مسموح بها.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>السطر %1: السمة %2 للعنصر %3 أطول من %4 بايت.</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>المفتاح %1 مرتبط مرتين.</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>الماكرو %1 موجود في الملف مرتين.</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>المفتاح المتقدم %1 موجود في الملف مرتين.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>الماكرو %1 يحتوي على أكثر من %2 ضغطة.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>الماكرو %1 يحتوي على أكثر من %2 حدثًا.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>السطر %1: يظهر العنصر %2 مرة ثانية.</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>يحمل الملف أكثر من %1 ماكرو.</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>يحمل الملف أكثر من %1 مفتاحًا متقدمًا.</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>المفاتيح التي تشغّل وحدات ماكرو: %1، لكن ملف التعريف لا يمكن أن يحتوي على أكثر من %2.</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>المفاتيح المرتبطة بمفاتيح متقدمة: %1، لكن ملف التعريف لا يمكن أن يحتوي على أكثر من %2.</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>للمفتاح %1 وظيفة لا يعرفها هذا البرنامج (النوع %2).</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>يشغّل المفتاح %1 الماكرو &quot;%2&quot;، وهو ليس رقم ماكرو.</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>المفتاح %1 مرتبط بالمفتاح المتقدم &quot;%2&quot;، وهو ليس رقم مفتاح متقدم.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>السطر %1: العنصر %2 لا ينتمي إلى هذا الموضع.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>السطر %1: العنصر %2 غير صالح.</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>تعذّر استيراد ملف التعريف</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... و%1 غيرها</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>يشغّل ملف التعريف هذا البرامج التالية عند الضغط على مفاتيحها:</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>هل تريد استيراد ملف التعريف هذا؟</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>تم استيراد ملف التعريف بنجاح</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>لا يمكن أن يكون اسم ملف التعريف فارغًا</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>تعذّر تعديل معلومات ملف التعريف</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>تم تعديل معلومات ملف التعريف بنجاح</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>تعذّرت استعادة ملف التعريف</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>هل تريد إعادة ضبط ملف التعريف الحالي؟</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>لا يمكن أن تكون مهلة سكون الإضاءة أطول من مهلة سكون لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>مهلة سكون لوحة المفاتيح قصيرة جدًا</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>تم ضبط مهلة السكون</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>تعذّر ضبط مهلة السكون</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>تعطيل ذراع التحكم</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>ذراع التحكم Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>ذراع التحكم الكلاسيكي</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>تتعذّر قراءة ملف التعريفات؛ سيبقى دون تغيير، والسبب مذكور في السجل.</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>هل لوحة المفاتيح موصولة لكنها لا تظهر في القائمة؟ لا يسمح Linux بفتحها إلا للمسؤول ما لم تسمح بذلك قاعدة udev: ثبّت الملف 70-tavrin-keyboards.rules كما يوضح ملف README، ثم أعد توصيل لوحة المفاتيح.</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>تتعذّر قراءة ملف التعريفات: أنشئ ملف تعريف أو استورده لبدء ملف جديد.</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>تتعذّر قراءة ملف التعريفات &quot;%1&quot;، لذا لا تظهر ملفات التعريف التي يحتويها. سيبقى الملف دون تغيير، والسبب مذكور في السجل. يؤدي إنشاء ملف تعريف أو استيراده إلى بدء ملف جديد مع الاحتفاظ بهذا الملف باسم &quot;%1.corrupt-&lt;date&gt;&quot;.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>تم بدء ملف تعريفات جديد؛ واحتُفظ بالملف غير المقروء جانبًا في المجلد نفسه.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>تم بدء ملف تعريفات جديد؛ واحتُفظ بالملف غير المقروء باسم &quot;%1&quot; في المجلد نفسه.</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>ملف التعريف قيد الاستخدام، لكن تعذّر حفظ هذا الاختيار في ملف التعريفات</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>فشلت إعادة الضبط: تعذّر حفظ قيم التفعيل الخاصة بلوحة المفاتيح في ملف التعريف</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>طبّقت لوحة المفاتيح مهلة السكون، لكن تعذّر حفظها في ملف التعريف</translation>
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
        <translation>قائمة ملف التعريف</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>يحتوي ملف التعريف &quot;%1&quot; على إعدادات مفاتيح لا تحتفظ بها لوحة المفاتيح بعد: اضغط %2 لإرسالها إليها.</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>كانت لوحة المفاتيح تحتفظ بقيم تفعيل تختلف عن قيم ملف التعريف &quot;%1&quot;: تُعرض قيم لوحة المفاتيح وتُحفظ الآن في ملف التعريف.</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>كانت لوحة المفاتيح تحتفظ بإضاءة تختلف عن إضاءة ملف التعريف &quot;%1&quot;: تُعرض إضاءة لوحة المفاتيح وتُحفظ الآن في ملف التعريف.</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>مفاتيح طبقة FN ليست في هذا الملف: تحتفظ طبقة FN بها في ملفات تعريف خاصة بها. لنقلها أيضًا، افتح طبقة FN وصدّر ملف تعريفها كذلك.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>تم استيراد ملف التعريف &quot;%1&quot;. كانت هذه المفاتيح مرتبطة بمفاتيح متقدمة أو وحدات ماكرو لا يحتويها الملف أو لا يتسع لها هذا الحاسوب، لذا تُركت دون ربط: %2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>تم استيراد ملف التعريف باسم &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>لا تزال عملية تطبيق أخرى على لوحة المفاتيح جارية. يُرجى المحاولة مرة أخرى بعد انتهائها.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>فُصلت لوحة المفاتيح أثناء التطبيق.</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>تعذّر إرسال البيانات إلى لوحة المفاتيح.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>لم تؤكد لوحة المفاتيح استلام كل ما أُرسل إليها.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>الافتراضية</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>عدد أحداث الماكرو %1 هو %n، لكن الحد الأقصى لعدد الأحداث في ماكرو لوحة المفاتيح هو %2. اختصر الماكرو ثم طبّقه على الجهاز مرة أخرى.</numerusform>
            <numerusform>يحتوي الماكرو %1 على %n حدث، لكن الحد الأقصى لعدد الأحداث في ماكرو لوحة المفاتيح هو %2. اختصر الماكرو ثم طبّقه على الجهاز مرة أخرى.</numerusform>
            <numerusform>عدد أحداث الماكرو %1 هو %n، لكن الحد الأقصى لعدد الأحداث في ماكرو لوحة المفاتيح هو %2. اختصر الماكرو ثم طبّقه على الجهاز مرة أخرى.</numerusform>
            <numerusform>يحتوي الماكرو %1 على %n أحداث، لكن الحد الأقصى لعدد الأحداث في ماكرو لوحة المفاتيح هو %2. اختصر الماكرو ثم طبّقه على الجهاز مرة أخرى.</numerusform>
            <numerusform>يحتوي الماكرو %1 على %n حدثًا، لكن الحد الأقصى لعدد الأحداث في ماكرو لوحة المفاتيح هو %2. اختصر الماكرو ثم طبّقه على الجهاز مرة أخرى.</numerusform>
            <numerusform>يحتوي الماكرو %1 على %n حدث، لكن الحد الأقصى لعدد الأحداث في ماكرو لوحة المفاتيح هو %2. اختصر الماكرو ثم طبّقه على الجهاز مرة أخرى.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>يحتوي الماكرو %1 على مفتاح لا تستطيع لوحة المفاتيح تشغيله. عدّل الماكرو ثم طبّقه على الجهاز مرة أخرى.</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>يحتوي الماكرو %1 على زر ماوس لا تستطيع لوحة المفاتيح تشغيله. عدّل الماكرو ثم طبّقه على الجهاز مرة أخرى.</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>يحتوي الماكرو %1 على حدث ليس مفتاحًا ولا زر ماوس. عدّل الماكرو ثم طبّقه على الجهاز مرة أخرى.</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>لا يوجد ملف تعريف حالي للطبقة %1.</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>تتعذّر قراءة ملف التعريف الحالي للطبقة %1.</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>لا يحتوي ملف تعريف الطبقة %1 على أحداث الماكرو %2، لذا لا يشغّل مفتاحه شيئًا. أعد ربط الماكرو لإصلاح ذلك.</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>يحتوي الماكرو %1 على تأخير أطول من %2 ms؛ ستنتظر لوحة المفاتيح %2 ms فقط عند هذا الموضع.</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>هناك مفتاح مرتبط بالمفتاح المتقدم %1 الذي لم يعد موجودًا؛ لن يؤدي هذا المفتاح أي وظيفة حتى يُربط من جديد.</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>يحتوي المفتاح المتقدم %1 على مفتاح لا تدعمه لوحة المفاتيح. عدّله ثم طبّقه على الجهاز مرة أخرى.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>ربط المفتاح %1 في الطبقة %2 يشير إلى مفتاح لا تدعمه لوحة المفاتيح. غيّر الربط ثم طبّقه على الجهاز مرة أخرى.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>ربط المفتاح %1 في الطبقة %2 غير مكتمل. أعد ربط المفتاح ثم طبّقه على الجهاز مرة أخرى.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>عدد المفاتيح المرتبطة بوحدات الماكرو هو %n، لكن الحد الأقصى لعدد وحدات الماكرو في لوحة المفاتيح هو %1.</numerusform>
            <numerusform>%n مفتاح مرتبط بوحدات الماكرو، لكن الحد الأقصى لعدد وحدات الماكرو في لوحة المفاتيح هو %1.</numerusform>
            <numerusform>عدد المفاتيح المرتبطة بوحدات الماكرو هو %n، لكن الحد الأقصى لعدد وحدات الماكرو في لوحة المفاتيح هو %1.</numerusform>
            <numerusform>%n مفاتيح مرتبطة بوحدات الماكرو، لكن الحد الأقصى لعدد وحدات الماكرو في لوحة المفاتيح هو %1.</numerusform>
            <numerusform>%n مفتاحًا مرتبطة بوحدات الماكرو، لكن الحد الأقصى لعدد وحدات الماكرو في لوحة المفاتيح هو %1.</numerusform>
            <numerusform>%n مفتاح مرتبطة بوحدات الماكرو، لكن الحد الأقصى لعدد وحدات الماكرو في لوحة المفاتيح هو %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>عدد المفاتيح المرتبطة بمفاتيح متقدمة هو %n، لكن الحد الأقصى لعدد المفاتيح المتقدمة في لوحة المفاتيح هو %1.</numerusform>
            <numerusform>%n مفتاح مرتبط بمفاتيح متقدمة، لكن الحد الأقصى لعدد المفاتيح المتقدمة في لوحة المفاتيح هو %1.</numerusform>
            <numerusform>عدد المفاتيح المرتبطة بمفاتيح متقدمة هو %n، لكن الحد الأقصى لعدد المفاتيح المتقدمة في لوحة المفاتيح هو %1.</numerusform>
            <numerusform>%n مفاتيح مرتبطة بمفاتيح متقدمة، لكن الحد الأقصى لعدد المفاتيح المتقدمة في لوحة المفاتيح هو %1.</numerusform>
            <numerusform>%n مفتاحًا مرتبطة بمفاتيح متقدمة، لكن الحد الأقصى لعدد المفاتيح المتقدمة في لوحة المفاتيح هو %1.</numerusform>
            <numerusform>%n مفتاح مرتبطة بمفاتيح متقدمة، لكن الحد الأقصى لعدد المفاتيح المتقدمة في لوحة المفاتيح هو %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>تحتاج الطبقة الافتراضية وطبقة FN معًا إلى خانات أكثر مما تتسع له لوحة المفاتيح: %1 احذف بعض عمليات الربط هذه ثم طبّقها على الجهاز مرة أخرى.</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>تتعذّر قراءة أزواج Snap Tap من %1.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>لا تتسع لوحة المفاتيح إلا لأول %1 من أزواج Snap Tap؛ ولم يُرسَل الباقي وعدده %n.</numerusform>
            <numerusform>لا تتسع لوحة المفاتيح إلا لأول %1 من أزواج Snap Tap؛ ولم يُرسَل %n زوج.</numerusform>
            <numerusform>لا تتسع لوحة المفاتيح إلا لأول %1 من أزواج Snap Tap؛ ولم يُرسَل الباقي وعدده %n.</numerusform>
            <numerusform>لا تتسع لوحة المفاتيح إلا لأول %1 من أزواج Snap Tap؛ ولم تُرسَل %n أزواج.</numerusform>
            <numerusform>لا تتسع لوحة المفاتيح إلا لأول %1 من أزواج Snap Tap؛ ولم يُرسَل %n زوجًا.</numerusform>
            <numerusform>لا تتسع لوحة المفاتيح إلا لأول %1 من أزواج Snap Tap؛ ولم يُرسَل %n زوج.</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>يتضمن أحد أزواج Snap Tap مفتاحًا لا تدعمه لوحة المفاتيح. عدّل الأزواج ثم طبّقها على الجهاز مرة أخرى.</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>تتعذّر قراءة المفاتيح المتقدمة من %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>%n من أزواج Snap Tap ليس لها مفتاحان مختلفان ولم تُرسل.</numerusform>
            <numerusform>زوج Snap Tap واحد (%n) ليس له مفتاحان مختلفان ولم يُرسل.</numerusform>
            <numerusform>زوجا Snap Tap (%n) ليس لهما مفتاحان مختلفان ولم يُرسلا.</numerusform>
            <numerusform>%n أزواج Snap Tap ليس لها مفتاحان مختلفان ولم تُرسل.</numerusform>
            <numerusform>%n زوجًا من أزواج Snap Tap ليس لها مفتاحان مختلفان ولم تُرسل.</numerusform>
            <numerusform>%n زوج Snap Tap ليس لها مفتاحان مختلفان ولم تُرسل.</numerusform>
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
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>قفل الكمبيوتر</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1.شرح</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>شرح</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>مجموعة مفاتيح</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>أدخل المفاتيح</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>ضغطة خفيفة</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>ضغطة قوية</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>اختيار تطبيق</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>يُرجى اختيار مسار التطبيق</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>اختيار التطبيق</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>أدخل النص ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>نيون</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>تنفّس</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>موجة</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>وميض</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>رادار</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>تموّج تلقائي</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>خطوط</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>شفق</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>تموّج</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>تفاعلي</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>تقاطع</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>ألعاب نارية</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>استجابة السرعة</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>LED مخصص</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>إضاءة ممتدة</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>تصادم</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إطفاء</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>السطوع:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>السرعة:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>الاتجاه:</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>إيقاع الموسيقى</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>ألوان الشاشة</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>استشعار العتاد</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>وضع الإضاءة</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>كل الألوان</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>اللون العلوي</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>اللون السفلي</translation>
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
        <translation>إضاءة مخصصة</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>اختر منطقة الشاشة التي تؤخذ منها الألوان:</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>استشعار العتاد:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>اللون السفلي:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>المستوى:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>النطاق:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>ثعبان</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>إيقاع الموسيقى</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>مزامنة ألوان الشاشة</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>إضاءة ممتدة</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>نوع الاستشعار:</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>تعذّر حفظ إعداد الإضاءة</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>لا يحتوي الجهاز على إضاءة محيطة</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>لوحة المفاتيح/المحيطة</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>تعذّر حفظ الإضاءة المخصصة</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>لا يمكن أن يكون اسم الإضاءة المخصصة فارغًا</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>تمت إعادة تسمية الإضاءة المخصصة بنجاح</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>تعذّرت إعادة تسمية الإضاءة المخصصة</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>حرارة المعالج</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>حِمل المعالج</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>حرارة GPU</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>حِمل GPU</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>قيمة غير صالحة</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>تمت العملية بنجاح</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>لا يُبلغ هذا الحاسوب عن أيٍّ من هذه المستشعرات، لذا تبقى المفاتيح مطفأة.</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>لا يعمل أي خادم صوت: لا يمكن التقاط الموسيقى، لذا تبقى المفاتيح مطفأة.</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>لا يمكن تسجيل الصوت الذي يشغّله الحاسوب، لذا تبقى المفاتيح مطفأة.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>إلى اليسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>إلى اليمين</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>إلى الأعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>إلى الأسفل</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>نحو المركز</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>من المركز</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>باتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>عكس اتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: من</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: إلى</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>لا تتوفر قيمة %1 حاليًا: تتبع المفاتيح %2 حتى تعود.</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>عجلة الألوان</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>اللون %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>طريقة التشغيل</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>تشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>تشغيل عدة مرات</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>تشغيل/إيقاف التكرار المستمر</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>التشغيل ما دام المفتاح المعيَّن مضغوطًا</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>عدد مرات التشغيل</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>عدد مرات التشغيل 1،2،3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>تعيين ماكرو</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>اختر ماكرو</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>قائمة الماكرو</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>اسم الماكرو</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>قائمة الماكرو</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>إعداد التأخير</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>التأخير المسجَّل</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>بدون تأخير</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>التأخير الافتراضي</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>قائمة الأحداث</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>لا يوجد تسجيل</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>إدراج حدث</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>إدراج بعد</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>إدراج قبل</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>حدث لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>حدث الماوس</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>يُرجى إدخال مفتاح</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>بعد الانتهاء من تسجيل الماكرو، انتقل إلى</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>تخصيص المفاتيح</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>لإكمال عملية الربط.</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>تتعذّر قراءة مكتبة الماكرو</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>بلغ عدد وحدات الماكرو الحد الأقصى</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>تعذّرت إضافة الماكرو</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>تمت إضافة الماكرو بنجاح</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>تعذّر حذف الماكرو</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>تم حذف الماكرو بنجاح</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>يُرجى تحديد ماكرو أولًا</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>تعذّر مسح الماكرو؛ لم تُحذف أحداثه</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>تم مسح تسجيل الماكرو بنجاح</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>هل تريد إزالة كل أحداث الماكرو &quot;%1&quot;؟ يبقى الماكرو نفسه.</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>يؤدي الضغط على Escape أو النقر على زر التسجيل إلى إنهاء التسجيل مع الاحتفاظ بأحداثه.</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>لا يمكن أن يكون اسم الماكرو فارغًا</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>يوجد ماكرو بهذا الاسم بالفعل</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>تمت إعادة تسمية الماكرو بنجاح</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>بلغ تسجيل الأحداث الحد الأقصى (%1 حدث)</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>بلغ تسجيل الأحداث الحد الأقصى (%1 ضغطة)</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>تعذّر حذف الحدث</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>يُرجى تحديد موضع أولًا</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>تتعذّر قراءة الماكرو</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>فشل الإدراج؛ لم يتغيّر الماكرو</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>تم الإدراج بنجاح</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>يجب أن يكون التأخير رقمًا من 0 إلى %1 ms</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>فشل التعديل؛ لم يتغيّر الماكرو</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>تم التعديل بنجاح</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>يُرجى اختيار مجلد الحفظ أولًا</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>فشل التصدير: تتعذّر قراءة الماكرو</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>الملف &quot;%1&quot; موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>فشل التصدير: تتعذّر الكتابة في الملف</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>تم تصدير الماكرو بنجاح</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>فتح ملف ماكرو</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>ملفات الماكرو(*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>فشل الاستيراد: يتعذّر فتح الملف</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>فشل الاستيراد: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>حجم الملف أكبر من %1 KiB</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>فشل الاستيراد: يتعذّر حفظ الماكرو</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>تم استيراد الماكرو بنجاح</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>يتعذّر بدء التسجيل: لا يمكن رصد لوحة المفاتيح والماوس</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>بدأ تسجيل الماكرو</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>تعذّر حفظ التسجيل</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>توقف تسجيل الماكرو</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>بلغ تسجيل الأحداث الحد الأقصى</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>السمة &quot;%1&quot; مفقودة</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>العلامة ليست رقمًا</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>التأخير ليس رقمًا من 0 إلى %1</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>النوع ليس مفتاحًا ولا ماوس</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>رمز المفتاح غير صالح</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>العملية ليست ضغطًا ولا تحريرًا</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>رمز الماوس لا يتوافق مع العملية</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>الاسم طويل جدًا</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>يحتوي الاسم على أحرف تحكم</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>تعريفات نوع المستند (DOCTYPE) غير مسموح بها</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>يحتوي الملف على أكثر من ماكرو واحد</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>عنصر غير متوقع &quot;%1&quot;</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>الحدث %1: %2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>الحدث %1: الضغط والتحرير للعلامة %2 غير متطابقين</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>الملف ليس بتنسيق XML سليم (السطر %1: %2)</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>لا يحتوي الملف على أي ماكرو</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>يحتوي الماكرو على أكثر من %1 حدث</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>يحتوي الماكرو على أكثر من %1 ضغطة</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>أدخل قيمة التأخير</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>فشل الاستيراد: لا يمكن استيراد إلا ملف عادي</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>لا يزال %1 يعمل في شريط النظام. انقر أيقونته لفتحه مرة أخرى، أو أنهِه من قائمة الأيقونة.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>أزرار الماوس</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>زر الماوس الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>زر الماوس الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>زر الماوس الأيمن</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>زر القنص</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>تمرير لأسفل</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>تمرير لأعلى</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط المتعددة</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المسار السابق</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>الصوت -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>الصوت +</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المسار التالي</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>سطوع الشاشة-</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>سطوع الشاشة+</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>ضبط المعلمات</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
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
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>عند تفعيل قفل Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>تعطيل مفتاح Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>تعطيل SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>تعطيل ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>تعطيل ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>سكون الإضاءة:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>ثانية</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>سكون لوحة المفاتيح:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>منع السكون</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>وضع ذراع التحكم:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>كلاسيكي</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>خصائص لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>إعادة ضبط ملف التعريف الحالي</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>إعادة تسمية</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>لا توجد مفاتيح متقدمة</translation>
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
        <translation>عند اختيار &quot;مفتاح واحد&quot;، يكفي النقر على المفتاح المطلوب لإكمال إعداد المفتاح؛</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>عند اختيار &quot;مجموعة مفاتيح&quot;، يجب تحديد مفتاح تعديل واحد على الأقل ومفتاح آخر لإكمال إدخال مجموعة المفاتيح، مثل L_Shift+A أو L_Shift+L_Ctrl+A؛</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>يمكن للمفتاح أداء أربع وظائف: يمكن ربط من وظيفة إلى أربع وظائف بحسب أربع درجات مختلفة من عمق الضغط.</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>للمفتاح وظيفتان: وظيفة عند الضغط المطوّل ووظيفة عند النقر.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>انقر هذا المفتاح لتشغيل التفعيل المتواصل أو إيقافه.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>عند تفعيل KEY1 وKEY2 معًا، يُلغى تفعيل المفتاح الذي فُعِّل أولًا.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>عند تفعيل KEY1 وKEY2 معًا، إذا فُعِّل KEY2 أولًا يُلغى تفعيله. وفي غير ذلك يعمل KEY1 وKEY2 بشكل طبيعي.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>عند تفعيل KEY1 وKEY2 معًا، إذا فُعِّل KEY1 أولًا يُلغى تفعيله. وفي غير ذلك يعمل KEY1 وKEY2 بشكل طبيعي.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>عند تفعيل KEY1 وKEY2 معًا، يُلغى تفعيل كليهما.</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>التشغيل التلقائي</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>تشغيل البرنامج عند بدء النظام (مصغّرًا)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>التصغير إلى علبة النظام عند الإغلاق</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>التحقق من تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>برنامج التطبيق</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>حقوق النشر</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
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
        <translation>لا توجد مفاتيح متقدمة</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>الكورية/الإنجليزية</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>الصينية</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>%1: تقليل</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>%1: زيادة</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>المبدّلات</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>معدل الاستطلاع</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>المنطقة الميتة</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>التفعيل</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>ضغط</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إلغاء التفعيل</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>الوظيفة:</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>حدّد مفتاحًا أو أكثر في منطقة لوحة المفاتيح أعلاه، ثم اضبط تفعيل المفاتيح.</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>نقطة التفعيل</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>التفعيل السريع</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>خصّص مسافة التفعيل ومسافة إلغاء التفعيل وفقًا لنيّتك في الضغط على المفتاح أو تحريره.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>حساسية منفصلة للضغط والتحرير</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>يمكنك ضبط مسافة التفعيل السريع للضغط (التفعيل) وللتحرير (إلغاء التفعيل) كلٍّ على حدة.</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>ضغط/تحرير</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>منع الارتداد</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>شرح أنواع المبدّلات</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>لم تُضف أي وظائف مخصصة</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>معايرة جميع المفاتيح</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>الدخول إلى وضع المعايرة</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>معايرة المفاتيح</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>بدء المعايرة</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>شرح</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>حساسية إلغاء التفعيل</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>معدل الاستطلاع</translation>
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
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>تتبّع المسافة</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>المنطقة الميتة</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>المنطقة الميتة العلوية</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>المنطقة الميتة السفلية</translation>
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
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>يتوفر إصدار جديد من التطبيق. هل تريد التحديث؟</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>تقدّم التنزيل:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>تخطّي هذا الإصدار</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>عند تخطّي هذا الإصدار لن تظهر تنبيهات تحديث بشأنه</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>تعذّر تنزيل الإصدار الجديد من التطبيق</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>تم تنزيل الإصدار الجديد. هل تريد تثبيته الآن؟</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>الإصدار الجديد موجود في %1. ثبّته من هناك، ثم أعد تشغيل البرنامج.</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>رُفض الإصدار الجديد: تعذّر التحقق من توقيعه.</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>لم يُثبَّت الإصدار الجديد.</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>تعذّر تثبيت الإصدار الجديد. حزمته موجودة في %1.</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>ثُبّت الإصدار الجديد. أعد تشغيل البرنامج لاستخدامه.</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>فُتحت حزمة الإصدار الجديد في مثبّت البرامج الخاص بسطح المكتب. ثبّتها هناك، ثم أعد تشغيل البرنامج.</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>لا يمكن وضع الإصدار الجديد هنا: لا يمكن الكتابة في %1.</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>تعذّر تشغيل أداة التحديث، لذلك لم يُوضع الإصدار الجديد في مكانه.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>إنهاء البرنامج</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>حدث تعارض، وتوقف البرنامج عن العمل!</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>الصوت +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>الصوت -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المسار التالي</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المسار السابق</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>سطوع الشاشة+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>سطوع الشاشة-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>زر الماوس الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>زر الماوس الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>زر الماوس الأيمن</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>تمرير لأعلى</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>تمرير لأسفل</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>زر القنص</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>التبديل بين النوافذ</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>قفل الكمبيوتر</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>الإضاءة العامة</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>الإضاءة التفاعلية</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>كل الإضاءة</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>السطوع +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>السطوع -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>السرعة +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>السرعة -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>الاتجاه +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>الاتجاه -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>تدوير الاتجاه</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>التبديل إلى كل الألوان</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>تغيير اللون العلوي</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>تغيير اللون السفلي</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>مخصص 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>مخصص 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>المحور X لليسار</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>المحور X لليمين</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>المحور Y لأعلى</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>المحور Y لأسفل</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>المحور Z للأمام</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>المحور Z للخلف</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>دوران Z للأمام</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>دوران Z للخلف</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>دوران X لليسار</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>دوران X لليمين</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>دوران Y لأعلى</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>دوران Y لأسفل</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>ذراع الخانق</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>دفة الارتفاع</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>دواسة الوقود</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>دفة الاتجاه</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>زر الزناد</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>الزر 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>الزر 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>الزر 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>الزر 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>الزر 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>الزر 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>الزر 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>الزر 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>الزر 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>الزر 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>الزر 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>الزر 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>سهم لأعلى</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>سهم لأسفل</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>سهم لليسار</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>سهم لليمين</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>العصا اليسرى لأعلى</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>العصا اليسرى لأسفل</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>العصا اليسرى لليسار</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>العصا اليسرى لليمين</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>العصا اليمنى لأعلى</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>العصا اليمنى لأسفل</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>العصا اليمنى لليسار</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>العصا اليمنى لليمين</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>الزناد الأيسر</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>الزناد الأيمن</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>الزر A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>الزر B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>الزر X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>الزر Y</translation>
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
        <translation>زر القائمة</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>ضغط العصا اليسرى</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>ضغط العصا اليمنى</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>الزر الكتفي الأيسر</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>الزر الكتفي الأيمن</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>إعادة تعيين المفتاح</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>مجموعة مفاتيح</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط المتعددة</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>تبديل ملف التعريف</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>تشغيل تطبيق</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>وظائف لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>إضاءة لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>الإضاءة المحيطة</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>المفاتيح المتقدمة</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>ذراع التحكم</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>قفل لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>قفل/إلغاء قفل Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>قفل Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>إلغاء قفل Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>الطبقة الافتراضية</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>طبقة FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>طبقة FN1</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>عرض شحن البطارية</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>بلوتوث 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>بلوتوث 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>بلوتوث 3</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>التبديل إلى 2.4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>التبديل إلى USB</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>إطفاء كل الإضاءة</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>إطفاء الإضاءة الخلفية</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>إيقاف تأثير الإضاءة الخلفية</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>تسجيل الإضاءة</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>إطفاء الإضاءة الجانبية</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>إيقاف الإضاءة الجانبية</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>معلومات البرنامج الثابت</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>تصغير(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>تكبير(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>استعادة(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>إنهاء(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>التشغيل التلقائي</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>تشغيل البرنامج عند بدء النظام (مصغّرًا)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>التصغير إلى علبة النظام عند الإغلاق</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>التحقق من تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>تعذّر حفظ الإعداد</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>تم حفظ الإعداد بنجاح</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>تعذّر تبديل اللغة</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>لم يُعثر على أجهزة قابلة للتحديث</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>لا يوجد إصدار جديد من البرنامج</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>تعذّر الاتصال بالخادم</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>خلل في الشبكة، يُرجى التحقق من الاتصال</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>تعذّر على البرنامج التأكد من أنه يعمل بنسخة واحدة فقط (%1). قد لا يؤدي تشغيله مرة أخرى إلى إظهار هذه النافذة في المقدمة.</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>ذراع التحكم Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>ذراع التحكم الكلاسيكي</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>مبدّل مغناطيسي 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>مبدّل مغناطيسي 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>مبدّل مغناطيسي 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>مبدّل مغناطيسي 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>مبدّل مغناطيسي 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>مبدّل مغناطيسي 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>مبدّل مغناطيسي 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>مبدّل مغناطيسي 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>مبدّل مغناطيسي 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>مبدّل مغناطيسي 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>مبدّل مغناطيسي 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>مبدّل مغناطيسي 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>مبدّل مغناطيسي 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>مبدّل مغناطيسي 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>مبدّل مغناطيسي 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>مبدّل مغناطيسي 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>مبدّل مغناطيسي 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>مبدّل مغناطيسي 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>مبدّل مغناطيسي 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>مبدّل مغناطيسي 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1.ادخل إلى وضع معايرة المفاتيح أولًا؛</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2.حدّد مفتاحًا واحدًا؛</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3.انقر &quot;بدء المعايرة&quot;؛</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4.اضغط المفتاح المحدد؛</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5.تظهر نتيجة معايرة المفتاح؛</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>عند التمكين، لا ينتهي التفعيل السريع إلا عند تحرير المفتاح بالكامل.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>عند التعطيل، يُحرَّر المفتاح عندما يرتفع المبدّل فوق نقطة التفعيل، وينتهي التفعيل السريع.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>اضبط مدة الضغط المطلوبة لتفعيل المفتاح.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>عند تمكين معايرة جميع المفاتيح، اضغط جميع المفاتيح لإكمال المعايرة.</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1.انقر زر &quot;بدء المعايرة&quot;؛</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2.اضغط المفاتيح المراد معايرتها حتى النهاية؛</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3.انتظر حتى يظهر المفتاح محددًا، فتكون معايرته قد اكتملت؛</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4.انقر زر &quot;إيقاف المعايرة&quot;.</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>ضبط المعلمات</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>عند تفعيل قفل Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>تعطيل مفتاح Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>تعطيل SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>تعطيل ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>تعطيل ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>سكون الإضاءة:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>ثانية</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>سكون لوحة المفاتيح:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>منع السكون</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>تعطيل ذراع التحكم</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>خصائص لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>إعادة ضبط ملف التعريف الحالي</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>تتبّع المسافة</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>حساسية منفصلة للضغط والتحرير</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>التفعيل السريع</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>حساسية إلغاء التفعيل</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>منع الارتداد</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>معدل الاستطلاع</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>وضع معايرة المفاتيح</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>بدء المعايرة</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>خصّص مسافة التفعيل ومسافة إلغاء التفعيل وفقًا لنيّتك في الضغط على المفتاح أو تحريره.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>يمكنك ضبط مسافة التفعيل السريع للضغط (التفعيل) وللتحرير (إلغاء التفعيل) كلٍّ على حدة.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>معايرة جميع المفاتيح</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>معايرة المفاتيح</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>نقطة التفعيل</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>حدّد مفتاحًا أو أكثر في منطقة لوحة المفاتيح أعلاه، ثم اضبط تفعيل المفاتيح.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>عند استبدال مبدّل في لوحة المفاتيح بأحد المبدّلات المعروضة أدناه، حدّد المفتاح المقابل في منطقة لوحة المفاتيح أعلاه، ثم انقر الزر أدناه للتبديل.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>سيظهر المبدّل باللون المقابل بعد الاستبدال، ويلزم إجراء معايرة للمفتاح لتجنّب أثر الاختلاف بين أنواع المبدّلات.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>الوظيفة:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>المنطقة الميتة</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>المنطقة الميتة العلوية</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>المنطقة الميتة السفلية</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>ضغط</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>إيقاف المعايرة</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>لا تفصل الجهاز أثناء تحديث البرنامج الثابت!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>فشل التحديث</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>اسم المنتج:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>الإصدار الحالي:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>تقدّم التحديث:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>الإصدار الجديد:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>تحديثات البرنامج الثابت لـ %1 غير متاحة في هذا الإصدار من البرنامج</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>مفتاح واحد</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>ضغط مطوّل</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>نقرة</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>مدة الضغط المطوّل</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>لا توجد مفاتيح متقدمة</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>للمفتاح وظيفتان: وظيفة عند الضغط المطوّل ووظيفة عند النقر.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>انقر هذا المفتاح لتشغيل التفعيل المتواصل أو إيقافه.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>بعد الانتهاء من إعداد المفاتيح المتقدمة، انتقل إلى</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>تخصيص المفاتيح</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>لإكمال عملية الربط.</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>تعذّر حفظ التغيير؛ تظهر المفاتيح المتقدمة كما هي محفوظة</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>تتعذّر قراءة المفاتيح المتقدمة؛ لم يُنشأ شيء</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>بلغ عدد المفاتيح المتقدمة الحد الأقصى</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>تعذّر إنشاء المفتاح المتقدم</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>تم إنشاء المفتاح المتقدم بنجاح</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>لا توجد مفاتيح (%n) في ملفات تعريف لوحة المفاتيح هذه مرتبطة بـ %1. هل تريد حذفه؟</numerusform>
            <numerusform>%n مفتاح في ملفات تعريف لوحة المفاتيح هذه مرتبط بـ %1. بعد الحذف لن يؤدي أي وظيفة حتى يُربط من جديد. هل تريد حذفه؟</numerusform>
            <numerusform>%n مفتاحان في ملفات تعريف لوحة المفاتيح هذه مرتبطان بـ %1. بعد الحذف لن يؤديا أي وظيفة حتى يُربطا من جديد. هل تريد حذفه؟</numerusform>
            <numerusform>%n مفاتيح في ملفات تعريف لوحة المفاتيح هذه مرتبطة بـ %1. بعد الحذف لن تؤدي أي وظيفة حتى تُربط من جديد. هل تريد حذفه؟</numerusform>
            <numerusform>%n مفتاحًا في ملفات تعريف لوحة المفاتيح هذه مرتبطة بـ %1. بعد الحذف لن تؤدي أي وظيفة حتى تُربط من جديد. هل تريد حذفه؟</numerusform>
            <numerusform>%n مفتاح في ملفات تعريف لوحة المفاتيح هذه مرتبطة بـ %1. بعد الحذف لن تؤدي أي وظيفة حتى تُربط من جديد. هل تريد حذفه؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>تعذّر حذف المفتاح المتقدم</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>تم حذف المفتاح المتقدم بنجاح</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>حدّد مفتاحين من معاينة المفاتيح على اليمين لضبط Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>يراقب Snap Tap المفتاحين المحددين ويفعّلهما وفقًا للإعدادات التي تختارها.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>جميع مفاتيح لوحة المفاتيح الحالية</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>بعد الانتهاء من إعداد Snap Tap، انتقل إلى</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تطبيق على الجهاز</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>لا توجد أزواج Snap Tap</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>حفظ في الجهاز</translation>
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
        <translation>لوحة مفاتيح أخرى مفتوحة؛ تظهر أزواج Snap Tap الخاصة بها</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>تعذّر حفظ التغيير؛ تظهر أزواج Snap Tap كما هي محفوظة</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>تعذّر حذف Snap Tap</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>تم حذف Snap Tap بنجاح</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>تتعذّر قراءة أزواج Snap Tap؛ لم يُنشأ شيء</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>بلغ عدد أزواج Snap Tap الحد الأقصى</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>تعذّر إنشاء Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>تم إنشاء Snap Tap بنجاح</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>تشغيل Snap Tap</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>إيقاف Snap Tap</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>تم حفظ إعدادات Snap Tap بنجاح</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>تعذّر حفظ إعدادات Snap Tap، يُرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>نقاط التفعيل لإجراءات DKS</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>حرارة المعالج</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>حِمل المعالج</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>تردد المعالج</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>حرارة بطاقة الرسومات</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>حِمل بطاقة الرسومات</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>تردد بطاقة الرسومات</translation>
    </message>
    <message>
        <source>Model%1</source>
        <extracomment>A Snap Tap mode in the pair&apos;s list of modes; %1 its number (0 to 3).</extracomment>
        <translation>الوضع %1</translation>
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
        <translation>توجد لوحة مفاتيح أخرى من هذا الطراز في وضع محمّل الإقلاع أيضًا، لذلك لم تتم كتابة أي شيء. افصل لوحة المفاتيح الأخرى ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>غير محمي: تسمح الإعدادات باستخدام FTP العادي، لذا فإن الاتصال بخادم التحديث غير مشفّر.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>شرح</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>نقطة التفعيل %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>المفتاح %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>المفتاح %1 عند نقطة التفعيل %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>يجب أن يكون KEY1 وKEY2 مفتاحين مختلفين</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>اختر مفتاحين مختلفين لـ %1 قبل الحفظ</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>أحمر %1، أخضر %2، أزرق %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>الصينية</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>الكورية/الإنجليزية</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>عكس التحديد</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>في طبقة FN يحتفظ هذا المفتاح بوظيفة لوحة المفاتيح الخاصة؛ ويمكن إعادة تعيينه في الطبقة الافتراضية.</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>لا يمكن إعادة تعيين مفتاح Fn: تحتاجه لوحة المفاتيح للوصول إلى طبقة FN.</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>لا يمكن إعادة تعيين هذا المفتاح.</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>يتعذّر عرض مفاتيح لوحة المفاتيح هذه: %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>لا يمكن إعادة تعيينه</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>إعادة تسمية</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>مصباح الإضاءة المحيطة %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
</context>
</TS>
