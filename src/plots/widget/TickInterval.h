#pragma once
// Tick intervals of the form c x 10^k for axes whose range and tick count are given, and the decimal
// shift that brings a range into 10..100 (the number of digits a tick label needs follows from it).

// Shifts that bring |x| into [10, 100): positive when |x| is below 10 (multiplications by 10),
// negative from 100 up (divisions by 10); 0 for a tiny or non-finite x.
int plDecimalDigits(double x);

// The first step m x 10^-(digits + pass), m from 1, 2, 5, 10, 25, 50, 75, 15, 20, 30, 40, 60, 70, 80,
// 90, 100, 4, 3, 6, 7, 8 (in that order, a pass being one walk over the list), whose interval count
// over the range, n = range / step, lies in [fewest, most]: the step and the count rounded to the
// nearest whole.
// Both outs are left alone for a range that is 0, negative or not finite, for fewest above most or
// most below 1, and when no step fits in any reasonable pass.
void plNiceTickInterval(int digits, double range, int fewest, int most, double* interval, int* count);

// Widens [minimum, maximum] outward to whole multiples of the step (fmod-based, so ends already on
// a multiple stay).
void plRoundRangeToTicks(double* minimum, double* maximum, double step);

// Tries the same steps; for each, low and high are rounded outward to multiples of the step and the
// ticks counted (range over step, truncated, plus one). Stops at the first step whose count lies in
// [least, greatest] or exceeds 100; returns it with its count and the rounded ends.
void plNiceTicksAndRange(int shift, double range, int least, int greatest, double* interval, int* count,
                          double* low, double* high);
