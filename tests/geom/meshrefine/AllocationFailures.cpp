/*
 * Replaces the program's global operator new and delete, so that an allocation made through new
 * passes a countdown first. A test arms it with failAllocationAfter, runs a routine, reads
 * allocationFailed and then disarms. The countdown is shared by the whole program, so a test's own
 * strings and containers count too.
 */
#include "geom/meshrefine/AllocationFailures.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

long countdown = 0;
bool failed = false;

void* allocate(std::size_t size, std::size_t alignment) {
  // Zero means disarmed. With n = 3, two allocations succeed and the third brings the count to 0
  // and throws; the count then stays at 0, so later ones succeed again.
  if (countdown > 0 && --countdown == 0) {
    failed = true;
    throw std::bad_alloc();
  }
  // malloc may return null for size 0, which would be taken for exhausted memory.
  if (size == 0) size = 1;
  // aligned_alloc wants a multiple of the alignment: 40 bytes at 32 become 64.
  void* p = alignment <= alignof(std::max_align_t)
                ? std::malloc(size)
                : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

void failAllocationAfter(long n) {
  countdown = n;
  // Disarming clears the flag as well, so it has to be read first.
  failed = false;
}

bool allocationFailed() { return failed; }

void* operator new(std::size_t size) { return allocate(size, 0); }
void* operator new[](std::size_t size) { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocate(size, static_cast<std::size_t>(alignment));
}
// The nothrow forms fail the same way, by returning null; their blocks are freed by the forms below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
