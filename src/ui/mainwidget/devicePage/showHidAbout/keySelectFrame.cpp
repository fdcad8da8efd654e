#include "ui/mainwidget/devicePage/showHidAbout/keySelectFrame.h"

#include "DDataManager.h"
#include "session/KeyboardController.h"
#include "session/KeyboardState.h"
#include "session/KeyboardStoreFiles.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardViewKeys.h"
#include "keyBindings/shownKeyName.h"
#include "keyboardLayout/keyboardModelTables.h"
#include "keyboardLayout/keyboardPicture.h"
#include "keyboardLayout/userKeyboards.h"
#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DCustomEventTipExplain.h"
#include "ui/widgets/keyboardOperation.h"
#include "ui/widgets/themeColor.h"

#include "ui_keySelectFrame.h"
#include "ui/widgets/appLook.h"

#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace {

const QString kApostropheQuote = QStringLiteral("' \"");

bool keepsApostropheLabel(const QString &model)
{
    return KeyboardModels::has(model, KeyboardModels::KeepsApostropheLabel);
}

} // namespace

keySelectFrame::keySelectFrame(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keySelectFrame)
    , m_bindingLookup(storeKeyBindingLookup())
{
    ui->setupUi(this);
    // The keys and LEDs live in a host over the whole layer whose updates
    // are off: a repaint of the layer (each tick of an animated light) then
    // passes all of them by at once, where Qt would otherwise go through the
    // ~140 buttons one by one in each. The host takes no pointer event of
    // its own: what it leaves goes on to the layer.
    m_keyHost = new QWidget(this);
    m_keyHost->setGeometry(rect());
    m_keyHost->setUpdatesEnabled(false);
    m_keyHost->show();
    // Tab reaches the picture once; the arrows go from key to key, Space or
    // Return presses one.
    keyboardOperation::makeSingleTabStop(this);
}

keySelectFrame::~keySelectFrame()
{
    closeTip();
    // The registry must not keep handing out the buttons of a layer that is
    // gone.
    if (m_viewKeys)
        m_viewKeys->forget(this);
    delete ui;
}

void keySelectFrame::setViewKeys(keyboardViewKeys *keys)
{
    m_viewKeys = keys;
}

void keySelectFrame::setKeyBindingLookup(KeyBindingLookup lookup)
{
    m_bindingLookup = std::move(lookup);
}

void keySelectFrame::setKeyboard(KeyboardState *state, KeyboardController *controller)
{
    m_keyboard = state;
    m_controller = controller;
}

keyboardButCustom *keySelectFrame::keyAt(int row, int column) const
{
    if (row < 0 || row >= KeyboardLayout::kGridRows || column < 0 || column >= KeyboardLayout::kGridColumns)
        return nullptr;
    return m_keyGrid[row][column];
}

void keySelectFrame::setHidDevice(hidDeviceDescription device)
{
    m_modelName = device.model();
    loadKeyboardInfo(m_modelName, 0);
}

void keySelectFrame::loadKeyboardInfo(QString model, int unused)
{
    Q_UNUSED(unused)
    m_modelName = model;
    if (!KeyboardLayout::isValidModelName(model)) {
        showLoadError(QStringLiteral("\"%1\" is no valid model name").arg(model.left(130)));
        return;
    }
    QByteArray text;
    QString error;
    if (!KeyboardLayout::readModelLayout(model, &text, &error)) {
        qDebug() << "------------------------ NormalKeyboard loadKeyboardInfo => fp == NULL "
                    "-------------------------";
        showLoadError(error);
        return;
    }
    parseKeyboardInfo(text);
}

void keySelectFrame::showLoadError(const QString &reason)
{
    m_loadError = reason;
    qDebug() << "keyboard layout of" << m_modelName << "not loaded:" << reason;
    if (!m_errorLabel) {
        m_errorLabel = new QLabel(this);
        m_errorLabel->setAlignment(Qt::AlignCenter);
        m_errorLabel->setWordWrap(true);
        m_errorLabel->setStyleSheet(QStringLiteral("color: rgb(255, 143, 31);"));
    }
    m_errorLabel->setText(tr("The keys of this keyboard cannot be shown: %1").arg(reason));
    m_errorLabel->setGeometry(rect());
    m_errorLabel->show();
}

