#pragma once
// One key cap of the soft keyboard. A cap in normal mode shows a selected
// look while hovered or selected; a cap in multi-select mode shows a marked
// look while marked.

#include <QToolButton>

class QFontMetrics;

class SoftKeyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    enum Mode {
        NormalMode = 0,
        MultiSelectMode = 1,
    };

    SoftKeyboardButCustom(int mode, QWidget *parent = nullptr);

    void setKeySize(int width, int height);
    void setKeyInfo(int code, const QString &name);
    void setKeyStatus(int status);
    void setHoverResetEnabled(bool enabled);
    void setThemeColors(const QString &text, const QString &selected, const QString &background);
    int getKeyCode() const { return m_keyCode; }
    QString getKeyName() const { return m_keyName; }

    bool isSelected() const { return m_selected; }
    int mode() const { return m_mode; }
    // The text shown on a cap for a key code and name.
    static QString shownText(int code, const QString &name);
    // text, or text on two lines when it is wider than width.
    static QString fittedText(const QString &text, const QFontMetrics &metrics, int width);
    // The look's style sheets.
    QString plainLook() const;
    QString selectedLook() const;
    QString markedLook() const;

signals:
    void sigButtonMouseRightKeyClicked(int code, QString name);
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyLook();

    int m_mode;
    bool m_hovered = false;
    int m_width = 0;
    int m_height = 0;
    bool m_selected = false;
    int m_keyCode = 0;
    QString m_keyName;
    bool m_hoverReset = true;
    bool m_marked = false;
    QString m_selectedText = QStringLiteral(
        "color:#FF3135; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 1px solid #FF3135; border-radius:3px;");
    QString m_markedText = QStringLiteral(
        "color:#FF3135; font: 75 7pt \"Microsoft YaHei\"; border: 1px solid #FF3135; border-radius:3px;");
    QString m_plainTextNormal = QStringLiteral(
        "color:#c3c3c3; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; border-radius:3px;");
    QString m_plainTextMulti = QStringLiteral(
        "color:#f5f5f5; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; border-radius:3px;");
    QString m_backgroundNormal = QStringLiteral("background-color:#4b4b4b;");
    QString m_backgroundMulti = QStringLiteral("background-color:#1e1e1e;");
    QString m_textColor;
    QString m_selectedColor;
    QString m_backgroundColor;
};
