/*
 * Turns numbers into little-endian bytes and passes them to ioWriteBytes, the one place that calls
 * fwrite. Single values go through a small stack buffer filled by storeLE. Arrays go through
 * writeArrayLE, which picks its path at compile time.
 */
#include "data/LittleEndianWrite.h"

#include <bit>
#include <cstring>
#include <vector>

namespace {

template <typename Word>
void storeLE(Word word, unsigned char* bytes) {
  // Shifting yields the lowest byte first on any host: 0x01020304 is stored as 04 03 02 01.
  for (std::size_t i = 0; i < sizeof(Word); ++i) bytes[i] = static_cast<unsigned char>(word >> (8 * i));
}

template <typename Word, typename Value>
bool writeArrayLE(std::FILE* file, const Value* values, std::size_t count) {
  if constexpr (std::endian::native == std::endian::little) {
    return ioWriteBytes(file, values, count * sizeof(Value));
  } else {
    std::vector<unsigned char> bytes(count * sizeof(Value));
    // bit_cast needs Word and Value to be the same size, hence the 32-bit word for float and the
    // 64-bit one for double.
    for (std::size_t i = 0; i < count; ++i) storeLE(std::bit_cast<Word>(values[i]), &bytes[i * sizeof(Value)]);
    return ioWriteBytes(file, bytes.data(), bytes.size());
  }
}

}  // namespace

bool ioWriteBytes(std::FILE* file, const void* bytes, std::size_t count) {
  // An empty write succeeds without touching the stream.
  return count == 0 || std::fwrite(bytes, 1, count, file) == count;
}

bool ioWriteInt32LE(std::FILE* file, std::int32_t value) {
  unsigned char bytes[4];
  storeLE(static_cast<std::uint32_t>(value), bytes);
  return ioWriteBytes(file, bytes, 4);
}

bool ioWriteFloatLE(std::FILE* file, float value) {
  unsigned char bytes[4];
  storeLE(std::bit_cast<std::uint32_t>(value), bytes);
  return ioWriteBytes(file, bytes, 4);
}

bool ioWriteDoubleLE(std::FILE* file, double value) {
  unsigned char bytes[8];
  storeLE(std::bit_cast<std::uint64_t>(value), bytes);
  return ioWriteBytes(file, bytes, 8);
}

bool ioWriteFloatsLE(std::FILE* file, const float* values, std::size_t count) {
  return writeArrayLE<std::uint32_t>(file, values, count);
}

bool ioWriteDoublesLE(std::FILE* file, const double* values, std::size_t count) {
  return writeArrayLE<std::uint64_t>(file, values, count);
}
