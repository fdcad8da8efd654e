/*
 * Fills three flow layouts with one button per accepted entry of the key list resource. The
 * constructor gathers the keyboard's codes, builds the form and layouts and then calls
 * loadKeyboardInfo(), which reads the text and passes it to parseKeyboardInfo(). The buttons share
 * onKeyButtonClicked(), which finds the clicked one through sender() and reports its code and
 * label.
 */
#include "ui/mainwidget/SeniorKeysPage/DAllKeysShowPage.h"

#include "session/KeyboardState.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysItemKey.h"
#include "keyboardLayout/keyboardLayoutFile.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/keyboardOperation.h"

#include "ui_DAllKeysShowPage.h"

#include <QDebug>

DAllKeysShowPage::DAllKeysShowPage(int showMode, QWidget *parent, const KeyboardState *keyboard)
    : QWidget(parent)
    , ui(new Ui::DAllKeysShowPage)
    , m_showMode(showMode)
{
    // The codes are copied once, so the page does not follow a later change of the keyboard
    // object.
    if (keyboard)
        m_keyboardKeys = keyboard->keyCodes();
    m_keyboardKeys.append(250); // the Fn key
    ui->setupUi(this);
    ui->label_15->setText(tr("Key Combination"));
    ui->label_16->setText(tr("Normal Keys"));
    ui->label_17->setText(tr("Special Keys"));
    m_keyCombinationLayout = new FlowLayout(ui->widget_KeyCombination, -1, -1, -1);
    m_normalKeysLayout = new FlowLayout(ui->widget_NormalKeys, -1, -1, -1);
    m_specialKeysLayout = new FlowLayout(ui->widget_SpecialKeys, -1, -1, -1);
    // All the keys are one stop for Tab, the arrows move among them.
    keyboardOperation::makeSingleTabStop(this);
    // Comes last because it fills the layouts made above.
    loadKeyboardInfo();
}

DAllKeysShowPage::~DAllKeysShowPage()
{
    delete ui;
}

FlowLayout *DAllKeysShowPage::sectionLayout(int section) const
{
    switch (section) {
    case 0: return m_keyCombinationLayout;
    case 1: return m_normalKeysLayout;
    case 2: return m_specialKeysLayout;
    default: return nullptr;
    }
}

// Adds to the layouts without clearing them; the constructor has already made the first call.
void DAllKeysShowPage::loadKeyboardInfo()
{
    QByteArray text;
    QString error;
    if (!KeyboardLayout::readResource(QStringLiteral("AllKeysInfo.config"), &text, &error)) {
        qDebug() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------" << error;
        return;
    }
    parseKeyboardInfo(text);
}

void DAllKeysShowPage::parseKeyboardInfo(const QByteArray &text)
{
    KeyboardLayout::KeyList list;
    QString error;
    if (KeyboardLayout::parseKeyList(text, &list, &error)) {
        if (list.skippedCells > 0)
            qDebug() << "key list:" << list.skippedCells << "entries without a key code skipped";
        const QList<int> keyboardKeys = m_showMode == 1 ? m_keyboardKeys : QList<int>();
        // Rows 1 to 3 of the list are sections 0 to 2; row 0 is not read here.
        for (int n = 1; n <= 3; ++n) {
            FlowLayout *layout = sectionLayout(n - 1);
            for (const KeyboardLayout::Cell &cell : qAsConst(list.rows[size_t(n)])) {
                const int code = cell.dec;
                // Code 52 gets its label here instead of from the list, to show both characters of
                // the key.
                const QString label = code == 52 ? QStringLiteral("' \"") : cell.label;
                if (m_showMode == 1) {
                    if (!keyboardKeys.contains(code))
                        continue;
                } else if (m_showMode != 0) {
                    // A mode other than 0 or 1 shows no keys.
                    continue;
                }
                // Made without a parent; adding it to the layout gives it to the section's widget.
                auto *key = new DAllKeysItemKey();
                connect(key, &DAllKeysItemKey::clicked, this, &DAllKeysShowPage::onKeyButtonClicked);
                key->setMinimumSize(30, 30);
                key->setKeyInfo(code, label);
                layout->addWidget(key);
                // If a code occurs twice, both buttons stay and the map keeps the later label.
                m_keyNameMap.insert(code, label);
            }
        }
        // Set after the loop, so Fn has this name whatever the list says, even when no button was
        // made for it.
        m_keyNameMap.insert(250, QStringLiteral("FN"));
    } else {
        qDebug() << "key list refused:" << error;
    }
    // Also sent after a refused list, but not when the resource could not be read. The first load
    // runs inside the constructor, before a caller can connect; keyNameMap() can be read right
    // after construction.
    emit sigAllKeysInfoAlreadyLoadedA();
}

void DAllKeysShowPage::onKeyButtonClicked()
{
    // Null when the slot is called directly instead of by a button's signal.
    auto *key = qobject_cast<DAllKeysItemKey *>(sender());
    if (!key)
        return;
    emit sigKeyListClicked(key->keyCode(), key->keyName());
}
