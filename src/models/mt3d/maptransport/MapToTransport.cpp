/*
 * Runs the Map -> MT3D command: it finds the conceptual model behind the coverages, checks it
 * against the transport simulation and writes the features' values to the 3D grid. mtMapToMt3d
 * settles which coverages to map; mtiRunMapToMt3d checks, clears the old sources, intersects the
 * features with the grid and has each coverage's points, arcs and polygons mapped. The
 * intersection has to come first, because arcs and polygons read their cells from it. The
 * simulation, the MODFLOW model data and the grid are shared project state, so the checks run
 * before any of them is changed.
 */
#include "models/mt3d/maptransport/MapToTransport.h"

#include <string>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/ColumnScheme.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/maptomf/FeatureCellLinks.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/maptomf/MapToModflow.h"
#include "models/modflow/maptomf/SourcesSinksToCells.h"
#include "models/modflow/maptomf/TransportSourceValues.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/observations/ScreenLayers.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/maptransport/FeatureTransportValues.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool isTransportModelName(const std::string& name) { return name == "MT3DMS" || name == "RT3D" || name == "SEAM3D"; }

// Gives null for a null coverage, for one with no conceptual model above it and for an ancestor of
// another class, so callers need a single test.
EConModKVX* modelAbove(const coveragerec* coverage) {
  auto* item = coverage ? dynamic_cast<ETreeItemConMod*>(ptFindAncestorOfKind(coverage->treeItem, TI_CONMOD)) : nullptr;
  return item ? item->GetModel() : nullptr;
}

// The coverage the command's message names the model of.
const coveragerec* commandCoverage(const std::vector<ETreeItem*>& items) {
  // With no selection the active coverage names the model.
  if (items.empty()) return feGetActiveCoverage();
  ETreeItem* item = items.front();
  if (item->GetKind() == TI_CONMOD) {
    std::vector<ETreeItem*> found;
    // For a conceptual model item its first coverage stands in; a model without coverages leaves
    // the item null.
    ptFindItemsOfKind(item, TI_COVER, found);
    item = found.empty() ? nullptr : found.front();
  }
  // A dynamic cast of null gives null, so the test below covers both an empty model and an item of
  // another kind.
  const auto* cover = dynamic_cast<const ETreeItemCover*>(item);
  return cover ? cover->Coverage() : nullptr;
}

// Tells the check whether the reaction parameters have to be compared at all; one coverage that
// uses them is enough.
bool anyCoverageUsesReactionParameters(const EConModKVX& model) {
  if (!model.m_treeItem) return false;
  std::vector<ETreeItem*> found;
  ptFindItemsOfKind(model.m_treeItem, TI_COVER, found);
  for (ETreeItem* item : found) {
    const auto* cover = dynamic_cast<const ETreeItemCover*>(item);
    const ECovAtts* atts = cover ? fcGetCoverageAtts(cover->Coverage()) : nullptr;
    if (atts && attHas(atts->GetArealTypes(), "Reaction parameters")) return true;
  }
  return false;
}

bool sameSeam3dDefinition(const EConModKVX& model) {
  const auto& definition = mtSeam3DDefineSpecies();
  // A simulation without a definition counts as different.
  return definition && *definition == model.m_seam3d;
}

// Order counts: the names A, B against B, A do not match, although both lists hold the same names.
bool namesMatch(const std::vector<EMtReactionParameter>& a, const std::vector<EMtReactionParameter>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t n = 0; n < a.size(); ++n)
    if (a[n].name != b[n].name) return false;
  return true;
}

// The cells of the column (row, column) in the layers whose ICBUND is above 0.
void activeCellsOfColumn(int row, int column, int from, int to, std::vector<gridcellrec*>& cells) {
  // Both ends are included, so 2 to 4 looks at three layers and a from above to adds nothing.
  // Cells are appended, which lets an arc gather all its columns in one list.
  for (int k = from; k <= to; ++k) {
    gridcellrec* cell = mfCellAt(k, row, column);
    if (mtCellRecord(cell) && mtCellRecord(cell)->icbund > 0) cells.push_back(cell);
  }
}

// Filters points and arcs before their values are looked up. Polygons do not pass through here,
// since they can bring cell properties without being a source.
bool carriesTransport(const std::string& type) {
  return !type.empty() && type != "drain" && type != "seepage face" && type != "barrier" && type != CONMOD_NONE;
}

