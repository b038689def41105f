/*
 * Turns lake polygons that have a bathymetry TIN into lakes of the package record and inactive
 * lake cells. The polygons are gathered first, so that existing lake data are touched only when
 * there is a lake to map. Each lake is then carved into the grid column by column and, if that
 * succeeded, added to the record. The number written to its cells is its place in the gathered
 * list plus one, so the records have to be added in that same order. Inactive cells are marked in
 * the caller's IBOUND array.
 */
#include "models/modflow/maptomf/LakesToCells.h"

#include <cmath>
#include <string>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "base/geom/Tolerance.h"
#include "geom/grid/GridLocation.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/tin/Tin.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/maptomf/FeatureCellLinks.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/maptomf/PeriodTimes.h"
#include "models/modflow/maptomf/SourcesSinksToCells.h"
#include "models/modflow/maptomf/TinValues.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/LakeData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

struct Lake {
  coveragerec* coverage;
  ECovAtts* atts;
  fpolyrec* polygon;
};

std::string text(const ECovAtts& atts, int id, const char* name) {
  std::string value;
  atts.GetStringValue(FK_POLYGON, id, name, value);
  return value;
}

// The lookup's result is not checked, so the preset 0 stands whenever nothing is written to it;
// the text lookup above works the same way with an empty string.
double number(const ECovAtts& atts, int id, const char* name) {
  double value = 0.0;
  atts.GetDoubleValue(FK_POLYGON, id, name, value);
  return value;
}

mfcellrec* record(gridcellrec* cell) { return mfCellRecord(cell); }

// The first layer from the top whose cell holds the elevation within the vertical tolerance; 0 for none.
int layerHolding(int row, int column, int layers, double e) {
  for (int k = 1; k <= layers; ++k) {
    const mfcellrec* r = record(mfCellAt(k, row, column));
    if (!r) continue;
    // The allowance is relative, the tolerance times the sum of the two elevations. An elevation
    // on the face between two layers passes for both, and the upper one wins because the search
    // runs downwards.
    const bool belowTop = e - r->top <= std::fabs((r->top + e) * gmToleranceZ);
    const bool aboveBottom = e > r->bottom || std::fabs(e - r->bottom) <= std::fabs((r->bottom + e) * gmToleranceZ);
    if (belowTop && aboveBottom) return k;
  }
  return 0;
}

void setTop(int k, int row, int column, double e) {
  if (mfcellrec* r = record(mfCellAt(k, row, column))) r->top = e;
}
void setBottom(int k, int row, int column, double e) {
  if (mfcellrec* r = record(mfCellAt(k, row, column))) r->bottom = e;
}

// The column's cells from the top down to the lake bottom become lake cells, the grid moved to the
// bottom when asked; a bottom outside the TIN or in no layer leaves the column. False when a cell
// id lies past the IBOUND array.
bool carveColumn(const gridcellrec& column, const tinrec& tin, int lake, bool adjust, std::vector<int>& ibound) {
  const int layers = mfiGridLayers();
  Point3d centre;
  geGet3DCellCentroid(&centre, static_cast<int>(column.id()));
  double e = 0.0;
  if (!mfiTinElevation(tin, centre.x, centre.y, e)) return true;
  const int k = layerHolding(column.i(), column.j(), layers, e);
  if (k == 0) return true;
  const mfcellrec* r = record(mfCellAt(k, column.i(), column.j()));
  int lowest = k;
  if (k == 1) {
    lowest = 1;
    // The layer's bottom and the top of the layer below are one face, so both move together;
    // moving one alone would open a gap or an overlap.
    if (adjust) setBottom(1, column.i(), column.j(), e), setTop(2, column.i(), column.j(), e);
  } else if (std::fabs(e - r->bottom) > std::fabs(e - r->top)) {
    // The lake ends at the nearer face of the layer that holds its bottom. With layer 3 between 20
    // and 30, a bottom at 27 is 3 from the top and 7 from the bottom, so the lake stops in layer 2
    // and the face between 2 and 3 moves to 27. At 22, or at the midpoint 25, it takes in layer 3
    // and the face below that moves.
    lowest = k - 1;
    if (adjust) setTop(k, column.i(), column.j(), e), setBottom(k - 1, column.i(), column.j(), e);
  } else if (adjust) {
    setBottom(k, column.i(), column.j(), e), setTop(k + 1, column.i(), column.j(), e);
  }
  for (int layer = 1; layer <= lowest; ++layer) {
    gridcellrec* cell = mfCellAt(layer, column.i(), column.j());
    if (!cell) continue;
    // Ids count from 1, so an id equal to the array's size is still in range. Cells marked and
    // faces moved before this point keep their changes.
    if (cell->id() > ibound.size()) return false;
    ibound[cell->id() - 1] = 0;
    if (mfcellrec* c = record(cell)) c->lakeNumber = lake;
  }
  return true;
}

