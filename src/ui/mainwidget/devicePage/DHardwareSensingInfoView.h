#pragma once
// The small panel at the main window's right edge with the computer's CPU and
// GPU temperature, load and clock, refreshed whenever the data manager has
// read the sensors. The sensors are read for it only while it is shown, and a
// value is drawn again only when its text changes.

#include <QWidget>

class QLabel;

class DHardwareSensingInfoView : public QWidget
{
    Q_OBJECT

public:
    explicit DHardwareSensingInfoView(QWidget *parent = nullptr);
    ~DHardwareSensingInfoView() override;

    void updateLanguageTexts();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refreshValues();

    static constexpr int kRows = 6;
    QLabel *m_names[kRows] = {};
    QLabel *m_values[kRows] = {};
};
