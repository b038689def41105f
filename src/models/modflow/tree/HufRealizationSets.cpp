/*
 * Makes a HUF set item in the tree out of the HUF units currently in memory, one dataset per unit.
 * The parent decides the naming: the HUF data folder gives the fixed name "default", another
 * parent lends its own name plus the realization number. If the folder's set would end up without
 * units, the 3D grid's active cells are measured column by column and stand in as a single unit.
 */
#include "models/modflow/tree/HufRealizationSets.h"

#include <cmath>
#include <memory>
#include <string>

#include "data/DataSetList.h"
#include "data/materials/MaterialList.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/tree/HufSets.h"

namespace {

// Start values at the limits of the float range, so that the first active cell of a column
// replaces both.
constexpr double kLowest = -3.4028234663852886e38, kHighest = 3.4028234663852886e38;

// The tolerance grows with the values: for two elevations near 100 it is 200 * 2^-52, about
// 4.4e-14, so only rounding noise counts as equal.
bool sameElevation(double a, double b) { return std::fabs(a - b) <= std::fabs((a + b) * 0x1p-52); }

// The top of each column's active cells and their thickness down to the lowest bottom.
void activeColumnSpan(mfcolumnarray& top, mfcolumnarray& thickness) {
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  top = {columns, rows, std::vector<double>(static_cast<std::size_t>(rows) * columns, kLowest)};
  mfcolumnarray bottom{columns, rows, std::vector<double>(top.values.size(), kHighest)};
  for (const gridcellrec* cell : ge3DGrid().cells) {
    if (!elIsGridCellActive(cell) || cell->i() < 1 || cell->i() > rows || cell->j() < 1 || cell->j() > columns)
      continue;
    double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    geGet3DCellBounds(cell->i(), cell->j(), cell->k(), &minX, &maxX, &minY, &maxY, &minZ, &maxZ);
    // The arrays take the column first and count from 0, while the cell's i (row) and j (column)
    // count from 1.
    double& high = top.at(cell->j() - 1, cell->i() - 1);
    double& low = bottom.at(cell->j() - 1, cell->i() - 1);
    if (maxZ > high && !sameElevation(maxZ, high)) high = maxZ;
    if (minZ < low && !sameElevation(minZ, low)) low = minZ;
  }
  thickness = top;
  // Inactive cells between active ones are included: active cells at 50 to 40 and 20 to 10 give
  // top 50 and thickness 40.
  for (std::size_t n = 0; n < thickness.values.size(); ++n) thickness.values[n] = top.values[n] - bottom.values[n];
}

// For example "run 3 0 7": realization 3, unit index 0, material 7. hufLoadSet reads the last two
// words back, so their order must stay.
std::string datasetName(const std::string& set, int realization, int index, int material) {
  return set + " " + std::to_string(realization) + " " + std::to_string(index) + " " + std::to_string(material);
}

}  // namespace

bool mfBuildHufSetFromRealization(int realization, ETreeItem* parent) {
  if (!parent) return false;
  const bool underFolder = parent->GetKind() == TI_HUFDATAFOLDER;
  const std::string prefix = underFolder ? "default" : parent->GetName();
  // Under a simulation "run", realization 3 makes the set "run 3"; its datasets are named from the
  // prefix "run", so the number is not doubled.
  const std::string name = underFolder ? prefix : prefix + " " + std::to_string(realization);
  auto* set = dynamic_cast<ETreeItemHufSet*>(
      ptInsertItem(parent, std::make_unique<ETreeItemHufSet>(name, std::make_unique<functionlisttype>()), false,
                   nullptr));
  if (!set) return false;
  functionlisttype& list = set->GetDataSets();
  const mfhufrec* huf = mfGetHUFData();
  int index = 0;
  if (huf)
    for (const mfhufunitrec& unit : huf->units)
      if (!mfNewHufUnitDataset(list, datasetName(prefix, realization, index++, unit.materialId), unit.arrays[kHufTop],
                               unit.arrays[kHufThickness]))
        return false;
  // The index is still 0 when there are no HUF data or no units. Under a simulation the set then
  // stays empty and the result is true.
  if (underFolder && index == 0) {
    mfcolumnarray top, thickness;
    activeColumnSpan(top, thickness);
    return mfNewHufUnitDataset(list, datasetName(prefix, realization, 0, mlGetDefaultMaterialId()), top, thickness) !=
           nullptr;
  }
  return true;
}
