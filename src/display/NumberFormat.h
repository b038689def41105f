#pragma once
// A value as text in the number format of a text attribute.
#include <string>

class EDispAttFontKVX;

// Automatic decimals when the attribute's autoformat is on, else its precision; exponent form when
// its scientific flag is on.
std::string dpFormatNumber(double value, const EDispAttFontKVX& att);
