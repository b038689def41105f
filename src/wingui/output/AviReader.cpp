/*
 * Opens an AVI file by walking its RIFF chunks, and decodes frames on request. open reads the
 * header list for the picture format and then scans the movie list, recording only where each
 * frame's chunk lies; pixel data is read later by readFrame. Decoding works on one kept picture
 * that each frame updates, so moving forward is cheap and moving back starts again from frame 0.
 * Sizes taken from the file are checked against its real length before memory is allocated for
 * them.
 */
#include "wingui/output/AviReader.h"

#include <algorithm>

#include "wingui/output/AviHeaders.h"
#include "wingui/output/Video1Codec.h"

namespace {

bool isVideo1(uint32_t compression) {
  return compression == avFourCC("MSVC") || compression == avFourCC("msvc") || compression == avFourCC("CRAM") ||
         compression == avFourCC("cram");
}

// Pictures larger than 8K video are not ones this program makes; the side bound also keeps the sums
// of two sizes (a merge) within int, the area bound a canvas within 256 MB.
constexpr int64_t kMaxSide = 1 << 15;
constexpr int64_t kMaxPixels = int64_t{1} << 26;

// Video 1 covers at most 1023 unchanged 4x4 blocks with one 2-byte code.
constexpr int64_t kBlocksPerSkipCode = 1023;

// The fewest bytes that code one whole frame: a picture size that no frame of the file could fill
// is refused before a canvas is allocated for it.
int64_t smallestFrameBytes(int64_t width, int64_t height, uint32_t compression, int bitCount) {
  // Rows are padded to four bytes: five pixels of 24 bits take 15 bytes and are stored as 16.
  if (compression == 0) return (width * (bitCount / 8) + 3) / 4 * 4 * height;
  // A 320 x 240 picture has 80 * 60 = 4800 blocks, which need at least five skip codes, or 10
  // bytes.
  const int64_t blocks = (width / 4) * (height / 4);
  return (blocks + kBlocksPerSkipCode - 1) / kBlocksPerSkipCode * 2;
}

// Reads size bytes; a size beyond the end of the file is refused before anything is allocated.
bool readBytes(std::ifstream& file, uint64_t fileSize, avBytes& out, uint32_t size) {
  // tellg gives -1 on a failed stream, which must be caught before the cast to unsigned.
  const std::streamoff at = file.tellg();
  if (at < 0 || static_cast<uint64_t>(at) + size > fileSize) return false;
  out.resize(size);
  file.read(reinterpret_cast<char*>(out.data()), size);
  return static_cast<bool>(file);
}

bool readCodeAndSize(std::ifstream& file, uint32_t* code, uint32_t* size) {
  unsigned char bytes[8];
  if (!file.read(reinterpret_cast<char*>(bytes), 8)) return false;
  *code = avGet32(bytes);
  *size = avGet32(bytes + 4);
  return true;
}

// Uncompressed rows of 24 or 32 bits, padded to 32-bit words, bottom-up unless topDown.
void decodeRows(const avBytes& data, int bitCount, bool topDown, drBitmap* picture) {
  const int bytesPerPixel = bitCount / 8;
  const size_t rowBytes = (static_cast<size_t>(picture->width) * bytesPerPixel + 3) / 4 * 4;
  for (int row = 0; row < picture->height; ++row) {
    const size_t start = rowBytes * row;
    // Data that ends early leaves the remaining rows as they were in the previous picture.
    if (start + rowBytes > data.size()) return;
    const int y = topDown ? row : picture->height - 1 - row;
    for (int x = 0; x < picture->width; ++x) {
      // The bytes lie blue, green, red and become 0x00RRGGBB; the fourth byte of a 32-bit pixel is
      // ignored.
      const unsigned char* p = data.data() + start + static_cast<size_t>(x) * bytesPerPixel;
      picture->pixels[static_cast<size_t>(y) * picture->width + x] =
          static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
    }
  }
}

}  // namespace

