#pragma once
// The pop-up in which the first (and with it the fourth) trigger point of
// a dynamic-keystroke key is chosen, 0.1 to 3.0 mm. It stores the record
// itself when the slider is let go, or at each step of the keys, and then
// tells the editor. It opens with the slider focused; Escape closes it.

#include "drovikSdkXmlRecords.h"

#include <QWidget>

class MySlider;
class QFrame;
class QLabel;
class QPushButton;

class DStrokeConfigView : public QWidget
{
    Q_OBJECT
public:
    // storePath: the advanced-key store the view saves to.
    explicit DStrokeConfigView(const QString &storePath, QWidget *parent = nullptr);
    ~DStrokeConfigView() override;

    void setSeniorKeyInfo(seniorKeyInfoStu info);
    seniorKeyInfoStu seniorKeyInfo() const { return m_info; }
    MySlider *slider() const { return m_slider; }
    QLabel *valueLabel() const { return m_value; }

signals:
    void sigTheStrokeConfigViewClose();
    void sigTheDKSStrokeStuChanged();
    // The store did not take the new trigger point.
    void sigTheDKSStrokeStuChangeFailed();

public slots:
    void onSliderStrokeViewValue(int value);
    void onSliderStrokeViewReleased();
    void on_pushButton_Close_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void applyTheme();

    QString m_storePath;
    seniorKeyInfoStu m_info;
    QFrame *m_bg = nullptr;
    QFrame *m_title = nullptr;
    QLabel *m_label = nullptr;
    MySlider *m_slider = nullptr;
    QLabel *m_value = nullptr;
    QPushButton *m_close = nullptr;
    bool m_closeSent = false;
};
