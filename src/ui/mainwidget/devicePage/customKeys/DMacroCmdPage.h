#pragma once
// Binds the chosen key to a macro of the macro library (binding type 1) and
// says how the keyboard plays it: once, a number of times (1 to 255), on
// and off with each press, or while the key is held. Every choice stores at
// once; the first key of a profile that plays a macro brings the macro's
// copy into the profile, which the download sends to the keyboard. At most
// 10 keys of a profile play macros. The list shows the macro the key plays,
// and none for a key that plays no macro: a play type chosen then waits
// for the macro, which binds the key when it is chosen.

#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;

class DMacroCmdPage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    explicit DMacroCmdPage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);

    void loadCurrentKeyBinding() override;
    void retranslateText() override;
    void updateThemeStyle() override;

    static constexpr int kMaxPlayCount = 255;

    QComboBox *macroList() const { return m_macros; }
    QLineEdit *playCountEdit() const { return m_playCount; }
    QRadioButton *playTypeButton(int playType) const;

private slots:
    void on_radioButton_playOne_clicked();
    void on_radioButton_playMany_clicked();
    void on_radioButton_playKeyPressRelStop_clicked();
    void on_radioButton_playWhellKeyPress_clicked();
    void on_lineEdit_playMany_textChanged(const QString &text);
    void onComboxActivated(int index);
    void onScrollSheetSet();

private:
    void choosePlayType(int playType);
    void applyPlayType();

    QString m_macroFile;
    int m_playType = 1;
    QWidget *m_scrollHost = nullptr;
    QLabel *m_playTypeLabel = nullptr;
    QLabel *m_playCountLabel = nullptr;
    QLabel *m_macroLabel = nullptr;
    QRadioButton *m_playButtons[4] = {};
    QLineEdit *m_playCount = nullptr;
    QComboBox *m_macros = nullptr;
    QString m_scrollStyle;
};