// Starts from a fresh reader, so nothing of a file opened earlier remains. The header list has to
// come before the movie list, since scanMovie does nothing until a video stream is known. A file
// with a usable stream but no frames still opens.
bool AviReader::open(const std::string& path) {
  *this = AviReader();
  file_.open(path, std::ios::binary);
  uint32_t code, size;
  unsigned char type[4];
  if (!readCodeAndSize(file_, &code, &size) || code != avFourCC("RIFF")) return false;
  if (!file_.read(reinterpret_cast<char*>(type), 4) || avGet32(type) != avFourCC("AVI ")) return false;
  file_.seekg(0, std::ios::end);
  fileSize_ = static_cast<uint64_t>(file_.tellg());
  file_.seekg(12);
  // The RIFF size does not count the first 8 bytes, and it is capped at the real file length in
  // case the file was cut short.
  const uint64_t end = std::min<uint64_t>(8 + static_cast<uint64_t>(size), fileSize_);
  while (static_cast<uint64_t>(file_.tellg()) + 8 <= end && readCodeAndSize(file_, &code, &size)) {
    // Chunks start at even offsets, so one of 5 bytes takes 6; the padding byte is not part of its
    // size.
    const uint64_t next = static_cast<uint64_t>(file_.tellg()) + size + (size & 1);
    if (code == avFourCC("LIST") && size >= 4 && file_.read(reinterpret_cast<char*>(type), 4)) {
      if (avGet32(type) == avFourCC("hdrl") && !readHeaderList(size - 4)) return false;
      // The end passed on leaves out the padding byte.
      if (avGet32(type) == avFourCC("movi")) scanMovie(next - (size & 1));
    }
    // A scan that reached the end of the file leaves error flags that would make the seek fail.
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(next));
  }
  file_.clear();
  return videoStream_ >= 0;
}

// Reads the whole list into memory and walks it with a stack of byte ranges instead of recursion.
// Returns false when no accepted video format was found, which makes open fail.
bool AviReader::readHeaderList(uint32_t size) {
  avBytes list;
  if (!readBytes(file_, fileSize_, list, size)) return false;
  int streamNumber = -1;
  // Walks the header list and the stream lists inside it; a stream list starts with its header.
  std::vector<std::pair<size_t, size_t>> ranges{{0, list.size()}};
  while (!ranges.empty()) {
    auto [at, end] = ranges.back();
    ranges.pop_back();
    // Declared per range, so a format chunk is judged by the stream header of its own list.
    avStreamHeader stream;
    while (at + 8 <= end) {
      const uint32_t code = avGet32(&list[at]), length = avGet32(&list[at + 4]);
      const size_t data = at + 8;
      // A chunk that claims to reach past its range ends the walk of that range; what was read
      // before it still counts.
      if (data + length > end) break;
      if (code == avFourCC("LIST") && length >= 4 && avGet32(&list[data]) == avFourCC("strl")) {
        ++streamNumber;
        if (videoStream_ < 0) ranges.push_back({data + 4, data + length});
      } else if (code == avFourCC("avih") && length >= kAviMainHeaderSize) {
        copyrighted_ = (avGetMainHeader(&list[data]).flags & kAviCopyrighted) != 0;
      } else if (code == avFourCC("strh") && length >= kAviStreamHeaderSize) {
        stream = avGetStreamHeader(&list[data]);
      } else if (code == avFourCC("strf") && length >= kAviBitmapHeaderSize && stream.type == avFourCC("vids")) {
        const avBitmapHeader bitmap = avGetBitmapHeader(&list[data]);
        const bool rows = bitmap.compression == 0 && (bitmap.bitCount == 24 || bitmap.bitCount == 32);
        // Widened to 64 bits before negating, because the smallest 32-bit value has no positive
        // counterpart in an int32_t.
        const int64_t width = bitmap.width, height = bitmap.height < 0 ? -int64_t{bitmap.height} : bitmap.height;
        const bool sane = width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
                          width * height <= kMaxPixels &&
                          smallestFrameBytes(width, height, bitmap.compression, bitmap.bitCount) <=
                              static_cast<int64_t>(fileSize_);
        if (((isVideo1(bitmap.compression) && bitmap.bitCount == 16) || rows) && sane) {
          videoStream_ = streamNumber;
          width_ = static_cast<int>(width);
          height_ = static_cast<int>(height);
          topDown_ = bitmap.height < 0;
          compression_ = bitmap.compression;
          bitCount_ = bitmap.bitCount;
          scale_ = stream.scale;
          rate_ = stream.rate;
        }
      }
      at = data + length + (length & 1);
    }
  }
  return width_ > 0 && height_ > 0;
}

