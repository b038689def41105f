/*
 * Finds the polygon's row in the coverage's table and writes each attribute present there into the
 * covered cells. Elevations, flow properties, material and porosity go into the cells and their
 * MODFLOW records, while the two zone codes go into arrays the caller owns. Elevations are order
 * dependent: the top is written before the bottom, because setting a top also moves the bottom of
 * the layer above. Cells without a MODFLOW record are filtered out first, so the later steps can
 * use the record unchecked.
 */
#include "models/modflow/maptomf/PolygonCellProperties.h"

#include <string>

#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/maptomf/FlowPropertyColumns.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

using Field = mfcellfield;

class PropertyReader {
 public:
  PropertyReader(const EAttTable& table, int row, const std::vector<gridcellrec*>& cells)
      : table_(table), row_(row), cells_(cells) {}

  // The column's value into the field of every cell that passes the test.
  template <class Test>
  void Double(const char* name, Field field, Test&& test) const {
    double value = 0.0;
    // A missing value returns before the cells are touched, so the initial 0 is never written.
    if (!table_.GetDoubleValueByName(row_, name, value)) return;
    for (gridcellrec* cell : cells_)
      if (test(*cell)) field.Set(*mfCellRecord(cell), value);
  }
  void Double(const char* name, Field field) const {
    Double(name, field, [](const gridcellrec&) { return true; });
  }
  bool Int(const char* name, int& value) const { return table_.GetIntValueByName(row_, name, value); }

 private:
  const EAttTable& table_;
  int row_;
  const std::vector<gridcellrec*>& cells_;
};

bool hasModflowRecord(const gridcellrec* cell) { return mfCellRecord(cell) != nullptr; }

}  // namespace

// A set outside a material simulation stays active. Inside one, the active set also stays when no
// default set exists, and the result is still true.
bool mfiActivateFolderMaterialSet() {
  ETreeItem* active = ptGetActiveMaterialSetItem();
  if (!active) return false;
  ETreeItem* parent = ptGetParentItem(active);
  if (!parent || parent->GetKind() != TI_3DGRIDMATSIM) return true;
  if (ETreeItem* standard = ptGetDefaultMaterialSet()) ptActivateMaterialSet(standard);
  return true;
}

bool& mfCellPropertiesChanged() {
  static bool changed = false;
  return changed;
}

void mfiAssignPolygonCellProperties(const ECovAtts& atts, const fpolyrec& polygon,
                                    const std::vector<gridcellrec*>& cells, std::vector<int>& ibound,
                                    std::vector<int>& zones) {
  // The first cell stands for the grid here: without a record on it the whole polygon is skipped.
  // Later cells are filtered one by one.
  if (!cells.empty() && !hasModflowRecord(cells.front())) return;
  const EAttTable* table = atts.GetTable(FK_POLYGON);
  const int row = table ? table->FindRowById(polygon.id) : -1;
  if (row < 0) return;
  std::string package;
  atts.GetFlowPackage(package);
  std::vector<gridcellrec*> withRecords;
  for (gridcellrec* cell : cells)
    if (hasModflowRecord(cell)) withRecords.push_back(cell);
  const PropertyReader read(*table, row, withRecords);

  read.Double("Wet/dry flag", MfApartValue::WetDry);
  double top = 0.0;
  if (table->GetDoubleValueByName(row, "Grid Top elev.", top))
    for (gridcellrec* cell : withRecords) {
      mfCellRecord(cell)->top = top;
      // The layer above stays joined to the new top.
      gridcellrec* above = cell->k() > 1 ? geGet3DCell(cell->i(), cell->j(), cell->k() - 1) : nullptr;
      if (above && hasModflowRecord(above)) mfCellRecord(above)->bottom = top;
    }
  // Must follow the top. For a polygon over layers 1 and 2 with top 50 and bottom 20, layer 2's
  // top first sets layer 1's bottom to 50, then both bottoms become 20.
  read.Double("Grid Bot. elev.", &mfcellrec::bottom);
  int zone = 0;
  if (read.Int("Zone budget ID", zone))
    for (const gridcellrec* cell : withRecords) {
      if (cell->id() > zones.size()) break;
      zones[cell->id() - 1] = zone;
    }
  // A column counts only when it belongs to the conceptual model's flow package, and a property
  // with a layer test is written only in the layers that test accepts.
  for (const mfFlowPropertyColumn& property : mfFlowPropertyColumns())
    if (package == property.package)
      read.Double(property.column, property.field, [&property](const gridcellrec& cell) {
        return !property.takesLayer || property.takesLayer(cell.k());
      });
  int material = 0;
  // The material set is switched only once a material id was really read, so a polygon without one
  // leaves the active set alone.
  if (package == "LPF" && read.Int("Material", material)) {
    mfiActivateFolderMaterialSet();
    for (gridcellrec* cell : withRecords) cell->material = material;
  }
  read.Double("Porosity", &mfcellrec::porosity);
  int code = 0;
  if (read.Int("MODPATH zone code", code)) {
    // With code 3, a cell holding -1 becomes -3 and a cell holding 1 becomes 3.
    for (const gridcellrec* cell : withRecords)
      if (cell->id() <= ibound.size()) ibound[cell->id() - 1] = ibound[cell->id() - 1] < 0 ? -code : code;
    mfCellPropertiesChanged() = true;
  }
}
