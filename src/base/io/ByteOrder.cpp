/*
 * Reverses the byte order of integers, reals and plain buffers, and decodes a 16-byte real by hand
 * from its sign, exponent and fraction bits.
 */
#include "base/io/ByteOrder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

// The shifts work on int, so the cast is needed to drop the bits above 16: 0x1234 becomes 0x3412.
std::uint16_t ioSwap16(std::uint16_t value) { return static_cast<std::uint16_t>((value >> 8) | (value << 8)); }

std::uint32_t ioSwap32(std::uint32_t value) {
  return (value >> 24) | ((value >> 8) & 0xff00u) | ((value << 8) & 0xff0000u) | (value << 24);
}

float ioSwapFloat(std::uint32_t pattern) { return std::bit_cast<float>(ioSwap32(pattern)); }

double ioSwapDouble(double value) {
  auto bytes = std::bit_cast<std::array<unsigned char, 8>>(value);
  std::reverse(bytes.begin(), bytes.end());
  return std::bit_cast<double>(bytes);
}

int ioReverseBytes(unsigned char* buffer, int length) {
  std::reverse(buffer, buffer + length);
  return length;
}

double ioSwapLongDouble(const std::array<unsigned char, 16>& bytes) {
  // Big-endian: the sign and the 15-bit exponent lead, then 112 bits of fraction.
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  for (int i = 0; i < 8; ++i) high = (high << 8) | bytes[static_cast<std::size_t>(i)];
  for (int i = 8; i < 16; ++i) low = (low << 8) | bytes[static_cast<std::size_t>(i)];
  const bool negative = (high >> 63) != 0;
  // The upper half holds the sign, 15 exponent bits and 48 fraction bits; the mask removes the
  // sign.
  const int exponent = static_cast<int>((high >> 48) & 0x7fff);
  const std::uint64_t fractionHigh = high & 0xffffffffffffull;
  double magnitude = 0;
  if (exponent == 0x7fff) {
    magnitude = (fractionHigh | low) != 0 ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
  } else if (exponent != 0) {  // quadruple subnormals are far below the smallest double
    const double fraction = std::ldexp(static_cast<double>(fractionHigh), -48) + std::ldexp(static_cast<double>(low), -112);
    // Adds the implicit leading one and removes the bias: exponent 16384 with only the top
    // fraction bit set gives 1.5 * 2 = 3. ldexp turns too large a result into infinity and too
    // small a one into 0.
    magnitude = std::ldexp(1.0 + fraction, exponent - 16383);
  }
  return negative ? -magnitude : magnitude;
}
