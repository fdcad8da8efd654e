#pragma once
// The content of the trigger page's help pop-ups: one of five explanations
// (single-key calibration, rapid trigger, press duration, all-keys and
// any-keys calibration), fixed when it is built.

#include <QWidget>

class QLabel;
class QStackedWidget;

class DKeyCalibrationExplainDia : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyCalibrationExplainDia(int type, QWidget *parent = nullptr);

    QStackedWidget *stack() const { return m_stack; }
    // The label the type filled (label_9 for types outside 0 to 4).
    QLabel *shownLabel() const;

private:
    QStackedWidget *m_stack = nullptr;
    QList<QLabel *> m_labels; // label_1 to label_9
};
