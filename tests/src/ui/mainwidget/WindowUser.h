#pragma once
// What a user does in the program's main window, through the X server: a
// key remapped on the key page, a download, trigger values set on the
// trigger page, a Snap Tap pair made and saved in its editor. Each action
// fails the running test (and returns false) when the window does not do
// what the user asked for.
//
// It brings the X11 headers, whose macros break the program's and Qt's
// headers: include it after them.

#include "MainWidgetFixture.h"

#include "keyBindings/keyFunctionTable.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysItemKey.h"
#include "ui/mainwidget/SeniorKeysPage/DAllKeysShowPage.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPage.h"
#include "ui/mainwidget/SeniorKeysPage/advancedKeyForms.h"
#include "ui/mainwidget/devicePage/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/LineEditCustom/DTriggerSettingCustomControl.h"
#include "ui/mainwidget/devicePage/LineEditCustom/MyLineEdit.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCapturePages.h"
#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/CustomButton.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "X11UserInput.h"

#include <functional>

namespace MainWidgetTest {

class WindowUser
{
public:
    explicit WindowUser(Display *x) : m_x(x), m_hand(x) { }

    // The window the actions go to (null: none).
    void attach(DMainWidget *window)
    {
        m_window = window;
        m_page = window ? window->findChild<DDevicePage *>() : nullptr;
    }

    TavrinTest::XUserHand &hand() { return m_hand; }

    static keyboardButCustom *key(int code) { return viewKeyMap().value(code); }
    QAbstractButton *pageButton(const char *name) const
    {
        return m_page->findChild<QAbstractButton *>(QLatin1String(name));
    }
    DCustomKeysPage *keyPage() const { return m_page->findChild<DCustomKeysPage *>(); }

    // A click on the widget (on the mark of a check box).
    bool click(const QWidget *widget)
    {
        [&] {
            QVERIFY(widget);
            const auto *box = qobject_cast<const QCheckBox *>(widget);
            QVERIFY2(box ? m_hand.clickAt(box, checkBoxMark(box)) : m_hand.click(widget),
                     qPrintable(QStringLiteral("%1 is not under the pointer").arg(widget->objectName())));
        }();
        return !QTest::currentTestFailed();
    }

    // Key `code` remapped to the X key `to` on the key page, until `taken`
    // holds; the capture closed again.
    bool remap(int code, KeySym to, const std::function<bool()> &taken)
    {
        [&] {
            QVERIFY(click(key(code)));
            QVERIFY(click(keyPage()->functionButton(keyFunctions::RemapKeyButton)));
            auto *remapPage = qobject_cast<DKeyCapturePage *>(keyPage()->functionPage(keyFunctions::RemapKeyButton));
            QVERIFY(remapPage);
            QTRY_VERIFY(remapPage->isVisible());
            QVERIFY(click(remapPage->entryLine()));
            QTRY_VERIFY_WITH_TIMEOUT(remapPage->isPopupOpen(), TavrinTest::scaledMs(10000));
            QVERIFY(TavrinTest::settleX11Focus(m_x, m_window->winId()));
            QVERIFY(m_hand.tap(to));
            QTRY_VERIFY_WITH_TIMEOUT(taken(), TavrinTest::scaledMs(10000));
            remapPage->closePopup();
            QTRY_VERIFY(!remapPage->isPopupOpen());
        }();
        return !QTest::currentTestFailed();
    }

    // Download on the key page, until the page says it succeeded.
    bool download()
    {
        [&] {
            QVERIFY(click(pageButton("toolButton_CustomKey")));
            auto *button = keyPage()->findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
            QVERIFY(button);
            auto *toast = m_page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(toast);
            QSignalSpy ended(m_page, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
            QVERIFY(click(button));
            QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, TavrinTest::scaledMs(60000));
            QCOMPARE(ended.at(0).at(0).toInt(), 1);
            QCOMPARE(toast->text(), QStringLiteral("Download config successful"));
        }();
        return !QTest::currentTestFailed();
    }

