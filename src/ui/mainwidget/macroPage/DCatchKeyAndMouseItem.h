#pragma once
// One row of the macro editor's event list: the event's delay, icons for
// its kind (key or mouse) and direction (press or release), the key's or
// button's name, and a delete button shown while the pointer is over the
// row. The row keeps the event's values as text.
//
// From the keyboard the list is one Tab stop: the row that has the focus is
// the chosen one (reaching it chooses it, as a click does), the arrows,
// Home and End move among the rows, and Delete deletes its event as the
// delete button does.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QFrame;

class DCatchKeyAndMouseItem : public QWidget
{
    Q_OBJECT

public:
    DCatchKeyAndMouseItem(QString mark, QWidget *parent = nullptr);

    void setItemInfo(int delay, QString type, int keyCode, QString codeName, QString operateExplain);
    void setDelayTime(int delay);
    void setItemSelectedStatus(bool selected);
    void setItemCheckedStatus(bool checked);

    QString getMarkNum() const { return m_mark; }
    QString getDelayTime() const { return m_delay; }
    QString getEventType() const { return m_type; }
    QString getKeyCode() const { return m_keyCode; }
    QString getCodeName() const { return m_codeName; }
    QString getOperateExplain() const { return m_operateExplain; }

signals:
    void sigDeleteKeyAndMouseEvent();
    void sigKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                 QString operateExplain);
    void sigMouseEnter(QString, QString);
    void sigMouseLeave(QString, QString);

public slots:
    void on_pushButton_Delete_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyLook(const QString &background, const QString &textColour);
    void emitChosen();

    QString m_mark;
    QString m_delay;
    QString m_type;
    QString m_keyCode;
    QString m_codeName;
    QString m_operateExplain;

    QString m_borderColor = QStringLiteral("52,52,86");
    QString m_selectedColor = QStringLiteral("42,42,65");
    QString m_centerBgColor = QStringLiteral("32,32,55");
    QString m_textColor = QStringLiteral("175,175,175");
    QString m_checkedColor = QStringLiteral("255,143,31");
    QString m_textFont = QStringLiteral("Microsoft YaHei");

    QFrame *m_frame = nullptr;
    QLabel *m_delayLabel = nullptr;
    QPushButton *m_kindIcon = nullptr;
    QPushButton *m_directionIcon = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_markLabel = nullptr;
    QPushButton *m_deleteButton = nullptr;
};
