/*
 * Turns the specified-head features of the coverages into cell entries and computes the heads that
 * MODAEM models supply for some of the arcs. mfiComputeModaemHeads fills a table by model and cell
 * id, and mfiMapSpecifiedHeads reads it, so the table has to be filled first for those arcs to get
 * their heads. The three mapping helpers send each cell through transfer, which also changes
 * ibound. At the end the cached entries are flushed to the store and other boundary types are
 * removed from the cells that now hold specified heads.
 */
#include "models/modflow/maptomf/SpecifiedHeads.h"

#include <cstdlib>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "geom/grid/GridLocation.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/ModaemHeads.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/maptomf/BcCellCaches.h"
#include "models/modflow/maptomf/FeatureCellLinks.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/maptomf/SourcesSinksToCells.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/BcCellRemoval.h"

namespace {

constexpr int kSpecHead = 5;

// The cells (i, j, from..to) that exist.
std::vector<gridcellrec*> columnCells(const gridcellrec& column, int from, int to) {
  // A range with from above to gives an empty list, and positions without a cell are left out, so
  // callers need no null check.
  std::vector<gridcellrec*> cells;
  for (int k = from; k <= to; ++k)
    if (gridcellrec* cell = mfCellAt(k, column.i(), column.j())) cells.push_back(cell);
  return cells;
}

// A cell that is not inactive becomes active with its sign dropped and takes the feature's values.
void transfer(EMfMapContext& context, gridcellrec* cell, double factor, double position, std::vector<int>& ibound) {
  const std::size_t at = cell->id() - 1;
  if (at >= ibound.size() || ibound[at] == 0) return;
  // An ibound of -1 becomes 1 and a positive value stays as it is. The change comes before the
  // transfer, which gets the same array and so sees the cell as active. The set of excluded cells
  // is empty here, so a cell that already has a specified head is not held back from another
  // feature.
  ibound[at] = std::abs(ibound[at]);
  context.SetCell(cell, factor, position);
  mfiTransferCellPeriods(context, {}, ibound);
}

void mapPolygons(coveragerec& coverage, ECovAtts& atts, std::vector<int>& ibound) {
  for (fpolyrec* polygon = coverage.polygons.head; polygon; polygon = polygon->next) {
    if (mfiFeatureType(atts, FK_POLYGON, polygon->id) != "spec. head") continue;
    const fegridcells& cells = mfiPolygonCells(*polygon);
    if (cells.cells.empty()) continue;
    EMfMapContext context = mfiPolygonContext(coverage, atts, *polygon);
    int from = 1, to = 1;
    mfiGetFeatureLayerRange(to, atts, FK_POLYGON, polygon->id, mfiGridLayers(), from);
    for (std::size_t n = 0; n < cells.cells.size(); ++n) {
      // A column with no covered area would otherwise become an entry of weight 0 and have its
      // ibound sign dropped.
      if (cells.areas[n] <= 0.0) continue;
      for (gridcellrec* cell : columnCells(*cells.cells[n], from, to))
        transfer(context, cell, cells.areas[n], 1.0, ibound);
    }
  }
}

void mapArcs(coveragerec& coverage, ECovAtts& atts, const mfModaemHeadTable& heads, std::vector<int>& ibound) {
  // The table is looked up once per coverage, as its arcs share one model name. If the model is
  // not in it, the arcs are still mapped, but their context gets no head table.
  const auto modaem = heads.find(atts.GetAemConModName());
  for (farcrec* arc = coverage.arcs.head; arc; arc = arc->next) {
    const std::string type = mfiFeatureType(atts, FK_ARC, arc->id);
    if (type != "spec. head" && type != "MODAEM head") continue;
    EMfMapContext context = mfiArcContext(coverage, atts, *arc);
    if (modaem != heads.end()) context.SetHeadTable(modaem->second);
    const fearcgridcells& cells = mfiArcCells(*arc);
    if (cells.cells.empty()) continue;
    int from = 1, to = 1;
    mfiGetFeatureLayerRange(to, atts, FK_ARC, arc->id, mfiGridLayers(), from);
    for (std::size_t n = 0; n < cells.cells.size(); ++n)
      for (gridcellrec* cell : columnCells(*cells.cells[n], from, to))
        transfer(context, cell, cells.lengths[n], cells.positions[n], ibound);
  }
}

void mapPoints(coveragerec& coverage, ECovAtts& atts, std::vector<int>& ibound) {
  for (fpointrec* point = coverage.points.head; point; point = point->next) {
    if (!point->info || mfiFeatureType(atts, FK_POINT, point->info->id) != "spec. head") continue;
    EMfMapContext context = mfiPointContext(coverage, atts, *point);
    int i = 0, j = 0, k = 0;
    if (!geFind3DColumnAtXY(point->x, point->y, point->z, &i, &j, &k)) continue;
    int from = 1, to = 1;
    mfiGetFeatureLayerRange(to, atts, FK_POINT, point->info->id, mfiGridLayers(), from);
    // A point has no area or length to weigh, so each of its cells gets the full factor 1.
    for (int layer = from; layer <= to; ++layer)
      if (gridcellrec* cell = mfCellAt(layer, i, j)) transfer(context, cell, 1.0, 1.0, ibound);
  }
}

// Two parallel lists: points[n] is the centroid of cell ids[n]. They are filled together, because
// the computed heads are assigned back by position.
struct ModaemPoints {
  std::vector<int> ids;
  std::vector<Point3d> points;
};

}  // namespace

