<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Обычные клавиши</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Специальные клавиши</translation>
    </message>
</context>
<context>
    <name>DAxialTypeListShowItem</name>
    <message>
        <source>Magnetic Switch</source>
        <translation>Магнитный свитч</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>ЛКМ</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>СКМ</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>ПКМ</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Назначить профиль</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Переназначить клавишу</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Нажмите новую клавишу</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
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
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Переназначение</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Расширенные клавиши</translation>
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
        <translation>Запуск программы</translation>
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
        <translation>Функция:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Основной слой</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Слой FN</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Сменить профиль</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Настройка клавиш</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Подсветка клавиатуры</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Боковая подсветка</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Сначала выберите клавишу</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Достигнуто максимальное число клавиш, назначенных на этот тип действия</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Выполнено успешно</translation>
    </message>
    <message>
        <source>Setting failed: the profile could not be saved, the key keeps its previous function</source>
        <translation>Не удалось применить: профиль не сохранён, клавиша сохраняет прежнюю функцию</translation>
    </message>
    <message>
        <source>There is no macro to assign yet: record one in the macro editor first</source>
        <translation>Макросов для назначения пока нет: сначала запишите макрос в редакторе макросов</translation>
    </message>
    <message>
        <source>Setting failed: choose an existing program, file or folder</source>
        <translation>Не удалось применить: выберите существующую программу, файл или папку</translation>
    </message>
    <message>
        <source>This key starts nothing: it holds a program with arguments, which are no longer run. Select the application again</source>
        <translation>Эта клавиша ничего не запускает: в ней программа с аргументами, которые больше не выполняются. Выберите программу заново</translation>
    </message>
    <message>
        <source>This key starts nothing: its program or file is not on this computer. Select the application again</source>
        <translation>Эта клавиша ничего не запускает: её программы или файла нет на этом компьютере. Выберите программу заново</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Не удалось применить: текст пуст</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Choose the macro to assign in the list first</source>
        <translation>Сначала выберите в списке макрос для назначения</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Custom Light Item</source>
        <translation>Пользовательская подсветка</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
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
        <translation>Удалить профиль «%1» вместе с назначениями клавиш и настройками?</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Назначение клавиш</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Срабатывание</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Расширенные клавиши</translation>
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
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Идёт калибровка клавиш, подождите немного</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Устройство отключено</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Устройство включено</translation>
    </message>
    <message>
        <source>The keyboard is still being opened. Please try again in a moment.</source>
        <translation>Клавиатура ещё открывается. Повторите попытку через несколько секунд.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Настройки успешно записаны</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Не удалось записать настройки, повторите попытку</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Сначала выберите клавишу</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Смешанный режим свитчей</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Выполнено успешно</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Внимание: устройство перезагрузится!</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Сначала включите режим калибровки клавиш</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Калибровка клавиш выполнена</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Идёт калибровка клавиш</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Ошибка калибровки клавиш</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Нажмите все клавиши</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Нажмите клавиши</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Идёт калибровка всех клавиш...</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Идёт калибровка клавиш...</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Не удалось открыть устройство, повторите попытку</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Не удалось создать профиль</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Достигнуто максимальное число профилей</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Не удалось создать профиль: такой узел уже существует, проверьте данные</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Профиль создан</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Должен остаться хотя бы один профиль</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Не удалось удалить профиль</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Профиль удалён</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Сначала выберите папку для сохранения</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Такого узла не существует</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Файл «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Профиль экспортирован</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Не удалось экспортировать профиль</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Открыть файл профиля</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Файлы профилей (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Сначала выберите файл для импорта</translation>
    </message>
    <message>
        <source>This profile file belongs to another keyboard model</source>
        <translation>Этот файл профиля предназначен для другой модели клавиатуры</translation>
    </message>
    <message>
        <source>This file is not a valid profile file</source>
        <translation>Этот файл не является файлом профиля</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>В файле нет профиля.</translation>
    </message>
    <message>
        <source>The file holds more than one profile; an import takes a file with one.</source>
        <translation>В файле больше одного профиля; импорт принимает файл с одним профилем.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 has no attribute %3.</source>
        <translation>Строка %1: у элемента %2 нет атрибута %3.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is &quot;%4&quot;, not a whole number from %5 to %6.</source>
        <translation>Строка %1: атрибут %2 элемента %3 равен «%4», а это не целое число от %5 до %6.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 holds characters that are not allowed.</source>
        <translation>Строка %1: атрибут %2 элемента %3 содержит недопустимые символы.</translation>
    </message>
    <message>
        <source>Line %1: the attribute %2 of the element %3 is longer than %4 bytes.</source>
        <translation>Строка %1: атрибут %2 элемента %3 длиннее %4 байт.</translation>
    </message>
    <message>
        <source>The key %1 is bound twice.</source>
        <translation>Клавиша %1 назначена дважды.</translation>
    </message>
    <message>
        <source>The macro %1 is in the file twice.</source>
        <translation>Макрос %1 встречается в файле дважды.</translation>
    </message>
    <message>
        <source>The advanced key %1 is in the file twice.</source>
        <translation>Расширенная клавиша %1 встречается в файле дважды.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 presses.</source>
        <translation>Макрос %1 содержит более %2 нажатий.</translation>
    </message>
    <message>
        <source>The macro %1 has more than %2 events.</source>
        <translation>Макрос %1 содержит более %2 событий.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is there a second time.</source>
        <translation>Строка %1: элемент %2 встречается второй раз.</translation>
    </message>
    <message>
        <source>The file carries more than %1 macros.</source>
        <translation>В файле больше %1 макросов.</translation>
    </message>
    <message>
        <source>The file carries more than %1 advanced keys.</source>
        <translation>В файле больше %1 расширенных клавиш.</translation>
    </message>
    <message>
        <source>Keys that play macros: %1, but a profile can have at most %2.</source>
        <translation>Клавиш, воспроизводящих макросы: %1, а в профиле их может быть не больше %2.</translation>
    </message>
    <message>
        <source>Keys bound to advanced keys: %1, but a profile can have at most %2.</source>
        <translation>Клавиш, назначенных расширенным клавишам: %1, а в профиле их может быть не больше %2.</translation>
    </message>
    <message>
        <source>The key %1 has a function this program does not know (type %2).</source>
        <translation>У клавиши %1 функция, которую эта программа не знает (тип %2).</translation>
    </message>
    <message>
        <source>The key %1 plays the macro &quot;%2&quot;, which is not a macro number.</source>
        <translation>Клавиша %1 воспроизводит макрос «%2», но это не номер макроса.</translation>
    </message>
    <message>
        <source>The key %1 is bound to the advanced key &quot;%2&quot;, which is not an advanced-key number.</source>
        <translation>Клавиша %1 назначена расширенной клавише «%2», но это не номер расширенной клавиши.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 does not belong there.</source>
        <translation>Строка %1: элементу %2 здесь не место.</translation>
    </message>
    <message>
        <source>Line %1: the element %2 is not valid.</source>
        <translation>Строка %1: элемент %2 недопустим.</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Не удалось импортировать профиль</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... и ещё %1</translation>
    </message>
    <message>
        <source>This profile starts these programs when their keys are pressed:</source>
        <translation>Этот профиль запускает следующие программы при нажатии назначенных клавиш:</translation>
    </message>
    <message>
        <source>Import this profile?</source>
        <translation>Импортировать этот профиль?</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Профиль импортирован</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Имя профиля не может быть пустым</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Не удалось изменить данные профиля</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Данные профиля изменены</translation>
    </message>
    <message>
        <source>Restore profile failed</source>
        <translation>Не удалось восстановить профиль</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Сбросить текущий профиль?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Время до отключения подсветки не может превышать время до перехода клавиатуры в спящий режим</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Слишком короткое время до перехода клавиатуры в спящий режим</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Время перехода в спящий режим установлено</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Не удалось установить время перехода в спящий режим</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Геймпад отключён</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Геймпад Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Геймпад классический</translation>
    </message>
    <message>
        <source>The profile file cannot be read; it is kept unchanged and the log says why.</source>
        <translation>Не удалось прочитать файл профилей; он оставлен без изменений, причина записана в журнал.</translation>
    </message>
    <message>
        <source>Is your keyboard plugged in but not listed? Linux lets only the administrator open it until a udev rule allows it: install 70-tavrin-keyboards.rules as the README describes, then plug the keyboard in again.</source>
        <translation>Клавиатура подключена, но её нет в списке? В Linux открыть её может только администратор, пока это не разрешит правило udev: установите 70-tavrin-keyboards.rules, как описано в README, и подключите клавиатуру заново.</translation>
    </message>
    <message>
        <source>The profile file cannot be read: create or import a profile to start a new one.</source>
        <translation>Не удалось прочитать файл профилей: создайте или импортируйте профиль, чтобы начать новый файл.</translation>
    </message>
    <message>
        <source>The profile file &quot;%1&quot; cannot be read, so its profiles are not shown. It is kept unchanged, and the log says why. Creating or importing a profile starts a new file and keeps this one as &quot;%1.corrupt-&lt;date&gt;&quot;.</source>
        <translation>Не удалось прочитать файл профилей «%1», поэтому его профили не показаны. Файл оставлен без изменений, причина записана в журнал. При создании или импорте профиля будет начат новый файл, а этот сохранится как «%1.corrupt-&lt;дата&gt;».</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept aside in the same folder.</source>
        <translation>Начат новый файл профилей; нечитаемый файл сохранён в той же папке.</translation>
    </message>
    <message>
        <source>A new profile file was started; the unreadable one was kept as &quot;%1&quot; in the same folder.</source>
        <translation>Начат новый файл профилей; нечитаемый файл сохранён в той же папке как «%1».</translation>
    </message>
    <message>
        <source>The profile is in use, but the profile file could not keep the choice</source>
        <translation>Профиль используется, но сохранить этот выбор в файле профилей не удалось</translation>
    </message>
    <message>
        <source>Reset failed: the keyboard&apos;s trigger values could not be stored in the profile</source>
        <translation>Сброс не выполнен: не удалось сохранить в профиле параметры срабатывания клавиатуры</translation>
    </message>
    <message>
        <source>The keyboard took the sleep time, but the profile could not keep it</source>
        <translation>Клавиатура приняла время перехода в спящий режим, но сохранить его в профиле не удалось</translation>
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
        <translation>Меню профиля</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; has key settings the keyboard does not hold yet: press %2 to send them to it.</source>
        <translation>В профиле «%1» есть настройки клавиш, которых ещё нет в клавиатуре: нажмите %2, чтобы отправить их в неё.</translation>
    </message>
    <message>
        <source>The keyboard held other trigger values than profile &quot;%1&quot;: the keyboard&apos;s values are shown and now kept in the profile.</source>
        <translation>В клавиатуре были другие значения срабатывания, чем в профиле «%1»: показаны значения клавиатуры, теперь они сохранены в профиле.</translation>
    </message>
    <message>
        <source>The keyboard held other lighting than profile &quot;%1&quot;: the keyboard&apos;s lighting is shown and now kept in the profile.</source>
        <translation>В клавиатуре была другая подсветка, чем в профиле «%1»: показана подсветка клавиатуры, теперь она сохранена в профиле.</translation>
    </message>
    <message>
        <source>The FN layer&apos;s keys are not in this file: the FN layer keeps them in profiles of its own. To take them along, open the FN layer and export its profile as well.</source>
        <translation>Клавиш слоя FN нет в этом файле: слой FN хранит их в собственных профилях. Чтобы перенести и их, откройте слой FN и экспортируйте его профиль тоже.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; was imported. These keys were bound to advanced keys or macros that the file does not hold, or that this computer has no room for, so they were left unbound: %2</source>
        <translation>Профиль «%1» импортирован. Эти клавиши были назначены расширенным клавишам или макросам, которых нет в файле или для которых на этом компьютере нет места, поэтому они остались без назначения: %2</translation>
    </message>
    <message>
        <source>Profile imported as &quot;%1&quot;</source>
        <translation>Профиль импортирован как «%1»</translation>
    </message>
</context>
<context>
    <name>DDevicePageDownload</name>
    <message>
        <source>Another download to the keyboard is still running. Please try again when it has finished.</source>
        <translation>Другая запись в клавиатуру ещё не завершена. Повторите попытку, когда она закончится.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>The keyboard was removed during the download.</source>
        <translation>Клавиатура была отключена во время записи.</translation>
    </message>
    <message>
        <source>The reports could not be sent to the keyboard.</source>
        <translation>Не удалось отправить данные в клавиатуру.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm everything it was sent.</source>
        <translation>Клавиатура подтвердила получение не всех данных.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>основной</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message numerus="yes">
        <source>Macro %1 has %n events, but a macro on the keyboard holds at most %2. Shorten the macro and download again.</source>
        <translation>
            <numerusform>В макросе %1 %n событие, а макрос в клавиатуре может содержать не более %2. Сократите макрос и запишите заново.</numerusform>
            <numerusform>В макросе %1 %n события, а макрос в клавиатуре может содержать не более %2. Сократите макрос и запишите заново.</numerusform>
            <numerusform>В макросе %1 %n событий, а макрос в клавиатуре может содержать не более %2. Сократите макрос и запишите заново.</numerusform>
        </translation>
    </message>
    <message>
        <source>Macro %1 holds a key that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>Макрос %1 содержит клавишу, которую клавиатура не может воспроизвести. Измените макрос и запишите заново.</translation>
    </message>
    <message>
        <source>Macro %1 holds a mouse button that the keyboard cannot play. Edit the macro and download again.</source>
        <translation>Макрос %1 содержит кнопку мыши, которую клавиатура не может воспроизвести. Измените макрос и запишите заново.</translation>
    </message>
    <message>
        <source>Macro %1 holds an event that is neither a key nor a mouse button. Edit the macro and download again.</source>
        <translation>Макрос %1 содержит событие, которое не является ни клавишей, ни кнопкой мыши. Измените макрос и запишите заново.</translation>
    </message>
    <message>
        <source>The %1 layer has no current profile.</source>
        <translation>У слоя «%1» нет текущего профиля.</translation>
    </message>
    <message>
        <source>The current profile of the %1 layer cannot be read.</source>
        <translation>Не удалось прочитать текущий профиль слоя «%1».</translation>
    </message>
    <message>
        <source>The %1 layer&apos;s profile holds no events of macro %2; its key plays nothing. Bind the macro again to fix this.</source>
        <translation>В профиле слоя «%1» нет событий макроса %2; его клавиша ничего не воспроизводит. Чтобы исправить это, назначьте макрос заново.</translation>
    </message>
    <message>
        <source>Macro %1 has a delay longer than %2 ms; the keyboard waits %2 ms there.</source>
        <translation>В макросе %1 есть задержка длиннее %2 мс; клавиатура ждёт в этом месте %2 мс.</translation>
    </message>
    <message>
        <source>A key is bound to advanced key %1, which no longer exists; that key does nothing until it is bound again.</source>
        <translation>Клавиша назначена на расширенную клавишу %1, которой больше нет; до повторного назначения она ничего не делает.</translation>
    </message>
    <message>
        <source>Advanced key %1 holds a key that the keyboard cannot take. Edit it and download again.</source>
        <translation>Расширенная клавиша %1 содержит клавишу, которую клавиатура не поддерживает. Измените её и запишите заново.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer names a key that the keyboard cannot take. Change the binding and download again.</source>
        <translation>Назначение клавиши %1 в слое «%2» указывает на клавишу, которую клавиатура не поддерживает. Измените назначение и запишите заново.</translation>
    </message>
    <message>
        <source>The binding of key %1 in the %2 layer is incomplete. Bind the key again and download again.</source>
        <translation>Назначение клавиши %1 в слое «%2» неполное. Назначьте клавишу заново и запишите заново.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to macros, but the keyboard holds %1 macros.</source>
        <translation>
            <numerusform>%n клавиша назначена на макросы, а мест для макросов в клавиатуре: %1.</numerusform>
            <numerusform>%n клавиши назначены на макросы, а мест для макросов в клавиатуре: %1.</numerusform>
            <numerusform>%n клавиш назначено на макросы, а мест для макросов в клавиатуре: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys are bound to advanced keys, but the keyboard holds %1 advanced keys.</source>
        <translation>
            <numerusform>%n клавиша назначена на расширенные клавиши, а мест для расширенных клавиш в клавиатуре: %1.</numerusform>
            <numerusform>%n клавиши назначены на расширенные клавиши, а мест для расширенных клавиш в клавиатуре: %1.</numerusform>
            <numerusform>%n клавиш назначено на расширенные клавиши, а мест для расширенных клавиш в клавиатуре: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The default and FN layers together need more slots than the keyboard has: %1 Remove some of these bindings and download again.</source>
        <translation>Основному слою и слою FN вместе нужно больше ячеек, чем есть в клавиатуре: %1 Удалите часть этих назначений и запишите заново.</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read from %1.</source>
        <translation>Не удалось прочитать пары Snap Tap из %1.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %1 Snap Tap pairs fit on the keyboard; %n were not sent.</source>
        <translation>
            <numerusform>Мест для пар Snap Tap в клавиатуре: %1; ещё %n пара не отправлена.</numerusform>
            <numerusform>Мест для пар Snap Tap в клавиатуре: %1; ещё %n пары не отправлены.</numerusform>
            <numerusform>Мест для пар Snap Tap в клавиатуре: %1; ещё %n пар не отправлено.</numerusform>
        </translation>
    </message>
    <message>
        <source>A Snap Tap pair names a key that the keyboard cannot take. Edit the pairs and download again.</source>
        <translation>Пара Snap Tap содержит клавишу, которую клавиатура не поддерживает. Измените пары и запишите заново.</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read from %1.</source>
        <translation>Не удалось прочитать расширенные клавиши из %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n Snap Tap pairs do not have two different keys and were not sent.</source>
        <translation>
            <numerusform>%n пара Snap Tap не имеет двух разных клавиш и не отправлена.</numerusform>
            <numerusform>%n пары Snap Tap не имеют двух разных клавиш и не отправлены.</numerusform>
            <numerusform>%n пар Snap Tap не имеют двух разных клавиш и не отправлены.</numerusform>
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
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Блокировка ПК</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>%1.Explain</source>
        <translation>%1. Пояснение</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Пояснение</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Нажмите сочетание клавиш</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DKeyFunctionPage</name>
    <message>
        <source>Light Press</source>
        <translation>Лёгкое нажатие</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Сильное нажатие</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Выбрать программу</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Укажите путь к программе</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Выбор программы</translation>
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
        <translation>Введите текст...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Статичный</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Дыхание</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Волна</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Мерцание</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Радар</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Авторябь</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Полосы</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Аврора</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Рябь</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Реакция</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Крест</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Фейерверк</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Отклик на скорость</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Своя подсветка</translation>
    </message>
    <message>
        <source>Light Expand</source>
        <translation>Доп. эффекты</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Столкновение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Направление:</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Ритм музыки</translation>
    </message>
    <message>
        <source>Desktop Color</source>
        <translation>Цвет рабочего стола</translation>
    </message>
    <message>
        <source>Hardware Sensing</source>
        <translation>Датчики системы</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Режим подсветки</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Все цвета</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Верхний цвет</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Нижний цвет</translation>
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
        <translation>Своя подсветка</translation>
    </message>
    <message>
        <source>Select the desktop color collection area:</source>
        <translation>Выберите область экрана для захвата цвета:</translation>
    </message>
    <message>
        <source>Hardware sensing:</source>
        <translation>Датчики системы:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>Нижний цвет:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Диапазон:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Сред.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Выс.</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Змейка</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своя</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Ритм музыки</translation>
    </message>
    <message>
        <source>Desktop Color Collect</source>
        <translation>Цвет рабочего стола</translation>
    </message>
    <message>
        <source>Expand Light</source>
        <translation>Доп. эффекты</translation>
    </message>
    <message>
        <source>Sensing Type:</source>
        <translation>Тип датчика:</translation>
    </message>
    <message>
        <source>The light setting could not be saved</source>
        <translation>Не удалось сохранить настройки подсветки</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>У устройства нет боковой подсветки</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Клавиатура/боковая</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>Не удалось сохранить пользовательскую подсветку</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Имя пользовательской подсветки не может быть пустым</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Имя пользовательской подсветки изменено</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Не удалось изменить имя пользовательской подсветки</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Температура ЦП</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Загрузка ЦП</translation>
    </message>
    <message>
        <source>GPU Temperature</source>
        <translation>Температура ГП</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Загрузка ГП</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Недопустимое значение</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Выполнено успешно</translation>
    </message>
    <message>
        <source>This computer reports none of these sensors, so the keys stay dark.</source>
        <translation>Этот компьютер не сообщает данных ни одного из этих датчиков, поэтому клавиши не светятся.</translation>
    </message>
    <message>
        <source>No sound server is running: the music cannot be captured, so the keys stay dark.</source>
        <translation>Звуковой сервер не запущен: музыку невозможно захватить, поэтому клавиши не светятся.</translation>
    </message>
    <message>
        <source>The sound the computer plays cannot be recorded, so the keys stay dark.</source>
        <translation>Звук, воспроизводимый компьютером, невозможно записать, поэтому клавиши не светятся.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Gather</source>
        <translation>К центру</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>От центра</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>По часовой стрелке</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Против часовой стрелки</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: от</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>A field of a sensing level&apos;s range; %1 the level (Low, Middle, High).</extracomment>
        <translation>%1: до</translation>
    </message>
    <message>
        <source>%1 is not reported now: the keys follow %2 until it is back.</source>
        <translation>Значение %1 сейчас недоступно: клавиши следуют за %2, пока оно не вернётся.</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Цветовой круг</translation>
    </message>
    <message>
        <source>Color %1</source>
        <extracomment>A swatch of the lighting page; %1 its number (1 to 20).</extracomment>
        <translation>Цвет %1</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Режим воспроизведения</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Воспроизвести один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Воспроизвести несколько раз</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Повтор вкл./выкл. по нажатию</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Воспроизводить, пока клавиша нажата</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Число повторов</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Число повторов: 1, 2, 3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Назначить макрос</translation>
    </message>
    <message>
        <source>Choose a macro</source>
        <translation>Выберите макрос</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Macro menu</source>
        <translation>Меню макроса</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Имя макроса</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Запись макроса</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Макросы</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Задержки</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Записывать задержки</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Без задержек</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Задержка по умолчанию</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Список событий</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Запись пуста</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Вставить событие</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Вставить после</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Вставить перед</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Нажмите клавишу</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Нажатие клавиши</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>ЛКМ</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>СКМ</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>ПКМ</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>когда запись макроса будет завершена, перейдите в раздел</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Назначение клавиш</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>для назначения.</translation>
    </message>
    <message>
        <source>The macro library cannot be read</source>
        <translation>Не удалось прочитать библиотеку макросов</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>Достигнуто максимальное число макросов</translation>
    </message>
    <message>
        <source>Failed to add the macro</source>
        <translation>Не удалось добавить макрос</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Макрос добавлен</translation>
    </message>
    <message>
        <source>Failed to delete the macro</source>
        <translation>Не удалось удалить макрос</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Макрос удалён</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Сначала выберите макрос</translation>
    </message>
    <message>
        <source>Failed to clear the macro; its events are kept</source>
        <translation>Не удалось очистить макрос; его события сохранены</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Записанный макрос очищен</translation>
    </message>
    <message>
        <source>Remove all the events of the macro &quot;%1&quot;? The macro itself stays.</source>
        <translation>Удалить все события макроса «%1»? Сам макрос останется.</translation>
    </message>
    <message>
        <source>Escape or a click on the record button ends the recording and keeps its events.</source>
        <translation>Escape или щелчок по кнопке записи завершает запись и сохраняет её события.</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Имя макроса не может быть пустым</translation>
    </message>
    <message>
        <source>The macro name is already exist</source>
        <translation>Макрос с таким именем уже существует</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Имя макроса изменено</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 events)</source>
        <translation>Достигнут предел числа событий (%1)</translation>
    </message>
    <message>
        <source>The record of events has reached the limit (%1 presses)</source>
        <translation>Достигнут предел числа нажатий (%1)</translation>
    </message>
    <message>
        <source>The event could not be deleted</source>
        <translation>Не удалось удалить событие</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Сначала выберите позицию</translation>
    </message>
    <message>
        <source>The macro cannot be read</source>
        <translation>Не удалось прочитать макрос</translation>
    </message>
    <message>
        <source>Insert failed; the macro is unchanged</source>
        <translation>Не удалось вставить; макрос не изменён</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Вставлено</translation>
    </message>
    <message>
        <source>The delay must be a number from 0 to %1 ms</source>
        <translation>Задержка должна быть числом от 0 до %1 мс</translation>
    </message>
    <message>
        <source>Modify failed; the macro is unchanged</source>
        <translation>Не удалось изменить; макрос не изменён</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Сначала выберите папку для сохранения</translation>
    </message>
    <message>
        <source>Export failed: the macro cannot be read</source>
        <translation>Не удалось экспортировать: макрос не читается</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Файл «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Export failed: the file cannot be written</source>
        <translation>Не удалось экспортировать: файл не записывается</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Макрос экспортирован</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Открыть файл макроса</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Файлы макросов (*.xml)</translation>
    </message>
    <message>
        <source>Import failed: the file cannot be opened</source>
        <translation>Не удалось импортировать: файл не открывается</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Не удалось импортировать: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>файл больше %1 КиБ</translation>
    </message>
    <message>
        <source>Import failed: the macro cannot be stored</source>
        <translation>Не удалось импортировать: макрос не сохраняется</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Макрос импортирован</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Recording cannot start: the keyboard and mouse cannot be watched</source>
        <translation>Запись невозможна: не удаётся отслеживать клавиатуру и мышь</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Начата запись макроса</translation>
    </message>
    <message>
        <source>The recording could not be saved</source>
        <translation>Не удалось сохранить запись</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Запись макроса остановлена</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Достигнут предел числа событий</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; is missing</source>
        <translation>отсутствует атрибут «%1»</translation>
    </message>
    <message>
        <source>the mark is not a number</source>
        <translation>метка не является числом</translation>
    </message>
    <message>
        <source>the delay is not a number from 0 to %1</source>
        <translation>задержка не является числом от 0 до %1</translation>
    </message>
    <message>
        <source>the type is neither key nor mouse</source>
        <translation>тип не является ни клавишей, ни мышью</translation>
    </message>
    <message>
        <source>the key code is not valid</source>
        <translation>недопустимый код клавиши</translation>
    </message>
    <message>
        <source>the operation is neither down nor up</source>
        <translation>операция не является ни нажатием, ни отпусканием</translation>
    </message>
    <message>
        <source>the mouse code does not match the operation</source>
        <translation>код кнопки мыши не соответствует операции</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>слишком длинное имя</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>имя содержит управляющие символы</translation>
    </message>
    <message>
        <source>document type declarations are not allowed</source>
        <translation>объявления типа документа не допускаются</translation>
    </message>
    <message>
        <source>the file holds more than one macro</source>
        <translation>файл содержит более одного макроса</translation>
    </message>
    <message>
        <source>unexpected element &quot;%1&quot;</source>
        <translation>неожиданный элемент «%1»</translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation>событие %1: %2</translation>
    </message>
    <message>
        <source>event %1: the press and release of mark %2 do not pair</source>
        <translation>событие %1: нажатие и отпускание метки %2 не образуют пару</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1: %2)</source>
        <translation>файл не является корректным XML (строка %1: %2)</translation>
    </message>
    <message>
        <source>the file holds no macro</source>
        <translation>файл не содержит макроса</translation>
    </message>
    <message>
        <source>the macro has more than %1 events</source>
        <translation>в макросе больше %1 событий</translation>
    </message>
    <message>
        <source>the macro has more than %1 presses</source>
        <translation>в макросе больше %1 нажатий</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Введите задержку</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Import failed: only a regular file can be imported</source>
        <translation>Не удалось импортировать: импортировать можно только обычный файл</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>%1 is still running in the tray. Click its icon to open it again, or end it from the icon&apos;s menu.</source>
        <translation>%1 продолжает работать в области уведомлений. Щёлкните его значок, чтобы снова открыть окно, или завершите работу через меню значка.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Кнопки мыши</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Снайперская кнопка</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Прокрутка вниз</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Прокрутка вверх</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Пред. трек</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Громкость -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Громкость +</translation>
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
        <translation>След. трек</translation>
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
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Яркость экрана -</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Яркость экрана +</translation>
    </message>
