#include "ui/mainwidget/devicePage/LineEditCustom/MyLineEdit.h"

#include "deviceBase/TriggerUnits.h"

MyLineEdit::MyLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &MyLineEdit::slotClearEdit);
}

void MyLineEdit::setPosNumRange(int maximum, int factor, int decimals, int divisor, int minimum)
{
    Q_UNUSED(minimum)
    m_factor = factor;
    m_divisor = divisor;
    m_step = divisor != 0 ? double(factor) / divisor : 0.0;
    m_bottom = m_step;
    m_top = maximum * m_step;
    if (decimals == 1)
        setMaxLength(3);
    else if (decimals == 2)
        setMaxLength(4);
}

void MyLineEdit::setZeroAllowed(bool allowed)
{
    m_zeroAllowed = allowed;
}

void MyLineEdit::slotClearEdit(const QString &text)
{
    // Zero, where the box allows it, counts once the whole zero is typed:
    // in a two-decimal box "0.0" is still on its way to "0.07", and taking
    // it as 0 would make the page write "0.00" back over the typing.
    if (m_zeroAllowed && (text == QLatin1String("0.0") || text == QLatin1String("0.00"))) {
        if (text.size() == maxLength())
            emit sigBackLineditData(QStringLiteral("0.00"), m_divisor, m_factor);
        return;
    }
    const bool zeroText = text == QLatin1String("0") || text == QLatin1String("0.") || text == QLatin1String("0.0");
    if (!zeroText && text.size() == maxLength()) {
        const double value = triggerUnits::numberOf(text);
        if (value < m_bottom || value > m_top) {
            clear();
            return;
        }
        const int a = triggerUnits::roundHalfUp(value * m_divisor);
        const int b = triggerUnits::roundHalfUp(m_divisor * m_step);
        if (b == 0 || a % b != 0)
            return; // not a whole number of steps: left as typed
        emit sigBackLineditData(text, m_divisor, m_factor);
        return;
    }
}
