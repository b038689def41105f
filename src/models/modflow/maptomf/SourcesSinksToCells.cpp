/*
 * Walks the polygons, arcs and points of the coverages and, for the grid cells each feature
 * reaches, puts the cell and a weight on a map context and transfers the feature's stress-period
 * values through it. The weight is a covered area or length times a layer share, or the layer
 * share alone for points. mfiMapSourcesSinks drives the run and first reads the ids of the
 * specified-head cells, so those must already be in the store. Polygons of every coverage go first
 * because they may change ibound and the zones, which the later passes over arcs and points build
 * on.
 */
#include "models/modflow/maptomf/SourcesSinksToCells.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "base/Messages.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/maptomf/BarrierArcs.h"
#include "models/modflow/maptomf/FeatureCellLinks.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/maptomf/PolygonCellProperties.h"
#include "models/modflow/maptomf/StreamArcs.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/observations/ScreenLayers.h"

namespace {

constexpr int kSourcesSinksToCellsSpecHead = 5;

// "seepage face" takes 1 on the range's top active cell and 0 below it, "spec. flow" 1/n over the
// range's n active cells; the others 1 in every layer.
std::vector<double> mfiGetLayerShares(const std::string& type, int row, int column, int from, int to,
                                const std::vector<int>& ibound) {
  // Slot 0 stands for layer from, so callers index with k - from. When from lies above to the size
  // is clamped to 0 and the vector is empty, which matches the callers' layer loops, as they then
  // run zero times.
  std::vector<double> shares(std::max(0, to - from + 1), type == "seepage face" ? 0.0 : 1.0);
  std::vector<int> active;
  for (int k = from; k <= to; ++k) {
    const gridcellrec* cell = mfCellAt(k, row, column);
    // Cell ids count from 1 while ibound counts from 0, hence the - 1. Only a positive ibound
    // counts as active here: zero and negative cells take no part in the count or in the choice of
    // the top cell.
    if (cell && cell->id() <= ibound.size() && ibound[cell->id() - 1] > 0) active.push_back(k - from);
  }
  if (type == "seepage face" && !active.empty()) shares[active.front()] = 1.0;
  // With layers 2 to 5 of which 3 and 5 are active, "seepage face" gives 0, 1, 0, 0 and "spec.
  // flow" gives 0.5 in every slot, so the shares of the two active cells add up to the whole flow.
  // With no active cell the shares are 0, which also avoids dividing by zero.
  if (type == "spec. flow")
    for (int n = 0; n < static_cast<int>(shares.size()); ++n)
      shares[n] = active.empty() ? 0.0 : 1.0 / static_cast<double>(active.size());
  return shares;
}

// A polygon's columns with the areas it covers and whether it supplies their recharge and ET.
struct PolygonColumns {
  // The entries of cells.cells, cells.areas and arealUse belong together by index. The cells are
  // held by reference and not copied, so the list they come from has to stay alive and unchanged
  // while this record is in use.
  fpolyrec* polygon;
  const fegridcells& cells;
  std::vector<bool> arealUse;
};

std::vector<PolygonColumns> intersectPolygons(coveragerec& coverage) {
  std::vector<PolygonColumns> polygons;
  for (fpolyrec* polygon = coverage.polygons.head; polygon; polygon = polygon->next) {
    const fegridcells& cells = mfiPolygonCells(*polygon);
    polygons.push_back({polygon, cells, mfiPolygonArealUse(*polygon)});
  }
  return polygons;
}

// One areal transfer of the polygon's recharge and ET over the columns it supplies.
void mapArealValues(EMfMapContext& context, const PolygonColumns& found, const ECovAtts& atts) {
  // The types are a property of the coverage, so one of the four is enough to go on. A coverage
  // with none of them is left before any column is collected.
  const std::set<std::string>& areal = atts.GetArealTypes();
  if (!areal.count("Recharge rate") && !areal.count("Max ET rate") && !areal.count("ET elev.") &&
      !areal.count("ET Extinction depth"))
    return;
  int ni = 0, nj = 0, nk = 0;
  ge3DGrid().GetDimensions(&ni, &nj, &nk);
  context.arealColumns.clear();
  // Columns are numbered row by row from 0: with nj = 10, row 3 and column 4 give (3 - 1) * 10 + 4
  // - 1 = 23. Columns that another polygon supplies, or that this one covers with no area, stay
  // out of the list.
  for (std::size_t n = 0; n < found.cells.cells.size(); ++n)
    if (found.arealUse[n] && found.cells.areas[n] > 0.0)
      context.arealColumns.push_back((found.cells.cells[n]->i() - 1) * nj + found.cells.cells[n]->j() - 1);
  if (context.arealColumns.empty()) return;
  // One transfer stands for all the listed columns, so the context carries just the first cell,
  // with weight 1. That cell exists, because a non-empty arealColumns implies a non-empty cell
  // list. The flag is lowered again right after the call, since the same context then serves the
  // per-cell transfers.
  context.SetCell(found.cells.cells.front(), 1.0, 1.0);
  context.arealPass = true;
  mfiTransferCellPeriods(context, {}, {});
  context.arealPass = false;
}

// The polygon's areal values, its source/sink values per cell and layer (the share its area inside
// the column) and its cell properties.
void mapPolygons(coveragerec& coverage, ECovAtts& atts, const std::set<int>& excluded, std::vector<int>& ibound,
                 std::vector<int>& zones) {
  const int layers = mfiGridLayers();
  for (const PolygonColumns& found : intersectPolygons(coverage)) {
    fpolyrec* polygon = found.polygon;
    const fegridcells& cells = found.cells;
    std::string type = mfiFeatureType(atts, FK_POLYGON, polygon->id);
    // A polygon without a source/sink type still goes through the loop, because its recharge, ET
    // and cell properties have to be mapped as well. Specified-head polygons are left out here.
    if (type.empty()) type = CONMOD_NONE;
    if (type == "spec. head" || cells.cells.empty()) continue;
    EMfMapContext context = mfiPolygonContext(coverage, atts, *polygon);
    int from = 1, to = 1;
    mfiGetFeatureLayerRange(to, atts, FK_POLYGON, polygon->id, layers, from);
    mapArealValues(context, found, atts);
    std::vector<gridcellrec*> covered;
    for (std::size_t n = 0; n < cells.cells.size(); ++n) {
      // A column the polygon's loop only runs along holds none of it.
      if (cells.areas[n] <= 0.0) continue;
      const gridcellrec& column = *cells.cells[n];
      const std::vector<double> shares = mfiGetLayerShares(type, column.i(), column.j(), from, to, ibound);
      for (int k = from; k <= to; ++k) {
        gridcellrec* cell = mfCellAt(k, column.i(), column.j());
        // Only a zero ibound drops the cell, so a negative one passes on to the properties and the
        // transfer. This differs from mapPoints, which requires a positive value.
        if (!cell || cell->id() > ibound.size() || ibound[cell->id() - 1] == 0) continue;
        // A column's properties, as its areal values, come from the polygon that supplies it.
        if (found.arealUse[n]) covered.push_back(cell);
        // A polygon covering 50 area units of a column with a specified flow over two active
        // layers hands 50 * 0.5 = 25 to each of them. For types with a share of 1, each layer gets
        // the full 50.
        context.SetCell(cell, cells.areas[n] * shares[k - from], 1.0);
        mfiTransferCellPeriods(context, excluded, ibound);
      }
    }
    // Called once per polygon, after its layer loop, with the cells gathered from all its columns.
    // It takes ibound and zones as writable arrays, so polygons that come later work on what this
    // one left there.
    mfiAssignPolygonCellProperties(atts, *polygon, covered, ibound, zones);
  }
}

void mapArcs(coveragerec& coverage, ECovAtts& atts, const std::set<int>& excluded, const std::vector<int>& ibound) {
  const int layers = mfiGridLayers();
  for (farcrec* arc = coverage.arcs.head; arc; arc = arc->next) {
    const std::string type = mfiFeatureType(atts, FK_ARC, arc->id);
    // Streams and barriers have their own mapping functions, called before this one for the same
    // coverage, and specified heads are mapped elsewhere. Letting such a type through would
    // transfer its arcs a second time.
    if (type != "gen. head" && type != "drain" && type != "river" && type != "spec. flow" && type != "seepage face")
      continue;
    EMfMapContext context = mfiArcContext(coverage, atts, *arc);
    const fearcgridcells& cells = mfiArcCells(*arc);
    if (cells.cells.empty()) continue;
    int from = 1, to = 1;
    mfiGetFeatureLayerRange(to, atts, FK_ARC, arc->id, layers, from);
    for (int n = static_cast<int>(cells.cells.size()) - 1; n >= 0; --n) {
      const gridcellrec& column = *cells.cells[n];
      const std::vector<double> shares = mfiGetLayerShares(type, column.i(), column.j(), from, to, ibound);
      for (int k = from; k <= to; ++k) {
        gridcellrec* cell = mfCellAt(k, column.i(), column.j());
        if (!cell) continue;
        // The weight is the arc's length inside the column times the layer share: 30 length units
        // of a seepage face give 30 in the top active cell and 0 in the cells below. The position
        // belongs to the column, so all its layers get the same one.
        context.SetCell(cell, cells.lengths[n] * shares[k - from], cells.positions[n]);
        mfiTransferCellPeriods(context, excluded, ibound);
      }
    }
  }
}

struct ScreenNames {
  std::string outside, above, below;
};

// Maps each typed point to the layers of the one column it stands in. The layers and shares come
// either from the well screen or from the feature's layer range, and the loop at the end treats
// both alike.
void mapPoints(coveragerec& coverage, ECovAtts& atts, const std::set<int>& excluded, const std::vector<int>& ibound,
               ScreenNames& screens) {
  const int layers = mfiGridLayers();
  for (fpointrec* point = coverage.points.head; point; point = point->next) {
    if (!point->info) continue;
    const int id = point->info->id;
    const std::string type = mfiFeatureType(atts, FK_POINT, id);
    if (type.empty() || type == CONMOD_NONE || type == "spec. head") continue;
    EMfMapContext context = mfiPointContext(coverage, atts, *point);
    int i = 0, j = 0, k = 0;
    // A point for which no grid column is found has no cell to go to and is passed over without a
    // message.
    if (!geFind3DColumnAtXY(point->x, point->y, point->z, &i, &j, &k)) continue;
    int useScreen = 0;
    atts.GetIntValue(FK_POINT, id, "Use screen", useScreen);
    const bool screened = type == "well" && useScreen != 0;
    int from = 1, to = 1;
    std::vector<double> shares;
    if (screened) {
      double top = 0.0, bottom = 0.0;
      atts.GetDoubleValue(FK_POINT, id, "Top scr.", top);
      atts.GetDoubleValue(FK_POINT, id, "Bot. scr.", bottom);
      mfiGetScreenLayers(top, bottom, i, j, layers, from, to, true, shares);
      mfscreenreports& reports = mfScreenReports();
      std::string name;
      atts.GetStringValue(FK_POINT, id, ATT_NAME_COLUMN, name);
      // The report flags are shared state that tells nothing about which well raised them, so they
      // are read straight after this well's screen was resolved. Each flag is cleared once the
      // name is noted; otherwise the next screened well would be listed too.
      for (auto [flag, list] : {std::pair{&reports.outsideGrid, &screens.outside},
                                {&reports.aboveTop, &screens.above},
                                {&reports.belowBottom, &screens.below}})
        if (*flag) {
          *list += name + ", ";
          *flag = false;
        }
    } else {
      mfiGetFeatureLayerRange(to, atts, FK_POINT, id, layers, from);
      // A well's rate is its total flow, shared by the active layers of its range as a specified flow is.
      shares = mfiGetLayerShares(type == "well" ? "spec. flow" : type, i, j, from, to, ibound);
    }
    for (int layer = from; layer <= to; ++layer) {
      gridcellrec* cell = mfCellAt(layer, i, j);
      if (!cell || cell->id() > ibound.size() || ibound[cell->id() - 1] <= 0) continue;
      // The screen calculation fills shares itself, so its length is not taken for granted: a
      // layer without an entry counts as 0 instead of reading past the end.
      const double share = layer - from < static_cast<int>(shares.size()) ? shares[layer - from] : 0.0;
      context.SetCell(cell, share, 1.0);
      mfiTransferCellPeriods(context, excluded, ibound);
    }
  }
}

void warnScreens(const ScreenNames& screens) {
  mfscreenreports& reports = mfScreenReports();
  if (reports.allConductivitiesZero)
    utMessage(MSG_WARNING, std::string("At least one well screen intersects cells where the ") +
                               "hydraulic conductivities are all zero.  The flow rate " +
                               "for the wells in these cells has been set to zero.");
  reports.allConductivitiesZero = false;
  // Each name was added with a trailing comma and space, so "W1, W2, " becomes "W1, W2.". The list
  // must not be empty, which the callers check first.
  auto listed = [](const std::string& names) { return names.substr(0, names.size() - 2) + "."; };
  if (!screens.outside.empty())
    utMessage(MSG_WARNING, std::string("The following well screens do not intersect the ") +
                               "MODFLOW grid and will not be included in the model: " + listed(screens.outside));
  if (!screens.above.empty())
    utMessage(MSG_WARNING, std::string("The following well screens extend above the MODFLOW ") +
                               "grid and will have their top elevations changed to " + "match the grid: " +
                               listed(screens.above));
  if (!screens.below.empty())
    utMessage(MSG_WARNING, std::string("The following well screens extend below the MODFLOW ") +
                               "grid and will have their bottom elevations changed " + "to match the grid: " +
                               listed(screens.below));
}

}  // namespace

