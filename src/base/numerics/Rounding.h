#pragma once
// Decimal rounding helpers. Halves round away from zero.

// value = round(value * 10^n) / 10^n.
void gnRoundToDecimals(double& value, int n);
void gnRoundToDecimals(float& value, int n);
// The smallest multiple of 10^n not below value.
void gnRoundUpToPower(double& value, int n);
// The largest multiple of 10^n not above value.
void gnRoundDownToPower(double& value, int n);
// value rounded to one significant digit (0 stays 0).
double gnRoundToOneDigit(double value);
