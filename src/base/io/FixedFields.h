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
