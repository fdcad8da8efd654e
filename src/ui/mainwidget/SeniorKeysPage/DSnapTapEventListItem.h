#pragma once
// One row of the Snap Tap pair list: its number in the list, KEY1 + KEY2,
// the pair's mode and a delete button. The row stores nothing itself.

#include "drovikSdkXmlRecords.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class DSnapTapEventListItem : public QWidget
{
    Q_OBJECT
public:
    DSnapTapEventListItem(int rowNumber, QWidget *parent = nullptr);
    ~DSnapTapEventListItem() override;

    void setSnapTapInfo(snapTapInfoStu info);
    void setSelectedStyle(bool selected);

    QLabel *nameLabel() const { return m_name; }
    QLabel *keyLabel(int i) const { return i == 0 ? m_key1 : m_key2; }
    QComboBox *modeBox() const { return m_mode; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *plusButton() const { return m_plus; }

signals:
    void sigDeleteSnapTapEventItem(int id);
    void sigSnapTapEventItemClick(int id);
    void sigSnapTapEventItemChangModle(int id, int mode);

public slots:
    void on_pushButton_DeleteEvent_clicked();
    void onComboxActivated(int index);
    void on_pushButton_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_rowNumber;
    snapTapInfoStu m_info;
    QFrame *m_bg = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_key1 = nullptr;
    QLabel *m_key2 = nullptr;
    QPushButton *m_plus = nullptr;
    QComboBox *m_mode = nullptr;
    QPushButton *m_delete = nullptr;
};
