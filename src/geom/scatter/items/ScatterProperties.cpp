/*
 * Turns a scatter set into property rows, shows them, and applies the edited rows back to the set.
 * Only the name is ever written back; the other rows are for reading. Building and applying are
 * tied together by position, as the name is expected in the first row.
 */
#include "geom/scatter/items/ScatterProperties.h"

#include <algorithm>
#include <string>

#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "geom/scatter/ScatterSet.h"

namespace {

constexpr int kLengthUnits = 20000;

std::string lengthLabel() {
  std::string text;
  gnGetUnitsLabel(kLengthUnits, text);
  return text;
}

}  // namespace

std::vector<PropertyItem> scGetScatterSetPropertyRows(const scatterrec& set) {
  Point3d low{0, 0, 0}, high{0, 0, 0};
  if (set.points.head) vrGetXYZExtents(set.points, low, high);
  const std::string length = lengthLabel();
  const bool is3D = set.kind != SCATTER_KIND_2D;
  // The name row has to stay first, because scApplyScatterSetPropertyRows takes the new name from
  // rows.front().
  std::vector<PropertyItem> rows{
      PropertyItem::Text("Scatter set name:", set.name, "", false, true),
      PropertyItem::Integer("Number vertices:", set.points.count, "", true),
      PropertyItem::Real("Max x:", high.x, length, true),
      PropertyItem::Real("Min x:", low.x, length, true),
      PropertyItem::Real("Max y:", high.y, length, true),
      PropertyItem::Real("Min y:", low.y, length, true),
  };
  if (is3D) {
    rows.push_back(PropertyItem::Real("Max z:", high.z, length, true));
    rows.push_back(PropertyItem::Real("Min z:", low.z, length, true));
  }
  rows.push_back(PropertyItem::Real("Centroid,x:", set.center.x, length, true));
  rows.push_back(PropertyItem::Real("Centroid,y:", set.center.y, length, true));
  if (is3D) rows.push_back(PropertyItem::Real("Centroid,z:", set.center.z, length, true));
  return rows;
}

void scApplyScatterSetPropertyRows(scatterrec& set, const std::vector<PropertyItem>& rows) {
  // An unchanged name returns here, so pressing OK without an edit does not mark the project
  // modified.
  if (rows.empty() || rows.front().text == set.name) return;
  // Goes through the setter instead of assigning the field, since the setter also renames the
  // set's tree node.
  scSetScatterSetName(&set, rows.front().text);
  setProjectModifiedFlags(0x1, 1);
}

bool scShowScatterSetProperties(scatterrec* set) {
  if (!set) return false;
  std::vector<PropertyItem> rows = scGetScatterSetPropertyRows(*set);
  // The sheet edits this local vector, so the set is untouched unless the sheet reports success.
  if (!seShowProperties(rows, "Properties")) return false;
  scApplyScatterSetPropertyRows(*set, rows);
  return true;
}
