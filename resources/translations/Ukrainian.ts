<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Комбінація клавіш</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Звичайні клавіші</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Спеціальні клавіші</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>Магнітний світч</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>Лівий клік</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Сер. клік</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Прав. клік</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Призначити профіль</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Перепризначити клавішу</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Натисніть нову клавішу</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Перепризначення</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Комбінація клавіш</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Розширені клавіші</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Запуск програми</translation>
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
        <translation>Функція:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Основний шар</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Шар FN</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Змінити профіль</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Налаштування клавіш</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Підсвічування клавіатури</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Бічне підсвічування</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Спочатку виберіть клавішу</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Досягнуто максимальної кількості клавіш, призначених на цей тип дії</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Виконано успішно</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>Не вдалося застосувати: профіль не збережено, клавіша зберігає попередню функцію</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>Макросів для призначення ще немає: спершу запишіть макрос у редакторі макросів</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>Не вдалося застосувати: виберіть наявну програму, файл або папку</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>Ця клавіша нічого не запускає: у ній програма з аргументами, які більше не виконуються. Виберіть програму знову</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>Ця клавіша нічого не запускає: її програми або файлу немає на цьому комп’ютері. Виберіть програму знову</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Не вдалося застосувати: текст порожній</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>Спершу виберіть у списку макрос для призначення</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>Власне підсвічування</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>Невідомо</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>(OffLine)</source>
        <translation>(Офлайн)</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Delete profile &quot;%1&quot; with its key bindings and settings?</source>
        <translation>Видалити профіль «%1» разом із призначеннями клавіш і налаштуваннями?</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Призначення клавіш</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Спрацьовування</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Підсвічування</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Продуктивність</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Розширені клавіші</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Пристрої</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Пристрій не під&apos;єднано</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Триває калібрування клавіш, зачекайте трохи</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Пристрій від&apos;єднано</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Пристрій увімкнено</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>Клавіатура ще відкривається. Спробуйте ще раз за кілька секунд.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Налаштування успішно записано</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Не вдалося записати налаштування, спробуйте ще раз</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Спочатку виберіть клавішу</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Змішаний режим світчів</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Виконано успішно</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Увага: пристрій перезапуститься!</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Спочатку увімкніть режим калібрування клавіш</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Калібрування клавіш виконано</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Триває калібрування клавіш</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Помилка калібрування клавіш</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Натисніть усі клавіші</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Натисніть клавіші</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Триває калібрування всіх клавіш...</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Триває калібрування клавіш...</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Не вдалося відкрити пристрій, спробуйте ще раз</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Не вдалося створити профіль</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Досягнуто максимальної кількості профілів</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Не вдалося створити профіль: такий вузол уже існує, перевірте дані</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Профіль створено</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Має залишитися принаймні один профіль</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Не вдалося видалити профіль</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Профіль видалено</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Тека для збереження</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Спочатку виберіть теку для збереження</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Такого вузла не існує</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Файл «%1» уже існує. Замінити його?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Профіль експортовано</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Не вдалося експортувати профіль</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Відкрити файл профілю</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Файли профілів (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Спочатку виберіть файл для імпорту</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>Цей файл профілю призначений для іншої моделі клавіатури</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>Цей файл не є файлом профілю</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>У файлі немає профілю.</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>У файлі більше одного профілю; імпорт приймає файл з одним профілем.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>Рядок %1: елемент %2 не має атрибута %3.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>Рядок %1: атрибут %2 елемента %3 дорівнює «%4», а це не ціле число від %5 до %6.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>Рядок %1: атрибут %2 елемента %3 містить неприпустимі символи.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>Рядок %1: атрибут %2 елемента %3 довший за %4 байтів.</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>Клавішу %1 призначено двічі.</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>Макрос %1 трапляється у файлі двічі.</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>Розширена клавіша %1 трапляється у файлі двічі.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>Макрос %1 містить понад %2 натискань.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>Макрос %1 містить понад %2 подій.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>Рядок %1: елемент %2 трапляється вдруге.</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>У файлі більше ніж %1 макросів.</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>У файлі більше ніж %1 розширених клавіш.</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>Клавіш, що відтворюють макроси: %1, а профіль може мати їх не більше %2.</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>Клавіш, призначених розширеним клавішам: %1, а профіль може мати їх не більше %2.</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>Клавіша %1 має функцію, якої ця програма не знає (тип %2).</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>Клавіша %1 відтворює макрос «%2», але це не номер макросу.</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>Клавішу %1 призначено розширеній клавіші «%2», але це не номер розширеної клавіші.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>Рядок %1: елементу %2 тут не місце.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>Рядок %1: елемент %2 недійсний.</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Не вдалося імпортувати профіль</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... і ще %1</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>Цей профіль запускає такі програми під час натискання призначених клавіш:</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>Імпортувати цей профіль?</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Профіль імпортовано</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Назва профілю не може бути порожньою</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Не вдалося змінити дані профілю</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Дані профілю змінено</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>Не вдалося відновити профіль</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Скинути поточний профіль?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Час до вимкнення підсвічування не може перевищувати час до переходу клавіатури в режим сну</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Замалий час до переходу клавіатури в режим сну</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Час переходу в режим сну встановлено</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Не вдалося встановити час переходу в режим сну</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Геймпад вимкнено</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Геймпад Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Геймпад класичний</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>Не вдалося прочитати файл профілів; його залишено без змін, причину записано в журнал.</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>Клавіатуру під&apos;єднано, але її немає у списку? У Linux відкрити її може лише адміністратор, доки це не дозволить правило udev: встановіть 70-tavrin-keyboards.rules, як описано в README, і під&apos;єднайте клавіатуру знову.</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>Не вдалося прочитати файл профілів: створіть або імпортуйте профіль, щоб почати новий файл.</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>Не вдалося прочитати файл профілів «%1», тому його профілі не показано. Файл залишено без змін, причину записано в журнал. Під час створення або імпорту профілю буде почато новий файл, а цей збережеться як «%1.corrupt-&lt;дата&gt;».</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>Почато новий файл профілів; непрочитаний файл збережено в тій самій теці.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>Почато новий файл профілів; непрочитаний файл збережено в тій самій теці як «%1».</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>Профіль використовується, але зберегти цей вибір у файлі профілів не вдалося</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>Скидання не виконано: не вдалося зберегти в профілі параметри спрацьовування клавіатури</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>Клавіатура прийняла час переходу в режим сну, але зберегти його в профілі не вдалося</translation>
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
        <translation>Меню профілю</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>У профілі «%1» є налаштування клавіш, яких ще немає в клавіатурі: натисніть %2, щоб надіслати їх до неї.</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>У клавіатурі були інші значення спрацьовування, ніж у профілі «%1»: показано значення клавіатури, тепер їх збережено в профілі.</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>У клавіатурі було інше підсвічування, ніж у профілі «%1»: показано підсвічування клавіатури, тепер його збережено в профілі.</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>Клавіш шару FN немає в цьому файлі: шар FN зберігає їх у власних профілях. Щоб перенести й їх, відкрийте шар FN і експортуйте також його профіль.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>Профіль «%1» імпортовано. Ці клавіші були призначені розширеним клавішам або макросам, яких немає у файлі або для яких на цьому комп&apos;ютері немає місця, тому вони залишилися без призначення: %2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>Профіль імпортовано як «%1»</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>Інший запис у клавіатуру ще не завершено. Спробуйте ще раз, коли він закінчиться.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Пристрій не під&apos;єднано</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>Клавіатуру від&apos;єднали під час запису.</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>Не вдалося надіслати дані в клавіатуру.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>Клавіатура підтвердила отримання не всіх даних.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>основний</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>Макрос %1 містить %n подію, а макрос у клавіатурі може містити щонайбільше %2. Скоротіть макрос і запишіть знову.</numerusform>
            <numerusform>Макрос %1 містить %n події, а макрос у клавіатурі може містити щонайбільше %2. Скоротіть макрос і запишіть знову.</numerusform>
            <numerusform>Макрос %1 містить %n подій, а макрос у клавіатурі може містити щонайбільше %2. Скоротіть макрос і запишіть знову.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>Макрос %1 містить клавішу, яку клавіатура не може відтворити. Змініть макрос і запишіть знову.</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>Макрос %1 містить кнопку миші, яку клавіатура не може відтворити. Змініть макрос і запишіть знову.</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>Макрос %1 містить подію, яка не є ні клавішею, ні кнопкою миші. Змініть макрос і запишіть знову.</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>Шар «%1» не має поточного профілю.</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>Не вдалося прочитати поточний профіль шару «%1».</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>Профіль шару «%1» не містить подій макросу %2; його клавіша нічого не відтворює. Щоб виправити це, призначте макрос знову.</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>Макрос %1 має затримку, довшу за %2 мс; клавіатура чекає в цьому місці %2 мс.</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>Клавішу призначено на розширену клавішу %1, якої більше немає; доки її не призначать знову, вона нічого не робить.</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>Розширена клавіша %1 містить клавішу, яку клавіатура не підтримує. Змініть її та запишіть знову.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>Призначення клавіші %1 у шарі «%2» вказує на клавішу, яку клавіатура не підтримує. Змініть призначення та запишіть знову.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>Призначення клавіші %1 у шарі «%2» неповне. Призначте клавішу знову та запишіть знову.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>%n клавішу призначено на макроси, а місць для макросів у клавіатурі: %1.</numerusform>
            <numerusform>%n клавіші призначено на макроси, а місць для макросів у клавіатурі: %1.</numerusform>
            <numerusform>%n клавіш призначено на макроси, а місць для макросів у клавіатурі: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>%n клавішу призначено на розширені клавіші, а місць для розширених клавіш у клавіатурі: %1.</numerusform>
            <numerusform>%n клавіші призначено на розширені клавіші, а місць для розширених клавіш у клавіатурі: %1.</numerusform>
            <numerusform>%n клавіш призначено на розширені клавіші, а місць для розширених клавіш у клавіатурі: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>Основному шару й шару FN разом потрібно більше комірок, ніж є в клавіатурі: %1 Видаліть частину цих призначень і запишіть знову.</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>Не вдалося прочитати пари Snap Tap з %1.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>Місць для пар Snap Tap у клавіатурі: %1; ще %n пару не надіслано.</numerusform>
            <numerusform>Місць для пар Snap Tap у клавіатурі: %1; ще %n пари не надіслано.</numerusform>
            <numerusform>Місць для пар Snap Tap у клавіатурі: %1; ще %n пар не надіслано.</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>Пара Snap Tap містить клавішу, яку клавіатура не підтримує. Змініть пари й запишіть знову.</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>Не вдалося прочитати розширені клавіші з %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>%n пара Snap Tap не має двох різних клавіш і не надіслана.</numerusform>
            <numerusform>%n пари Snap Tap не мають двох різних клавіш і не надіслані.</numerusform>
            <numerusform>%n пар Snap Tap не мають двох різних клавіш і не надіслані.</numerusform>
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
        <translation>недоступно</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Мій комп&apos;ютер</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Заблокувати ПК</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1. Пояснення</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Пояснення</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Комбінація клавіш</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Натисніть комбінацію клавіш</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>Легке натискання</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Сильне натискання</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Вибрати програму</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Вкажіть шлях до програми</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Вибір програми</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Введіть текст...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статичний</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Дихання</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Хвиля</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Мерехтіння</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Радар</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Автобрижі</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Смуги</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Аврора</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Брижі</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Реакція</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Хрест</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Феєрверк</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Відгук на швидкість</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Власне підсвічування</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>Дод. ефекти</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Зіткнення</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яскравість:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Швидкість:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Напрямок:</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Ритм музики</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>Колір робочого столу</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>Датчики системи</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Режим підсвічування</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Усі кольори</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Верхній колір</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Нижній колір</translation>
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
        <translation>Власне підсвічування</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>Ділянка екрана для захоплення кольору:</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>Датчики системи:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>Нижній колір:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Рівень:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Діапазон:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низьк.</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Серед.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висок.</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Змійка</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власний</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Ритм музики</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>Колір робочого столу</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>Дод. ефекти</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>Тип датчика:</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>Не вдалося зберегти налаштування підсвічування</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>Пристрій не має бічного підсвічування</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Клавіатура/бічне</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>Не вдалося зберегти власне підсвічування</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Назва власного підсвічування не може бути порожньою</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Назву власного підсвічування змінено</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Не вдалося змінити назву власного підсвічування</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Температура ЦП</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Заван. ЦП</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Температура ГП</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Заван. ГП</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Неприпустиме значення</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Виконано успішно</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>Цей комп&apos;ютер не повідомляє даних жодного з цих датчиків, тому клавіші не світяться.</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>Звуковий сервер не запущено: музику неможливо захопити, тому клавіші не світяться.</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>Звук, який відтворює комп&apos;ютер, неможливо записати, тому клавіші не світяться.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Угору</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Униз</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>До центру</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Від центру</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>За годинниковою стрілкою</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Проти годинникової стрілки</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: від</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: до</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>Значення %1 зараз недоступне: клавіші стежать за %2, доки воно не повернеться.</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Колірне коло</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>Колір %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Вхід</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Режим відтворення</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Відтворити один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Відтворити кілька разів</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Повтор увімк./вимк. натисканням</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Відтворювати, поки клавішу натиснуто</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Кількість повторів</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Кількість повторів: 1, 2, 3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Призначити макрос</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>Виберіть макрос</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>Меню макросу</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Назва макросу</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Запис макросу</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Макроси</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Затримки</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Записувати затримки</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Без затримок</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Типова затримка</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Почати запис</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Список подій</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Запис порожній</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Вставити подію</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиція</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Вставити після</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Вставити перед</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Подія</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Клавіатура</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Натисніть клавішу</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Властивість</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Затримка</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Натискання клавіші</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Лівий клік</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Сер. клік</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Прав. клік</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>коли запис макросу буде завершено, перейдіть до розділу</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Призначення клавіш</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>для призначення.</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>Не вдалося прочитати бібліотеку макросів</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>Досягнуто максимальної кількості макросів</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>Не вдалося додати макрос</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Макрос додано</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>Не вдалося видалити макрос</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Макрос видалено</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Спочатку виберіть макрос</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>Не вдалося очистити макрос; його події збережено</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Записаний макрос очищено</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>Вилучити всі події макросу «%1»? Сам макрос залишиться.</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>Escape або клацання кнопки запису завершує запис і зберігає його події.</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Назва макросу не може бути порожньою</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>Макрос із такою назвою вже існує</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Назву макросу змінено</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>Досягнуто межі кількості подій (%1)</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>Досягнуто межі кількості натискань (%1)</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>Не вдалося видалити подію</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Спочатку виберіть позицію</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>Не вдалося прочитати макрос</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>Не вдалося вставити; макрос не змінено</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Вставлено</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>Затримка має бути числом від 0 до %1 мс</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>Не вдалося змінити; макрос не змінено</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Змінено</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Тека для збереження</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Спочатку виберіть теку для збереження</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>Не вдалося експортувати: макрос не читається</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Файл «%1» уже існує. Замінити його?</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>Не вдалося експортувати: файл не записується</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Макрос експортовано</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Відкрити файл макросу</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Файли макросів (*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>Не вдалося імпортувати: файл не відкривається</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Не вдалося імпортувати: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>файл більший за %1 КіБ</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>Не вдалося імпортувати: макрос не зберігається</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Макрос імпортовано</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>Запис неможливий: не вдається відстежувати клавіатуру й мишу</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Почато запис макросу</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>Не вдалося зберегти запис</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Запис макросу зупинено</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Досягнуто межі кількості подій</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>бракує атрибута «%1»</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>мітка не є числом</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>затримка не є числом від 0 до %1</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>тип не є ні клавішею, ні мишею</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>неприпустимий код клавіші</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>операція не є ні натисканням, ні відпусканням</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>код кнопки миші не відповідає операції</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>задовга назва</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>назва містить керівні символи</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>оголошення типу документа не дозволені</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>файл містить більше одного макросу</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>неочікуваний елемент «%1»</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>подія %1: %2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>подія %1: натискання й відпускання мітки %2 не утворюють пару</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>файл не є коректним XML (рядок %1: %2)</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>файл не містить макросу</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>макрос містить понад %1 подій</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>макрос містить понад %1 натискань</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Введіть затримку</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>Не вдалося імпортувати: імпортувати можна лише звичайний файл</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1 і далі працює в області сповіщень. Клацніть його значок, щоб знову відкрити вікно, або завершіть роботу через меню значка.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Кнопки миші</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Ліва кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Середня кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Права кнопка</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Снайперська кнопка</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Прокрутка вниз</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Прокрутка вгору</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Попер. трек</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Гучність -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Гучність +</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Наст. трек</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеєр</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Яскр. екрана -</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Яскр. екрана +</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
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
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Коли блокування Win увімкнено:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Вимкнути клавішу Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Вимкнути SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Вимкнути ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Вимкнути ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Вимкнення підсвічування через:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Сон клавіатури через:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Заборонити сон</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Режим геймпада:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Класичний</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Властивості клавіатури</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Скинути поточний профіль</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Перейменувати</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>Розширених клавіш немає</translation>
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
        <translation>Якщо вибрано «Одна клавіша», просто натисніть потрібну клавішу, щоб завершити налаштування;</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Якщо вибрано «Комбінація клавіш», виберіть принаймні одну клавішу-модифікатор і одну звичайну клавішу, наприклад L_Shift+A або L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Клавіша може виконувати до чотирьох функцій: від 1 до 4 функцій призначаються на чотири різні глибини натискання.</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Клавіша має дві функції: одну під час утримання, іншу під час короткого натискання.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Натискання цієї клавіші вмикає або вимикає безперервне спрацьовування.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Якщо натиснуто і KEY1, і KEY2, скасовується та клавіша, що спрацювала першою.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Якщо натиснуто і KEY1, і KEY2 та KEY2 спрацювала першою, її буде скасовано. В інших випадках KEY1 і KEY2 спрацьовують як звичайно.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Якщо натиснуто і KEY1, і KEY2 та KEY1 спрацювала першою, її буде скасовано. В інших випадках KEY1 і KEY2 спрацьовують як звичайно.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Якщо натиснуто і KEY1, і KEY2, скасовуються обидві клавіші.</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фонове зображення</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Запускати разом із системою (згорнуто)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Згортати в трей під час закриття</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Оновлення програми</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Перевірка оновлень мікропрограми</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторські права</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синя</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Рожева</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інша</translation>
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
        <translation>Розширених клавіш немає</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Korean/English</source>
        <translation>Кор/Англ</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайська</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>%1: зменшити</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>%1: збільшити</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>Хід</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Світчі</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Мертва зона</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Спрацьовування</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Натискання</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скидання</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Відпускання</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Функція:</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Виберіть одну або кілька клавіш на клавіатурі вище, а потім налаштуйте їхнє спрацьовування.</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Хід спрацьовування клавіш</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Швидке спрацьовування</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Налаштуйте хід спрацьовування та хід скидання залежно від того, як ви натискаєте й відпускаєте клавішу.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Окрема чутливість</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Для швидкого спрацьовування можна окремо задати хід під час натискання (спрацьовування) і відпускання (скидання).</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Натискання/відпускання</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Захист від брязкоту</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>Пояснення до типів світчів</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Власні функції не додано</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Калібрування всіх клавіш</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Режим калібрування</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Калібрування клавіш</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Почати калібрування</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Пояснення</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Скинути чутливість</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Частота опитування</translation>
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
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Відстеження ходу</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Мертва зона</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Верхня мертва зона</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Нижня мертва зона</translation>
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
        <translation>Оновлення програми</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Знайдено нову версію програми. Оновити?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Оновити зараз</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Перебіг завантаження:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Пропустити цю версію</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Цю версію буде пропущено, і сповіщень про її оновлення більше не буде</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Не вдалося завантажити нову версію програми</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Нову версію завантажено. Встановити її зараз?</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>Нова версія в %1. Встановіть її звідти й запустіть програму знову.</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>Нову версію відхилено: не вдалося перевірити її підпис.</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>Нову версію не встановлено.</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>Не вдалося встановити нову версію. Її пакет у %1.</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>Нову версію встановлено. Запустіть програму знову, щоб користуватися нею.</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>Пакет нової версії відкрито в інсталяторі програм робочого столу. Встановіть її там і запустіть програму знову.</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>Нову версію не можна розмістити тут: запис у %1 неможливий.</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>Не вдалося запустити програму оновлення, тому нову версію не розміщено.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Віртуальна клавіатура</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Вихід із програми</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Конфлікт: програма не може продовжити роботу!</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Гучність +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Гучність -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Наст. трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Попер. трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеєр</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Яскр. екрана +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Яскр. екрана -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Ліва кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Середня кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Права кнопка</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Прокрутка вгору</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Прокрутка вниз</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Снайперська кнопка</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Перемкнути вікна</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Мій комп&apos;ютер</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Заблокувати ПК</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Загальні ефекти</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Інтерактивні ефекти</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Усі ефекти</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статичний</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Яскравість +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Яскравість -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Швидкість +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Швидкість -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Напрямок +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Напрямок -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Зміна напрямку</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Повний колір</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Зміна кол. верху</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Зміна кол. низу</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Власний 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Власний 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>Вісь X ліворуч</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Вісь X праворуч</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Вісь Y вгору</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Вісь Y вниз</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Вісь Z вперед</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Вісь Z назад</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Обертання Z вперед</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Обертання Z назад</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Обертання X ліворуч</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Обертання X праворуч</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Обертання Y вгору</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Обертання Y вниз</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Дросель</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Руль висоти</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Акселератор</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Руль напрямку</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Гачок</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Кнопка 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Кнопка 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Кнопка 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Кнопка 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Кнопка 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Кнопка 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Кнопка 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Кнопка 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Кнопка 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Кнопка 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Кнопка 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Кнопка 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Стрілка вгору</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Стрілка вниз</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Стрілка ліворуч</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Стрілка праворуч</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Лівий стік вгору</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Лівий стік вниз</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Лівий стік ліворуч</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Лівий стік праворуч</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Правий стік вгору</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Правий стік вниз</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Правий стік ліворуч</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Правий стік праворуч</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Лівий тригер</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Правий тригер</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Кнопка A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Кнопка B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Кнопка X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Кнопка Y</translation>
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
        <translation>Кнопка меню</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Натискання лівого стіка</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Натискання правого стіка</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Лівий бампер</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Правий бампер</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Перепризначення</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Комбінація клавіш</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Змінити профіль</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Запуск програми</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Налаштування клавіш</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Підсвічування клавіатури</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Бічне підсвічування</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Розширені клавіші</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Блокування клавіатури</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Блок./розблок. Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Заблокувати Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Розблокувати Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Основний шар</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Шар FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Шар FN1</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Рівень заряду</translation>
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
        <translation>Режим 2.4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Режим USB</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Вимкнути все</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Вимк. підсвічування</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Пауза підсвічування</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Запис підсвічування</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Вимк. бічне підсв.</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Пауза бічн. підсв.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Про мікропрограму</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Згорнути(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Розгорнути(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Відновити(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Вийти(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фонове зображення</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Запускати разом із системою (згорнуто)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Згортати в трей під час закриття</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Оновлення програми</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Перевірка оновлень мікропрограми</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Не вдалося застосувати налаштування</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Налаштування застосовано</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>Не вдалося змінити мову</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Пристроїв для оновлення не знайдено</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Нових версій програми не знайдено</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Не вдалося під&apos;єднатися до сервера</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Помилка мережі, перевірте під&apos;єднання</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>Не вдалося гарантувати запуск лише одного екземпляра програми (%1). Повторний запуск може не вивести це вікно на передній план.</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Геймпад Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Геймпад класичний</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Магнітний світч 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Магнітний світч 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Магнітний світч 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Магнітний світч 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Магнітний світч 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Магнітний світч 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Магнітний світч 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Магнітний світч 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Магнітний світч 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Магнітний світч 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Магнітний світч 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Магнітний світч 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Магнітний світч 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>Магнітний світч 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>Магнітний світч 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>Магнітний світч 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>Магнітний світч 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>Магнітний світч 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>Магнітний світч 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>Магнітний світч 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Спочатку увімкніть режим калібрування клавіш;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Виберіть одну клавішу;</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. Натисніть «Почати калібрування»;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Натисніть вибрану клавішу;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Дочекайтеся результату калібрування;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Якщо увімкнено, швидке спрацьовування завершується лише після повного відпускання клавіші.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Якщо вимкнено, швидке спрацьовування завершується, коли під час відпускання клавіша проходить точку спрацьовування.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Задайте, скільки часу клавішу треба тримати натиснутою для спрацьовування.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Коли увімкнено калібрування всіх клавіш, натисніть усі клавіші, щоб завершити калібрування.</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1. Натисніть кнопку «Почати калібрування»;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Натисніть клавіші, які треба відкалібрувати (до упору);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Дочекайтеся, поки відповідна клавіша стане виділеною, — калібрування цієї клавіші завершено;</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4. Натисніть кнопку «Зупинити калібрування».</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Коли блокування Win увімкнено:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Вимкнути клавішу Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Вимкнути SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Вимкнути ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Вимкнути ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Вимкнення підсвічування через:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Сон клавіатури через:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Заборонити сон</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Геймпад вимкнено</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Властивості клавіатури</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Скинути поточний профіль</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Відстеження ходу</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Чутливість натискання й відпускання</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Швидке спрацьовування</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Скинути чутливість</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Захист від брязкоту</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Частота опитування</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Режим калібрування клавіш</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Почати калібрування</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Налаштуйте хід спрацьовування та хід скидання залежно від того, як ви натискаєте й відпускаєте клавішу.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Для швидкого спрацьовування можна окремо задати хід під час натискання (спрацьовування) і відпускання (скидання).</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Калібрування всіх клавіш</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Калібрування клавіш</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Хід спрацьовування клавіш</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Виберіть одну або кілька клавіш на клавіатурі вище, а потім налаштуйте їхнє спрацьовування.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Якщо ви замінили світч на клавіатурі на один із показаних нижче, виберіть цю клавішу на клавіатурі вище й натисніть кнопку нижче, щоб змінити тип світча.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Після заміни світч показується відповідним кольором. Виконайте калібрування клавіші, щоб усунути вплив відмінностей між світчами.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Функція:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Мертва зона</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Верхня мертва зона</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Нижня мертва зона</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Натискання</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Відпускання</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Зупинити калібрування</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Оновлення мікропрограми</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Не від&apos;єднуйте пристрій під час оновлення мікропрограми!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Оновлення виконано</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Помилка оновлення</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Пристрій:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Поточна версія:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Перебіг оновлення:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Нова версія:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>Оновлення мікропрограми %1 у цій збірці недоступне</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Одна клавіша</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Утримання</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Натискання</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Час утримання</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Розширених клавіш немає</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Клавіша має дві функції: одну під час утримання, іншу під час короткого натискання.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Натискання цієї клавіші вмикає або вимикає безперервне спрацьовування.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>коли налаштування розширеної клавіші буде завершено, перейдіть до розділу</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Призначення клавіш</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>для призначення.</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>Не вдалося зберегти зміни; розширені клавіші показано у збереженому вигляді</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>Не вдалося прочитати розширені клавіші; нічого не створено</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Досягнуто максимальної кількості розширених клавіш</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>Не вдалося створити розширену клавішу</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Розширену клавішу створено</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>%n клавішу в профілях цієї клавіатури призначено на %1. Після видалення вона нічого не робитиме, доки її не призначать знову. Видалити?</numerusform>
            <numerusform>%n клавіші в профілях цієї клавіатури призначено на %1. Після видалення вони нічого не робитимуть, доки їх не призначать знову. Видалити?</numerusform>
            <numerusform>%n клавіш у профілях цієї клавіатури призначено на %1. Після видалення вони нічого не робитимуть, доки їх не призначать знову. Видалити?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>Не вдалося видалити розширену клавішу</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Розширену клавішу видалено</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Виберіть 2 клавіші на схемі праворуч, щоб налаштувати Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap відстежує 2 вибрані клавіші й активує їх відповідно до вибраних налаштувань.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Усі клавіші поточної клавіатури</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>коли налаштування Snap Tap буде завершено, перейдіть до розділу</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Пар Snap Tap немає</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Записати в пристрій</translation>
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
        <translation>Відкрито іншу клавіатуру; показано її пари Snap Tap</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>Не вдалося зберегти зміни; пари Snap Tap показано у збереженому вигляді</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Не вдалося видалити пару Snap Tap</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Пару Snap Tap видалено</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>Не вдалося прочитати пари Snap Tap; нічого не створено</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Досягнуто максимальної кількості пар Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Не вдалося створити пару Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Пару Snap Tap створено</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>Увімкнути Snap Tap</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>Вимкнути Snap Tap</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Налаштування Snap Tap збережено</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Не вдалося зберегти налаштування Snap Tap, спробуйте ще раз</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Точки спрацьовування дій DKS</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Температура ЦП</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Заван. ЦП</translation>
    </message>
    <message>
        <source>CPU Clock</source>
        <translation>Частота ЦП</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Температура ГП</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Заван. ГП</translation>
    </message>
    <message>
        <source>GPU Clock</source>
        <translation>Частота ГП</translation>
    </message>
    <message>
        <source>Model%1</source>
        <extracomment>A Snap Tap mode in the pair&apos;s list of modes; %1 its number (0 to 3).</extracomment>
        <translation>Режим %1</translation>
    </message>
    <message>
        <source>QZAP%1</source>
        <extracomment>A Snap Tap pair in the list; %1 its position.</extracomment>
        <translation>Snap Tap %1</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3-&gt;%4&quot; %5</source>
        <extracomment>%1 &quot;Tip&quot;, %2 the start of the sentence, %3-&gt;%4 the page and the entry where the binding is made, %5 the end of the sentence.</extracomment>
        <translation>%1: %2 «%3 → %4» %5</translation>
    </message>
    <message>
        <source>Another keyboard of this model is in its boot loader too, so nothing was written. Unplug the other keyboard, then try again.</source>
        <translation>Інша клавіатура цієї моделі теж перебуває в режимі завантажувача, тому нічого не записано. Від'єднайте іншу клавіатуру й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>Не захищено: у налаштуваннях дозволено звичайний FTP, тому з&apos;єднання з сервером оновлень не шифрується.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Пояснення</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Точка спрацьовування %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Клавіша %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>Клавіша %1 у точці спрацьовування %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 і KEY2 мають бути різними клавішами</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>Перед збереженням виберіть дві різні клавіші для %1</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>Червоний %1, зелений %2, синій %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Китайська</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Кор/Англ</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Інвертувати</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>На шарі FN ця клавіша зберігає власну функцію клавіатури; перепризначити її можна на основному шарі.</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>Клавішу Fn не можна перепризначити: клавіатура використовує її для переходу на шар FN.</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>Цю клавішу не можна перепризначити.</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>Не вдалося показати клавіші цієї клавіатури: %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Не можна перепризначити</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Перейменувати</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>Світлодіод бічного підсвічування %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Вліво</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
</context>
</TS>
