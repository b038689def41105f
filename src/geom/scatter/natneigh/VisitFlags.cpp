/*
 * Keeps two independent counters, both at the lowest int until reset; a call steps its counter
 * before returning it, so after a reset to 5 the next mark is 6.
 */
#include "geom/scatter/natneigh/VisitFlags.h"

#include <climits>

#include "base/Messages.h"

namespace {

int gVertexFlag = INT_MIN;
int gVisitedFlag = INT_MIN;

int next(int& counter, const char* error) {
  if (counter == INT_MAX) {
    utMessage(MSG_ERROR, error);
    return counter;
  }
  return ++counter;
}

}  // namespace

int nbNextVertexFlag() { return next(gVertexFlag, "Error in nbNextVertexFlag"); }

int nbiNextVertexVisitedFlag() { return next(gVisitedFlag, "Error in nbiNextVertexVisitedFlag"); }

void nbResetVisitFlags(int start) { gVertexFlag = gVisitedFlag = start; }
