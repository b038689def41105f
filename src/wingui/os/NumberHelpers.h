#pragma once
// Small numeric helpers of the layer.

// 0 for 0; within the int range rounds half away from zero; beyond it the value printed with "%.0lf",
// so huge values keep their magnitude instead of overflowing an int.
double ouRoundDouble(double x);
// The value rounded up to a multiple of powerOfTwo (which must be a power of two).
long long ouRoundUp(long long value, long long powerOfTwo);
// 1 when exactly one of the six lowest bits is set.
int ouOneFlagSet(unsigned flags);

// Bits of the flags of ouDecimalPlaces: single precision (in), exponent notation (in and out).
constexpr int kDecimalSinglePrecision = 1, kDecimalExponent = 2;
// The number of decimal places that show v in a field of the given width: its significant digits
// after the point without trailing zeros, limited by the room the field leaves. A field of 8 or more
// switches to exponent notation (sets kDecimalExponent) for values too large or too small to show.
// 0 for a value that is not finite; negative when the field leaves no room at all.
int ouDecimalPlaces(double v, int& flags, int width);
