#include "ui/mainwidget/devicePage/customKeys/DKeyCapturePages.h"

#include "DDataManager.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/DVirtualKeyboardTool.h"
#include "keyBindings/keyFunctionTable.h"
#include "keyBindings/shownKeyName.h"
#include "ui/mainwidget/devicePage/customKeys/keyPageStyles.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kRemapType = 0;
constexpr int kCombinationType = 2;
// The pop-up with the soft keyboard, and where it stands over the entry.
constexpr int kPopupWidth = 1050;
constexpr int kPopupHeight = 345;
constexpr int kPopupArrow = 460;
const QPoint kPopupOffset(467, 375);
// QLineEdit's own limit: no limit the entry's texts reach.
constexpr int kAnyLength = 32767;

} // namespace

// ---- what both pages share ----------------------------------------------------------------------

DKeyCapturePage::DKeyCapturePage(int keyboardMode, const char *titleName, const char *frameName,
                                 const char *entryName, std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyFunctionPage(std::move(store), parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(9);
    layout->setContentsMargins(3, 3, 3, 3);

    addPressModeSelector(layout, "horizontalLayout_3");
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    QFrame *titleFrame = keyPageStyles::frame(this, "frame");
    auto *titleLayout = new QVBoxLayout(titleFrame);
    m_title = new QLabel(titleFrame);
    m_title->setObjectName(QLatin1String(titleName));
    m_title->setMinimumHeight(30);
    m_title->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(m_title);
    layout->addWidget(titleFrame);

    QFrame *entryFrame = keyPageStyles::frame(this, frameName);
    auto *entryLayout = new QHBoxLayout(entryFrame);
    entryLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_entry = new QLineEdit(entryFrame);
    m_entry->setObjectName(QLatin1String(entryName));
    m_entry->setMinimumSize(250, 30);
    m_entry->setAlignment(Qt::AlignCenter);
    entryLayout->addWidget(m_entry);
    entryLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(entryFrame);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // A click on the page takes the focus (off the entry); Tab does not
    // stop at the page itself, only at its entry.
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    m_entry->installEventFilter(this);
    // Keys reach the entry only through the capture or the soft keyboard.
    m_entry->setReadOnly(true);

    // The soft keyboard comes with the pop-up; the key names and the
    // virtual-key table it gives the other pages are there from the start.
    m_keyboardMode = keyboardMode;
    DSoftKeyboardPage::publishKeyTables(KeyboardModels::virtualKeyboardLayoutModel());
}

void DKeyCapturePage::buildPopup()
{
    if (m_popup)
        return;
    m_keyboard = new DVirtualKeyboardTool(m_keyboardMode, this);
    m_keyboard->setWindowOpacity(1.0);
    connect(m_keyboard, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB, this,
            [this](int keyCode) { softKeyClicked(keyCode); });
    m_popup = new ArrowWidget(1, this);
    m_popup->setWindowOpacity(1.0);
    m_popup->setWidgetSize(kPopupWidth, kPopupHeight);
    m_popup->setArrowPos(kPopupArrow);
    m_popup->setCenterWidget(m_keyboard);
    connect(m_popup, &ArrowWidget::sigArrowWidgetHide, this, &DKeyCapturePage::onArrowWidgetHide);
    // Escape reaches the pop-up itself only when no capture holds the
    // keyboard (the capture passes it on as a cancel).
    m_popup->installEventFilter(this);
    if (m_themeApplied)
        stylePopup();
}

ArrowWidget *DKeyCapturePage::popup()
{
    buildPopup();
    return m_popup;
}

DVirtualKeyboardTool *DKeyCapturePage::softKeyboard()
{
    buildPopup();
    return m_keyboard;
}

void DKeyCapturePage::retranslateText()
{
    if (m_keyboard)
        m_keyboard->updateLanguage();
    translatePressModes();
    translateTexts();
    // The entry is named by the page's title.
    m_entry->setAccessibleName(m_title->text());
}

void DKeyCapturePage::stylePopup()
{
    int rgb[3] = {0, 0, 0};
    ThemeColor::components(AppLook::colors().AllBgColor, rgb);
    m_popup->setBgColor(rgb[0], rgb[1], rgb[2]);
    m_keyboard->updateTheme();
}

void DKeyCapturePage::updateThemeStyle()
{
    const themeColorInfo theme = AppLook::colors();
    m_title->setStyleSheet(keyPageStyles::label(theme, QStringLiteral("QLabel")));
    m_title->setFont(keyPageStyles::appFont(12));
    m_entry->setStyleSheet(keyPageStyles::edit(theme, QStringLiteral("QLineEdit"), 11));
    m_entry->setFont(keyPageStyles::appFont(11));
    m_themeApplied = true;
    if (m_popup)
        stylePopup();
    stylePressModes();
}

void DKeyCapturePage::loadCurrentKeyBinding()
{
    takeCurrentKey();
    // The names as shown (the arrow keys' in the interface's language).
    m_keyNames = dataManager()->getKeyCodeNameMap();
    for (QString &name : m_keyNames)
        name = keyNames::shown(name);
    usePressModeOfLoad();
}

void DKeyCapturePage::clearCurrentKey()
{
    closePopup();
    DKeyFunctionPage::clearCurrentKey();
    clearEntry();
}

void DKeyCapturePage::pressModeChanged()
{
    clearEntry();
    // A binding shown is not stored again until the user enters a new one.
    showBinding(storedBinding());
}

bool DKeyCapturePage::isPopupOpen() const
{
    return m_popup && m_popup->isPopupOpen();
}

bool DKeyCapturePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popup && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        cancelCapture();
        return true;
    }
    if (watched == m_entry && event->type() == QEvent::FocusIn && !isPopupOpen()) {
        // The capture holds the whole keyboard: Tab only passes through the
        // entry, and the window coming back does not start a capture
        // either. Return or Space on the entry asks for it (below).
        switch (static_cast<QFocusEvent *>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            return DKeyFunctionPage::eventFilter(watched, event);
        default:
            break;
        }
        openPopup(false);
        // The focus has moved on already: the entry must not take this
        // late focus-in for its own and show a blinking caret.
        return true;
    }
    if (watched == m_entry && event->type() == QEvent::KeyPress && !isPopupOpen()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) {
            if (!key->isAutoRepeat())
                openPopup(true);
            return true;
        }
    }
    return DKeyFunctionPage::eventFilter(watched, event);
}

