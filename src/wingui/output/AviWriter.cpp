/*
 * Writes an AVI file in one pass and then corrects its start. create writes provisional headers,
 * writeFrame appends coded frames and notes their places, and close adds the index and writes the
 * headers again with the final counts. This relies on headerBytes giving the same length both
 * times, which holds because only the stream name varies it. A failed frame write is remembered
 * until close reports it.
 */
#include "wingui/output/AviWriter.h"

#include <algorithm>

#include "wingui/output/AviHeaders.h"
#include "wingui/output/Video1Codec.h"

namespace {

constexpr uint32_t kAviWriterWhite = 0x00FFFFFF;

// Gives 8 for both 5 and 8.
int roundUpToBlock(int pixels) { return (pixels + 3) / 4 * 4; }

void putChunk(avBytes& out, const char (&code)[5], const avBytes& data) {
  avPut32(out, avFourCC(code));
  avPut32(out, static_cast<uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  // The padding byte keeps the next chunk at an even offset and is not counted in the size field.
  if (data.size() % 2) out.push_back(0);
}

void putList(avBytes& out, const char (&type)[5], const avBytes& body) {
  avPut32(out, avFourCC("LIST"));
  // The size counts the four-byte type as well. Bodies are built from padded chunks, so a list
  // needs no padding of its own.
  avPut32(out, static_cast<uint32_t>(body.size() + 4));
  avPut32(out, avFourCC(type));
  out.insert(out.end(), body.begin(), body.end());
}

}  // namespace

drBitmap avFitPicture(const drBitmap& picture, int width, int height) {
  drBitmap frame{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, kAviWriterWhite)};
  const int w = std::min(width, picture.width), h = std::min(height, picture.height);
  for (int y = 0; y < h; ++y)
    std::copy_n(picture.pixels.begin() + static_cast<ptrdiff_t>(y) * picture.width, w,
                frame.pixels.begin() + static_cast<ptrdiff_t>(y) * width);
  return frame;
}

AviWriter::~AviWriter() {
  // A destructor cannot report a failed write; callers who need the result must call close
  // themselves.
  if (isOpen()) close();
}

std::vector<unsigned char> AviWriter::headerBytes() const {
  const uint32_t frames = static_cast<uint32_t>(index_.size());
  avMainHeader main;
  // Rounded to the nearest microsecond: scale 100 and rate 2400 give 41667.
  main.microSecondsPerFrame =
      static_cast<uint32_t>(1000000.0 * format_.scale / std::max(format_.rate, 1) + 0.5);
  // The largest frame times the frame rate: 5000 bytes at 24 frames a second give 120000. At
  // create it is still 0.
  main.maxBytesPerSecond = static_cast<uint32_t>(
      static_cast<double>(largestFrame_) * format_.rate / std::max(format_.scale, 1) + 0.5);
  main.flags = kAviHasIndex;
  main.totalFrames = frames;
  main.suggestedBufferSize = largestFrame_;
  main.width = static_cast<uint32_t>(frameWidth_);
  main.height = static_cast<uint32_t>(frameHeight_);

  avStreamHeader stream;
  stream.priority = 1;
  stream.scale = static_cast<uint32_t>(format_.scale);
  stream.rate = static_cast<uint32_t>(format_.rate);
  stream.length = frames;
  stream.suggestedBufferSize = largestFrame_;
  stream.quality = static_cast<uint32_t>(format_.quality);
  stream.frameRight = static_cast<int16_t>(frameWidth_);
  stream.frameBottom = static_cast<int16_t>(frameHeight_);

  avBitmapHeader bitmap;
  bitmap.width = frameWidth_;
  bitmap.height = frameHeight_;
  bitmap.imageSize = static_cast<uint32_t>(frameWidth_ * frameHeight_ * 2);

  avBytes strl, body;
  avBytes record;
  avPutStreamHeader(record, stream);
  putChunk(strl, "strh", record);
  record.clear();
  avPutBitmapHeader(record, bitmap);
  putChunk(strl, "strf", record);
  if (!format_.name.empty()) {
    avBytes name(format_.name.begin(), format_.name.end());
    name.push_back(0);
    putChunk(strl, "strn", name);
  }

  record.clear();
  avPutMainHeader(record, main);
  putChunk(body, "avih", record);
  putList(body, "strl", strl);

  avBytes out;
  avPut32(out, avFourCC("RIFF"));
  avPut32(out, 0);  // patched at close
  avPut32(out, avFourCC("AVI "));
  putList(out, "hdrl", body);
  avPut32(out, avFourCC("LIST"));
  // The movie list's header goes out here without its chunks, because they follow in the file as
  // writeFrame appends them.
  avPut32(out, moviBytes_);
  avPut32(out, avFourCC("movi"));
  return out;
}