int mfiGridLayers() {
  int ni = 0, nj = 0, nk = 0;
  ge3DGrid().GetDimensions(&ni, &nj, &nk);
  return nk;
}

// An empty range is a possible result: "From layer" 4 and "To layer" 6 in a grid of 3 layers give
// from = 4 and to = 3. Callers loop from from to to and so map nothing for such a feature.
void mfiGetFeatureLayerRange(int& to, const ECovAtts& atts, int kind, int featureId, int layers, int& from) {
  int automatic = 0;
  if (atts.GetIntValue(kind, featureId, "Auto assign layer", automatic) && automatic != 0) {
    from = 1;
    to = layers;
  } else {
    if (!atts.GetIntValue(kind, featureId, "From layer", from)) from = atts.m_fromLayer;
    if (!atts.GetIntValue(kind, featureId, "To layer", to)) to = atts.m_toLayer;
    from = std::max(from, 1);
    to = std::min(to, layers);
  }
  // Comes last so that it overrides both branches above: a seepage face searches the whole depth
  // for its top active cell, whatever layers were entered.
  if (mfiFeatureType(atts, kind, featureId) == "seepage face") {
    from = 1;
    to = layers;
  }
}

void mfiMapSourcesSinks(const std::vector<coveragerec*>& coverages, std::vector<int>& ibound) {
  // The observation writers share the screen reports; only this run's wells may be named.
  mfScreenReports() = {};
  std::vector<int> specHeads;
  if (mfModelData()) mfModelData()->GetBcCellIds(kSourcesSinksToCellsSpecHead, &specHeads);
  // A snapshot taken before any mapping and handed to each transfer as the cells to leave out.
  // Specified heads added to the store later would not be in it.
  const std::set<int> excluded(specHeads.begin(), specHeads.end());
  std::vector<int> zones;
  const bool hasZones = mfGetZoneBudgetIds(zones);
  for (coveragerec* coverage : coverages)
    if (ECovAtts* atts = fcGetCoverageAtts(coverage)) mapPolygons(*coverage, *atts, excluded, ibound, zones);
  // The zones are written back once, after the polygons of all coverages, and only if they could
  // be read in the first place.
  if (hasZones) mfSetZoneBudgetIds(zones);
  // Lives across all coverages, so that each warning appears at most once and names the wells of
  // the whole run.
  ScreenNames screens;
  for (coveragerec* coverage : coverages) {
    ECovAtts* atts = fcGetCoverageAtts(coverage);
    if (!atts) continue;
    if (atts->GetBcTypes().count("Barrier")) mfiMapBarrierArcs(*coverage, *atts);
    if (atts->GetBcTypes().count("Stream")) mfiMapStreamArcs(*coverage, *atts, ibound);
    mapArcs(*coverage, *atts, excluded, ibound);
    mapPoints(*coverage, *atts, excluded, ibound, screens);
  }
  warnScreens(screens);
}
