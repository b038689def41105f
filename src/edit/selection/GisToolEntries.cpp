/*
 * Gates the GIS clicks by view mode and answers that mode even when nothing was done, so the
 * caller can tell why a click had no effect.
 */
#include "edit/selection/GisToolEntries.h"

#include "core/view/ViewRecord.h"
#include "edit/selection/MouseGestures.h"
#include "gis/sources/GisMapServices.h"

namespace {

template <typename Select>
int selectAt(IntPoint2d point, Select select) {
  const int mode = maGetViewMode();
  // Leaving before the drag wait means that a click outside plan view does not hold up the caller.
  if (mode != kViewPlan) return mode;
  select(point, inWaitForMouseDrag(0, -1, point.x, point.y, 1));
  return mode;
}

}  // namespace

int seGisIdentify(IntPoint2d point) {
  const int mode = maGetViewMode();
  if (mode == kViewPlan) gisIdentify(point);
  return mode;
}

int seGisSelectFeatures(IntPoint2d point) { return selectAt(point, gisSelectFeatures); }

int seGisSelectElements(IntPoint2d point) { return selectAt(point, gisSelectElements); }