void AviReader::scanMovie(uint64_t end) {
  if (videoStream_ < 0) return;
  end = std::min(end, fileSize_);
  // Chunk codes begin with the stream number as two decimal digits, so stream 0 owns "00dc" and
  // "00db".
  const char digits[2] = {static_cast<char>('0' + videoStream_ / 10), static_cast<char>('0' + videoStream_ % 10)};
  uint32_t code, size;
  while (static_cast<uint64_t>(file_.tellg()) + 8 <= end && readCodeAndSize(file_, &code, &size)) {
    const uint64_t data = static_cast<uint64_t>(file_.tellg());
    if (code == avFourCC("LIST")) {  // a "rec " group: its chunks follow its type
      // Skips only the type, so the loop goes on with the chunks inside the group as if they stood
      // directly in the movie list.
      file_.seekg(4, std::ios::cur);
      continue;
    }
    const bool ours = static_cast<char>(code & 0xFF) == digits[0] && static_cast<char>((code >> 8) & 0xFF) == digits[1];
    // The first character sits in the lowest byte, so the upper half holds the last two: 'd' then
    // 'c' or 'b'.
    const uint32_t kind = code >> 16;
    // A chunk cut off by the end of the list is not recorded as a frame; an empty one is, and
    // repeats the picture before it.
    const bool whole = data + size <= end;
    if (ours && whole && (kind == ('d' | 'c' << 8) || kind == ('d' | 'b' << 8))) frames_.push_back({data, size});
    file_.seekg(static_cast<std::streamoff>(data + size + (size & 1)));
  }
}

// Applies one frame on top of current_, so it must be called for consecutive indices; readFrame
// sees to that.
bool AviReader::decodeFrame(int index) {
  const Chunk& chunk = frames_[static_cast<size_t>(index)];
  avBytes data;
  file_.clear();
  file_.seekg(static_cast<std::streamoff>(chunk.offset));
  if (!readBytes(file_, fileSize_, data, chunk.size)) return false;
  currentIndex_ = index;
  if (data.empty()) return true;  // an empty chunk repeats the previous picture
  if (isVideo1(compression_)) return avDecodeVideo1(data.data(), data.size(), &current_);
  decodeRows(data, bitCount_, topDown_, &current_);
  return true;
}

bool AviReader::readFrame(int index, drBitmap* picture) {
  if (index < 0 || index >= frameCount()) return false;
  // With frame 10 current, asking for 12 decodes 11 and 12, asking for 10 decodes nothing, and
  // asking for 3 starts from a black picture and decodes 0 to 3.
  if (currentIndex_ < 0 || index < currentIndex_) {
    current_ = drBitmap{width_, height_, std::vector<uint32_t>(static_cast<size_t>(width_) * height_, 0)};
    currentIndex_ = -1;
  }
  while (currentIndex_ < index)
    if (!decodeFrame(currentIndex_ + 1)) {
      // current_ may be partly changed by the failed frame, so the next call has to start over
      // from a blank picture.
      currentIndex_ = -1;
      return false;
    }
  *picture = current_;
  return true;
}
