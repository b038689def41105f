/*
 * Moves the display value of the uppermost active cell in each column from the cell's top to its
 * centroid, using the active cell beneath as the second point of the line.
 */
#include "geom/grid/LayerContourWaterTable.h"

#include <algorithm>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/WaterTableSnap.h"

void gdiWaterTableLayerContourInfo() {
  gridrec& g = ge3DGrid();
  const functionrec* heads = gdGetHeadDataSet();
  if (!heads || heads != g.scalarData.GetActive(false) || g.countZ < 2) return;
  // The display values are changed in place, so a second run on the same values would shift them
  // again.
  std::vector<float>& values = gdDisplayValues.values;
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  for (int i = 1; i <= ni; ++i)
    for (int j = 1; j <= nj; ++j) {
      const gridcellrec* upper = geGetFirstActiveCellInColumn(i, j, nk);
      // Layers count downwards, so a cell in layer nk has none beneath it.
      if (!upper || upper->k() >= nk) continue;
      const gridcellrec* lower = geGet3DCell(i, j, upper->k() + 1);
      double top = 0.0, bottom = 0.0;
      if (!lower || !elIsGridCellActive(lower) || !geGetCellTopBottom(upper, &top, &bottom)) continue;
      if (values.size() < std::max(upper->id(), lower->id())) continue;
      Point3d cu, cl;
      geGet3DCellCentroid(&cu, static_cast<int>(upper->id()));
      geGet3DCellCentroid(&cl, static_cast<int>(lower->id()));
      // A top at the lower centroid's height gives no line.
      if (top == cl.z) continue;
      const double vu = values[upper->id() - 1], vl = values[lower->id() - 1];
      // With top 20, centroids at 15 and 5, and values 12 and 9, the result is 9 + 3 * 10 / 15 =
      // 11.
      values[upper->id() - 1] = static_cast<float>(vl + (vu - vl) * (cu.z - cl.z) / (top - cl.z));
    }
}
