/*
 * Summarises all scatter sets of one dimension as a set count and a combined bounding box. The
 * rows function walks the linked list of the requested kind and merges the extents of each set
 * that has points; the show function passes the result on with the warning text for that kind.
 */
#include "geom/scatter/items/ScatterStatistics.h"

#include <algorithm>
#include <limits>

#include "core/properties/StatisticsRows.h"
#include "geom/scatter/ScatterSet.h"

namespace {

// Module kind, not a set kind; any other value is handled as 3D.
constexpr int kScatter2D = 5;

// Starts inverted, with min at the largest double and max at the lowest, so the first add replaces
// both corners. Extents of 3 to 7 in x give min.x = 3 and max.x = 7, and a later 5 to 9 widens
// only max.x.
struct Box {
  Point3d min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  Point3d max{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
              std::numeric_limits<double>::lowest()};
  void add(const Point3d& low, const Point3d& high) {
    min = {std::min(min.x, low.x), std::min(min.y, low.y), std::min(min.z, low.z)};
    max = {std::max(max.x, high.x), std::max(max.y, high.y), std::max(max.z, high.z)};
  }
};

}  // namespace

std::optional<std::vector<PropertyItem>> scGetScatterStatisticsRows(int moduleKind) {
  const scatterlisttype& list = moduleKind == kScatter2D ? scGet2DScatterList() : scGet3DScatterList();
  // Has to come before the test of the single list, which would otherwise return nullopt even when
  // neither kind has a set.
  if (!scGet2DScatterList().head && !scGet3DScatterList().head) return std::vector<PropertyItem>{};
  if (!list.head) return std::nullopt;
  Box box;
  int count = 0;
  for (const scatterrec* set = list.head; set; set = set->next, ++count) {
    // The loop header still advances count on continue, so a set without points is counted but
    // does not touch the box.
    if (set->points.count == 0) continue;
    double minS = 0.0, maxS = 0.0;
    Point3d low, high;
    vrGetVertexListExtents(low.x, low.y, low.z, minS, high.x, high.y, high.z, maxS, set->points, 0.0);
    box.add(low, high);
  }
  std::vector<PropertyItem> rows{seCountRow("Number of scatter sets:", count), seLengthRow("Minimum X:", box.min.x),
                                 seLengthRow("Maximum X:", box.max.x),          seLengthRow("Minimum Y:", box.min.y),
                                 seLengthRow("Maximum Y:", box.max.y)};
  if (moduleKind != kScatter2D) {
    rows.push_back(seLengthRow("Minimum Z:", box.min.z));
    rows.push_back(seLengthRow("Maximum Z:", box.max.z));
  }
  return rows;
}

void dpShowScatterStatistics(int moduleKind) {
  seShowStatistics(scGetScatterStatisticsRows(moduleKind),
                   moduleKind == kScatter2D ? "No 2D scatter data exists." : "No 3D scatter data exists.");
}
