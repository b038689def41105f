#pragma once
// Numbers and text in fixed columns of a line, as card formats with column layouts hold them.
// Columns are 0-based and inclusive; the line ends at its end or at a NUL byte.
#include <string>
#include <string_view>

// Set the destination to 0, then convert the field as "%lf", "%d" and "%d" (low byte kept) do.
// False when the line ends before column first or the field holds only white space; a field with
// text but no number is true with 0. Text after a number in the field is ignored.
bool ioReadFixedDouble(std::string_view line, int first, int last, double& value);
bool ioReadFixedInt(std::string_view line, int first, int last, int& value);
bool ioReadFixedByte(std::string_view line, int first, int last, unsigned char& value);
// The field with blanks, commas, tabs, CR and LF stripped from both ends; false when nothing is left.
bool ioReadFixedText(std::string_view line, int first, int last, std::string& text);

// The width-first family: the field is the first width characters of the line (fewer when the line
// is shorter), its first token read as a number. A field that holds no number (blanks, text) is
// false and the line stays as it was; otherwise the field is taken off the front of the line.
// Fields wider than kFixedFieldMaxWidth are refused.
inline constexpr int kFixedFieldMaxWidth = 243;
bool ioReadFixedInt(std::string& line, int width, int& value);
// The field read as a real and truncated toward zero ("12.5" gives 12), clamped to the range of long.
bool ioReadFixedLong(std::string& line, int width, long& value);
// The field's first token as text; false, the line unchanged, when the field holds none.
bool ioReadFixedToken(std::string& line, int width, std::string& token);
// 1 when the integer read is not 0, else 0.
bool ioReadFixedBool(std::string& line, int width, unsigned char& value);
bool ioReadFixedReal(std::string& line, int width, double& value);
// The real read as a double, stored as a 4-byte real.
bool ioReadFixedFloat(std::string& line, int width, float& value);
// With a destination: the field's characters themselves (at most 1023), always true. Without one:
// false, the line unchanged, when the field holds no token.
bool ioReadFixedString(std::string& line, int width, std::string* destination);
