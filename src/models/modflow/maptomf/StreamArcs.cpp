/*
 * Maps the stream arcs of one coverage to the active cells along them and transfers their
 * stress-period values, weighted by the arc's length in each cell. Cells that hold specified heads
 * are read from the store at the start and left out. Arcs that were given several layers by hand
 * are not mapped; their ids are collected and named in one warning at the end.
 */
#include "models/modflow/maptomf/StreamArcs.h"

#include <set>
#include <string>

#include "base/Messages.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/maptomf/FeatureCellLinks.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/maptomf/SourcesSinksToCells.h"
#include "models/modflow/mf2kfiles/PackageLines.h"

namespace {

constexpr int kStreamArcsSpecHead = 5;

std::set<int> specifiedHeadCells() {
  // Without model data the list stays empty, and so no cell is excluded.
  std::vector<int> ids;
  if (mfModelData()) mfModelData()->GetBcCellIds(kStreamArcsSpecHead, &ids);
  return {ids.begin(), ids.end()};
}

}  // namespace

void mfiMapStreamArcs(const coveragerec& coverage, ECovAtts& atts, const std::vector<int>& ibound) {
  const std::set<int> excluded = specifiedHeadCells();
  const int layers = mfiGridLayers();
  std::set<int> multiLayer;
  for (farcrec* arc = coverage.arcs.head; arc; arc = arc->next) {
    if (mfiFeatureType(atts, FK_ARC, arc->id) != "stream") continue;
    EMfMapContext context = mfiArcContext(coverage, atts, *arc);
    int from = 1, to = 1, automatic = 0;
    mfiGetFeatureLayerRange(to, atts, FK_ARC, arc->id, layers, from);
    atts.GetIntValue(FK_ARC, arc->id, "Auto assign layer", automatic);
    // The range alone does not tell how it came about, so the automatic flag is read separately.
    // Layers 1 to 3 entered by hand reject the arc, while the same range from automatic assignment
    // lets it through.
    if (from != to && automatic == 0) {
      multiLayer.insert(arc->id);
      continue;
    }
    const fearcgridcells& cells = mfiArcCells(*arc);
    for (int n = static_cast<int>(cells.cells.size()) - 1; n >= 0; --n)
      for (int k = from; k <= to; ++k) {
        gridcellrec* cell = mfCellAt(k, cells.cells[n]->i(), cells.cells[n]->j());
        if (!cell || excluded.count(static_cast<int>(cell->id())) || cell->id() > ibound.size() ||
            ibound[cell->id() - 1] <= 0)
          continue;
        context.SetCell(cell, cells.lengths[n], cells.positions[n]);
        mfiTransferCellPeriods(context, excluded, ibound);
      }
  }
  if (multiLayer.empty()) return;
  std::string ids;
  for (int id : multiLayer) ids += " " + std::to_string(id) + ",";
  // Each id was added with a comma, so the last one is turned into the space before the rest of
  // the sentence. The set is not empty here, which back() requires.
  ids.back() = ' ';
  utMessage(MSG_WARNING, "Stream arc(s) with id(s):" + ids + " in coverage \"" + coverage.GetName() + "\"" +
                             " are assigned to multiples layers and will not be" +
                             " mapped to MODFLOW. Stream arcs can only be assigned to" + " one grid layer.");
}
