#pragma once
// The file and memory services the drawing reader and writer go through: a buffered reader that keeps
// the last eight 8192-byte blocks of a file (the reader seeks back often, and a cached block costs no
// disk read), a fully buffered stream for writing, and the two memory helpers.
#include <cstdint>
#include <cstdio>
#include <string>

inline constexpr int kDxfBlockSlots = 8;
inline constexpr std::int64_t kDxfBlockSize = 8192;

struct DxfBlockSlot {
  unsigned char* data = nullptr;
  std::int64_t offset = -1;  // file offset of the contents; -1 when empty
  std::int64_t length = 0;
  std::int64_t lastUse = -1;
};

struct DxfFile {
  std::int64_t osPosition = 0;   // descriptor offset just after the last read
  std::int64_t blockOffset = 0;  // file offset of the current block
  int descriptor = -1;
  unsigned char* blockStart = nullptr;
  std::int64_t blockLength = 0;
  std::int64_t remaining = 0;
  std::int16_t eof = 0;
  unsigned char* position = nullptr;
  int currentSlot = -1;
  DxfBlockSlot slots[kDxfBlockSlots];
  std::int64_t diskReads = 0;  // reads made from the descriptor
};

// Null when the file cannot be opened, a buffer cannot be had, or the file is empty.
DxfFile* dxiFileOpen(const std::string& path);
// The next byte; 0 with the end-of-file flag set at the end.
int dxiFileGetc(DxfFile* file);
// Only right after a byte was read; gives 1.
int dxiFileUngetc(int byte, DxfFile* file);
// Gives count even when the end cut the read short (the end-of-file flag tells).
std::size_t dxiFileRead(void* destination, std::size_t size, std::size_t count, DxfFile* file);
// whence 1 (SEEK_CUR) counts from the current position, any other from the start; gives 0.
int dxiFileSeek(DxfFile* file, std::int64_t offset, int whence);
std::int64_t dxiFileTell(DxfFile* file);
int dxiFileEof(DxfFile* file);
std::int64_t dxiFileLength(DxfFile* file);
// Reads one line of at most n - 1 bytes with its line end (CR LF, LF CR, CR or LF taken whole) and a
// terminating zero; points at that zero, or null when n is 0 or the file has ended.
char* dxiFileGets(char* buffer, int n, DxfFile* file);
// Frees the record; the result of closing the descriptor.
int dxiFileClose(DxfFile* file);

// A stream opened with the mode and an 8192-byte buffer of its own; null when it did not open.
std::FILE* dxiFileCreate(const std::string& path, const char* mode);

// n is a 16-bit count; the areas may overlap. Gives 1.
int dxiMemCopy(void* destination, const void* source, std::uint16_t n);
int dxiMemFree(void* block);