void DKeyCapturePage::openPopup(bool fromKeyboard)
{
    buildPopup();
    m_popup->setPopupOpen(true);
    m_keyboardCapture = fromKeyboard;
    popupOpened();
    // Nothing is typed into the entry: the keys come from the pop-up and
    // the capture. Asked for from the keyboard, the entry keeps the focus,
    // so that the keyboard comes back to it when the capture ends.
    if (!fromKeyboard)
        focusNextChild();
    // Over the entry, its arrow at the entry's middle; on a small screen
    // moved aside as far as it must to stay whole.
    const QPoint anchor = m_entry->mapToGlobal(QPoint(m_entry->width() / 2, m_entry->height()));
    m_popup->placeInsideScreen(anchor - kPopupOffset, anchor);
    m_popup->show();
    m_popup->activateWindow();
    emit sigMesgStartOrStopHook(true);
}

void DKeyCapturePage::onArrowWidgetHide()
{
    if (!isPopupOpen())
        return;
    emit sigMesgStartOrStopHook(false);
    popupClosed();
    m_popup->setPopupOpen(false);
    m_popup->hide();
    if (m_keyboardCapture && isVisible()) {
        m_keyboardCapture = false;
        activateWindow();
        m_entry->setFocus(Qt::PopupFocusReason);
    }
    m_keyboardCapture = false;
}

void DKeyCapturePage::keyTaken()
{
    if (m_keyboardCapture)
        closePopup();
}

void DKeyCapturePage::closePopup()
{
    if (isPopupOpen())
        onArrowWidgetHide();
}

void DKeyCapturePage::cancelCapture()
{
    if (!isPopupOpen())
        return;
    clearEntry();
    showBinding(storedBinding());
    closePopup();
}

void DKeyCapturePage::hideEvent(QHideEvent *event)
{
    // The capture ends with the page: another function, tab or window.
    closePopup();
    DKeyFunctionPage::hideEvent(event);
}

// ---- the remap page -------------------------------------------------------------------------------

DChangeKeyPage::DChangeKeyPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyCapturePage(0, "label_44", "frame_6", "lineEdit_changForKey", std::move(store), parent)
{
    setObjectName(QStringLiteral("DChangeKeyPage"));
    retranslateText();
}

void DChangeKeyPage::translateTexts()
{
    m_title->setText(tr("Remap Key"));
    m_entry->setPlaceholderText(tr("Remap with key?"));
}

void DChangeKeyPage::clearEntry()
{
    m_pendingKey = -1;
    m_entry->clear();
    // A binding shown next may be longer than the key taken last.
    m_entry->setMaxLength(kAnyLength);
}

void DChangeKeyPage::showBinding(const storedKeyBinding &binding)
{
    if (!binding.found || binding.type != kRemapType)
        return;
    bool ok = false;
    const int target = binding.value.trimmed().toInt(&ok, 10);
    m_entry->setText(ok ? m_keyNames.value(target) : QString());
}

void DChangeKeyPage::onSoftKeyboardClicked_VirtualKB(int keyCode)
{
    m_entry->setText(keyNames::shown(dataManager()->getKeyCodeNameMap().value(keyCode)));
    setRemapKey(keyCode);
}

