/*
 * Sorts a file into a kind by at most its first 64 bytes, read in binary mode so that they arrive
 * unchanged. The most specific test comes first and the loosest, a single four-byte number, last;
 * the first match decides.
 */
#include "data/DataSetFileKind.h"

#include <cstdint>
#include <cstring>

#include "data/OpenFile.h"

namespace {

constexpr unsigned char HDF5_SIGNATURE[8] = {0x89, 'H', 'D', 'F', '\r', '\n', 0x1a, '\n'};
constexpr char ASCII_CARD[] = "DATASET";

// Needs four readable bytes, which the caller checks. The bytes 00 00 0B B8 give 3000 as the
// big-endian word and so count as binary.
bool isBinaryStart(const unsigned char* bytes) {
  const std::uint32_t little = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t(bytes[3]) << 24;
  const std::uint32_t big = bytes[3] | bytes[2] << 8 | bytes[1] << 16 | std::uint32_t(bytes[0]) << 24;
  for (std::uint32_t word : {little, big}) {
    // Versions 1000 and 2000, the card file 3000, or a record marker of 20 or 28 bytes before them.
    if (word == 1000 || word == 2000 || word == 3000 || word == 20 || word == 28) return true;
  }
  return false;
}

bool isAsciiStart(const unsigned char* bytes, std::size_t count) {
  std::size_t i = 0;
  while (i < count && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) ++i;
  // sizeof counts the terminating zero, so one is taken off to leave 7. In the next line i never
  // exceeds count, so the subtraction cannot wrap around.
  const std::size_t length = sizeof(ASCII_CARD) - 1;
  return count - i >= length && std::memcmp(bytes + i, ASCII_CARD, length) == 0;
}

}  // namespace

DataSetFileKind fnGetDataSetFileKind(const std::string& path) {
  FilePtr file = openFile(path, "rb");
  if (!file) return DataSetFileKind::Other;
  unsigned char bytes[64];
  const std::size_t count = std::fread(bytes, 1, sizeof(bytes), file.get());
  if (count >= sizeof(HDF5_SIGNATURE) && std::memcmp(bytes, HDF5_SIGNATURE, sizeof(HDF5_SIGNATURE)) == 0)
    return DataSetFileKind::Zopa;
  if (isAsciiStart(bytes, count)) return DataSetFileKind::Ascii;
  if (count >= 4 && isBinaryStart(bytes)) return DataSetFileKind::Binary;
  return DataSetFileKind::Other;
}
