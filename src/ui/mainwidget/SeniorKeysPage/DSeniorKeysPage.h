#pragma once
// The advanced-key editor, a dialog the main window shows over the dimmed
// window: create, select, edit and delete dynamic-keystroke (DKS), mod-tap
// (MT) and toggle (TGL) keys. Every edit goes to the store at once; a change
// the store does not take is told and the editor shows what it holds.

#include "drovikSdkXmlRecords.h"
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysPageForm.h"
#include "advancedKeys/advancedKeyStore.h"
#include "advancedKeys/seniorKeyRecord.h"

#include <QDialog>
#include <QMap>
#include <QPointer>

class ArrowWidget;
class CbNotice;
class DAllKeysShowPage;
class DDataManager;
class KeyboardController;
class DDksShowWidget;
class DSeniorKeyEventListItem;
class DStrokeConfigView;
class QButtonGroup;
class QToolButton;

class DSeniorKeysPage : public QDialog
{
    Q_OBJECT

public:
    // settings: the data manager that names the advanced-key store.
    explicit DSeniorKeysPage(DDataManager *settings, QWidget *parent = nullptr);
    // The keyboard shown (null: none): an entry that its profiles bind to
    // keys is deleted only after the user agreed.
    void setKeyboard(KeyboardController *controller);
    ~DSeniorKeysPage() override;

    // For tests and the demo.
    const SeniorKeysPageForm &form() const { return ui; }
    DDksShowWidget *grid() const { return m_grid; }
    DAllKeysShowPage *keyPicker() const { return m_keyPicker; }
    CbNotice *notice() const { return m_notice; }
    DStrokeConfigView *strokeView() const;
    QMap<int, DSeniorKeyEventListItem *> rows() const { return m_rows; }
    seniorKeyInfoStu currentRecord() const { return m_current; }
    bool hasSelection() const { return !m_selectedRow.isNull(); }

signals:
    void sigSeniorKeysPageClose();

public slots:
    void onScrollSheetSet();
    void onLoadDksPage();
    void onTheSeniorKeyInfoStuNeedUpdate_DKS();
    void onOperateTypeChanged(int id);
    void onSksSelKeyChanged(int id);
    void onMtSelKeyChanged(int id);
    void onAllKeysInfoAlreadyLoaded();
    void onKeyListClicked(int code, QString name);
    void onDeleteSeniorKeyEventItem(int type, int id);
    void onSeniorKeyEventItemClick(int id);
    void onSliderHoldDurationValue(int value);
    void onSliderHoldDurationReleased();
    void onLickActivited_Stroke01(QString link);
    void onLickActivited_Stroke04(QString link);
    void onTheStrokeConfigViewClose();
    void onTheDKSStrokeStuChanged();
    void on_pushButton_Close_clicked();
    void on_pushButton_NewCreate_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void updateThemeStyle();
    void retranslateText();
    // A key slot shows its key's name; a screen reader reads the slot's
    // title with it.
    void setKeyText(QToolButton *slot, const QString &keyName);
    QString keySlotTitle(const QToolButton *slot) const;
    // The names of the controls that show a picture or nothing.
    void nameControls();
    void clearListRows();
    void reloadSeniorKeyList(int selectMode);
    void selectSeniorKey(int id);
    void showSeniorKeyInfo(const seniorKeyInfoStu &record);
    void showStrokeLabels(const seniorKeyInfoStu &record);
    void setStrokeLink(QLabel *label, const QString &text);
    void showStrokeConfigView();
    // The explanation of a "?" button shown (or closed).
    void showExplanation(QObject *watched, bool show);
    // Empties key field `slot` (1 to 4 the keystroke's keys, 5 hold, 6
    // click, 7 toggle) of the selected entry.
    void clearKeySlot(int slot);
    void storeCurrentRecord();
    void storeFailed();
    void deleteSeniorKey(int type, int id);
    void pickedKeyString(const QByteArray &keyString, const QString &shown);
    void showNotice(const QString &text);
    AdvancedKeyStore store() const;

    SeniorKeysPageForm ui;
    CbNotice *m_notice = nullptr;
    QString m_scrollSheet;
    QString m_accentColour;
    QString m_fontFamily;
    bool m_listChanged = false;
    bool m_closing = false;
    DDataManager *m_dataManager = nullptr;
    QPointer<KeyboardController> m_keyboard;
    QString m_storePath;
    DDksShowWidget *m_grid = nullptr;
    DAllKeysShowPage *m_keyPicker = nullptr;
    QToolButton *m_currentKeyButton = nullptr;
    seniorKeyInfoStu m_current;
    int m_hoveredKeyButton = -1;
    int m_keySlot = 1;
    int m_newType = seniorKey::kTypeDks;
    QMap<int, seniorKeyInfoStu> m_records;
    QMap<int, DSeniorKeyEventListItem *> m_rows;
    QMap<int, QString> m_keyNames;
    QPointer<DSeniorKeyEventListItem> m_selectedRow;
    seniorKey::Combination m_combination;
    QPointer<ArrowWidget> m_explainPopup;
    QWidget *m_overlay = nullptr;
    QPointer<DStrokeConfigView> m_strokeView;
    QButtonGroup *m_typeGroup = nullptr;
    QButtonGroup *m_dksKeyGroup = nullptr;
    QButtonGroup *m_mtKeyGroup = nullptr;
    QToolButton *m_keyButtons[7] = {};
};