// Passes over points without info, without a type that carries transport, without source values or
// outside the grid. The rest get a layer range, from the well screen or from the layer attributes,
// and the active cells of their column go to mapToMT3D in one call.
void mapPoints(coveragerec& coverage, ECovAtts& atts, const std::vector<std::string>& species, int layers) {
  for (fpointrec* point = coverage.points.head; point; point = point->next) {
    if (!point->info) continue;
    const int id = point->info->id;
    const std::string type = mfiFeatureType(atts, FK_POINT, id);
    if (!carriesTransport(type) || !mfiHasTransportSourceValues(FK_POINT, id, type, species, atts)) continue;
    int i = 0, j = 0, k = 0;
    // Only the column (i, j) is used from here on. The layer k found from the point's z is
    // ignored, as the layers come from the screen or the attributes.
    if (!geFind3DColumnAtXY(point->x, point->y, point->z, &i, &j, &k)) continue;
    int from = 1, to = 1, useScreen = 0;
    atts.GetIntValue(FK_POINT, id, "Use screen", useScreen);
    // The screen counts for wells only; other types with the flag set still take their layers from
    // the attributes.
    if (type == "well" && useScreen != 0) {
      double top = 0.0, bottom = 0.0;
      atts.GetDoubleValue(FK_POINT, id, "Top scr.", top);
      atts.GetDoubleValue(FK_POINT, id, "Bot. scr.", bottom);
      std::vector<double> weights;
      // The call fills weights, but nothing here reads them: each active cell in the range gets
      // the same concentrations.
      mfiGetScreenLayers(top, bottom, i, j, layers, from, to, false, weights);
      // The transport mapping names no screens; what the rule met must not reach Map -> MODFLOW's list.
      mfScreenReports() = {};
    } else {
      // Mind the argument order: to goes in first and from last.
      mfiGetFeatureLayerRange(to, atts, FK_POINT, id, layers, from);
    }
    std::vector<gridcellrec*> cells;
    activeCellsOfColumn(i, j, from, to, cells);
    mapToMT3D(&atts, cells, FK_POINT, id);
  }
}

void mapArcs(coveragerec& coverage, ECovAtts& atts, const std::vector<std::string>& species, int layers) {
  for (farcrec* arc = coverage.arcs.head; arc; arc = arc->next) {
    const std::string type = mfiFeatureType(atts, FK_ARC, arc->id);
    if (!carriesTransport(type) || !mfiHasTransportSourceValues(FK_ARC, arc->id, type, species, atts)) continue;
    int from = 1, to = 1;
    mfiGetFeatureLayerRange(to, atts, FK_ARC, arc->id, layers, from);
    std::vector<gridcellrec*> cells;
    // Each linked cell stands for a whole column. The cells of all columns join one list, so the
    // arc's table is evaluated once per period and not once per column.
    for (const gridcellrec* column : mfiArcCells(*arc).cells)
      activeCellsOfColumn(column->i(), column->j(), from, to, cells);
    mapToMT3D(&atts, cells, FK_ARC, arc->id);
  }
}

void mapPolygons(coveragerec& coverage, ECovAtts& atts, int layers) {
  for (fpolyrec* polygon = coverage.polygons.head; polygon; polygon = polygon->next) {
    // Refers to the links made by mfiIntersectFeaturesWithGrid, so this has to run before
    // mfiFreeFeatureCells.
    const fegridcells& found = mfiPolygonCells(*polygon);
    if (found.cells.empty()) continue;
    const std::vector<bool> supplied = mfiPolygonArealUse(*polygon);
    int from = 1, to = 1;
    mfiGetFeatureLayerRange(to, atts, FK_POLYGON, polygon->id, layers, from);
    std::vector<gridcellrec*> cells;
    std::vector<bool> use;
    // cells and use grow together, one entry per grid cell, while areas and supplied hold one
    // entry per column. Two columns over layers 1 to 3 give six entries, the first three judged by
    // areas[0].
    for (std::size_t n = 0; n < found.cells.size(); ++n)
      for (int k = from; k <= to; ++k)
        if (gridcellrec* cell = mfCellAt(k, found.cells[n]->i(), found.cells[n]->j())) {
          cells.push_back(cell);
          // A column the polygon's loop only runs along holds none of it; one shared with a polygon
          // covering more of it takes that polygon's values.
          use.push_back(found.areas[n] > 0.0 && supplied[n]);
        }
    // Inactive cells are handed over too: the cell properties are written whatever the ICBUND, and
    // mapToMT3D leaves out those with 0 when it adds sources.
    mtiMapPolygonTransportProperties(cells, atts, polygon->id, use);
  }
}

}  // namespace

