#pragma once
// Storage of several megabytes that is read at random (hash tables, record blocks) spends much of its
// time in address translation when carved from 4 KiB pages. Such storage is aligned to the 2 MiB huge
// page and offered to the kernel as huge pages; smaller requests are ordinary heap blocks.
#include <cstddef>
#include <new>

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Storage of the given bytes at the alignment, advised as huge pages when it spans one or more.
// Throws std::bad_alloc like operator new.
void* arTakeLargeBlock(std::size_t bytes, std::size_t alignment);
// Storage from arTakeLargeBlock with the same bytes and alignment.
void arGiveLargeBlock(void* storage, std::size_t bytes, std::size_t alignment) noexcept;

// A standard allocator over arTakeLargeBlock, for the vectors of such tables.
template <typename T>
struct LargeBlockAllocator {
  using value_type = T;

  LargeBlockAllocator() = default;
  template <typename U>
  LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(arTakeLargeBlock(n * sizeof(T), alignof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { arGiveLargeBlock(p, n * sizeof(T), alignof(T)); }

  template <typename U>
  bool operator==(const LargeBlockAllocator<U>&) const noexcept {
    return true;
  }
};
