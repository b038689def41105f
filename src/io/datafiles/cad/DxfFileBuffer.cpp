/*
 * Serves the bytes of a file from a small cache of blocks, each held in a slot that knows its file
 * offset and last use. Reading moves position forward and remaining down within the current block;
 * at its end advance steps blockOffset on, and fill finds that block in a slot or reads it into an
 * empty or the least recently used one. Seeking outside the current block goes through the same
 * fill, and a block of length zero marks the end of the file. A DxfFile comes from dxiFileOpen and
 * is gone after dxiFileClose.
 */
#include "io/datafiles/cad/DxfFileBuffer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "display/CadKitCallbacks.h"

namespace {

std::int64_t useCounter = 0;

void stamp(DxfFile* file) {
  if (file->currentSlot >= 0) file->slots[file->currentSlot].lastUse = useCounter++;
}

void makeCurrent(DxfFile* file, int index) {
  DxfBlockSlot& slot = file->slots[index];
  file->currentSlot = index;
  slot.lastUse = useCounter++;
  file->blockStart = file->position = slot.data;
  file->blockLength = file->remaining = slot.length;
  file->eof = slot.length == 0 ? 1 : 0;
}

int slotToFill(const DxfFile* file) {
  int oldest = 0;
  for (int i = 0; i < kDxfBlockSlots; ++i) {
    if (file->slots[i].offset < 0) return i;
    const auto use = [&](int k) { return file->slots[k].lastUse < 0 ? 0 : file->slots[k].lastUse; };
    if (use(i) < use(oldest)) oldest = i;
  }
  return oldest;
}

// A failed read is reported and tried once more; failing again, the block counts as the file's end.
std::int64_t readBlock(DxfFile* file, unsigned char* data) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Reading straight on needs no seek, as the descriptor already stands at the next block; a
    // retry seeks in any case.
    if (attempt > 0 || file->osPosition != file->blockOffset) ::lseek(file->descriptor, file->blockOffset, SEEK_SET);
    ++file->diskReads;
    const ssize_t got = ::read(file->descriptor, data, kDxfBlockSize);
    if (got >= 0) return got;
    dxiKitCriticalError(0);
  }
  return 0;
}

void fill(DxfFile* file) {
  for (int i = 0; i < kDxfBlockSlots; ++i)
    if (file->slots[i].offset == file->blockOffset) return makeCurrent(file, i);
  const int index = slotToFill(file);
  DxfBlockSlot& slot = file->slots[index];
  const std::int64_t got = readBlock(file, slot.data);
  slot.offset = file->blockOffset;
  slot.length = got;
  file->osPosition = file->blockOffset + got;
  makeCurrent(file, index);
}

// Moves to the next block; false (end of file set) when the current block was empty.
bool advance(DxfFile* file) {
  const std::int64_t before = file->blockOffset;
  file->blockOffset += file->blockLength;
  // The step is the length actually read. A file of exactly 8192 bytes advances once to offset
  // 8192 and gets an empty block there; from that block the offset no longer moves.
  if (file->blockOffset == before) {
    file->eof = 1;
    return false;
  }
  fill(file);
  return true;
}

void freeSlots(DxfFile* file) {
  // Also works for a record whose buffers were only partly allocated, since freeing a null pointer
  // does nothing.
  for (DxfBlockSlot& slot : file->slots) {
    std::free(slot.data);
    slot = DxfBlockSlot{};
  }
}

}  // namespace

DxfFile* dxiFileOpen(const std::string& path) {
  auto* file = new (std::nothrow) DxfFile;
  if (!file) return nullptr;
  file->descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file->descriptor < 0) {
    delete file;
    return nullptr;
  }
  for (DxfBlockSlot& slot : file->slots) {
    slot.data = static_cast<unsigned char*>(std::malloc(kDxfBlockSize));
    if (!slot.data) {
      dxiKitCriticalError(2);
      dxiFileClose(file);
      return nullptr;
    }
  }
  // Reading the first block here is what reveals an empty file.
  fill(file);
  if (file->eof) {
    dxiFileClose(file);
    return nullptr;
  }
  return file;
}

