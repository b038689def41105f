/*
 * Connects the topology commands of the feature map to the code that edits the active coverage. A
 * polygon build, a conversion or a deletion first brings the current selection into the records,
 * then edits them, then shows the record selection again, so the order of these calls matters.
 * Clean and Ungroup do without that exchange. The enable rules look at the active coverage and the
 * selection but change nothing. With no active coverage, the build, conversion, ungroup and delete
 * handlers return at once.
 */
#include "map/topology/ui/TopologyCommands.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/prefs/Preferences.h"
#include "core/project/ProjectState.h"
#include "edit/selection/MapSelections.h"
#include "edit/tools/EditCommands.h"
#include "map/conmod/SimulatorServices.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/edit/ui/DlgCleanFeatureObjects.h"
#include "map/features/ArcGroups.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/ui/FeatureSelectionBridge.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/NodeVertexConversion.h"
#include "map/topology/PolygonBuilding.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  CMD_BUILD_POLYGONS = 37390,
  CMD_CLEAN = 37391,
  CMD_SWAP_NODES_VERTICES = 37408,
  CMD_VERTICES_TO_NODES = 38675,
  CMD_NODES_TO_VERTICES = 38676,
  CMD_DELETE_ARC_GROUPS = 38202,
  CMD_UNGROUP = 38203,
};

bool activeHasPointsOrArcs() { return feCoverageHasPointsOrArcs(feGetActiveCoverage()); }

// Reads the record flags only, in the node list and then the point list, and stops at the first
// hit. Picks that exist only in the selection store are not seen here, which is why
// canDeleteFeatures asks for the selection counts as well.
bool anySelectedPoint(const coveragerec* c) {
  for (const fpointlist* list : {&c->nodes, &c->points})
    for (const fpointrec* p = list->head; p; p = p->next)
      if (p->selected) return true;
  return false;
}

bool anySelectedArc(const coveragerec* c) {
  for (const farcrec* arc = c->arcs.head; arc; arc = arc->next)
    if (arc->selected) return true;
  return false;
}

// A node or vertex of the kinds (SE_FEATURE_NODES, SE_FEATURE_VERTICES) is selected in either place:
// a conversion is offered only when it has something of its own kind to convert.
bool pointsOfKindSelected(int kinds) {
  const coveragerec* c = feGetActiveCoverage();
  if (!feCoverageHasPointsOrArcs(c)) return false;
  // A record in the node list counts as a node when it has info and as a vertex when it has none.
  // With kinds set to SE_FEATURE_VERTICES, a selected record with info is passed over and one
  // without it matches.
  for (const fpointrec* p = c->nodes.head; p; p = p->next)
    if (p->selected && ((p->info ? SE_FEATURE_NODES : SE_FEATURE_VERTICES) & kinds)) return true;
  return !feSelectedFeaturePoints(c, kinds).empty();
}

void finish(unsigned flags) {
  setProjectModifiedFlags(flags, 1);
  drRequestRedraw(0);
}

void buildPolygons() {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  // Has to run before the build: fePutRecordSelection below shows what the record flags say, so
  // they must hold the current picks by then.
  feTakeSelectionIntoRecords(coverage);
  {
    // Lives to the end of this block, so attribute hooks are suspended for the build alone and the
    // selection steps below run without the suspension.
    const feAttributeHookSuspension suspension;
    feBuildPolygonsFromArcs(false, coverage);
  }
  // Only the polygons this build made show selected afterwards; a polygon picked before gives way.
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next) p->selected = p->workFlags == 1 ? 1 : 0;
  fePutRecordSelection(coverage);
  finish(PM_DATA);
}

void clean() {
  feCleanFeatureObjects();
  finish(PM_DATA);
}

// The conversion is a template argument, not a parameter, so that each instantiation is a plain
// function without arguments, as buildPolygons and the other handlers are.
template <void (*Convert)(coveragerec*)>
void convertPoints() {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  feTakeSelectionIntoRecords(coverage);
  Convert(coverage);
  fePutRecordSelection(coverage);
  finish(PM_DATA);
}

// Gives the two-argument conversion the one-argument form that convertPoints requires;
// nodesToVertices does the same. feSwapSelectedNodesAndVertices already fits.
void verticesToNodes(coveragerec* c) { feConvertSelectedVerticesToNodes(c, nullptr); }
void nodesToVertices(coveragerec* c) { feConvertSelectedNodesToVertices(c, nullptr); }

