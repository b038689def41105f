#pragma once
// Small numeric helpers of the layer.

// 0 for 0; within the int range rounds half away from zero; beyond it the value printed with "%.0lf",
// so huge values keep their magnitude instead of overflowing an int.
double ouRoundDouble(double x);
// The value rounded up to a multiple of powerOfTwo (which must be a power of two).
long long ouRoundUp(long long value, long long powerOfTwo);
// 1 when exactly one of the six lowest bits is set.
int ouOneFlagSet(unsigned flags);
