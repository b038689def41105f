/*
 * Wraps one installed evaluation and checks its answer, so that a caller sees either enough heads
 * or none.
 */
#include "map/conmod/ModaemHeads.h"

namespace {

aemHeadsAtPoints& evaluation() {
  static aemHeadsAtPoints evaluate;
  return evaluate;
}

}  // namespace

void aemSetHeadsAtPoints(aemHeadsAtPoints evaluate) { evaluation() = std::move(evaluate); }

bool aemComputeHeadsAtPoints(const std::string& model, const std::vector<Point3d>& points, std::vector<double>& heads,
                             const std::vector<const farcrec*>& flowArcs) {
  heads.clear();
  // The size test keeps callers from indexing past the end; surplus heads are accepted. Partial
  // results are cleared again on failure.
  if (!evaluation() || !evaluation()(model, points, heads, flowArcs) || heads.size() < points.size()) {
    heads.clear();
    return false;
  }
  return true;
}