// Every key and side-light LED is drawn here, in one paint event, in the
// order Qt would stack them (the LEDs were made first); the key widgets
// themselves are never painted in the window (their updates are off).
void keySelectFrame::setBackdrop(Backdrop backdrop)
{
    m_backdrop = std::move(backdrop);
    setAttribute(Qt::WA_OpaquePaintEvent, bool(m_backdrop));
    update();
}

void keySelectFrame::paintEvent(QPaintEvent *event)
{
    const QRegion &dirty = event->region();
    QPainter painter(this);
    if (m_backdrop) {
        m_backdrop(painter);
        // A style sheet's polish may have reset it.
        if (!testAttribute(Qt::WA_OpaquePaintEvent))
            setAttribute(Qt::WA_OpaquePaintEvent, true);
    }
    const qreal ratio = keyboardButCustom::paintedRatio(painter, this);
    for (sideLightButtonCustom *led : qAsConst(m_sideLightButtons)) {
        if (!led->isHidden() && dirty.intersects(led->geometry()))
            led->paintLed(painter, led->pos());
    }
    for (keyboardButCustom *key : qAsConst(m_keyButtons)) {
        if (key->isHidden() || !dirty.intersects(key->geometry()))
            continue;
        // A lit key (every key, under an animated light) draws only inside
        // its rectangle and sets nothing on the painter: it is drawn where
        // it is, without a clip or a translation to set and undo.
        if (key->paintsOnlyInside(ratio)) {
            key->paintLitKey(painter, ratio, key->pos());
            continue;
        }
        painter.save();
        painter.translate(key->pos());
        // What the key's own paint event would be clipped to (only the
        // special Enter key has a mask).
        if (key->isSpecialEnterKey() && !key->mask().isEmpty())
            painter.setClipRegion(key->mask());
        else
            painter.setClipRect(key->rect());
        key->paintKey(painter, ratio);
        painter.restore();
    }
}

void keySelectFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_keyHost->setGeometry(rect());
    if (m_errorLabel)
        m_errorLabel->setGeometry(rect());
}

void keySelectFrame::clearLayout()
{
    // The buttons go: the registry lets them go first.
    if (m_viewKeys)
        m_viewKeys->forget(this);
    m_sideLightHave = false;
    m_specialEnterKey = false;
    // Buttons of an earlier layout go with it.
    for (keyboardButCustom *key : qAsConst(m_keyButtons))
        key->deleteLater();
    for (sideLightButtonCustom *led : qAsConst(m_sideLightButtons))
        led->deleteLater();
    m_sideLightButtons.clear();
    m_keyButtonMap.clear();
    m_keyButtons.clear();
    m_keyRecords.clear();
    m_sideLedRecords.clear();
    m_sideLightButtonMap.clear();
    for (auto &row : m_keyGrid) {
        for (auto &cell : row)
            cell = nullptr;
    }
    m_currentKey = nullptr;
}

void keySelectFrame::setLegends(const KeyboardLayout::KeyboardLayoutData &layout)
{
    // A picture of the user's own shows its own legends, wherever they are.
    const QString picture = KeyboardPicture::pictureFile(m_modelName);
    if (UserKeyboards::isUserModel(m_modelName) && picture.startsWith(UserKeyboards::folder() + QLatin1Char('/')))
        return;
    // The legends as the picture prints them.
    QVector<KeyboardPicture::DrawnKey> drawn;
    KeyboardPicture::drawKeyboard(m_modelName, layout, -1, &drawn);
    for (const KeyboardPicture::DrawnKey &d : qAsConst(drawn)) {
        keyboardButCustom *key = m_keyButtonMap.value(d.keyCode);
        if (key && !d.legend.lines.isEmpty() && !d.legend.text.isEmpty())
            key->setLegend(d.legend.lines, d.legend.pixelSize, d.legend.area, d.legend.alignment);
    }
}

