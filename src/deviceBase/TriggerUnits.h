#pragma once
// Travel values of a Hall-effect keyboard: positions in the keyboard's own
// units, their millimetre texts, and the derived settings of the trigger
// page's controls. Widget-free; numbers are always read and written in the
// C locale ("1.25" on every desktop).

#include <QString>

namespace triggerUnits {

// The keyboard's travel range as the device page stored it: maximum
// position A, factor F in hundredths of a millimetre per unit (0 before a
// keyboard reported), minimum position, decimals of millimetre texts.
struct TravelRange
{
    int maxPosition = 0;
    int factor = 0;
    int minPosition = 0;
    int decimals = 1;

    // Travel units per index of the travel display: 10 for fine keyboards
    // (F ≤ 2, F = 0 included), else 1.
    int displayStep() const { return factor <= 2 ? 10 : 1; }
    // Decimals of the travel display's marker text.
    int displayDecimals() const { return factor <= 2 ? 1 : decimals; }
    // Bars of the travel display: one per step, both ends included.
    int barCount() const { return (maxPosition + displayStep()) / displayStep(); }
    // Lowest travel the travel slider and box offer (1 when the keyboard
    // gives 0).
    int lowestTravel() const { return minPosition == 0 ? 1 : minPosition; }
    // Conversion of the value boxes: the factor (10 while the keyboard has
    // given none), its decimals, and the divisor.
    int boxFactor() const { return factor <= 0 ? 10 : factor; }
    int boxDecimals() const { return boxFactor() == 10 ? 1 : 2; }
    static constexpr int kBoxDivisor = 100;
};

// "1.5mm" for position 15 with factor 10 and 1 decimal: position × factor ÷
// 100 in single precision, fixed notation, then "mm".
QString millimetreText(int position, int factor, int decimals);

// Position to the value box's text: position × factor ÷ divisor in double
// precision, fixed notation with the given decimals ("1.25").
QString positionToText(int position, int factor, int divisor, int decimals);

// A value box's text to a position: the value × divisor rounded half up,
// then divided by the factor (remainder dropped). Empty or malformed text,
// or a factor or divisor below 1, gives 0.
int textToPosition(const QString &text, int divisor, int factor);

// The text's value in the C locale; ok is false for text that is not a
// number.
double numberOf(const QString &text, bool *ok = nullptr);

// Nearest integer, halves going up.
int roundHalfUp(double value);

// What leaving a value box puts back, from the last accepted text and the
// edit's maximum length (3 for one decimal, 4 for two).
QString focusOutText(const QString &lastText, int maxLength);

// The mode code of the trigger settings: 0 plain, 1 separate press and
// release points, 12 rapid trigger, 13 rapid trigger with separate press and
// release sensitivities.
int modeCode(bool rapidTrigger, bool separate);

// Report rate in kHz of a slider or radio index 0 to 3 (0 for any other
// index), and the index of a rate (-1 for a rate other than 1, 2, 4 or 8).
int rateOfIndex(int index);
int indexOfRate(int rate);

} // namespace triggerUnits