void mfiComputeModaemHeads(const std::vector<coveragerec*>& coverages, mfModaemHeadTable& heads) {
  const int layers = mfiGridLayers();
  std::map<std::string, ModaemPoints> models;
  std::vector<const farcrec*> flowArcs;
  for (coveragerec* coverage : coverages) {
    ECovAtts* atts = fcGetCoverageAtts(coverage);
    if (!atts || atts->GetConModName() != "MODFLOW" || !atts->GetBcTypes().count("MODAEM head")) continue;
    const std::string model = atts->GetAemConModName();
    // Without a model there is nothing to evaluate, so the coverage is reported and none of its
    // arcs is collected.
    if (model == CONMOD_NONE) {
      utMessage(MSG_WARNING, coverage->GetName() + " coverage needs a MODAEM conceptual model associated with it.");
      continue;
    }
    const bool observedFlow = atts->GetBcTypes().count("Observed Flow") > 0;
    // Coverages that name the same model add to the same entry. The reference stays valid while
    // other models are inserted, as a std::map does not move its elements.
    ModaemPoints& found = models[model];
    for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
      if (mfiFeatureType(*atts, FK_ARC, arc->id) != "MODAEM head") continue;
      int from = 1, to = 1;
      mfiGetFeatureLayerRange(to, *atts, FK_ARC, arc->id, layers, from);
      const fearcgridcells& cells = mfiArcCells(*arc);
      for (const gridcellrec* column : cells.cells)
        for (const gridcellrec* cell : columnCells(*column, from, to)) {
          Point3d centroid;
          geGet3DCellCentroid(&centroid, static_cast<int>(cell->id()));
          found.ids.push_back(static_cast<int>(cell->id()));
          found.points.push_back(centroid);
        }
      // Arcs of coverages that also carry observed flow are gathered in one list, which is passed
      // along with each model's evaluation.
      if (observedFlow) flowArcs.push_back(arc);
    }
  }
  for (const auto& [model, found] : models) {
    std::vector<double> values;
    // A model that cannot be evaluated gets no entry in the table, and the others are still
    // computed. A cell reached by several arcs appears more than once in ids; the later value
    // simply overwrites the earlier one at the same centroid.
    if (!aemComputeHeadsAtPoints(model, found.points, values, flowArcs)) continue;
    for (std::size_t n = 0; n < found.ids.size(); ++n) heads[model][found.ids[n]] = values[n];
  }
}

void mfiMapSpecifiedHeads(const std::vector<coveragerec*>& coverages, const mfModaemHeadTable& heads,
                          std::vector<int>& ibound) {
  for (coveragerec* coverage : coverages) {
    ECovAtts* atts = fcGetCoverageAtts(coverage);
    if (!atts) continue;
    mapPolygons(*coverage, *atts, ibound);
    mapArcs(*coverage, *atts, heads, ibound);
    mapPoints(*coverage, *atts, ibound);
  }
  EMfModelData* data = mfModelData().get();
  if (!data) return;
  // The ids read next come from the store, so entries still in the cache have to be handed over
  // first. Otherwise their cells would keep their river, drain, general-head or well entries.
  if (EMfBcCacheSet* caches = mfCurrentBcCacheSet()) caches->specHead.Flush();
  std::vector<int> cells;
  if (data->GetNumBcs(kSpecHead) == 0 || !data->GetBcCellIds(kSpecHead, &cells)) return;
  for (const char* type : {"river", "drain", "gen. head", "well"}) mfRemoveBcCellsByName(cells, type);
}