bool keySelectFrame::parseKeyboardInfo(const QByteArray &text)
{
    clearLayout();
    readTipColors();

    KeyboardLayout::KeyboardLayoutData layout;
    QString error;
    if (!KeyboardLayout::parseKeyboardLayout(text, &layout, &error)) {
        showLoadError(QStringLiteral("KeyInfo_%1.config is refused: %2").arg(m_modelName, error));
        return false;
    }
    m_loadError.clear();
    if (m_errorLabel)
        m_errorLabel->hide();

    if (layout.hasKeyboardObject) {
        m_sideLightHave = layout.sideLightHave;
        m_specialEnterKey = layout.specialEnterKey;
        if (m_specialEnterKey)
            m_specialEnterKeyShape = layout.specialEnterKeyShape;
        m_hidDeviceType = layout.hidDeviceType;
    }

    if (m_sideLightHave) {
        for (const KeyboardLayout::Cell &cell : qAsConst(layout.sideLeds)) {
            auto *led = new sideLightButtonCustom(m_keyHost);
            led->setDrawnByLayer(true);
            const int x = cell.posX + m_sideLedMarginX;
            const int y = cell.posY + m_sideLedMarginY;
            led->setButtonSize(cell.width, cell.height);
            led->setGeometry(x, y, cell.width, cell.height);
            led->setButtonPos(x, y);
            led->setIndexAndValidStatus(cell.index, cell.validStatus);
            led->setRoundedShape(false);
            led->hide();
            led->setLightColor(QColor(255, 0, 0, 255));
            m_sideLightButtons.append(led);
            m_sideLightButtonMap.insert(cell.index, led);
            m_sideLedRecords.append({cell.index, cell.posX, cell.posY, cell.width, cell.height,
                                     KeyboardLayout::kSideLedTag, cell.sidePosition});
        }
    }

    const QPoint notch = KeyboardModels::enterNotchAtLoad(m_modelName);
    for (int row = 0; row < KeyboardLayout::kGridRows; ++row) {
        const QVector<KeyboardLayout::Cell> &cells = layout.rows[size_t(row)];
        for (int column = 0; column < cells.size(); ++column) {
            const KeyboardLayout::Cell &cell = cells.at(column);
            const int code = cell.dec;
            QString label = cell.label;
            if ((code == 52 || code == 504) && !keepsApostropheLabel(m_modelName))
                label = kApostropheQuote;

            auto *key = new keyboardButCustom(m_keyHost);
            key->setDrawnByLayer(true);
            key->setKeySize(cell.width, cell.height);
            key->setModelName(m_modelName);
            connect(key, &keyboardButCustom::clicked, this, &keySelectFrame::onKeyButtonClicked);
            connect(key, &keyboardButCustom::sigCustomButMouseEnter, this, &keySelectFrame::onCustomButMouseEnter);
            connect(key, &keyboardButCustom::sigCustomButMouseLeave, this, &keySelectFrame::onCustomButMouseLeave);
            if (code == 40 && m_specialEnterKey) {
                // The Enter key is drawn as an L whatever shape kind the
                // layout names.
                key->setSpecialEnterKey(true);
                key->setSpecialEnterShape(1);
                key->setSpecialEnterNotch(notch.x(), notch.y());
            }
            const int x = cell.posX + 10;
            const int y = cell.posY + 10;
            key->setGeometry(x, y, cell.width, cell.height);
            key->setKeyPos(x, y);
            key->setSelectStatus(false, false, 5);
            key->setKeyInfo(code, label);
            key->setGridPosition(row, column);
            // A cell of no size only keeps its place in the grid: it is no
            // key, so it is neither drawn nor a stop for the focus.
            if (cell.width > 0 && cell.height > 0)
                key->show();
            else {
                key->setFocusPolicy(Qt::NoFocus);
                key->hide();
            }

            m_keyButtonMap.insert(code, key);
            m_keyGrid[row][column] = key;
            m_keyButtons.append(key);
            m_keyRecords.append({code, cell.posX, cell.posY, cell.width, cell.height, KeyboardLayout::kKeyTag, 0});
        }
    }

    setLegends(layout);

    if (m_viewKeys) {
        m_viewKeys->setKeyButtonMap(m_keyButtonMap);
        m_viewKeys->setKeyInfoList(m_keyButtons);
        m_viewKeys->setKeySelectFrame(this);
    }
    emit sigKeyboardAlreadyLoad();

    const QColor first(220, 40, 45, 255);
    const QColor second(m_highlightTipColor[0], m_highlightTipColor[1], m_highlightTipColor[2], 255);
    for (auto &row : m_keyGrid) {
        for (keyboardButCustom *key : row) {
            if (!key)
                continue;
            key->setThemeColor(first, second);
            key->setLightShowEnabled(true);
        }
    }
    return true;
}

