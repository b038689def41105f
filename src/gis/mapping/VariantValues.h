#pragma once
// A GIS field value read as the kind of an attribute column: integer, real or text. A value that does
// not convert gives 0 or the empty text; nothing is reported.
#include <cstdint>
#include <string>

struct giVariant;

// Reals are rounded to the nearest integer (halves to even); text must hold a number; values beyond
// the 32-bit range and null give 0.
std::int32_t giVariantToInt(const giVariant& value);
// A single-precision value goes through its six-decimal text, so that 0.1f arrives as 0.1.
double giVariantToDouble(const giVariant& value);
// Reals with up to 15 significant digits, dates as month/day/year; null gives the empty text.
std::string giVariantToString(const giVariant& value);