</context>
<context>
    <name>DNoticeBanner</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DParameterConfigDia</name>
    <message>
        <source>Parameter Config</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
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
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>При включённой блокировке Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Отключить клавишу Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Отключить SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Отключить ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Отключить ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Отключение подсветки через:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Сон клавиатуры через:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Запретить сон</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Режим геймпада:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключён</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Свойства клавиатуры</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Сбросить текущий профиль</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Senior keys is empty</source>
        <translation>Расширенных клавиш нет</translation>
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
        <translation>Если выбрано «Одна клавиша», просто нажмите нужную клавишу, чтобы завершить настройку;</translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Если выбрано «Комбинация клавиш», выберите хотя бы одну клавишу-модификатор и одну обычную клавишу, например L_Shift+A или L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Клавиша может выполнять до четырёх функций: от 1 до 4 функций назначаются на четыре разные глубины нажатия.</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>У клавиши две функции: одна при удержании, другая при коротком нажатии.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Нажатие этой клавиши включает или выключает непрерывное срабатывание.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Если нажаты и KEY1, и KEY2, отменяется та клавиша, которая сработала первой.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Если нажаты и KEY1, и KEY2 и KEY2 сработала первой, она отменяется. В остальных случаях KEY1 и KEY2 срабатывают как обычно.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Если нажаты и KEY1, и KEY2 и KEY1 сработала первой, она отменяется. В остальных случаях KEY1 и KEY2 срабатывают как обычно.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Если нажаты и KEY1, и KEY2, отменяются обе клавиши.</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Запускать вместе с системой (свёрнуто)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Сворачивать в трей при закрытии</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Проверка обновлений прошивки</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторские права</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синяя</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовая</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другая</translation>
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
        <translation>Расширенных клавиш нет</translation>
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
        <translation>Китайский</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingCustomControl</name>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a trigger value box; %1 the value it lowers.</extracomment>
        <translation>%1: уменьшить</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a trigger value box; %1 the value it raises.</extracomment>
        <translation>%1: увеличить</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>Travel</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Свитчи</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Мёртвая зона</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Срабатывание</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Нажатие</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Отпускание</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Функция:</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Выберите одну или несколько клавиш на клавиатуре выше, затем настройте их срабатывание.</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Ход срабатывания клавиш</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Быстрое срабатывание</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Настройте ход срабатывания и ход сброса в зависимости от того, как вы нажимаете и отпускаете клавишу.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Раздельная чувствительность</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Для быстрого срабатывания можно отдельно задать ход при нажатии (срабатывание) и при отпускании (сброс).</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Нажатие/отпускание</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Антидребезг</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>Пояснение к типам свитчей</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Пользовательские функции не добавлены</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Калибровка всех клавиш</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Режим калибровки</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Калибровка клавиш</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Начать калибровку</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Сбросить чувствительность</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Частота опроса</translation>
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
        <translation>Применить</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Отслеживание хода</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Мёртвая зона</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Верхняя мёртвая зона</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Нижняя мёртвая зона</translation>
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
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Найдена новая версия программы. Обновить?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Ход загрузки:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Пропустить эту версию</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Эта версия будет пропущена, и уведомлений о её обновлении больше не будет</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Не удалось загрузить новую версию программы</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Новая версия загружена. Установить её сейчас?</translation>
    </message>
    <message>
        <source>The new version is in %1. Install it from there, then start the program again.</source>
        <translation>Новая версия находится в %1. Установите её оттуда и запустите программу заново.</translation>
    </message>
    <message>
        <source>The new version was refused: its signature could not be verified.</source>
        <translation>Новая версия отклонена: не удалось проверить её подпись.</translation>
    </message>
    <message>
        <source>The new version was not installed.</source>
        <translation>Новая версия не установлена.</translation>
    </message>
    <message>
        <source>The new version could not be installed. Its package is in %1.</source>
        <translation>Не удалось установить новую версию. Её пакет находится в %1.</translation>
    </message>
    <message>
        <source>The new version is installed. Start the program again to use it.</source>
        <translation>Новая версия установлена. Запустите программу заново, чтобы пользоваться ею.</translation>
    </message>
    <message>
        <source>The new version&apos;s package has opened in the desktop&apos;s software installer. Install it there, then start the program again.</source>
        <translation>Пакет новой версии открыт в установщике программ рабочего стола. Установите её там и запустите программу заново.</translation>
    </message>
    <message>
        <source>The new version cannot be put in place here: %1 cannot be written.</source>
        <translation>Новую версию нельзя разместить здесь: запись в %1 невозможна.</translation>
    </message>
    <message>
        <source>The updater could not be started, so the new version was not put in place.</source>
        <translation>Не удалось запустить программу обновления, поэтому новая версия не размещена.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Виртуальная клавиатура</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Выход из программы</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Конфликт: программа не может продолжить работу!</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Громкость +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Громкость -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>След. трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Пред. трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Яркость экрана +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Яркость экрана -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Прокрутка вверх</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Прокрутка вниз</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Снайперская кнопка</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Переключить окна</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Блокировка ПК</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Общие эффекты</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Интерактивные эффекты</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Все эффекты</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статичный</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Яркость +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Яркость -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Скорость +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Скорость -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Направление +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Направление -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Смена направления</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Полный цвет</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Смена цв. верха</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Смена цв. низа</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Своя 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Своя 2</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>Ось X влево</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Ось X вправо</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Ось Y вверх</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Ось Y вниз</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Ось Z вперёд</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Ось Z назад</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Вращение Z вперёд</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Вращение Z назад</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Вращение X влево</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Вращение X вправо</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Вращение Y вверх</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Вращение Y вниз</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Дроссель</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Руль высоты</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Акселератор</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Руль направления</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Курок</translation>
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
        <translation>Стрелка вверх</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Стрелка вниз</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Стрелка влево</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Стрелка вправо</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Левый стик вверх</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Левый стик вниз</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Левый стик влево</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Левый стик вправо</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Правый стик вверх</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Правый стик вниз</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Правый стик влево</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Правый стик вправо</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Левый триггер</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Правый триггер</translation>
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
        <translation>Нажатие левого стика</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Нажатие правого стика</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Левый бампер</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Правый бампер</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Переназначение</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Сменить профиль</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Запуск программы</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Настройка клавиш</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Подсветка клавиатуры</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Боковая подсветка</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Расширенные клавиши</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Блокировка клавиатуры</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Блок./разблок. Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Блокировать Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Разблокировать Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Основной слой</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Слой FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Слой FN1</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Уровень заряда</translation>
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
        <translation>Выключить всё</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Выкл. подсветку</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Пауза подсветки</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Запись подсветки</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Выкл. бок. подсв.</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Пауза бок. подсв.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>О прошивке</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Свернуть(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Развернуть(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Восстановить(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Выход(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Запускать вместе с системой (свёрнуто)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Сворачивать в трей при закрытии</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Проверка обновлений прошивки</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Не удалось применить настройку</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Настройка применена</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>Не удалось сменить язык</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Устройства для обновления не найдены</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Новых версий программы не найдено</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Не удалось подключиться к серверу</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Ошибка сети, проверьте подключение</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>The program could not make sure that it runs only once (%1). Starting it again may not bring this window forward.</source>
        <translation>Не удалось гарантировать запуск только одного экземпляра программы (%1). Повторный запуск может не вывести это окно на передний план.</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Геймпад Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Геймпад классический</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Магнитный свитч 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Магнитный свитч 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Магнитный свитч 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Магнитный свитч 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Магнитный свитч 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Магнитный свитч 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Магнитный свитч 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Магнитный свитч 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Магнитный свитч 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Магнитный свитч 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Магнитный свитч 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Магнитный свитч 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Магнитный свитч 13</translation>
    </message>
    <message>
        <source>Magnetic Switch 14</source>
        <translation>Магнитный свитч 14</translation>
    </message>
    <message>
        <source>Magnetic Switch 15</source>
        <translation>Магнитный свитч 15</translation>
    </message>
    <message>
        <source>Magnetic Switch 16</source>
        <translation>Магнитный свитч 16</translation>
    </message>
    <message>
        <source>Magnetic Switch 17</source>
        <translation>Магнитный свитч 17</translation>
    </message>
    <message>
        <source>Magnetic Switch 18</source>
        <translation>Магнитный свитч 18</translation>
    </message>
    <message>
        <source>Magnetic Switch 19</source>
        <translation>Магнитный свитч 19</translation>
    </message>
    <message>
        <source>Magnetic Switch 20</source>
        <translation>Магнитный свитч 20</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Сначала включите режим калибровки клавиш;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Выберите одну клавишу;</translation>
    </message>
    <message>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. Нажмите «Начать калибровку»;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Нажмите выбранную клавишу;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Дождитесь результата калибровки;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Если включено, быстрое срабатывание завершается только при полном отпускании клавиши.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Если выключено, быстрое срабатывание завершается, когда при отпускании клавиша проходит точку срабатывания.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Задайте, сколько времени клавиша должна быть нажата для срабатывания.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Когда включена калибровка всех клавиш, нажмите все клавиши, чтобы завершить калибровку.</translation>
    </message>
    <message>
        <source>1.Click the &quot;Start calibration&quot; button;</source>
        <translation>1. Нажмите кнопку «Начать калибровку»;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Нажмите клавиши, которые нужно откалибровать (до упора);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Дождитесь, пока соответствующая клавиша станет выделенной, — калибровка этой клавиши завершена;</translation>
    </message>
    <message>
        <source>4.Click the &quot;Stop calibration&quot; button.</source>
        <translation>4. Нажмите кнопку «Остановить калибровку».</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>При включённой блокировке Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Отключить клавишу Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Отключить SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Отключить ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Отключить ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Отключение подсветки через:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Сон клавиатуры через:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Запретить сон</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Геймпад отключён</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Свойства клавиатуры</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Сбросить текущий профиль</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Отслеживание хода</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Чувствительность нажатия и отпускания</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Быстрое срабатывание</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Сбросить чувствительность</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Антидребезг</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Частота опроса</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Режим калибровки клавиш</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Начать калибровку</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Настройте ход срабатывания и ход сброса в зависимости от того, как вы нажимаете и отпускаете клавишу.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Для быстрого срабатывания можно отдельно задать ход при нажатии (срабатывание) и при отпускании (сброс).</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Калибровка всех клавиш</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Калибровка клавиш</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Ход срабатывания клавиш</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Выберите одну или несколько клавиш на клавиатуре выше, затем настройте их срабатывание.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Если вы заменили свитч на клавиатуре на один из показанных ниже, выберите эту клавишу на клавиатуре выше и нажмите кнопку ниже, чтобы сменить тип свитча.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>После замены свитч отображается соответствующим цветом. Выполните калибровку клавиши, чтобы исключить влияние различий между свитчами.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Функция:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Мёртвая зона</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Верхняя мёртвая зона</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Нижняя мёртвая зона</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Нажатие</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Отпускание</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Остановить калибровку</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Не отключайте устройство во время обновления прошивки!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Текущая версия:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Ход обновления:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Новая версия:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Firmware updates of %1 are not available in this build</source>
        <translation>Обновление прошивки %1 в этой сборке недоступно</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Одна клавиша</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Удержание</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Нажатие</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Время удержания</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Расширенных клавиш нет</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>У клавиши две функции: одна при удержании, другая при коротком нажатии.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Нажатие этой клавиши включает или выключает непрерывное срабатывание.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>когда настройка расширенной клавиши будет завершена, перейдите в раздел</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Назначение клавиш</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>для назначения.</translation>
    </message>
    <message>
        <source>The change could not be saved; the advanced keys are shown as stored</source>
        <translation>Не удалось сохранить изменения; расширенные клавиши показаны в сохранённом виде</translation>
    </message>
    <message>
        <source>The advanced keys cannot be read; nothing was created</source>
        <translation>Не удалось прочитать расширенные клавиши; ничего не создано</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Достигнуто максимальное число расширенных клавиш</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>Не удалось создать расширенную клавишу</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Расширенная клавиша создана</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) of this keyboard&apos;s profiles are bound to %1. After deleting it they do nothing until they are bound again. Delete it?</source>
        <translation>
            <numerusform>%n клавиша в профилях этой клавиатуры назначена на %1. После удаления она ничего не будет делать, пока её не назначат заново. Удалить?</numerusform>
            <numerusform>%n клавиши в профилях этой клавиатуры назначены на %1. После удаления они ничего не будут делать, пока их не назначат заново. Удалить?</numerusform>
            <numerusform>%n клавиш в профилях этой клавиатуры назначены на %1. После удаления они ничего не будут делать, пока их не назначат заново. Удалить?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>Не удалось удалить расширенную клавишу</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Расширенная клавиша удалена</translation>
    </message>
    <message>
        <source>QZAP</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Выберите 2 клавиши на схеме справа, чтобы настроить Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap отслеживает 2 выбранные клавиши и активирует их в соответствии с выбранными настройками.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Все клавиши текущей клавиатуры</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>когда настройка Snap Tap будет завершена, перейдите в раздел</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Пар Snap Tap нет</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Записать в устройство</translation>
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
        <translation>Открыта другая клавиатура; показаны её пары Snap Tap</translation>
    </message>
    <message>
        <source>The change could not be saved; the Snap Tap pairs are shown as stored</source>
        <translation>Не удалось сохранить изменения; пары Snap Tap показаны в сохранённом виде</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Не удалось удалить пару Snap Tap</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Пара Snap Tap удалена</translation>
    </message>
    <message>
        <source>The Snap Tap pairs cannot be read; nothing was created</source>
        <translation>Не удалось прочитать пары Snap Tap; ничего не создано</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Достигнуто максимальное число пар Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Не удалось создать пару Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Пара Snap Tap создана</translation>
    </message>
    <message>
        <source>Open QZAP function</source>
        <translation>Включить Snap Tap</translation>
    </message>
    <message>
        <source>Close QZAP function</source>
        <translation>Выключить Snap Tap</translation>
    </message>
    <message>
        <source>Successfully saved QZAP configuration</source>
        <translation>Настройки Snap Tap сохранены</translation>
    </message>
    <message>
        <source>Failed to save QZAP configuration, please try again</source>
        <translation>Не удалось сохранить настройки Snap Tap, повторите попытку</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Точки срабатывания действий DKS</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Температура ЦП</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Загрузка ЦП</translation>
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
        <translation>Загрузка ГП</translation>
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
        <translation>Другая клавиатура этой модели тоже находится в режиме загрузчика, поэтому ничего не записано. Отключите другую клавиатуру и повторите попытку.</translation>
    </message>
    <message>
        <source>Not protected: the settings allow plain FTP, so the connection to the update server is not encrypted.</source>
        <translation>Не защищено: в настройках разрешён обычный FTP, поэтому соединение с сервером обновлений не шифруется.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Trigger point %1</source>
        <extracomment>The button over a trigger point of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Точка срабатывания %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>One of the four keys of a dynamic keystroke; %1 its number (1 to 4).</extracomment>
        <translation>Клавиша %1</translation>
    </message>
    <message>
        <source>Key %1 at trigger point %2</source>
        <extracomment>A point of the dynamic-keystroke grid; %1 the key (1 to 4), %2 the trigger point (1 to 4).</extracomment>
        <translation>Клавиша %1 в точке срабатывания %2</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>KEY1 and KEY2 must be two different keys</source>
        <translation>KEY1 и KEY2 должны быть разными клавишами</translation>
    </message>
    <message>
        <source>Choose two different keys for %1 before saving</source>
        <translation>Перед сохранением выберите две разные клавиши для %1</translation>
    </message>
</context>
<context>
    <name>SVColorArea</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>A colour told to a screen reader: its red, green and blue values (0 to 255).</extracomment>
        <translation>Красный %1, зелёный %2, синий %3</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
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
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>On the FN layer this key keeps the keyboard&apos;s own function; it can be remapped on the default layer.</source>
        <translation>На слое FN эта клавиша сохраняет собственную функцию клавиатуры; переназначить её можно на основном слое.</translation>
    </message>
    <message>
        <source>The Fn key cannot be remapped: the keyboard needs it to reach the FN layer.</source>
        <translation>Клавишу Fn нельзя переназначить: клавиатура использует её для перехода на слой FN.</translation>
    </message>
    <message>
        <source>This key cannot be remapped.</source>
        <translation>Эту клавишу нельзя переназначить.</translation>
    </message>
    <message>
        <source>The keys of this keyboard cannot be shown: %1</source>
        <translation>Не удалось показать клавиши этой клавиатуры: %1</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Нельзя переназначить</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>sideLightButtonCustom</name>
    <message>
        <source>Side light LED %1</source>
        <extracomment>The name a screen reader gives one LED of the side light strip; %1 its number.</extracomment>
        <translation>Светодиод боковой подсветки %1</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
</context>
</TS>
