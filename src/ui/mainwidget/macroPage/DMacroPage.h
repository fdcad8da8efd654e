#pragma once
// The macro editor: a frameless dialog over the dimmed main window. The left
// column lists the macro library (at most 20 macros) with the delay setting
// and the record button; the centre lists the selected macro's events with
// their total time; the right inserts and changes single events. Every
// change goes to the macro store at once, and the events shown are always
// those the store holds.

#include "deviceInterface/hookTypes.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "macro/macroLibrary.h"
#include "macro/macroRules.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>

class DDataManager;
class CbNotice;
class QButtonGroup;
class QFrame;
class QIntValidator;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

// What the page asks of the desktop; tests replace it.
struct DMacroPageServices
{
    // A folder chosen by the user; empty when cancelled.
    std::function<QString(QWidget *parent, const QString &title, const QString &startFolder)> chooseFolder;
    // An existing file chosen by the user; empty when cancelled.
    std::function<QString(QWidget *parent, const QString &title, const QString &startFolder, const QString &filter)>
        chooseOpenFile;
    // A yes/no question; true for yes. No is the default button and
    // Escape's answer.
    std::function<bool(QWidget *parent, const QString &title, const QString &text)> askYesNo;

    static DMacroPageServices systemDefaults();
};

class DMacroPage : public QDialog
{
    Q_OBJECT

public:
    // settings: the data manager whose key tables the page shows and whose
    // feed of recorded input it follows; keyboardModel: the model of the
    // keyboard shown, whose own key places the recorded keys take.
    explicit DMacroPage(DDataManager *settings, const QString &keyboardModel = QString(), QWidget *parent = nullptr);
    ~DMacroPage() override;

    // The macro store's path in the local 8-bit encoding.
    void setMacroXmlPath(const char *path);
    void setServices(DMacroPageServices services);

    // For the tests and the main window.
    QString currentMacroIndex() const { return m_currentMacroIndex; }
    QString currentMacroName() const { return m_currentMacroName; }
    bool isRecording() const { return m_isRecording; }
    QList<DMacroListItem *> macroItems() const { return m_macroItems; }
    // The event rows in the order shown.
    QList<DCatchKeyAndMouseItem *> eventRows() const;
    QString lastNotice() const;
    // The library was loaded once (200 ms after construction).
    bool listLoaded() const { return m_listLoaded; }

    // Rebuilds the list from the store and selects the macro of that index,
    // or the first one.
    void refreshMacroList(const QString &selectIndex = QString());
    void saveRecordedEvents();
    void emitMacroListHaveChanged();
    // Starts or stops a recording (the record button).
    void toggleRecording();

signals:
    void sigMacroPageClose();
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    // A macro left the library; keys that played it must not play another
    // macro that takes its index later.
    void sigMacroDeleted(QString strMacroIndex);

public slots:
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    void onLoadMacroList();
    void onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void onModifyMacroItemNameIsEmpty();
    void onModifyMacroItemNameIsExist();
    void onModifyMacroItemNameSuccess();
    void onExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void onDeleteMacro(QString strMacroIndex, QString strMacroName);
    void onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                QString operateExplain);
    void onMouseEnter(QString selectMark, QString selectOperateExplain);
    void onMouseLeave(QString selectMark, QString selectOperateExplain);
    void onDeleteKeyAndMouseEvent();
    void onScrollSheetSet();
    void on_pushButton_Close_clicked();
    void on_radioButton_Key_clicked();
    void on_radioButton_Mouse_clicked();
    void on_pushButton_InsertMacro_clicked();
    void on_radioButton_KeyboardEvent_clicked();
    void on_radioButton_MouseEvent_clicked();
    void on_pushButton_ModifyMacro_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_ClearMacroLst_clicked();
    void on_pushButton_MoveUp_clicked();
    void on_pushButton_MoveDown_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void buildForm();
    void setTexts();
    void updateThemeStyle();
    void initDelayModeGroup();
    void setRecordLook(bool recording);
    void showNotice(const QString &text);
    // Says why the library took no new macro (it cannot be read, it is
    // full, or `failedText`); true when it did.
    bool macroAdded(MacroLibrary::Outcome outcome, const QString &failedText);

    // The library and the selected macro.
    void clearMacroListItems();
    void clearEventListItems();
    bool readEvents(macroEventList *events);
    // Shows the selected macro's events as stored and chooses the event of
    // mark and direction again, when it is still there.
    void reloadEvents(int chooseMark = -1, const QString &chooseDirection = QString());
    // Makes the row the selected macro (none: a call that names no row
    // keeps the row) and shows its events as stored.
    void selectMacro(DMacroListItem *row, const QString &strMacroIndex, const QString &strMacroName);
    void insertEventItem(QString mark, int delay, QString type, int keyCode, QString codeName,
                         QString operateExplain, int position);
    void chooseEvent(DCatchKeyAndMouseItem *row);
    // No event chosen: the property panel shows none.
    void showNoChosenEvent();
    void showTotal();
    void moveChosenEvent(bool up);
    void closePage();
    void endSession();

    // Recording.
    void startRecording();
    void stopRecording();
    // Escape typed during a recording: it ends once the hook's event has
    // been handled, and no later event is recorded.
    void stopRecordingFromKeyboard();
    void appendRecordedRow(const macroEventInfoStu &event);
    void handleRecorderOutcome(macroRules::Recorder::Outcome outcome);
    bool captureKeyEvent(QLineEdit *field, QKeyEvent *event);

    // Rules shared by insert and import.
    QString limitText(macroRules::Limit limit) const;

    // The columns' shares of the width, in hundredths: the insert and
    // property panels take a little of the event list's, so that their
    // rows of choices fit in every language.
    static constexpr int kLeftShare = 30;
    static constexpr int kCentreShare = 36;
    static constexpr int kRightShare = 34;

    struct Form;
    Form *m_form = nullptr;
    DMacroPageServices m_services;

    MacroLibrary m_library;
    QString m_fileDialogDir;
    QVBoxLayout *m_macroListLayout = nullptr;
    QVBoxLayout *m_eventListLayout = nullptr;
    CbNotice *m_notice = nullptr;
    DDataManager *m_dataManager = nullptr;
    QMap<int, QString> m_keyCodeNameMap;
    QMap<int, int> m_virtualKeyIndexMap;
    QButtonGroup *m_delayModeGroup = nullptr;
    QIntValidator *m_delayValidator = nullptr;
    QString m_scrollSheet;
    QString m_tipText;

    QPointer<DMacroListItem> m_currentMacroItem;
    QList<DMacroListItem *> m_macroItems;
    QString m_currentMacroIndex;
    QString m_currentMacroName;
    bool m_selectFirstOnNextClick = false;
    bool m_listLoaded = false;

    QList<DCatchKeyAndMouseItem *> m_eventItems;
    // The rows are being made anew: a row that gets the focus meanwhile is
    // not chosen.
    bool m_rebuildingEvents = false;
    int m_totalDelay = 0;
    int m_downEventCount = 0;

    bool m_isRecording = false;
    bool m_stopRequested = false;
    QPointer<QWidget> m_focusBeforeRecording;
    bool m_closing = false;
    QObject *m_keyBlocker = nullptr;
    bool m_ignoreMouseEvents = false;
    macroRules::Recorder m_recorder;

    bool m_eventSelected = false;
    QPointer<DCatchKeyAndMouseItem> m_selectedEventItem;
    QString m_selectedEventMark;
    int m_selectedEventDirection = 0;
    QString m_capturedKeyName;
    int m_capturedKeyCode = -1;
};
