#pragma once
// Values from binary files written on machines of either byte order. This program's own order is
// little-endian; a caller that knows a file's order differs swaps what it reads.
#include <array>
#include <cstdint>

std::uint16_t ioSwap16(std::uint16_t value);
std::uint32_t ioSwap32(std::uint32_t value);
// The float whose four bytes are the pattern's reversed.
float ioSwapFloat(std::uint32_t pattern);
double ioSwapDouble(double value);
// Reverses the bytes in place; returns the length.
int ioReverseBytes(unsigned char* buffer, int length);
// A 16-byte IEEE quadruple-precision real stored big-endian, as read from the file, rounded to the
// nearest double (out-of-range magnitudes become infinity or 0).
double ioSwapLongDouble(const std::array<unsigned char, 16>& bytes);
