/*
 * Pairs aligned allocation with its release: both routines derive the alignment from the same two
 * arguments, since aligned operator delete must get the alignment operator new was given.
 */
#include "base/memory/LargeBlocks.h"

#include <sys/mman.h>

#include <algorithm>

namespace {

std::size_t blockAlignment(std::size_t bytes, std::size_t alignment) {
  return bytes >= kHugePageBytes ? std::max(alignment, kHugePageBytes) : alignment;
}

}  // namespace

void* arTakeLargeBlock(std::size_t bytes, std::size_t alignment) {
  // At 5 MiB the block is aligned to 2 MiB and its first 4 MiB are advised.
  const std::size_t aligned = blockAlignment(bytes, alignment);
  void* storage = ::operator new(bytes, std::align_val_t(aligned));
#ifdef MADV_HUGEPAGE
  // Only advice: without transparent huge pages the block is used as it is.
  if (aligned >= kHugePageBytes) madvise(storage, bytes / kHugePageBytes * kHugePageBytes, MADV_HUGEPAGE);
#endif
  return storage;
}

void arGiveLargeBlock(void* storage, std::size_t bytes, std::size_t alignment) noexcept {
  ::operator delete(storage, bytes, std::align_val_t(blockAlignment(bytes, alignment)));
}
