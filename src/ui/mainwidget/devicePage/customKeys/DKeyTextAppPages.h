#pragma once
// The two pages whose keys the computer carries out: the text page (binding
// type 6: the computer types the text when the key is pressed) and the
// application page (type 8: the computer starts a program, with no
// arguments, or opens a file, a folder or a web address with the desktop's
// handler).

#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"
#include "keyBindings/launchTarget.h"

#include <functional>

class QLabel;
class QPushButton;
class QTextEdit;

class DKeyWithTextPage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    explicit DKeyWithTextPage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);

    void loadCurrentKeyBinding() override;
    void retranslateText() override;
    void updateThemeStyle() override;

    QTextEdit *textEdit() const { return m_edit; }
    QString currentText() const { return m_currentText; }

signals:
    void sigClickedCancel();

private slots:
    void on_textEdit_keyText_textChanged();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void onScrollSheetSet();

private:
    QLabel *m_title = nullptr;
    QTextEdit *m_edit = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QString m_currentText;
    QString m_scrollStyle;
};

class DKeyWithAppPage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    // An existing file chosen by the user (parent, caption, start folder,
    // filter); empty when cancelled.
    using ChooseFile =
        std::function<QString(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)>;

    explicit DKeyWithAppPage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr,
                             ChooseFile chooseFile = nullptr,
                             launchTarget::PathProbe probe = launchTarget::fileSystem());

    void loadCurrentKeyBinding() override;
    void retranslateText() override;
    void updateThemeStyle() override;

    QTextEdit *pathEdit() const { return m_path; }

    // Why a stored value starts nothing (the signal's reason).
    enum StoredValueProblem {
        StoredWithArguments = 0, // a program and its arguments, from an older version
        StoredNotFound = 1,      // no program, file, folder or web address of this system
    };

signals:
    // The key's stored value starts nothing; the page shows it as stored.
    void sigStoredValueRefused(int problem);

private slots:
    void on_pushButton_selectAppPath_clicked();

private:
    // Stores the chosen program or file; false when it cannot be bound.
    bool saveTarget(const QString &path);

    ChooseFile m_chooseFile;
    launchTarget::PathProbe m_probe;
    QLabel *m_title = nullptr;
    QTextEdit *m_path = nullptr;
    QPushButton *m_select = nullptr;
};
