#pragma once
// Real numbers as the MODFLOW-2000 writers put them into package and super files.
#include <cstddef>
#include <string>

// The value as free-format text: automatic decimals, 15 significant digits, unpadded.
std::string mfFormatReal(double value);
// Appends mfFormatReal's text; the array writers' path for a million values a layer.
void mfAppendReal(std::string& out, double value);
// Writes mfFormatReal's text at text, which has kMfRealTextRoom characters of room, and returns its end.
inline constexpr std::size_t kMfRealTextRoom = 48;
char* mfRealText(char* text, double value);
// mfRealText's texts of values[0] to values[count - 1], each followed by the separator (none for
// '\0'), made together at about twice the speed of one value after another; ends, when given,
// takes the end of each text. text has count x kMfRealTextRoom characters of room.
char* mfRealTexts(char* text, const double* values, std::size_t count, char separator, char** ends = nullptr);

// The value in a field of width characters with the given decimals (below 0: chosen), in exponent
// form when the fixed form does not fit or 0 < |value| < 1e-14; the field always shows a point or
// an exponent.
std::string mfFormatReal(double value, int width, int decimals);

// Whether all n values equal the first within |a - b| <= |a + b| x 2^-23; true for n 0.
bool mfIsUniformReal(const double* values, std::size_t n);
// The same over element 0 to count - 1 of each of the rows; true without rows or values.
bool mfIsUniformReal2D(const double* const* rows, std::size_t count, std::size_t numRows);