bool AviWriter::create(const std::string& path, const avVideoFormat& format) {
  if (isOpen()) close();
  if (format.width <= 0 || format.height <= 0 || format.rate <= 0 || format.scale <= 0) return false;
  format_ = format;
  frameWidth_ = roundUpToBlock(format.width);
  frameHeight_ = roundUpToBlock(format.height);
  largestFrame_ = 0;
  moviBytes_ = 4;
  index_.clear();
  failed_ = false;
  file_.open(path, std::ios::binary | std::ios::trunc | std::ios::out);
  if (!file_) return false;
  const avBytes header = headerBytes();
  file_.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
  if (file_) return true;
  // Closing makes isOpen false again, so later writeFrame calls are refused.
  file_.close();
  return false;
}

bool AviWriter::writeFrame(const drBitmap& picture) {
  if (!isOpen()) return false;
  // The encoder is handed this picture alone, with no previous one, which fits the key frame flag
  // that close gives each index entry.
  const avBytes coded = avEncodeVideo1(avFitPicture(picture, frameWidth_, frameHeight_));
  avBytes chunk;
  putChunk(chunk, "00dc", coded);
  file_.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
  if (!file_) {
    failed_ = true;
    return false;
  }
  // Recorded before moviBytes_ moves on. The first offset is 4, just past the "movi" code; a frame
  // coded in 101 bytes takes 8 + 101 + 1 = 110, so the next starts at 114. The index keeps the
  // unpadded 101.
  index_.push_back({moviBytes_, static_cast<uint32_t>(coded.size())});
  moviBytes_ += static_cast<uint32_t>(chunk.size());
  largestFrame_ = std::max(largestFrame_, static_cast<uint32_t>(coded.size()));
  return true;
}

bool AviWriter::close() {
  if (!isOpen()) return false;
  avBytes idx;
  for (const IndexEntry& entry : index_) {
    avPut32(idx, avFourCC("00dc"));
    avPut32(idx, kAviIndexKeyFrame);
    avPut32(idx, entry.offset);
    avPut32(idx, entry.size);
  }
  avBytes tail;
  putChunk(tail, "idx1", idx);
  file_.write(reinterpret_cast<const char*>(tail.data()), static_cast<std::streamsize>(tail.size()));

  avBytes header = headerBytes();
  // The code and size field of RIFF itself are not counted, hence the 8. The header already ends
  // with the "movi" code, so its 4 bytes are taken off moviBytes_.
  const uint32_t riffSize = static_cast<uint32_t>(header.size() - 8 + (moviBytes_ - 4) + tail.size());
  avBytes size;
  avPut32(size, riffSize);
  std::copy(size.begin(), size.end(), header.begin() + 4);
  // The index has to be written before this seek, while the position is still at the end of the
  // last frame.
  file_.seekp(0);
  file_.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
  const bool ok = !failed_ && static_cast<bool>(file_);
  file_.close();
  // Closing flushes buffered data and can itself fail, so the stream is checked once more.
  return ok && !file_.fail();
}
