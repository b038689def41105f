/*
 * Finds the coverages of the conceptual model around the active one and centres the plan
 * coordinates exchanged with MODAEM. The offset is shared by the code that writes files and the
 * code that reads results, so it must stay the same from a write until its results are read.
 */
#include "models/modaem/AemModelCoverages.h"

#include "base/geom/Distances.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "models/modaem/AemGlobal.h"

namespace {

// The largest single-precision value: the start corners of the box.
constexpr double kAemModelCoveragesBig = 3.4028234663852886e38;

void widen(Point3d& min, Point3d& max, const fpointrec* p) {
  if (p->x < min.x) min.x = p->x;
  if (p->y < min.y) min.y = p->y;
  if (p->x > max.x) max.x = p->x;
  if (p->y > max.y) max.y = p->y;
}

}  // namespace

void aemGetModelCoverages(std::vector<ETreeItem*>& items) {
  items.clear();
  const coveragerec* active = feGetActiveCoverage();
  if (!active || !active->treeItem) return;
  const ETreeItem* model = ptFindAncestorOfKind(active->treeItem, TI_CONMOD);
  if (model) ptFindItemsOfKind(model, TI_COVER, items);
}

void aemComputeOffset(const std::vector<ETreeItem*>& items) {
  // Set before the debug test, so that debug mode also drops an offset left by an earlier call.
  aemModelOffset = Point3d{};
  aemModelSize = 1.0;
  if (aemDebugMode) return;
  Point3d min{kAemModelCoveragesBig, kAemModelCoveragesBig, 0.0}, max{-kAemModelCoveragesBig, -kAemModelCoveragesBig, 0.0};
  for (const coveragerec* c : feCoveragesOfItems(items)) {
    for (const fpointrec* p = c->points.head; p; p = p->next) widen(min, max, p);
    for (const fpointrec* p = c->nodes.head; p; p = p->next)
      if (p->type == 'n') widen(min, max, p);
  }
  // Points at (100, 200) and (130, 240) give size 50 and offset (115, 220).
  aemModelSize = gmDistance2D(max, min);
  aemModelOffset = Point3d{(min.x + max.x) / 2.0, (min.y + max.y) / 2.0, 0.0};
}