// Goes from the general to the particular: grid, simulation, transport model, species, parameters.
// Each test relies on the ones before it, and the first failure ends the check.
bool mtiCheckMapToMt3d(const EConModKVX& model) {
  if (!mfiCheckGridForMapping()) return false;
  const mtsimulationrec& sim = mtSimulation();
  if (!sim.exists) {
    utMessage(MSG_WARNING, std::string("MT3D is not initialized.  Unable to proceed with Map->MT3D ") + "command.");
    return false;
  }
  const std::string name = model.GetTransportModel();
  // A name other than the three transport models skips this test; mtiMapCoveragesToMt3d then
  // passes over that model's coverages.
  if (isTransportModelName(name) && mtFlavourOfModelName(name) != sim.flavour) {
    utMessage(MSG_ERROR, std::string("The transport model associated with the current conceptual model ") +
                             "does not match the transport model specified in MT3D in the 3D " +
                             "grid module. Aborting.");
    return false;
  }
  if (!fcSameSpecies(model.GetSpecies(), mtSpecies()) || (sim.flavour == kSeam3d && !sameSeam3dDefinition(model))) {
    utMessage(MSG_ERROR, std::string("The species associated with the current conceptual model do ") +
                             "not match the species specified in MT3D in the 3D grid " + "module. Aborting.");
    return false;
  }
  // Parameter lists may differ as long as no coverage of the model maps them.
  if (anyCoverageUsesReactionParameters(model)) {
    const std::vector<EMtReactionParameter> parameters = model.GetParameters();
    if (!namesMatch(parameters, mtReactionParameters())) {
      utMessage(MSG_ERROR, std::string("The parameters associated with the current conceptual model do ") +
                               "not match the parameters specified in MT3D in the 3D grid " + "module. Aborting.");
      return false;
    }
    // The names are known to agree by now, so a difference found here is reported as one of the
    // spatial variation flag.
    if (!fcSameParameters(parameters, mtReactionParameters())) {
      utMessage(MSG_ERROR, std::string("The spacial variable flag associated with the parameters in ") +
                               "the 3D grid module does not match the current conceptual " +
                               "model. You may need to turn on the \"Spacially vary all\" " +
                               "toggle in the Chemical Reaction package.");
      return false;
    }
  }
  return true;
}

void mtiMapCoveragesToMt3d(const std::vector<coveragerec*>& coverages) {
  const int layers = mfiGridLayers();
  for (coveragerec* coverage : coverages) {
    ECovAtts* atts = fcGetCoverageAtts(coverage);
    const EConModKVX* model = modelAbove(coverage);
    // Each coverage is judged by its own model and left out silently when it has no attributes, no
    // model or no transport model.
    if (!atts || !model || !isTransportModelName(model->GetTransportModel())) continue;
    std::vector<std::string> species;
    atts->GetSpeciesNames(species);
    mapPoints(*coverage, *atts, species, layers);
    mapArcs(*coverage, *atts, species, layers);
    mapPolygons(*coverage, *atts, layers);
  }
}

bool mtiRunMapToMt3d(const std::vector<coveragerec*>& coverages) {
  if (coverages.empty()) return true;
  // The model of the first coverage stands for the whole list, both in the check and in the
  // progress title.
  const EConModKVX* model = modelAbove(coverages.front());
  if (!model || !mtiCheckMapToMt3d(*model)) return false;
  EMfModelData* data = mfModelData().get();
  {
    EProgress progress;
    const std::string title = "Map -> " + model->GetTransportModel();
    progress.Begin(title.c_str(), 0.01, 0.0);
    // The mixing package starts afresh, and one the simulation has switched on stays: the simulator
    // stops without it when the flow model has sources, constant heads or transient periods.
    const bool mixing = mtSimulation().packages[mtpkg::ssm];
    mtDeleteSourceSink();
    if (mixing) mtInitializeSourceSink();
    // Links left from an earlier mapping go first, so the intersection starts with none.
    mfiFreeFeatureCells();
    mfiIntersectFeaturesWithGrid(coverages);
    progress.Update(0.2);
    mtiMapCoveragesToMt3d(coverages);
    progress.Update(0.8);
    // The links serve this run only; the next mapping intersects again.
    mfiFreeFeatureCells();
    progress.Update(1.0);
  }
  if (data) {
    // Merging waits until all coverages have added their sources, and the reuse of periods is then
    // worked out on the merged lists.
    data->MergeMt3dPointSources();
    // Starts at 1 because period 0 has no earlier period to reuse.
    for (int p = 1; p < data->GetNumStressPeriods(); ++p) mtUpdatePointSourceReuse(p);
  }
  gdMt3dDisp.gdSetMt3dDisplayDirty(true);
  setProjectModifiedFlags(PM_DATA, 1);
  setProjectModifiedFlags(PM_TRANSPORT, 1);
  drRequestRedraw(0);
  return true;
}

bool mtMapToMt3d(const std::vector<ETreeItem*>& items) {
  const coveragerec* coverage = commandCoverage(items);
  const EConModKVX* model = modelAbove(coverage);
  if (!coverage || !fcGetCoverageAtts(coverage) || !model) return false;
  const std::string name = model->GetTransportModel();
  std::vector<coveragerec*> coverages;
  // Coverages named by the selection are run at once; a missing simulation is then reported by
  // mtiCheckMapToMt3d.
  if (mfiSelectedCoverageItems(items, coverages)) return mtiRunMapToMt3d(coverages);
  if (!mtSimulation().exists) {
    // Here the message carries the name of the conceptual model's own transport model, for example
    // "RT3D is not initialized."
    utMessage(MSG_WARNING, name + " is not initialized. Unable to proceed with Map->" + name + " command.");
    return false;
  }
  if (!mfiCoveragesInScope(items, coverages)) return false;
  return mtiRunMapToMt3d(coverages);
}