// One value per stress period, in period order. The shared context is left standing at the last
// period.
std::vector<double> periodValues(EMfMapContext& context, const std::string& name) {
  std::vector<double> values;
  for (const auto& [start, end] : mfiStressPeriodTimes()) {
    context.periodStart = start;
    context.periodEnd = end;
    values.push_back(context.TablePeriodValue(name));
  }
  return values;
}

void addLake(mflakrec& data, const Lake& lake) {
  const ECovAtts& atts = *lake.atts;
  const int id = lake.polygon->id;
  EMfMapContext context = mfiPolygonContext(*lake.coverage, *lake.atts, *lake.polygon);
  // The language does not fix the order in which these arguments are evaluated. The four period
  // lists can share one context because each sets the period's start and end before every read.
  data.lakAddLake(text(atts, id, ATT_NAME_COLUMN), text(atts, id, "Parent Lake"), number(atts, id, "Init. Stage"),
                  number(atts, id, "Min. Stage"), number(atts, id, "Max. Stage"), number(atts, id, "Lake Leakance"),
                  number(atts, id, "Sill Elevation"), periodValues(context, "Precipitation"),
                  periodValues(context, "Evaporation"), periodValues(context, "Runoff"),
                  periodValues(context, "Withdrawal"));
}

}  // namespace

void mfiMapLakes(const std::vector<coveragerec*>& coverages, std::vector<int>& ibound) {
  std::vector<Lake> lakes;
  std::string missing;
  for (coveragerec* coverage : coverages) {
    ECovAtts* atts = fcGetCoverageAtts(coverage);
    if (!atts || !atts->GetBcTypes().count("Lake")) continue;
    for (fpolyrec* polygon = coverage->polygons.head; polygon; polygon = polygon->next) {
      if (mfiFeatureType(*atts, FK_POLYGON, polygon->id) != "lake") continue;
      if (tnFindTinByGuid(text(*atts, polygon->id, "Bathymetry")))
        lakes.push_back({coverage, atts, polygon});
      else
        missing += (missing.empty() ? "" : ", ") + text(*atts, polygon->id, ATT_NAME_COLUMN);
    }
  }
  if (!missing.empty())
    utMessage(MSG_WARNING, "The bathymetry is not defined for the following lake(s): " + missing + "." +
                               " These lakes will not be assigned to the MODFLOW grid.");
  if (lakes.empty() || !mfNewLakeData()) return;
  // The reset at the start of the run set this slot to 0 for any lake polygon, so it has to be
  // switched on again here.
  if (mfbasicrec* basic = mfPackages().basic.get()) basic->iunit[mfIunitSlots().lak3] = kLakePackageOn;
  mflakrec& data = *mfGetLakeData();
  bool inside = true;
  // A cell past the IBOUND array ends the mapping of all further lakes: the lake being carved gets
  // no record, while those before it stay.
  for (std::size_t n = 0; n < lakes.size() && inside; ++n) {
    const Lake& lake = lakes[n];
    const int id = lake.polygon->id;
    const tinrec* tin = tnFindTinByGuid(text(*lake.atts, id, "Bathymetry"));
    if (!tin) continue;
    int adjust = 0;
    lake.atts->GetIntValue(FK_POLYGON, id, "Adjust Cell Elevations", adjust);
    const fegridcells& cells = mfiPolygonCells(*lake.polygon);
    // Each covered cell stands for its whole column: only its centre, row and column are used, and
    // the carving starts again from layer 1.
    for (std::size_t c = 0; c < cells.cells.size() && inside; ++c)
      if (cells.areas[c] > 0.0 && record(cells.cells[c]))
        inside = carveColumn(*cells.cells[c], *tin, static_cast<int>(n) + 1, adjust != 0, ibound);
    if (inside) addLake(data, lake);
  }
  mfRecomputeLakeUsePrevious();
}
