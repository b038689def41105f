#pragma once
// An allocator for the large tables that are read at random (the refinement's point hash): an array
// of several megabytes on ordinary pages misses the address translation cache on nearly every read, so
// one of at least a huge page is aligned to one and offered to the kernel as huge pages.
#include <sys/mman.h>

#include <cstddef>
#include <new>

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Only advice: without transparent huge pages the storage is used as it is.
inline void arAdviseHugePages(void* storage, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  madvise(storage, bytes, MADV_HUGEPAGE);
#else
  (void)storage, (void)bytes;
#endif
}

template <typename T>
struct HugePageAllocator {
  using value_type = T;

  HugePageAllocator() = default;
  template <typename U>
  HugePageAllocator(const HugePageAllocator<U>&) {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kHugePageBytes) return static_cast<T*>(::operator new(bytes, std::align_val_t(alignof(T))));
    void* storage = ::operator new(bytes, std::align_val_t(kHugePageBytes));
    arAdviseHugePages(storage, bytes);
    return static_cast<T*>(storage);
  }

  void deallocate(T* p, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    ::operator delete(p, bytes, std::align_val_t(bytes < kHugePageBytes ? alignof(T) : kHugePageBytes));
  }

  template <typename U>
  bool operator==(const HugePageAllocator<U>&) const {
    return true;
  }
};
