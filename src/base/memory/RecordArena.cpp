/*
 * Hands out fixed-size storage from a chain of growing blocks. Take tries the free list, then the
 * unused rest of the current block, then the next block; Give puts records on the free list. When
 * the live count falls to zero, the chain is reused from its first block. The private helpers take
 * no lock and rely on Take and Give holding the mutex.
 */
#include "base/memory/RecordArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

#include "base/memory/HugePageAllocator.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ZELT_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define ZELT_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define ZELT_POISON(address, size) ((void)(address), (void)(size))
#define ZELT_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace {

// Blocks double from the first size up to the huge-page size, so a list of a few records stays small
// and a list of millions is carved mostly from huge pages.
constexpr std::size_t kFirstBlockBytes = std::size_t{64} << 10;

std::size_t roundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

// A huge-page-aligned block of the kernel's: one huge page more is mapped and the unaligned ends are
// unmapped again.
void* mapHugePageBlock(std::size_t bytes) {
  // The spare huge page guarantees an aligned start within the span: for 2 MiB, a mapping that
  // begins 0.5 MiB past a boundary loses 1.5 MiB in front and 0.5 MiB behind.
  const std::size_t span = bytes + kHugePageBytes;
  void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = roundUp(start, kHugePageBytes);
  const std::size_t head = aligned - start;
  if (head) munmap(mapped, head);
  if (span - head > bytes) munmap(reinterpret_cast<char*>(aligned) + bytes, span - head - bytes);
  return reinterpret_cast<void*>(aligned);
}

}  // namespace

// A free record stores the list link in its own storage, so size and alignment are raised to hold
// a pointer: with 8-byte pointers, 20 bytes aligned to 4 become 24 aligned to 8.
RecordArena::RecordArena(std::size_t recordSize, std::size_t alignment, Storage storage)
    : recordSize_(roundUp(std::max(recordSize, sizeof(FreeRecord)), std::max(alignment, alignof(FreeRecord)))),
      alignment_(std::max(alignment, alignof(FreeRecord))),
      storage_(storage) {}

RecordArena::~RecordArena() {
  for (const Block& block : blocks_) {
    ZELT_UNPOISON(block.storage, block.bytes);
    if (block.alignment == 0)
      munmap(block.storage, block.bytes);
    else
      ::operator delete(block.storage, block.bytes, std::align_val_t(block.alignment));
  }
}

void* RecordArena::Take() {
  std::lock_guard lock(mutex_);
  void* record = nullptr;
  if (storage_ == Storage::HeapPerRecord) {
    record = ::operator new(recordSize_, std::align_val_t(alignment_));
  } else if (free_) {
    // The link lies inside the poisoned record, so the record must be unpoisoned before
    // free_->next is read.
    ZELT_UNPOISON(free_, recordSize_);
    record = free_;
    free_ = free_->next;
  } else if (cursor_ != end_) {
    record = cursor_;
    cursor_ += recordSize_;
  } else {
    record = CarveFromNextBlock();
  }
  ZELT_UNPOISON(record, recordSize_);
  ++live_;
  return record;
}

void RecordArena::Give(void* record) {
  if (!record) return;
  std::lock_guard lock(mutex_);
  --live_;
  if (storage_ == Storage::HeapPerRecord) {
    ::operator delete(record, recordSize_, std::align_val_t(alignment_));
    return;
  }
  // This record is not put on the free list: StartCarvingAt drops that list, whose records lie in
  // the blocks about to be carved again and would otherwise be handed out twice.
  if (live_ == 0) {
    // Every record is back: carving from the start again keeps the records of the next list together.
    StartCarvingAt(0);
    return;
  }
  auto* freed = static_cast<FreeRecord*>(record);
  freed->next = free_;
  free_ = freed;
  ZELT_POISON(record, recordSize_);
}

std::size_t RecordArena::LiveCount() const {
  std::lock_guard lock(mutex_);
  return live_;
}

std::size_t RecordArena::BlockBytes() const {
  std::lock_guard lock(mutex_);
  std::size_t bytes = 0;
  for (const Block& block : blocks_) bytes += block.bytes;
  return bytes;
}

void RecordArena::StartCarvingAt(std::size_t block) {
  if (block == 0) {
    free_ = nullptr;
    for (const Block& b : blocks_) ZELT_POISON(b.storage, b.bytes);
  }
  carving_ = block;
  if (block >= blocks_.size()) {
    cursor_ = end_ = nullptr;
    return;
  }
  cursor_ = static_cast<char*>(blocks_[block].storage);
  // Only whole records count: 64 KiB holds 2730 records of 24 bytes, so end_ is 65520 bytes in and
  // cursor_ meets it exactly, as the equality test in Take needs.
  end_ = cursor_ + blocks_[block].bytes / recordSize_ * recordSize_;
}

void* RecordArena::CarveFromNextBlock() {
  const std::size_t next = blocks_.empty() ? 0 : carving_ + 1;
  if (next >= blocks_.size()) {
    const std::size_t previous = blocks_.empty() ? 0 : blocks_.back().bytes;
    std::size_t bytes = previous ? std::min(previous * 2, kHugePageBytes) : kFirstBlockBytes;
    // A record larger than the planned block gets a block of its own size, so the first carve
    // below always fits.
    bytes = std::max(bytes, roundUp(recordSize_, alignment_));
    const bool huge = bytes == kHugePageBytes;
    blocks_.reserve(blocks_.size() + 1);  // before the block, so a failure here leaks nothing
    void* storage = huge ? mapHugePageBlock(bytes) : ::operator new(bytes, std::align_val_t(alignment_));
    if (huge) arAdviseHugePages(storage, bytes);
    ZELT_POISON(storage, bytes);
    blocks_.push_back({storage, bytes, huge ? 0 : alignment_});
  }
  StartCarvingAt(next);
  void* record = cursor_;
  cursor_ += recordSize_;
  return record;
}
