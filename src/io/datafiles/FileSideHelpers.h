#pragma once
// Small text helpers of the file readers and writers.
#include <cstdio>
#include <string>

// Removes the path's extension and appends the ending (".lpf", "_out.txt", ...).
void daReplaceExtension(std::string& path, const std::string& ending);
// Reads up to n characters into the buffer, which must hold n + 1, and ends it with NUL after
// what was read. Returns how many were read.
size_t daReadFixedField(std::FILE* file, size_t n, char* buffer);
// Replaces the exponent letters "D" and "d" by "E" and "e" in the first n characters (fewer when
// the text is shorter), as Fortran writes doubles.
void daFixExponentLetters(std::string& text, size_t n);
