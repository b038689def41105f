/*
 * Turns AVI header records into bytes and back. The record functions are built on the 16- and
 * 32-bit primitives, which fix the byte order, so neither struct padding nor the machine's byte
 * order reaches the file. Writers append to a buffer; readers take a bare pointer and do no bounds
 * check. The order of the fields in each writer is the file layout, and its reader must follow the
 * same order.
 */
#include "wingui/output/AviHeaders.h"

void avPut16(avBytes& out, uint16_t value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>(value >> 8));
}

void avPut32(avBytes& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
}

uint16_t avGet16(const unsigned char* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

// Each byte is widened before the shift: a byte of 0x80 or more shifted by 24 as a plain int would
// run into the sign bit.
uint32_t avGet32(const unsigned char* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}

void avPutMainHeader(avBytes& out, const avMainHeader& h) {
  for (uint32_t v : {h.microSecondsPerFrame, h.maxBytesPerSecond, h.paddingGranularity, h.flags, h.totalFrames,
                     h.initialFrames, h.streams, h.suggestedBufferSize, h.width, h.height})
    avPut32(out, v);
  // Ten fields give 40 bytes and these four zero words 16 more, which makes up kAviMainHeaderSize.
  for (int reserved = 0; reserved < 4; ++reserved) avPut32(out, 0);
}

void avPutStreamHeader(avBytes& out, const avStreamHeader& h) {
  avPut32(out, h.type);
  avPut32(out, h.handler);
  avPut32(out, h.flags);
  avPut16(out, h.priority);
  avPut16(out, h.language);
  for (uint32_t v : {h.initialFrames, h.scale, h.rate, h.start, h.length, h.suggestedBufferSize, h.quality,
                     h.sampleSize})
    avPut32(out, v);
  // The cast keeps the bit pattern, so -1 is stored as 0xFFFF and avGetStreamHeader gets -1 back.
  for (int16_t v : {h.frameLeft, h.frameTop, h.frameRight, h.frameBottom}) avPut16(out, static_cast<uint16_t>(v));
}

void avPutBitmapHeader(avBytes& out, const avBitmapHeader& h) {
  // The record opens with its own size, which has no field in the struct; avGetBitmapHeader
  // therefore starts at offset 4.
  avPut32(out, kAviBitmapHeaderSize);
  avPut32(out, static_cast<uint32_t>(h.width));
  // A negative height survives the round trip: -480 is stored as 0xFFFFFE20 and cast back on
  // reading.
  avPut32(out, static_cast<uint32_t>(h.height));
  avPut16(out, h.planes);
  avPut16(out, h.bitCount);
  avPut32(out, h.compression);
  avPut32(out, h.imageSize);
  avPut32(out, static_cast<uint32_t>(h.xPixelsPerMetre));
  avPut32(out, static_cast<uint32_t>(h.yPixelsPerMetre));
  avPut32(out, h.coloursUsed);
  avPut32(out, h.coloursImportant);
}

avMainHeader avGetMainHeader(const unsigned char* at) {
  avMainHeader h;
  uint32_t* fields[] = {&h.microSecondsPerFrame, &h.maxBytesPerSecond, &h.paddingGranularity, &h.flags,
                        &h.totalFrames,          &h.initialFrames,     &h.streams,            &h.suggestedBufferSize,
                        &h.width,                &h.height};
  // Reads 40 bytes and leaves the reserved words alone.
  for (uint32_t* field : fields) {
    *field = avGet32(at);
    at += 4;
  }
  return h;
}

avStreamHeader avGetStreamHeader(const unsigned char* at) {
  avStreamHeader h;
  h.type = avGet32(at);
  h.handler = avGet32(at + 4);
  h.flags = avGet32(at + 8);
  h.priority = avGet16(at + 12);
  h.language = avGet16(at + 14);
  at += 16;
  for (uint32_t* field : {&h.initialFrames, &h.scale, &h.rate, &h.start, &h.length, &h.suggestedBufferSize,
                          &h.quality, &h.sampleSize}) {
    *field = avGet32(at);
    at += 4;
  }
  for (int16_t* field : {&h.frameLeft, &h.frameTop, &h.frameRight, &h.frameBottom}) {
    *field = static_cast<int16_t>(avGet16(at));
    at += 2;
  }
  return h;
}

avBitmapHeader avGetBitmapHeader(const unsigned char* at) {
  avBitmapHeader h;
  h.width = static_cast<int32_t>(avGet32(at + 4));
  h.height = static_cast<int32_t>(avGet32(at + 8));
  h.planes = avGet16(at + 12);
  h.bitCount = avGet16(at + 14);
  h.compression = avGet32(at + 16);
  h.imageSize = avGet32(at + 20);
  h.xPixelsPerMetre = static_cast<int32_t>(avGet32(at + 24));
  h.yPixelsPerMetre = static_cast<int32_t>(avGet32(at + 28));
  h.coloursUsed = avGet32(at + 32);
  h.coloursImportant = avGet32(at + 36);
  return h;
}
