#pragma once
// The line edit of a trigger value box: takes a value in millimetres and
// hands it on as soon as it is complete (full length), within its range and
// a whole number of steps; "0.0" also counts where zero is allowed.

#include <QLineEdit>

class MyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MyLineEdit(QWidget *parent = nullptr);

    // Only the maximum, the factor and the divisor are used here: the range
    // is one step (factor ÷ divisor) to maximum × step. The maximum length
    // is 3 for one decimal and 4 for two.
    void setPosNumRange(int maximum, int factor, int decimals, int divisor, int minimum);
    void setZeroAllowed(bool allowed);

    double bottom() const { return m_bottom; }
    double top() const { return m_top; }

public slots:
    void slotClearEdit(const QString &text);

signals:
    void sigBackLineditData(QString text, int divisor, int factor);

private:
    double m_bottom = 0.0;
    double m_top = 0.0;
    double m_step = 0.0;
    int m_factor = 0;
    int m_divisor = 0;
    bool m_zeroAllowed = false;
};
