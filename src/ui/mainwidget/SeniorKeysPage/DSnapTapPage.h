#pragma once
// The Snap Tap editor, a dialog the main window shows over the dimmed
// window: the keyboard's Snap Tap switch, up to 20 key pairs of the open
// keyboard with their modes, and saving them to the keyboard. Pair edits go
// to the keyboard's Snap Tap store at once; a change the store does not
// take is told and the list shows what it holds. A pair is two different
// keys: a key picked into one field leads on to the other while that one
// is empty, and the pairs are saved to the keyboard only when each has
// both.

#include "drovikSdkXmlRecords.h"
#include "ui/mainwidget/SeniorKeysPage/DSnapTapPageForm.h"
#include "advancedKeys/advancedKeyStore.h"

#include <QDialog>
#include <QMap>
#include <QPointer>

class ArrowWidget;
class CbNotice;
class DAllKeysShowPage;
class KeyboardController;
class KeyboardState;
class DSnapTapEventListItem;
class QButtonGroup;
class QLabel;
class QMovie;
class QToolButton;

class DSnapTapPage : public QDialog
{
    Q_OBJECT

public:
    // state, controller: the keyboard whose Snap Tap pairs the editor edits
    // (its store file) and whose switch it shows.
    DSnapTapPage(KeyboardState *state, KeyboardController *controller, QWidget *parent = nullptr);
    ~DSnapTapPage() override;

    // Ends the saving state: 1 saved to the keyboard, anything else failed.
    void showQzapSaveResult(int ok);
    // Another keyboard is open (null: none). The editor turns to its pairs
    // at the next edit, or closes when it has no Snap Tap store.
    void setKeyboard(KeyboardState *state, KeyboardController *controller);

    // For tests and the demo.
    const SnapTapPageForm &form() const { return ui; }
    DAllKeysShowPage *keyPicker() const { return m_keyPicker; }
    CbNotice *notice() const { return m_notice; }
    QLabel *loadingIndicator() const { return m_loading; }
    QMap<int, DSnapTapEventListItem *> rows() const { return m_rows; }
    snapTapInfoStu workingCopy() const { return m_working; }
    bool isSwitchOn() const { return m_on; }
    bool isSaving() const { return m_saving; }

signals:
    void sigSnapTapPageClose();
    void sigQzapDataSaveToDevice();
    // The keyboard is to tell its Snap Tap switch and pair; its answer comes
    // as the state's sigSnapTapState.
    void sigSnapTapSwitchQuery();
    // The keyboard's Snap Tap switch is to be turned on (1) or off (0).
    void sigSnapTapSwitchSet(int value);

public slots:
    void onScrollSheetSet();
    void onLoadDataPage();
    void onSelKeyChanged(int id);
    void onKeyListClicked(int code, QString name);
    void onDeleteSnapTapEventItem(int id);
    void onSnapTapEventItemClick(int id);
    void onSnapTapEventItemChangModle(int id, int mode);
    void onQuerySnaptapBindingKeyStatus_BackInfo(int status, int key1, int key2);
    void on_pushButton_Close_clicked();
    void on_pushButton_NewCreate_clicked();
    void on_pushButton_SnapTapStatus_clicked();
    void on_pushButton_SaveToDevice_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void retranslateText();
    // A key slot shows its key's name; a screen reader reads the slot's
    // title with it.
    void setKeyText(QToolButton *slot, const QString &keyName);
    void updateThemeStyle();
    void clearList();
    void refreshList(int rule);
    void selectPair(int id);
    void showSwitch(bool on);
    // Writes the pair; false (told, and the list shows the store) when the
    // store did not take it.
    bool storePair(const snapTapInfoStu &pair);
    // The key field a picked key goes to: 1 KEY1, 2 KEY2.
    void chooseKeySlot(int slot);
    // Empties key field `slot` (1 KEY1, 2 KEY2) of the selected pair.
    void clearKeySlot(int slot);
    // The explanation of the "?" button shown (or closed).
    void showExplanation(bool show);
    void storeFailed();
    bool followOpenKeyboard();
    void showNotice(const QString &text);
    SnapTapStore store() const;

    SnapTapPageForm ui;
    CbNotice *m_notice = nullptr;
    QLabel *m_loading = nullptr;
    QMovie *m_movie = nullptr;
    bool m_saving = false;
    bool m_closing = false;
    QString m_scrollSheet;
    QString keyboardStorePath() const;
    QPointer<KeyboardState> m_keyboard;
    QPointer<KeyboardController> m_controller;
    QMetaObject::Connection m_snapTapAnswers;
    QString m_storePath;
    int m_hoveredKeySlot = -1;
    QToolButton *m_currentKeyButton = nullptr;
    DAllKeysShowPage *m_keyPicker = nullptr;
    int m_keySlot = 1;
    QMap<int, snapTapInfoStu> m_pairs;
    QMap<int, DSnapTapEventListItem *> m_rows;
    snapTapInfoStu m_working;
    QPointer<DSnapTapEventListItem> m_selectedRow;
    bool m_on = false;
    QPointer<ArrowWidget> m_explainPopup;
    QButtonGroup *m_keyGroup = nullptr;
};