void DChangeKeyPage::setRemapKey(int keyCode)
{
    if (keyCode == -1 || !m_keyNames.contains(keyCode))
        return;
    const QString name = m_keyNames.value(keyCode);
    m_entry->clear();
    m_entry->setMaxLength(qMax(1, int(name.size())));
    m_entry->setText(name);
    m_pendingKey = keyCode;
    keyBindingSave::Binding binding;
    binding.type = kRemapType;
    binding.value = QByteArray::number(keyCode);
    const bool saved = saveBinding(binding);
    m_pendingKey = -1;
    if (!saved) {
        m_entry->clear();
        showBinding(storedBinding());
    }
    keyTaken();
}

// ---- the key-combination page ----------------------------------------------------------------------

DKeyCombinationPage::DKeyCombinationPage(std::shared_ptr<keyBindingStore> store, QWidget *parent)
    : DKeyCapturePage(1, "label_5", "frame_7", "lineEdit_keyCombination", std::move(store), parent)
{
    setObjectName(QStringLiteral("DKeyCombinationPage"));
    retranslateText();
}

void DKeyCombinationPage::translateTexts()
{
    m_title->setText(tr("Key Combination"));
    m_entry->setPlaceholderText(tr("Enter key?"));
}

void DKeyCombinationPage::clearEntry()
{
    m_entry->clear();
    m_entry->setMaxLength(kAnyLength);
    m_entryStarted = false;
    m_keyNameList.clear();
    m_modifierMask = 0;
    m_keyCode = 0;
}

void DKeyCombinationPage::showBinding(const storedKeyBinding &binding)
{
    if (!binding.found || binding.type != kCombinationType)
        return;
    int mask = 0;
    int key = 0;
    if (keyFunctions::parseCombination(binding.value, &mask, &key))
        m_entry->setText(keyFunctions::combinationText(mask, m_keyNames.value(key)));
}

void DKeyCombinationPage::popupOpened()
{
    m_keyboard->setMultiSelectEnabled(true);
}

void DKeyCombinationPage::popupClosed()
{
    m_keyboard->clearMarkedKeys();
    m_keyboard->setMultiSelectEnabled(false);
}

void DKeyCombinationPage::clearMarkedKeys()
{
    if (m_keyboard)
        m_keyboard->clearMarkedKeys();
}

void DKeyCombinationPage::resetUnmarkedKey(int keyCode)
{
    if (m_keyboard)
        m_keyboard->resetUnmarkedKey(keyCode);
}

void DKeyCombinationPage::setCombinationKey(int keyCode)
{
    onSoftKeyboardClicked_VirtualKB(keyCode);
}

void DKeyCombinationPage::onSoftKeyboardClicked_VirtualKB(int keyCode)
{
    if (!m_entryStarted) {
        m_keyNameList.clear();
        m_modifierMask = 0;
        m_keyCode = 0;
    }
    m_entryStarted = true;
    const int bit = keyFunctions::modifierBit(keyCode);

    if (bit == 0) {
        if (m_keyNameList.isEmpty()) {
            // A combination begins with a modifier.
            clearMarkedKeys();
            return;
        }
        m_entryStarted = false;
        if (!m_keyNames.contains(keyCode)) {
            // A key without a name ends the entry; the next click starts anew.
            resetUnmarkedKey(keyCode);
            return;
        }
        m_keyCode = keyCode;
        m_entry->setMaxLength(kAnyLength);
        m_entry->setText(m_entry->text() + QLatin1Char('+') + m_keyNames.value(keyCode));
        m_keyNameList.clear();
        clearMarkedKeys();
        saveCombination();
        return;
    }

    if (m_keyNameList.size() >= 2) {
        // A third modifier is refused; the same one again changes nothing.
        resetUnmarkedKey(keyCode);
        return;
    }
    m_modifierMask |= bit;
    appendName(keyFunctions::modifierName(keyCode - keyFunctions::kFirstModifierCode));
}

void DKeyCombinationPage::appendName(const QString &name)
{
    if (m_keyNameList.contains(name))
        return;
    m_keyNameList << name;
    const QString text = m_keyNameList.join(QLatin1Char('+'));
    m_entry->setMaxLength(qMax(1, int(text.size())));
    m_entry->setText(text);
}

void DKeyCombinationPage::saveCombination()
{
    if (m_modifierMask == 0 || m_keyCode == 0)
        return;
    keyBindingSave::Binding binding;
    binding.type = kCombinationType;
    binding.value = keyFunctions::combinationValue(m_modifierMask, m_keyCode);
    m_modifierMask = 0;
    m_keyCode = 0;
    if (!saveBinding(binding)) {
        m_entry->clear();
        showBinding(storedBinding());
    }
    keyTaken();
}
