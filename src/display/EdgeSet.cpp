/*
 * Keeps one entry per edge by ordering its ends before the hash lookup, so (7, 3) and (3, 7) count
 * as the same edge.
 */
#include "display/EdgeSet.h"

#include <new>

#include "base/Messages.h"

std::unique_ptr<dpEdgeSet> dpEdgeSet::create(int triangleCount, const char* routine) {
  try {
    auto set = std::make_unique<dpEdgeSet>();
    set->table_ = utHashTableInit(3 * triangleCount);
    if (!set->table_) return nullptr;
    // Reserved inside the try, so failure here is reported too.
    set->edges_.reserve(static_cast<size_t>(set->table_->capacity));
    return set;
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return nullptr;
  }
}

bool dpEdgeSet::insert(int first, int second) {
  int found = 0;
  if (first > second) std::swap(first, second);
  utHashStoreEdge(*table_, edges_, first, second, found);
  return found == 0;
}
