#pragma once
// The fields of a binary plot file: a 4-byte little-endian integer, and a 255-byte text field (the
// text ended by a zero byte). A short read shows "Error reading binary file.", a failed write
// "Error writing binary file."; each returns whether it succeeded.
#include <iosfwd>
#include <string>

inline constexpr std::size_t PLOT_TEXT_FIELD = 255;

bool plReadInt(std::istream& file, int* value);
bool plReadString255(std::istream& file, std::string* text);
bool plWriteInt(std::ostream& file, int value);
// A text too long for the field is cut at the last whole UTF-8 character that fits before the zero.
bool plWriteString255(std::ostream& file, const std::string& text);
// The bytes from the read position to the end of the file (0 when unknown).
std::streamoff plBytesLeft(std::istream& file);
