#pragma once
// One row of the advanced-key list: the entry's name, its keys and a delete
// button. A press on the row, or Space or Return while it has the focus
// (it is a Tab stop), selects the entry; the row changes nothing itself.

#include "drovikSdkXmlRecords.h"

#include <QMap>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

class DSeniorKeyEventListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DSeniorKeyEventListItem(QWidget *parent = nullptr);
    ~DSeniorKeyEventListItem() override;

    void setKeyNameMap(QMap<int, QString> names);
    void setSeniorKeyInfo(seniorKeyInfoStu info);
    void setSelectedStyle(bool selected);
    seniorKeyInfoStu seniorKeyInfo() const { return m_info; }
    QString keyText(const QByteArray &keyString) const;

    QLabel *typeLabel() const { return m_type; }
    QLabel *keyLabel(int i) const { return m_keys[i]; }
    QPushButton *deleteButton() const { return m_delete; }

signals:
    void sigDeleteSeniorKeyEventItem(int type, int id);
    void sigSeniorKeyEventItemClick(int id);

public slots:
    void on_pushButton_DeleteEvent_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QMap<int, QString> m_names;
    seniorKeyInfoStu m_info;
    QFrame *m_bg = nullptr;
    QFrame *m_center = nullptr;
    QLabel *m_type = nullptr;
    QLabel *m_keys[4] = {};
    QPushButton *m_delete = nullptr;
};
