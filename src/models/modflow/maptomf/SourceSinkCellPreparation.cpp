/*
 * Turns each source/sink feature into grid columns, spreads these over the feature's layer range
 * and sets IBOUND to 1 in the cells that are not inactive. The ids of those cells are gathered by
 * feature type, first per coverage and then over all coverages. Old boundary entries are removed
 * only at the end, with one call per type.
 */
#include "models/modflow/maptomf/SourceSinkCellPreparation.h"

#include <map>
#include <set>
#include <string>

#include "geom/grid/GridLocation.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/maptomf/FeatureCellLinks.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/maptomf/SourcesSinksToCells.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/BcCellRemoval.h"

namespace {

struct Column {
  int row, column;
};

// Works on one coverage, but holds the caller's IBOUND array by reference, so a change made for
// one coverage is seen by the next.
class Preparation {
 public:
  Preparation(ECovAtts& atts, std::vector<int>& ibound) : atts_(atts), ibound_(ibound), layers_(mfiGridLayers()) {}

  // A feature of this type makes its cells active. An observation point only observes its cells, a
  // barrier only divides them and a concentration or mass loading is read by the transport model
  // alone, so none of them turns a specified head into a variable one.
  bool Prepares(int kind, int id) const {
    // An empty type, from a feature with no type set, is treated like "NONE".
    static const std::set<std::string> kNoFlowSource = {"", "spec. head", CONMOD_NONE, "obs. pt", "barrier",
                                                        "spec. conc.", "mass loading"};
    return !kNoFlowSource.count(mfiFeatureType(atts_, kind, id));
  }
  void Feature(int kind, int id, const std::vector<Column>& columns) {
    const std::string type = mfiFeatureType(atts_, kind, id);
    // The range starts as layer 1 alone and is then handed to the lookup, which receives both ends
    // as variables.
    int from = 1, to = 1;
    mfiGetFeatureLayerRange(to, atts_, kind, id, layers_, from);
    for (const Column& c : columns)
      for (int k = from; k <= to; ++k) {
        const gridcellrec* cell = mfCellAt(k, c.row, c.column);
        // Inactive cells stay inactive and are not listed, while a fixed head of -1 becomes 1.
        // With IBOUND 0, -1, 1 down a column and a range of 1 to 3, a river takes layers 2 and 3.
        if (!cell || cell->id() > ibound_.size() || ibound_[cell->id() - 1] == 0) continue;
        ibound_[cell->id() - 1] = 1;
        cells_[type].push_back(static_cast<int>(cell->id()));
        // Leaves the layer loop only, so the next column is still searched. In the same column a
        // seepage face takes layer 2 and stops.
        if (type == "seepage face") break;
      }
  }
  const std::map<std::string, std::vector<int>>& Cells() const { return cells_; }

 private:
  ECovAtts& atts_;
  std::vector<int>& ibound_;
  int layers_;
  std::map<std::string, std::vector<int>> cells_;
};

}  // namespace

void mfiPrepareSourceSinkCells(const std::vector<coveragerec*>& coverages, std::vector<int>& ibound) {
  std::map<std::string, std::vector<int>> cells;
  for (coveragerec* coverage : coverages) {
    ECovAtts* atts = fcGetCoverageAtts(coverage);
    if (!atts) continue;
    Preparation preparation(*atts, ibound);
    for (fpolyrec* polygon = coverage->polygons.head; polygon; polygon = polygon->next) {
      if (!preparation.Prepares(FK_POLYGON, polygon->id)) continue;
      const fegridcells& found = mfiPolygonCells(*polygon);
      std::vector<Column> columns;
      // The cell list and the area list run in parallel; a cell with no area inside the polygon is
      // not reached by it.
      for (std::size_t n = 0; n < found.cells.size(); ++n)
        if (found.areas[n] > 0.0) columns.push_back({found.cells[n]->i(), found.cells[n]->j()});
      preparation.Feature(FK_POLYGON, polygon->id, columns);
    }
    for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
      if (!preparation.Prepares(FK_ARC, arc->id)) continue;
      const fearcgridcells& found = mfiArcCells(*arc);
      std::vector<Column> columns;
      for (const gridcellrec* cell : found.cells) columns.push_back({cell->i(), cell->j()});
      preparation.Feature(FK_ARC, arc->id, columns);
    }
    for (fpointrec* point = coverage->points.head; point; point = point->next) {
      int i = 0, j = 0, k = 0;
      // The layer found for the point is not used: the layers come from the feature's own range in
      // Feature. A point without an info record has no id to look up and is passed over.
      if (point->info && preparation.Prepares(FK_POINT, point->info->id) &&
          geFind3DColumnAtXY(point->x, point->y, point->z, &i, &j, &k))
        preparation.Feature(FK_POINT, point->info->id, {{i, j}});
    }
    // Ids are appended without removing duplicates, so a cell that two features of one type share
    // is listed twice.
    for (const auto& [type, ids] : preparation.Cells()) cells[type].insert(cells[type].end(), ids.begin(), ids.end());
  }
  for (const auto& [type, ids] : cells) mfRemoveBcCellsByName(ids, type);
}
