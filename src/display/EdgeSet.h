#pragma once
// The set of edges drawn so far in one drawing: each edge between two numbered ends is drawn once
// whichever triangle reaches it first. Sized for three entries per triangle.
#include <memory>
#include <vector>

#include "base/numerics/HashTables.h"

class dpEdgeSet {
 public:
  // Null after an out-of-memory report naming the routine.
  static std::unique_ptr<dpEdgeSet> create(int triangleCount, const char* routine);
  // True the first time the pair (in either order) is offered.
  bool insert(int first, int second);

 private:
  std::unique_ptr<utHashTable> table_;
  std::vector<utEdge> edges_;
};
