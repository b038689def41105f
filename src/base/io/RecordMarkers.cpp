/*
 * Reads raw 4-byte words and swaps them on request; a framed record is taken as leading marker,
 * integer, real and trailing marker, in that order.
 */
#include "base/io/RecordMarkers.h"

#include <bit>

#include "base/io/ByteOrder.h"

namespace {

bool readWord(std::FILE* file, std::uint32_t& word) { return std::fread(&word, sizeof word, 1, file) == 1; }

}  // namespace

std::uint32_t ioReadRecordMarker(std::FILE* file, bool swap) {
  std::uint32_t marker = 0;
  if (!file || !readWord(file, marker)) return 0;
  return swap ? ioSwap32(marker) : marker;
}

bool ioReadIntRealRecord(std::FILE* file, bool markers, bool swap, int* integer, double* real) {
  if (!file) return false;
  const std::uint32_t leading = markers ? ioReadRecordMarker(file, swap) : 0;
  // The real stays a bit pattern until any swap is done, and only then is read as a float.
  std::uint32_t intWord = 0, realWord = 0;
  if (!readWord(file, intWord) || !readWord(file, realWord)) return false;
  if (swap) {
    *integer = static_cast<int>(ioSwap32(intWord));
    *real = ioSwapFloat(realWord);
  } else {
    *integer = static_cast<int>(intWord);
    *real = std::bit_cast<float>(realWord);
  }
  // The markers are compared with each other, not with the length of the data.
  return !markers || ioReadRecordMarker(file, swap) == leading;
}
