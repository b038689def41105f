#include "edit/selection/WellPicking.h"

#include "edit/selection/AreaTests.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/NearestInView.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/WellSelections.h"
#include "geom/mesh/record/FemwaterMeshValues.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/Primitives2D.h"

namespace {

constexpr double kWellTolerance = 8.0;  // pixels

// Every well at a shown node with its place in the list and its node's point.
template <class Visit>
void forShownWells(Visit visit) {
  int place = 0;
  for (const fwwellrec* well = me3DMesh().fwWells; well; well = well->next, ++place)
    if (well->node && (well->node->flags & NODE_SHOWN)) visit(place, Point3d{well->node->x, well->node->y, well->node->z});
}

void addWellsWhere(const auto& inside) {
  forShownWells([&](int place, const Point3d& at) {
    if (inside(at)) seToggleWell(place, false);
  });
}

}  // namespace

int seFindClosestWell(int x, int y, bool* found) {
  NearestInView nearest(x, y, kWellTolerance);
  int answer = -1;
  forShownWells([&](int place, const Point3d& at) {
    if (nearest.Offer(at)) answer = place;
  });
  *found = answer >= 0;
  return answer;
}

bool seDragSelectWells(int x, int y) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  addWellsWhere([&rect](const Point3d& at) { return seiInScreenRect(rect, at); });
  drFlush();
  ewUpdateXYZFBar();
  return false;
}

void seSelectWellsInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  addWellsWhere([&](const Point3d& at) { return seiPolygonTest(at, world, screen, count) > 0; });
  ewUpdateXYZFBar();
}
