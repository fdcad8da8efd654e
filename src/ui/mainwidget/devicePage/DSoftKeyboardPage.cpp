/*
 * Builds clickable caps at the absolute positions a layout resource gives them, and passes on
 * their clicks. The model's layout id picks the resource, the text is parsed into rows of cells,
 * and these cells give both the caps and the two lookup tables handed to DDataManager.
 * publishKeyTables takes the same path for the tables alone. Mode 1 with marking on adds state to
 * a click: m_markedCaps and m_modifierCount record it until clearMarkedKeys resets both.
 */
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"

#include "DDataManager.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "keyboardLayout/keyboardLayoutFile.h"

#include "ui_DSoftKeyboardPage.h"
#include "ui/widgets/appLook.h"

#include <QDebug>

namespace {

// The layout id of the US layout, the one every model uses.
constexpr int kUsLayoutId = 31;
// The Brazilian layout, which renames three keys.
constexpr int kBrazilianLayoutId = 91;

bool isModifier(int code)
{
    return code >= 224 && code <= 231;
}

// The switch runs for every layout and the Brazilian names come after it, so they win: code 52
// becomes ' " first and ~^ in the end on layout 91. Codes not named here keep the label of the
// layout file.
QString softKeyLabel(int code, const QString &label, int layoutId)
{
    QString result = label;
    switch (code) {
    case 52: result = QStringLiteral("' \""); break;
    case 144: result = DSoftKeyboardPage::tr("Korean/English"); break;
    case 145: result = DSoftKeyboardPage::tr("Chinese"); break;
    default: break; // the international keys keep what their keyboards print
    }
    if (layoutId == kBrazilianLayoutId) {
        if (code == 47)
            result = QStringLiteral("\u00b4 `");
        else if (code == 51)
            result = QStringLiteral("\u00c7");
        else if (code == 52)
            result = QStringLiteral("~^");
    }
    return result;
}

} // namespace

DSoftKeyboardPage::DSoftKeyboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DSoftKeyboardPage)
{
    ui->setupUi(this);
    // A keyboard: its keys keep their places in every interface direction.
    setLayoutDirection(Qt::LeftToRight);
    // Caps sit at fixed pixel positions, so the page does not resize.
    setFixedSize(1000, 245);
    // No cap exists yet, so this only stores the colours, which parseKeyboardInfo then gives to
    // the caps it makes.
    updateTheme();
}

DSoftKeyboardPage::~DSoftKeyboardPage()
{
    delete ui;
}

void DSoftKeyboardPage::setKeyboardMode(int mode)
{
    m_mode = mode;
}

void DSoftKeyboardPage::setMultiSelectEnabled(bool enabled)
{
    m_markingOn = enabled;
}

namespace {

// The layout file of a model's soft keyboard, and its layout id.
bool readLayoutOf(const QString &model, int *layoutId, QByteArray *text)
{
    *layoutId = DDataManager::instance()->getSoftKeyboardLayoutId(model);
    // Layout 31 has a file name without an id; 91, for one, gives softKeyInfoNormal_91.config.
    QString fileName = QStringLiteral("softKeyInfoNormalUS.config");
    if (*layoutId != kUsLayoutId)
        fileName = QStringLiteral("softKeyInfoNormal_%1.config").arg(*layoutId);
    QString error;
    if (!KeyboardLayout::readResource(fileName, text, &error)) {
        qDebug() << "------------------------ Softkeyboard loadKeyboardInfo => fp == NULL "
                    "-------------------------"
                 << error;
        return false;
    }
    return true;
}

bool parseLayout(const QByteArray &text, KeyboardLayout::KeyList *list)
{
    QString error;
    if (!KeyboardLayout::parseKeyList(text, list, &error)) {
        qDebug() << "soft keyboard layout refused:" << error;
        return false;
    }
    // Skipped cells are logged but do not fail the layout.
    if (list->skippedCells > 0)
        qDebug() << "soft keyboard layout:" << list->skippedCells << "cells without a key code skipped";
    return true;
}

// The key names (with "Fn" as -10) and the virtual-key table of a layout.
void keyTablesOf(const KeyboardLayout::KeyList &list, int layoutId, QMap<int, QString> *names,
                 QMap<int, int> *virtualKeys)
{
    for (int n = 1; n <= 6; ++n) {
        for (const KeyboardLayout::Cell &cell : qAsConst(list.rows[size_t(n)])) {
            // The two tables have different keys: qtDec leads to dec here, and dec leads to the
            // label below. A later cell with the same key replaces the earlier one.
            virtualKeys->insert(cell.qtDec, cell.dec);
            names->insert(cell.dec, softKeyLabel(cell.dec, cell.label, layoutId));
        }
    }
    names->insert(-10, QStringLiteral("Fn"));
}

} // namespace

