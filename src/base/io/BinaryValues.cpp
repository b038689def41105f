/*
 * Reads single numbers by assembling the file's bytes into an unsigned integer and reinterpreting
 * its bits, which makes the result independent of the machine's own byte order. A short read
 * leaves the caller's value unchanged.
 */
#include "base/io/BinaryValues.h"

#include <array>
#include <bit>
#include <cstdint>
#include <fstream>

#include "base/text/ScanNumber.h"

namespace {

// The unsigned value of size bytes read from the file in its byte order; false at the end.
bool readUnsigned(std::FILE* file, bool bigEndian, std::size_t size, std::uint64_t& value) {
  std::array<unsigned char, 8> bytes{};
  if (std::fread(bytes.data(), 1, size, file) != size) return false;
  value = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // Takes the most significant byte first in either order: little-endian 01 02 00 00 is read
    // from its end and gives 0x201, or 513.
    const unsigned char byte = bigEndian ? bytes[i] : bytes[size - 1 - i];
    value = (value << 8) | byte;
  }
  return true;
}

}  // namespace

int ioReadBinaryInt(std::FILE* file, bool swap, bool eightBytes, int& value) {
  std::uint64_t bits = 0;
  if (!readUnsigned(file, swap, eightBytes ? 8 : 4, bits)) return 0;
  // Only the wide form can exceed int and is clamped; four bytes keep their bit pattern, so ff ff
  // ff ff becomes -1.
  value = eightBytes ? clampInteger<int>(static_cast<long long>(bits))
                     : static_cast<int>(static_cast<std::uint32_t>(bits));
  return 1;
}

int ioReadBinaryReal(std::FILE* file, bool swap, bool eightBytes, double& value) {
  std::uint64_t bits = 0;
  if (!readUnsigned(file, swap, eightBytes ? 8 : 4, bits)) return 0;
  value = eightBytes ? std::bit_cast<double>(bits) : std::bit_cast<float>(static_cast<std::uint32_t>(bits));
  return 1;
}

int ioIsBinaryFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return -1;
  std::array<char, 50> bytes{};
  file.read(bytes.data(), bytes.size());
  // Stops at the count read: the array starts as zeros, which would make a short text file look
  // binary.
  for (std::streamsize i = 0; i < file.gcount(); ++i) {
    if (bytes[static_cast<std::size_t>(i)] == '\0') return 1;
  }
  return 0;
}
