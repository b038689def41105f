#pragma once
// The AVI header records this layer writes and reads, each laid out once, field by field, as the
// RIFF file holds them: little-endian, at fixed sizes (main header 56 bytes, stream header 56,
// bitmap format 40). Never dumped as structs.
#include <cstdint>
#include <string>
#include <vector>

using avBytes = std::vector<unsigned char>;

constexpr uint32_t avFourCC(const char (&code)[5]) {
  return static_cast<uint32_t>(static_cast<unsigned char>(code[0])) |
         static_cast<uint32_t>(static_cast<unsigned char>(code[1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(code[2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(code[3])) << 24;
}

constexpr uint32_t kAviHasIndex = 0x10;
constexpr uint32_t kAviCopyrighted = 0x20000;
constexpr uint32_t kAviIndexKeyFrame = 0x10;
constexpr int kAviMainHeaderSize = 56;
constexpr int kAviStreamHeaderSize = 56;
constexpr int kAviBitmapHeaderSize = 40;

struct avMainHeader {
  uint32_t microSecondsPerFrame = 0;
  uint32_t maxBytesPerSecond = 0;
  uint32_t paddingGranularity = 0;
  uint32_t flags = 0;
  uint32_t totalFrames = 0;
  uint32_t initialFrames = 0;
  uint32_t streams = 1;
  uint32_t suggestedBufferSize = 0;
  uint32_t width = 0;
  uint32_t height = 0;
};

struct avStreamHeader {
  uint32_t type = avFourCC("vids");
  uint32_t handler = avFourCC("MSVC");
  uint32_t flags = 0;
  uint16_t priority = 0;
  uint16_t language = 0;
  uint32_t initialFrames = 0;
  uint32_t scale = 1;
  uint32_t rate = 1;
  uint32_t start = 0;
  uint32_t length = 0;
  uint32_t suggestedBufferSize = 0;
  uint32_t quality = 0;
  uint32_t sampleSize = 0;
  int16_t frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0;
};

struct avBitmapHeader {
  int32_t width = 0;
  int32_t height = 0;  // negative: rows from the top
  uint16_t planes = 1;
  uint16_t bitCount = 16;
  uint32_t compression = avFourCC("MSVC");  // 0: uncompressed rows
  uint32_t imageSize = 0;
  int32_t xPixelsPerMetre = 0, yPixelsPerMetre = 0;
  uint32_t coloursUsed = 0, coloursImportant = 0;
};

void avPut16(avBytes& out, uint16_t value);
void avPut32(avBytes& out, uint32_t value);
uint16_t avGet16(const unsigned char* at);
uint32_t avGet32(const unsigned char* at);

void avPutMainHeader(avBytes& out, const avMainHeader& header);
void avPutStreamHeader(avBytes& out, const avStreamHeader& header);
void avPutBitmapHeader(avBytes& out, const avBitmapHeader& header);
// Readers of the records above; the caller checks that the chunk holds the record's size.
avMainHeader avGetMainHeader(const unsigned char* at);
avStreamHeader avGetStreamHeader(const unsigned char* at);
avBitmapHeader avGetBitmapHeader(const unsigned char* at);
