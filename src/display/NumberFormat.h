#pragma once
// A value as text in the number format of a text attribute.
#include <string>

class EDispAttFontKVX;

// Automatic digits (up to 15 significant) when the attribute's autoformat is on; else its precision,
// in exponent form when its scientific flag is on.
std::string dpFormatNumberText(double value, const EDispAttFontKVX& att);
