/*
 * Places a world point within a 3D grid cell and finds the horizontal conductivity that applies
 * there. Offsets are taken after both points are turned into the grid's own frame, so a rotated
 * grid needs no special case. The conductivity query tries its sources in a fixed order: HUF
 * units, then material properties under LPF, then the cell's own array value or the parameter it
 * names. Nothing here changes the model; missing records give 0.
 */
#include "models/modflow/observations/CellQueries.h"

#include <algorithm>
#include <cmath>

#include "core/view/GridCoordinates.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialPropertyKeys.h"
#include "geom/grid/GridCellSizes.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayValues.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Parameters.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

constexpr double kTolerance = 1.1920928955078125e-07;  // 2^-23

// The margin grows with the size of the sum: for two elevations near 100 it is about 2.4e-5, so
// surfaces that merely touch do not count as overlapping.
bool exceeds(double a, double b) { return a - b > std::fabs((a + b) * kTolerance); }

const mfcellrec* modflowOf(const gridcellrec* cell) {
  return mfCellRecord(cell);
}

double materialProperty(int materialId, const std::string& property) {
  return mlGetModflowProperty(mlGetMaterialById(materialId), property);
}

}  // namespace

bool mfGetCellOffsets(const Point3d& point, const Point3d& centroid, const gridcellrec* cell, double offsets[2]) {
  Point3d p, c;
  WorldToGridCoordinates(point.x, point.y, point.z, &p.x, &p.y, &p.z, kGrid3d);
  WorldToGridCoordinates(centroid.x, centroid.y, centroid.z, &c.x, &c.y, &c.z, kGrid3d);
  // Without a cell the sizes stay 1, and the offsets are then plain distances.
  double dx = 1.0, dy = 1.0, dz = 0.0;
  if (cell) geGet3DCellSize(cell->i(), cell->j(), cell->k(), &dx, &dy, &dz);
  offsets[0] = (p.x - c.x) / dx;
  // The subtraction is turned round because row numbers rise as y falls: a point 25 below the
  // centroid in a row 100 high gives 0.25.
  offsets[1] = (c.y - p.y) / dy;
  return true;
}

double mfGetHufCellProperty(const gridcellrec* cell, const std::string& property) {
  const mfcellrec* mf = modflowOf(cell);
  const mfhufrec* huf = mfGetHUFData();
  if (!mf || !huf) return 0.0;
  const double top = mf->top, bottom = mf->bottom;
  double weighted = 0.0, overlaps = 0.0;
  for (const mfhufunitrec& unit : huf->units) {
    const mfcolumnarray& tops = unit.arrays[kHufTop];
    const mfcolumnarray& thicknesses = unit.arrays[kHufThickness];
    // The surfaces are held column by column: the grid column picks the array's row.
    const int across = cell->j() - 1, along = cell->i() - 1;
    if (across < 0 || along < 0 || across >= tops.rows || along >= tops.cols || across >= thicknesses.rows ||
        along >= thicknesses.cols)
      continue;
    const double unitTop = tops.at(across, along), unitBottom = unitTop - thicknesses.at(across, along);
    if (!exceeds(unitTop, bottom) || !exceeds(top, unitBottom)) continue;
    const double overlap = std::min(top, unitTop) - std::max(bottom, unitBottom);
    // For a cell from 10 to 0, a unit from 12 to 4 with value 5 overlaps by 6 and one from 4 to -2
    // with value 2 by 4: (30 + 8) / 10 = 3.8.
    weighted += overlap * materialProperty(unit.materialId, property);
    overlaps += overlap;
  }
  return overlaps == 0.0 ? 0.0 : weighted / overlaps;
}

double mfGetCellHK(const gridcellrec* cell) {
  const EMfSimulation* s = mfSimulation().get();
  const mfcellrec* mf = modflowOf(cell);
  if (!s || !mf) return 0.0;
  if (s->UsesHUF()) return mfGetHufCellProperty(cell, "HK");
  const mfbcfrec* flow = mfBcfRecord().get();
  if (s->UsesLPF() && flow && flow->dataArraysOrMaterials != 0) return materialProperty(cell->material, "HK");
  const double value = mfCellArrayValue(*mf, kArrayHorizontalK);
  if (value >= 0.0) return value;
  // A negative value is a parameter's key.
  for (const EMf2kParam& p : s->parameters)
    if (mfMatchesKeyValue(value, p.key)) return p.currentValue;
  // A negative value that matches no parameter key is returned as it stands, so callers can
  // receive a negative conductivity.
  return value;
}
