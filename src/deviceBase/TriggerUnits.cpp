/*
 * Converts between stored integer positions and the decimal text of the input boxes, completes
 * half-typed numbers, and maps settings to their numeric codes. The functions keep no state. Input
 * that cannot be converted yields a fallback, such as 0, -1 or an empty string, instead of an
 * error.
 */
#include "deviceBase/TriggerUnits.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace triggerUnits {

QString millimetreText(int position, int factor, int decimals)
{
    const float millimetres = float(position) * float(factor) / 100.0f;
    return QString::number(double(millimetres), 'f', qMax(decimals, 0)) + QStringLiteral("mm");
}

QString positionToText(int position, int factor, int divisor, int decimals)
{
    if (divisor == 0)
        return QString::number(0.0, 'f', qMax(decimals, 0));
    // The conversion to double comes first, so neither the product nor the quotient is computed in
    // int: 5 * 1 / 10 gives 0.5, not 0.
    return QString::number(double(position) * factor / divisor, 'f', qMax(decimals, 0));
}

double numberOf(const QString &text, bool *ok)
{
    // The C locale keeps the dot as decimal separator whatever the user's language.
    return QLocale::c().toDouble(text.trimmed(), ok);
}

int roundHalfUp(double value)
{
    // Halves go upwards for negative values too: 2.5 gives 3, -2.5 gives -2.
    const double rounded = std::floor(value + 0.5);
    // The comparisons are negated so that NaN, which fails both, is caught before the cast, where
    // it would be undefined behaviour.
    if (!(rounded > double(std::numeric_limits<int>::min())) || !(rounded < double(std::numeric_limits<int>::max())))
        return 0; // no number a box can hold
    return int(rounded);
}

int textToPosition(const QString &text, int divisor, int factor)
{
    if (factor < 1 || divisor < 1)
        return 0;
    bool ok = false;
    const double value = numberOf(text, &ok);
    if (!ok)
        return 0;
    // Rounding first removes binary fraction errors; the integer division then drops the
    // remainder. "1.29" with divisor 100 and factor 5 gives 129 / 5 = 25, which positionToText
    // shows as 1.25.
    return roundHalfUp(value * divisor) / factor;
}

// Completes the text by where its dot stands: a maxLength of 3 gives one decimal, 4 gives two, and
// other lengths give an empty string.
QString focusOutText(const QString &lastText, int maxLength)
{
    const int dot = lastText.indexOf(QLatin1Char('.'));
    const int length = lastText.size();
    // Text that is not an integer counts as 0, so an empty box becomes "0.0" or "0.00".
    auto whole = [](const QString &text) {
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok ? value : 0;
    };
    QString withoutDot = lastText;
    withoutDot.remove(QLatin1Char('.'));
    if (maxLength == 3) {
        if (dot < 0)
            return QString::number(whole(lastText)) + QStringLiteral(".0");
        if (dot == 0)
            return QStringLiteral("0") + lastText;
        if (dot == 1)
            return length == 2 ? lastText + QStringLiteral("0") : lastText;
        // In a text of three characters the dot is the last one here: "12." becomes "12.0".
        if (dot == 2)
            return QString::number(whole(withoutDot)) + QStringLiteral(".0");
        return QString();
    }
    if (maxLength == 4) {
        if (dot < 0)
            return QString::number(whole(lastText)) + QStringLiteral(".00");
        // ".5" becomes "0.50", while ".25" needs only the leading zero.
        if (dot == 0)
            return length == 2 ? QStringLiteral("0") + lastText + QStringLiteral("0") : QStringLiteral("0") + lastText;
        if (dot == 1) {
            if (length == 2)
                return lastText + QStringLiteral("00");
            if (length == 3)
                return lastText + QStringLiteral("0");
            return lastText;
        }
        if (dot == 2 || dot == 3)
            return QString::number(whole(withoutDot)) + QStringLiteral(".00");
        return QString();
    }
    return QString();
}

int modeCode(bool rapidTrigger, bool separate)
{
    if (rapidTrigger)
        return separate ? 13 : 12;
    return separate ? 1 : 0;
}

int rateOfIndex(int index)
{
    switch (index) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    case 3: return 8;
    default: return 0;
    }
}

// Inverse of rateOfIndex for the four known rates. An unknown rate gives -1, since 0 is a valid
// index.
int indexOfRate(int rate)
{
    switch (rate) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    default: return -1;
    }
}

} // namespace triggerUnits