int dxiFileGetc(DxfFile* file) {
  stamp(file);
  // advance may succeed and still bring an empty block, hence the second look at remaining.
  if (file->remaining == 0 && (!advance(file) || file->remaining == 0)) {
    file->eof = 1;
    return 0;
  }
  --file->remaining;
  return *file->position++;
}

int dxiFileUngetc(int byte, DxfFile* file) {
  // The next block is loaded only when another byte is asked for, so the byte just read is still
  // in the current block and stepping back stays inside it.
  --file->position;
  *file->position = static_cast<unsigned char>(byte);
  ++file->remaining;
  file->eof = 0;
  return 1;
}

std::size_t dxiFileRead(void* destination, std::size_t size, std::size_t count, DxfFile* file) {
  stamp(file);
  auto* out = static_cast<unsigned char*>(destination);
  std::size_t n = size * count;
  while (n > 0 && !file->eof) {
    if (file->remaining == 0 && !advance(file)) break;
    const std::size_t part = std::min<std::size_t>(n, static_cast<std::size_t>(file->remaining));
    std::memcpy(out, file->position, part);
    out += part;
    file->position += part;
    file->remaining -= static_cast<std::int64_t>(part);
    n -= part;
  }
  return count;
}

int dxiFileSeek(DxfFile* file, std::int64_t offset, int whence) {
  if (whence == SEEK_CUR) offset += dxiFileTell(file);
  file->eof = 0;
  if (offset < file->blockOffset || offset >= file->blockOffset + file->blockLength) {
    // Rounded down to a block boundary: offset 10000 loads the block at 8192 and leaves position
    // 1808 bytes into it.
    file->blockOffset = offset - offset % kDxfBlockSize;
    fill(file);
  }
  const std::int64_t into = offset - file->blockOffset;
  file->position = file->blockStart + into;
  file->remaining = file->blockLength - into;
  return 0;
}

std::int64_t dxiFileTell(DxfFile* file) { return file->blockOffset + (file->position - file->blockStart); }

int dxiFileEof(DxfFile* file) { return file->eof; }

std::int64_t dxiFileLength(DxfFile* file) {
  struct stat info {};
  return ::fstat(file->descriptor, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
}

char* dxiFileGets(char* buffer, int n, DxfFile* file) {
  if (n <= 0 || file->eof) return nullptr;
  int stored = 0;
  int last = 0;
  while (stored < n) {
    const int byte = dxiFileGetc(file);
    if (file->eof) break;
    buffer[stored++] = static_cast<char>(byte);
    last = byte;
    if (byte == '\r' || byte == '\n') break;
  }
  if (stored == 0) return nullptr;
  // A full buffer drops its n-th byte; a last line without a line end keeps all of its bytes.
  char* end = buffer + (stored == n ? n - 1 : stored);
  *end = '\0';
  if (last == '\r' || last == '\n') {
    const int partner = last == '\r' ? '\n' : '\r';
    // One byte is read ahead to join CR LF or LF CR into one line end; a different byte goes back.
    const int next = dxiFileGetc(file);
    // Meeting the end here clears the flag again, because this line was still delivered; the next
    // call finds the end by itself.
    if (file->eof)
      file->eof = 0;
    else if (next != partner)
      dxiFileUngetc(next, file);
  }
  return end;
}

int dxiFileClose(DxfFile* file) {
  freeSlots(file);
  const int result = ::close(file->descriptor);
  delete file;
  return result;
}

std::FILE* dxiFileCreate(const std::string& path, const char* mode) {
  std::FILE* stream = std::fopen(path.c_str(), mode);
  // Must come before the first output to the stream; the null buffer has the library allocate its
  // own.
  if (stream) std::setvbuf(stream, nullptr, _IOFBF, kDxfBlockSize);
  return stream;
}

int dxiMemCopy(void* destination, const void* source, std::uint16_t n) {
  std::memmove(destination, source, n);
  return 1;
}

int dxiMemFree(void* block) {
  std::free(block);
  return 1;
}
