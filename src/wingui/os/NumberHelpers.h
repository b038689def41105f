#pragma once
// Small numeric helpers of the layer.
#include "base/text/FormatReal.h"

// 0 for 0; within the int range rounds half away from zero; beyond it the value printed with "%.0lf",
// so huge values keep their magnitude instead of overflowing an int.
double ouRoundDouble(double x);
// The value rounded up to a multiple of powerOfTwo (which must be a power of two).
long long ouRoundUp(long long value, long long powerOfTwo);
// 1 when exactly one of the six lowest bits is set.
int ouOneFlagSet(unsigned flags);

// The number of decimal places that show v in a field of the given width: its significant digits
// after the point without trailing zeros, limited by the room the field leaves. The flags are those of
// ouFormatReal (FORMAT_SINGLE in; FORMAT_EXPONENT in, and set where ouNeedsExponentForm asks for it).
// 0 for a value that is not finite; negative when the field leaves no room at all.
int ouDecimalPlaces(double v, int& flags, int width);