void DSoftKeyboardPage::loadKeyboardInfo(QString model)
{
    for (SoftKeyboardButCustom *cap : qAsConst(m_capMap))
        cap->deleteLater();
    m_nameMap.clear();
    m_capMap.clear();

    QByteArray text;
    // If the file cannot be read, the page stays without caps and the data manager keeps its
    // earlier tables.
    if (readLayoutOf(model, &m_layoutId, &text))
        parseKeyboardInfo(text);
}

bool DSoftKeyboardPage::publishKeyTables(const QString &model)
{
    int layoutId = kUsLayoutId;
    QByteArray text;
    KeyboardLayout::KeyList list;
    if (!readLayoutOf(model, &layoutId, &text) || !parseLayout(text, &list))
        return false;
    QMap<int, QString> names;
    QMap<int, int> virtualKeys;
    keyTablesOf(list, layoutId, &names, &virtualKeys);
    // Reached only after a full parse, so a failure leaves the shared tables as they were.
    DDataManager *dm = DDataManager::instance();
    dm->setKeyCodeNameMap(names);
    dm->setVirtualKeyIndexMap(virtualKeys);
    return true;
}

bool DSoftKeyboardPage::parseKeyboardInfo(const QByteArray &text)
{
    KeyboardLayout::KeyList list;
    if (!parseLayout(text, &list))
        return false;

    for (int n = 1; n <= 6; ++n) {
        for (const KeyboardLayout::Cell &cell : qAsConst(list.rows[size_t(n)])) {
            const int code = cell.dec;
            auto *cap = new SoftKeyboardButCustom(SoftKeyboardButCustom::NormalMode, this);
            cap->setKeySize(cell.width, cell.height);
            cap->setGeometry(cell.posX, cell.posY, cell.width, cell.height);
            cap->setKeyInfo(code, softKeyLabel(code, cell.label, m_layoutId));
            // A child added to a visible parent stays hidden until it is shown.
            cap->show();
            m_capMap.insert(code, cap);
            connect(cap, &SoftKeyboardButCustom::clicked, this, &DSoftKeyboardPage::onKeyButtonClicked);
        }
    }
    keyTablesOf(list, m_layoutId, &m_nameMap, &m_virtualKeyMap);
    for (SoftKeyboardButCustom *cap : qAsConst(m_capMap))
        cap->setThemeColors(m_textColor, m_selectedColor, m_backgroundColor);

    DDataManager *dm = DDataManager::instance();
    dm->setKeyCodeNameMap(m_nameMap);
    dm->setVirtualKeyIndexMap(m_virtualKeyMap);
    // Comes after the tables are set, so a receiver can already look names up.
    emit sigSoftKeyboardAlreadyLoad();
    return true;
}

void DSoftKeyboardPage::onKeyButtonClicked()
{
    // sender() is null in a direct call, which then does nothing.
    auto *cap = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!cap)
        return;
    const int code = cap->getKeyCode();
    if (m_mode == 1 && m_markingOn) {
        if (isModifier(code))
            ++m_modifierCount;
        // With two modifiers marked, a third makes the count 3; it goes back to 2 and the cap is
        // not added to m_markedCaps.
        if (m_modifierCount > 2) {
            // A third modifier is refused, but still reported.
            --m_modifierCount;
        } else {
            cap->setHoverResetEnabled(false);
            cap->setKeyStatus(1);
            m_markedCaps.append(cap);
        }
    }
    emit sigSoftKeyboardClicked(code, cap->getKeyName());
}

void DSoftKeyboardPage::clearMarkedKeys()
{
    for (SoftKeyboardButCustom *cap : qAsConst(m_markedCaps)) {
        cap->setHoverResetEnabled(true);
        cap->setKeyStatus(0);
    }
    m_markedCaps.clear();
    m_modifierCount = 0;
}

// Marked caps are left alone. A refused third modifier is not among them, so its cap can be reset
// here.
void DSoftKeyboardPage::resetUnmarkedKey(int code)
{
    if (m_mode != 1 || !m_markingOn)
        return;
    SoftKeyboardButCustom *cap = m_capMap.value(code, nullptr);
    if (!cap || m_markedCaps.contains(cap))
        return;
    cap->setHoverResetEnabled(true);
    cap->setKeyStatus(0);
}

void DSoftKeyboardPage::updateTheme()
{
    const themeColorInfo theme = AppLook::colors();
    m_selectedColor = theme.TextCheckedColor;
    m_textColor = theme.DeviceSoftkeyboardButDefaultTextColor;
    m_backgroundColor = theme.DeviceSoftkeyboardButColor;
    for (SoftKeyboardButCustom *cap : qAsConst(m_capMap))
        cap->setThemeColors(m_textColor, m_selectedColor, m_backgroundColor);
}
