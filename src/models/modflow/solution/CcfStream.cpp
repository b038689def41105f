/*
 * Turns the bytes of an open budget file into integers, reals and text, and steps over or through
 * its Fortran records. The layout is decided once from the first word and then fixed for the life
 * of a stream. Callers bracket each record with Begin and End, handing End the length from Begin,
 * or the one Reals or SkipReals answered, since a split record ends with a different marker. The
 * position is that of the FILE itself, which the stream neither opens nor closes.
 */
#include "models/modflow/solution/CcfStream.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/io/ByteOrder.h"

namespace {
constexpr std::uint32_t kHeaderBytes = 36;
constexpr std::uint32_t kContinuation = 0x80000000u;
}  // namespace

// Bytes 36 0 0 0 give 36: no swap, markers. Bytes 0 0 0 36 give 0x24000000, which is swapped to
// 36. Bytes 1 0 0 0 are a bare KSTP of 1, without markers.
void ccfDecideLayout(std::uint32_t first, bool& swap, bool& markers) {
  swap = first >= 65536u;
  markers = (swap ? ioSwap32(first) : first) == kHeaderBytes;
}

CcfStream::CcfStream(std::FILE* file, bool markers, bool swap) : file_(file), markers_(markers), swap_(swap) {
  const long at = std::ftell(file_);
  std::fseek(file_, 0, SEEK_END);
  size_ = std::ftell(file_);
  std::fseek(file_, at, SEEK_SET);
}

void CcfStream::raw(void* data, std::size_t bytes) {
  if (std::fread(data, 1, bytes, file_) != bytes) throw CcfReadError(std::feof(file_) != 0);
}

std::uint32_t CcfStream::word() {
  unsigned char b[4];
  raw(b, 4);
  const std::uint32_t value = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  return swap_ ? ioSwap32(value) : value;
}

std::int32_t CcfStream::Int() { return static_cast<std::int32_t>(word()); }

float CcfStream::Real() {
  const std::uint32_t bits = word();
  float value;
  std::memcpy(&value, &bits, 4);
  return value;
}

std::string CcfStream::Text16() {
  char text[16];
  raw(text, 16);
  return std::string(text, 16);
}

std::int64_t CcfStream::Begin() { return markers_ ? static_cast<std::int64_t>(word() & ~kContinuation) : -1; }

void CcfStream::End(std::int64_t length) {
  if (markers_ && static_cast<std::int64_t>(word() & ~kContinuation) != length) throw CcfReadError(false);
}

std::int64_t CcfStream::Reals(float* values, std::int64_t count, std::int64_t length) {
  // Without markers the whole count is one run, so the branch that reads markers is never entered.
  std::int64_t left = markers_ ? length : count * 4, last = length;
  std::vector<std::uint32_t> chunk;
  for (std::int64_t done = 0; done < count;) {
    if (left < 4) {
      word();  // the trailing marker of a full sub-record
      // For 1000 reals behind a marker of 2400, 600 are read, then the trailing marker and the
      // next leading one, 1600. The other 400 follow and 1600 is answered.
      left = last = word() & ~kContinuation;
      continue;
    }
    const std::int64_t take = std::min(count - done, left / 4);
    // Checked before the buffer is sized, so a wrong length cannot cause a large allocation.
    if (take * 4 > BytesLeft()) throw CcfReadError(true);
    chunk.resize(static_cast<std::size_t>(take));
    raw(chunk.data(), static_cast<std::size_t>(take) * 4);
    if (values) {
      for (std::int64_t n = 0; n < take; ++n) {
        const std::uint32_t bits = swap_ ? ioSwap32(chunk[n]) : chunk[n];
        std::memcpy(values + done + n, &bits, 4);
      }
    }
    done += take;
    left -= take * 4;
  }
  return last;
}

std::int64_t CcfStream::SkipReals(std::int64_t count, std::int64_t length) {
  // A record split into sub-records is walked; a whole one is passed over.
  if (markers_ && length < count * 4) return Reals(nullptr, count, length);
  // Seeking past the end of a file can succeed, so a short file has to be noticed here.
  if (count < 0 || count * 4 > BytesLeft()) throw CcfReadError(true);
  Seek(Position() + count * 4);
  return length;
}

void CcfStream::CheckFits(std::int64_t count, std::int64_t itemBytes, bool markedItems) const {
  const std::int64_t each = itemBytes + (markers_ && markedItems ? 8 : 0);
  // Dividing the bytes left avoids the overflow that multiplying a huge count could bring.
  if (count < 0 || (each > 0 && count > BytesLeft() / each)) throw CcfReadError(true, true);
}

void CcfStream::Seek(std::int64_t position) {
  if (std::fseek(file_, static_cast<long>(position), SEEK_SET) != 0) throw CcfReadError(false);
}

std::int64_t CcfStream::Position() const { return std::ftell(file_); }

std::int64_t CcfStream::BytesLeft() const { return size_ - Position(); }
