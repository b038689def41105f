/*
 * Counts the heap bytes in use and their peak by defining the C allocation functions over glibc's
 * internal ones. Each successful allocation adds the block's usable size to a running total and
 * may raise the peak; each release subtracts it. Where the wrappers are left out, the queries
 * return zero and heapCounting tells callers so.
 */
#include "triangulate_heap.h"

#include <atomic>

// Replaces the C allocator's entry points by counting wrappers around glibc's own implementation.
// Sanitizers interpose the allocator themselves, so there the counters stay off.
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)

bool heapCounting() { return false; }
void heapResetPeak() {}
std::size_t heapCurrentBytes() { return 0; }
std::size_t heapPeakBytes() { return 0; }

#else

#include <malloc.h>

#include <cerrno>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

std::atomic<std::size_t> current{0};
std::atomic<std::size_t> peak{0};

void* counted(void* p) {
  if (!p) return p;
  // The usable size, not the requested one, is added because uncount can read the same figure back
  // from the pointer alone.
  const std::size_t now = current.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
  std::size_t seen = peak.load(std::memory_order_relaxed);
  // A failed exchange reloads seen, so the loop ends once another thread has stored a peak at
  // least as high.
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
  return p;
}

void uncount(void* p) {
  if (p) current.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
}

}  // namespace

bool heapCounting() { return true; }
void heapResetPeak() { peak.store(current.load()); }
std::size_t heapCurrentBytes() { return current.load(); }
std::size_t heapPeakBytes() { return peak.load(); }

extern "C" {

void* malloc(std::size_t size) { return counted(__libc_malloc(size)); }
void* calloc(std::size_t n, std::size_t size) { return counted(__libc_calloc(n, size)); }
void free(void* p) {
  // The size must be read before the block is released.
  uncount(p);
  __libc_free(p);
}
void* realloc(void* p, std::size_t size) {
  // Uncounted first, since a successful call may free the old block.
  uncount(p);
  void* q = __libc_realloc(p, size);
  if (!q && size) return counted(p);  // the old block is still there
  return counted(q);
}
void* memalign(std::size_t alignment, std::size_t size) { return counted(__libc_memalign(alignment, size)); }
// Already counted inside memalign.
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  void* p = memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}

}  // extern "C"

#endif