void keySelectFrame::readTipColors()
{
    const themeColorInfo theme = AppLook::colors();
    ThemeColor::components(theme.TextDefaultColor, m_normalTipColor);
    ThemeColor::components(theme.TextCheckedColor, m_highlightTipColor);
}

void keySelectFrame::updateThemeColor()
{
    readTipColors();
}

void keySelectFrame::setAllKeysMode(bool multiSelect, bool lightColorShow)
{
    for (keyboardButCustom *key : qAsConst(m_keyButtons)) {
        key->setLightColorShowStatus(lightColorShow);
        key->setMultiSelectMode(multiSelect);
    }
    if (m_currentKey)
        m_currentKey->setSelectStatus(false, true, 7);
    m_currentKey = nullptr;
}

void keySelectFrame::setAllKeysLightColorShowStatus(bool show)
{
    for (keyboardButCustom *key : qAsConst(m_keyButtons))
        key->setLightColorShowStatus(show);
}

void keySelectFrame::setAllKeysMultiSelectMode(bool on)
{
    for (keyboardButCustom *key : qAsConst(m_keyButtons)) {
        key->setMultiSelectMode(on);
        key->setDragSelectStatus(false);
    }
    if (m_currentKey)
        m_currentKey->setSelectStatus(false, true, 7);
    m_currentKey = nullptr;
}

void keySelectFrame::updateLanguage()
{
    for (sideLightButtonCustom *led : qAsConst(m_sideLightButtons))
        led->updateName();
}

void keySelectFrame::setSideLightButtonsShow(bool show)
{
    if (!m_sideLightHave)
        return;
    for (sideLightButtonCustom *led : qAsConst(m_sideLightButtons)) {
        if (!show)
            led->hide();
        else if (led->getValidStatus() == 1)
            led->show();
    }
}

void keySelectFrame::setAllKeysCalibrationStatus(bool show)
{
    for (keyboardButCustom *key : qAsConst(m_keyButtons))
        key->setCalibrationShowStatus(show);
}

bool keySelectFrame::isOwnOutlineFixedKey(int code) const
{
    // The extra keys and two keys of the models with their own outlines
    // cannot be given another function.
    return KeyboardModels::hasOwnKeyOutlines(m_modelName)
           && ((code >= 601 && code <= 605) || code == 53 || code == 23);
}

QString keySelectFrame::reportedLabel(const keyboardButCustom *key) const
{
    QString label = key->getKeyCharacter();
    label.remove(QLatin1Char('"'));
    if (key->getKeyCode() == 52 && !keepsApostropheLabel(m_modelName))
        label = kApostropheQuote;
    return label;
}

