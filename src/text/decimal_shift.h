#pragma once
// Moving the decimal point of a number the user typed. Dividing the double
// by 1000 rounds the quotient to binary first, and a typed half then falls
// either side: 12345.5 / 1000 is stored just below 12.3455. These work on
// the shortest decimal text that reads back as the value instead, which for
// anything typed with up to 15 significant digits is what was typed.
#include <optional>

#include "text/u16.h"

namespace surva::text {

// value × 10^shift in fixed point with `decimals` digits, halves rounded
// away from zero on the decimal digits: (12345.5, -3, 3) -> "12.346",
// (-99999.5, -3, 3) -> "-100.000". An all-zero result carries no minus.
u16 formatFixedShifted(double value, int shift, int decimals);

// value × 10^shift in the general form of formatGeneral: (100.5, 3) -> "100500".
u16 formatGeneralShifted(double value, int shift);

// formatGeneralShifted and formatFixedShifted of the number a plain decimal
// text reads as ("-12.50": a minus, digits, at most one point with digits
// after it), worked on the typed digits alone, many times faster; nothing
// for any other text or for more than 15 significant digits. The general
// form goes into `out` (replacing it), so a loop reuses one string; false
// (and `out` unspecified) when the text is not taken.
bool plainDecimalShifted(u16view text, int shift, u16& out);
std::optional<u16> plainFixedShifted(u16view text, int shift, int decimals);

}  // namespace surva::text
