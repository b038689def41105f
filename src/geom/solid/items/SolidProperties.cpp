/*
 * Builds the property rows of a solid, checks them after editing and writes them back.
 * soEditSolidProperties ties these together: it builds the rows once, then shows and checks them
 * until they are valid or the user cancels, and applies them only in the valid case. The rows are
 * matched by position, so the building, checking and applying code must agree on their order.
 */
#include "geom/solid/items/SolidProperties.h"

#include <climits>
#include <string>

#include "base/Messages.h"
#include "base/units/Units.h"
#include "core/geometry/TriList.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialList.h"
#include "geom/solid/records/Solid.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kLengthUnits = 20000, kVolumeUnits = 20400;
// Positions in the list that soGetSolidPropertyRows builds; inserting or moving an editable row
// there means changing these too.
enum Row {
  ROW_NAME = 0, ROW_MATERIAL = 1, ROW_BEGIN_LAYER = 2, ROW_END_LAYER = 3, ROW_USE_BIAS = 4, ROW_BIAS = 5,
  ROW_THICKNESS = 6,
};

std::string unitsLabel(int id) {
  std::string text;
  gnGetUnitsLabel(id, text);
  return text;
}

}  // namespace

std::vector<PropertyItem> soGetSolidPropertyRows(solidrec& solid) {
  std::vector<std::string> names;
  mlGetMaterialNames(names);
  const std::string length = unitsLabel(kLengthUnits);
  // These editable rows come first, so their positions hold whether or not the measures follow.
  // The bias limits keep the fraction strictly between 0 and 1.
  std::vector<PropertyItem> rows{
      PropertyItem::Text("Solid name:", solid.name, "", false, true),
      PropertyItem::List("Solid material:", names, mlGetMaterialIndex(solid.material), "", false),
      PropertyItem::Integer("Begin Layer:", solid.beginLayer, "", false, 1, INT_MAX),
      PropertyItem::Integer("End Layer:", solid.endLayer, "", false, 1, INT_MAX),
      PropertyItem::List("Use top cell bias:", {"No", "Yes"}, solid.useTopCellBias ? 1 : 0, "", false),
      PropertyItem::Real("Top cell bias (frac):", solid.topCellBias, "", false, 1e-9, 0.999999999),
      PropertyItem::Real("Target min. cell thickness:", solid.minCellThickness, length, false, 1e-9,
                         1.7976931348623157e308),
  };
  trilistrec* list = soGetSolidTriList(&solid);
  if (!list) return rows;
  // A negative volume stands for one not computed yet, so the work is done when the sheet first
  // needs it, under a wait cursor.
  if (solid.volume < 0.0) {
    utWaitCursor(1);
    soSetSolidVolume(&solid, 0);
    utWaitCursor(0);
  }
  // Refreshes the box before its highest and lowest z are read below.
  soComputeTriListExtents(list);
  rows.push_back(PropertyItem::Integer("Number vertices:", list->numPoints, "", true));
  rows.push_back(PropertyItem::Integer("Number triangles:", list->numTriangles, "", true));
  rows.push_back(PropertyItem::Real("Max z:", list->max.z, length, true));
  rows.push_back(PropertyItem::Real("Min z:", list->min.z, length, true));
  rows.push_back(PropertyItem::Real("Centroid,x:", solid.centroid.x, length, true));
  rows.push_back(PropertyItem::Real("Centroid,y:", solid.centroid.y, length, true));
  rows.push_back(PropertyItem::Real("Centroid,z:", solid.centroid.z, length, true));
  rows.push_back(PropertyItem::Real("Volume:", solid.volume, unitsLabel(kVolumeUnits), true));
  return rows;
}

bool soCheckSolidPropertyRows(const std::vector<PropertyItem>& rows) {
  // Equal layers pass: begin 3 and end 3 is a range of one layer.
  if (rows[ROW_END_LAYER].intValue >= rows[ROW_BEGIN_LAYER].intValue) return true;
  utMessage(MSG_WARNING, std::string("The \"End layer\" can not be less") +
                             " than the \"Begin layer\". Please adjust the layer assignments.");
  return false;
}

void soApplySolidPropertyRows(solidrec& solid, const std::vector<PropertyItem>& rows) {
  if (rows[ROW_NAME].text != solid.name) soSetSolidName(&solid, rows[ROW_NAME].text);
  // A solid whose material is not in the list keeps it: the list's index would not name it.
  const int current = mlGetMaterialIndex(solid.material);
  const int chosen = rows[ROW_MATERIAL].intValue;
  // Negative indices and an unchanged choice leave the material alone.
  if (current >= 0 && chosen >= 0 && chosen != current) solid.material = mlGetMaterialId(chosen);
  solid.beginLayer = rows[ROW_BEGIN_LAYER].intValue;
  solid.endLayer = rows[ROW_END_LAYER].intValue;
  solid.useTopCellBias = rows[ROW_USE_BIAS].intValue != 0 ? 1 : 0;
  solid.topCellBias = rows[ROW_BIAS].realValue;
  solid.minCellThickness = rows[ROW_THICKNESS].realValue;
  // Reached on every accepted sheet, even when no value differs.
  setProjectModifiedFlags(0x1, 1);
  soSetSolidDisplayFlags(&solid, SOLID_ALL_LISTS, true);
  if (solid.visible) drRequestRedraw(0);
}

bool soEditSolidProperties(solidrec* solid) {
  if (!solid) return true;
  // Kept outside the loop so that the entered values survive a rejected check.
  std::vector<PropertyItem> rows = soGetSolidPropertyRows(*solid);
  while (seShowProperties(rows, "Properties")) {
    if (!soCheckSolidPropertyRows(rows)) continue;
    soApplySolidPropertyRows(*solid, rows);
    break;
  }
  return true;
}