// Every selected arc group; all at once when every group is selected.
void deleteSelectedArcGroups(coveragerec* coverage) {
  // A copy of the ids, so deleting groups cannot change the list being walked.
  const std::vector<int> ids = seGetSelectedFeatureArcGroups();
  // Compares counts, not ids: 3 selected of 3 groups takes the short way, 2 of 3 goes id by id.
  // When there are no groups and no selection, 0 equals 0 and the delete-all call runs.
  if (static_cast<int>(ids.size()) == coverage->arcGroups.count) {
    feDeleteAllArcGroups(coverage);
  } else {
    for (int id : ids)
      for (farcgrouprec* g = coverage->arcGroups.head; g; g = g->next)
        if (g->id == id) {
          // The search ends right after the deletion because g must not be followed to its next
          // once it is gone. The next id starts again from the head, and an id that matches no
          // group is passed over.
          feDeleteArcGroup(coverage, g);
          break;
        }
  }
  seClearSelectedFeatureArcGroups(true);
}

void ungroup() {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  // Kept for the comparison below: an Ungroup that removed nothing leaves the modified flags
  // alone.
  const int before = coverage->arcGroups.count;
  deleteSelectedArcGroups(coverage);
  seClearSelectedFeatures(false);
  // The groups that went are a change of the coverage, to be saved like their making.
  if (coverage->arcGroups.count != before) setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

bool canDeleteFeatures() {
  const coveragerec* c = feGetActiveCoverage();
  if (!c) return false;
  return anySelectedPoint(c) || anySelectedArc(c) || seCountSelectedFeatureArcGroups() > 0 ||
         seCountSelectedFeaturePoints(SE_FEATURE_POINTS | SE_FEATURE_NODES | SE_FEATURE_VERTICES) > 0 ||
         seCountSelectedFeatureArcs() > 0 || seCountSelectedFeaturePolys() > 0;
}

void deleteFeatures() {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  feTakeSelectionIntoRecords(coverage);
  // The count check keeps an empty group selection out of the count comparison in
  // deleteSelectedArcGroups. Groups go before the features, while their selection is still there.
  if (seCountSelectedFeatureArcGroups() > 0) deleteSelectedArcGroups(coverage);
  feDeleteSelectedFeatures(coverage, prefsrec().general.confirmDeletions);
  fePutRecordSelection(coverage);
  // Flows observed through the deleted features were computed for the old map.
  fcDeleteFlowObservationFiles();
}

}  // namespace

void feInstallTopologyCommands() {
  cmSetCommandHandler(CMD_BUILD_POLYGONS, buildPolygons);
  cmSetEnableRule(CMD_BUILD_POLYGONS, activeHasPointsOrArcs);
  cmSetCommandHandler(CMD_CLEAN, clean);
  cmSetEnableRule(CMD_CLEAN, activeHasPointsOrArcs);
  cmSetCommandHandler(CMD_SWAP_NODES_VERTICES, convertPoints<feSwapSelectedNodesAndVertices>);
  cmSetCommandHandler(CMD_VERTICES_TO_NODES, convertPoints<verticesToNodes>);
  cmSetCommandHandler(CMD_NODES_TO_VERTICES, convertPoints<nodesToVertices>);
  cmSetEnableRule(CMD_SWAP_NODES_VERTICES, [] { return pointsOfKindSelected(SE_FEATURE_NODES | SE_FEATURE_VERTICES); });
  cmSetEnableRule(CMD_VERTICES_TO_NODES, [] { return pointsOfKindSelected(SE_FEATURE_VERTICES); });
  cmSetEnableRule(CMD_NODES_TO_VERTICES, [] { return pointsOfKindSelected(SE_FEATURE_NODES); });
  cmSetCommandHandler(CMD_DELETE_ARC_GROUPS, gnDeleteSelection);
  cmSetCommandHandler(CMD_UNGROUP, ungroup);
  // The rule and the action are handed over together, so Delete is offered under the same
  // conditions that deleteFeatures works on.
  seSetFeatureSelectionDeletion(canDeleteFeatures, deleteFeatures);
}
