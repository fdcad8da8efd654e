#pragma once
// A trigger value box: a travel value in millimetres between a minus and a
// plus button, reported to the trigger page as a position in the keyboard's
// own units. Every report is synchronous: setting a position whose text
// differs from the one shown reports it before setPosNum returns.

#include <QString>
#include <QWidget>

class MyLineEdit;
class QFrame;
class QLabel;
class QPushButton;

class DTriggerSettingCustomControl : public QWidget
{
    Q_OBJECT
public:
    explicit DTriggerSettingCustomControl(QWidget *parent = nullptr);

    void setPosNumRange(int maximum, int factor, int decimals, int divisor, int minimum);
    void setPosNum(int position);
    int getPosNum() const { return m_position; }
    void setZeroAllowed(bool allowed);
    void updateThemeStyle();
    // Names the box for a screen reader after the value it sets: the field
    // by that name, the buttons by what they do to it.
    void setValueName(const QString &name);

    MyLineEdit *lineEdit() const { return m_edit; }
    QPushButton *minusButton() const { return m_minus; }
    QPushButton *plusButton() const { return m_plus; }

signals:
    void sigPosNumBack(int position);

public slots:
    void onButLeftClicked();
    void onButRightClicked();
    void onBackLineditData(QString text, int divisor, int factor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString textOf(int position) const;
    bool hasRange() const { return m_factor >= 1 && m_divisor >= 1; }

    QFrame *m_bgFrame = nullptr;
    QFrame *m_bgFrameCent = nullptr;
    QPushButton *m_minus = nullptr;
    QPushButton *m_plus = nullptr;
    MyLineEdit *m_edit = nullptr;
    QLabel *m_unitLabel = nullptr;

    QString m_lastText;
    int m_maximum = 0;
    int m_factor = 0;
    int m_divisor = 0;
    int m_decimals = 1;
    int m_minimum = 1;
    bool m_zeroAllowed = false;
    int m_position = 0;
};