    // On the trigger page: the keys from `from` to `to` chosen by a drag
    // over the picture, rapid trigger switched on and the travel typed
    // over (millimetres, "0.80").
    bool setRapidTrigger(int from, int to, const QString &travelText)
    {
        [&] {
            QVERIFY(click(pageButton("toolButton_TriggerSetting")));
            auto *trigger = m_page->findChild<DTriggerSettingPage *>();
            QTRY_VERIFY(trigger && trigger->isVisible());
            QVERIFY(key(from) && key(to));
            m_hand.drag(key(from), key(to));
            auto *rapid = trigger->findChild<QCheckBox *>(QStringLiteral("checkBox_QuickTrigger"));
            QVERIFY(rapid);
            QVERIFY(click(rapid));
            QTRY_VERIFY(rapid->isChecked());
            DTriggerSettingCustomControl *travel = nullptr;
            for (DTriggerSettingCustomControl *box : trigger->findChildren<DTriggerSettingCustomControl *>()) {
                if (box->parentWidget() && box->parentWidget()->objectName() == QLatin1String("widget_TriggerTravel"))
                    travel = box;
            }
            QVERIFY(travel);
            QVERIFY(click(travel->lineEdit()));
            QTRY_VERIFY(travel->lineEdit()->hasFocus());
            // The box's text selected, then typed over.
            m_hand.selectAll();
            QTRY_VERIFY(travel->lineEdit()->hasSelectedText());
            QVERIFY(m_hand.type(travelText));
        }();
        return !QTest::currentTestFailed();
    }

    // A key of the key picker of an editor, shown.
    static DAllKeysItemKey *pickerKey(const DAllKeysShowPage *picker, int code)
    {
        for (DAllKeysItemKey *k : picker->findChildren<DAllKeysItemKey *>()) {
            if (k->keyCode() == code && k->isVisible())
                return k;
        }
        return nullptr;
    }

    // The Snap Tap editor opened from the page list; null (the test
    // failed) when it did not show.
    DSnapTapPage *openSnapTap()
    {
        DSnapTapPage *snapTap = nullptr;
        [&] {
            QVERIFY(click(pageButton("toolButton_SnapTap")));
            QTRY_VERIFY_WITH_TIMEOUT(m_window->findChild<DSnapTapPage *>(), TavrinTest::scaledMs(10000));
            DSnapTapPage *shown = m_window->findChild<DSnapTapPage *>();
            QTRY_VERIFY_WITH_TIMEOUT(shown->keyPicker() && shown->isVisible(), TavrinTest::scaledMs(20000));
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            snapTap = shown;
        }();
        return snapTap;
    }

    bool closeSnapTap(DSnapTapPage *snapTap)
    {
        [&] {
            QVERIFY(click(snapTap->form().pushButton_Close));
            QTRY_VERIFY(!m_window->findChild<DSnapTapPage *>());
        }();
        return !QTest::currentTestFailed();
    }

    // In the open editor: a new pair of the keys `first` and `second`, the
    // switch on, and the pairs saved to the keyboard.
    bool makeSnapTapPair(DSnapTapPage *snapTap, int first, int second)
    {
        [&] {
            const int rows = snapTap->rows().size();
            QVERIFY(click(snapTap->form().pushButton_NewCreate));
            QTRY_COMPARE(snapTap->rows().size(), rows + 1);
            QVERIFY(click(snapTap->form().toolButton_Key01));
            QTRY_VERIFY(pickerKey(snapTap->keyPicker(), first));
            QVERIFY(click(pickerKey(snapTap->keyPicker(), first)));
            QTRY_COMPARE(snapTap->workingCopy().key1Code, first);
            QVERIFY(click(snapTap->form().toolButton_Key02));
            QVERIFY(click(pickerKey(snapTap->keyPicker(), second)));
            QTRY_COMPARE(snapTap->workingCopy().key2Code, second);
            QTRY_VERIFY(!snapTap->isSaving());
            if (!snapTap->isSwitchOn())
                QVERIFY(click(snapTap->form().pushButton_SnapTapStatus));
            QTRY_VERIFY(snapTap->isSwitchOn());
            QVERIFY(click(snapTap->form().pushButton_SaveToDevice));
            QTRY_VERIFY(snapTap->isSaving());
            QTRY_VERIFY_WITH_TIMEOUT(!snapTap->isSaving(), TavrinTest::scaledMs(60000));
            QCOMPARE(snapTap->notice()->text(), QStringLiteral("Successfully saved QZAP configuration"));
        }();
        return !QTest::currentTestFailed();
    }

private:
    Display *m_x;
    TavrinTest::XUserHand m_hand;
    DMainWidget *m_window = nullptr;
    DDevicePage *m_page = nullptr;
};

} // namespace MainWidgetTest
