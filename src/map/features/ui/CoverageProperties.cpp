/*
 * Gathers a coverage's counts and extents into a list of property items, shows them, and applies
 * the one editable value, the name. One pass over the node list both sorts its records into nodes
 * and vertices and widens the box; a second pass adds the points. The name is read back from the
 * first item after the sheet closes.
 */
#include "map/features/ui/CoverageProperties.h"

#include <limits>
#include <string>
#include <vector>

#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "core/properties/PropertyItem.h"
#include "map/features/FeatureRecords.h"

namespace {

constexpr int LENGTH_UNITS = 20000;

}  // namespace

bool feShowCoverageProperties(coveragerec* coverage) {
  if (!coverage) return false;
  int nodes = 0, vertices = 0;
  constexpr double big = std::numeric_limits<double>::max();
  // The box starts inside out, so the first point sets both ends: with x = 5, min.x and max.x both
  // become 5.
  Point3d min{big, big, big}, max{-big, -big, -big};
  const auto widen = [&](const fpointrec* p) {
    min = {std::min(min.x, p->x), std::min(min.y, p->y), std::min(min.z, p->z)};
    max = {std::max(max.x, p->x), std::max(max.y, p->y), std::max(max.z, p->z)};
  };
  for (const fpointrec* p = coverage->nodes.head; p; p = p->next) {
    // Node records with a feature part are nodes, the others vertices.
    (p->info ? nodes : vertices) += 1;
    widen(p);
  }
  for (const fpointrec* p = coverage->points.head; p; p = p->next) widen(p);
  // The name must stay the first item, because the code after the sheet reads it through front().
  // The polygon count leaves out the list's first record and stops at 0, so 4 records show 3 and
  // an empty list shows 0.
  std::vector<PropertyItem> items = {
      PropertyItem::Text("Coverage name:", coverage->GetName(), "", false, true),
      PropertyItem::Integer("Number points:", coverage->points.count, "", true),
      PropertyItem::Integer("Number nodes:", nodes, "", true),
      PropertyItem::Integer("Number vertices:", vertices, "", true),
      PropertyItem::Integer("Number arcs:", coverage->arcs.count, "", true),
      PropertyItem::Integer("Number polygons:", std::max(coverage->polygons.count - 1, 0), "", true),
      PropertyItem::Integer("Number arc-groups:", coverage->arcGroups.count, "", true),
  };
  // Without any record the box still holds its huge starting values, so the extent rows are left
  // out.
  if (coverage->points.count + nodes + vertices > 0) {
    std::string units;
    gnGetUnitsLabel(LENGTH_UNITS, units);
    for (const auto& [label, value] : {std::pair{"Min x:", min.x},
                                       {"Max x:", max.x},
                                       {"Min y:", min.y},
                                       {"Max y:", max.y},
                                       {"Min z:", min.z},
                                       {"Max z:", max.z}})
      items.push_back(PropertyItem::Real(label, value, units, true));
  }
  if (!seShowProperties(items, "Properties")) return false;
  // An unchanged name skips the rename and leaves the project unflagged, though the result is
  // still true.
  if (items.front().text != coverage->GetName()) {
    coverage->SetName(items.front().text);
    setProjectModifiedFlags(PM_DATA, 1);
  }
  return true;
}