void keySelectFrame::onKeyButtonClicked()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (!key)
        return;
    const int code = key->getKeyCode();
    if (isOwnOutlineFixedKey(code)) {
        emit sigKeyNotRemappable(tr("This key cannot be remapped."));
        return;
    }
    const bool calibrating = m_keyboard && m_keyboard->isCalibrating();
    // The overlay takes the mouse's clicks; only the keyboard presses a key
    // under it.
    if (key->isMultiSelectMode() && !calibrating) {
        emit sigKeyChosenUnderOverlay(key);
        return;
    }
    const QString label = reportedLabel(key);
    if (key == m_currentKey)
        return;

    if (!calibrating) {
        // A key the user cannot remap is not chosen; the page says why (the
        // pointer's tip on the key says it too).
        if (label == QLatin1String("fn") || label == QLatin1String("Fn") || label == QLatin1String("FN")) {
            emit sigKeyNotRemappable(tr("The Fn key cannot be remapped: the keyboard needs it to reach the FN layer."));
            return;
        }
        if (label == QLatin1String("Win+D")) {
            emit sigKeyNotRemappable(tr("This key cannot be remapped."));
            return;
        }
        if (!key->isKeyUsable()) {
            emit sigKeyNotRemappable(tr("On the FN layer this key keeps the keyboard's own function; it can be "
                                        "remapped on the default layer."));
            return;
        }
    }
    if (m_currentKey)
        m_currentKey->setSelectStatus(false, true, 10);
    key->setSelectStatus(true, true, 11);
    m_currentKey = key;

    DDataManager *dm = DDataManager::instance();
    if (calibrating)
        dm->sendTheMagneticKeyboardCalibrationPoint(key->getGridRow(), key->getGridColumn());
    else
        dm->setSelectedKey(code, label);
}

void keySelectFrame::onCustomButMouseEnter()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (!key)
        return;
    closeTip();
    const int code = key->getKeyCode();
    const QString label = keyNames::shown(reportedLabel(key));

    auto *content = new DCustomEventTipExplain();
    content->setNormalColor(m_normalTipColor[0], m_normalTipColor[1], m_normalTipColor[2]);
    content->setHighlightColor(m_highlightTipColor[0], m_highlightTipColor[1], m_highlightTipColor[2]);

    DDataManager *dm = DDataManager::instance();
    KeyTipBinding binding;
    const QString profileFile =
        m_controller ? m_controller->storeFiles()->path(KeyboardStoreFiles::Profile) : QString();
    if (!(m_keyboard && m_keyboard->isCalibrating()) && m_bindingLookup)
        m_bindingLookup(profileFile, m_keyboard ? m_keyboard->profileIndex() : 1, code, &binding);

    const QString type =
        dm->keyFunctionName(binding.typeCode, binding.subCode, binding.value, QFile::encodeName(profileFile));
    bool headOk = false;
    const int head = binding.head.trimmed().toInt(&headOk);
    if (headOk && head == -1) {
        if (code == -10 || !key->isKeyUsable() || code == 252)
            content->setTipInfo(label, type, tr("Cannot remapped"), false);
        else
            content->setTipInfo(label, type, label, true);
    } else {
        content->setTipInfo(label, type, dm->getKeyFunctionValueName(), true);
    }
    if (isOwnOutlineFixedKey(code))
        content->setTipInfo(label, tr("Cannot remapped"), tr("Default"), false);

    auto *bubble = new ArrowWidget(1);
    bubble->setWidgetSize(260, 120);
    bubble->setArrowPos(123);
    bubble->setCenterWidget(content);
    m_tipBubble = bubble;
    m_tipContent = content;
    // The apex sits at the key's horizontal centre and the bubble's lower
    // edge on the key's upper edge.
    // On a key near the screen's edge the bubble stays whole.
    const QPoint anchor = key->mapToGlobal(QPoint(key->width() / 2, key->height()));
    bubble->placeInsideScreen(anchor - QPoint(130, key->height() + 120), anchor);
    bubble->show();
}

void keySelectFrame::onCustomButMouseLeave()
{
    closeTip();
}

void keySelectFrame::closeTip()
{
    if (!m_tipBubble)
        return;
    ArrowWidget *bubble = m_tipBubble;
    m_tipBubble = nullptr;
    m_tipContent = nullptr;
    bubble->hide();
    // The content is a child of the bubble's layout owner: it goes with it.
    delete bubble;
}

void keySelectFrame::forgetCurrentKeyAndHideTip()
{
    m_currentKey = nullptr;
    closeTip();
}


void keySelectFrame::onArrowWidgetMouseEnter()
{
    QTimer::singleShot(100, this, &keySelectFrame::ontheArrowWillHide);
}

void keySelectFrame::ontheArrowWillHide()
{
    forgetCurrentKeyAndHideTip();
}
