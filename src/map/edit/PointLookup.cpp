/*
 * Looks in the active coverage's free points and then its nodes for one at a plan position,
 * walking each list from its head and stopping at the first match.
 */
#include "map/edit/PointLookup.h"

#include "base/geom/PointTests.h"
#include "core/view/DataExtents.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"

namespace {

// With nodesOnly set, an entry of any type but 'n' is passed over even when it lies at the
// position.
fpointrec* firstAt(const fpointlist& list, double x, double y, double tolerance, bool nodesOnly) {
  for (fpointrec* p = list.head; p; p = p->next)
    if ((!nodesOnly || p->type == 'n') && gmPointsEqual2D(p->x, p->y, x, y, tolerance)) return p;
  return nullptr;
}

}  // namespace

bool feFindPointAt(double x, double y, fpointrec** point) {
  *point = nullptr;
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return false;
  const double tolerance = GetXYTolerance();
  *point = firstAt(coverage->points, x, y, tolerance, false);
  if (!*point) *point = firstAt(coverage->nodes, x, y, tolerance, true);
  return *point != nullptr;
}
