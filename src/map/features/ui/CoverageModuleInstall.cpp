/*
 * Connects the coverage code to the rest of the program by registering callbacks; little here runs
 * until a command, a tree action or a query calls back. The install function hands over command
 * handlers, enable rules, explorer actions and data providers, then calls the install functions of
 * the related map tools. The handlers follow one pattern: act on the active coverage or the
 * selected tree items, and flag the project and request a redraw only if something came of it. The
 * callbacks look up the active coverage and the coverage list when called, so they hold no pointer
 * that could go stale.
 */
#include "map/features/ui/CoverageModuleInstall.h"

#include <utility>
#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/DataPresence.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "data/materials/MaterialClients.h"
#include "data/tree/ExplorerActions.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/TinSelections.h"
#include "geom/grid/CoverageRefineSource.h"
#include "map/conmod/CoverageExtents.h"
#include "map/conmod/ui/CDlgCovSetup.h"
#include "map/coverages/CoverageCopy.h"
#include "map/display/features/CoverageDrawing.h"
#include "map/display/features/MapLabelLists.h"
#include "map/display/features/MapSymbolLegend.h"
#include "map/display/MapDisplaySettings.h"
#include "map/display/ui/CDlgDispOptsMap.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/edit/CoverageMergeCommand.h"
#include "map/edit/FeatureArcPicking.h"
#include "map/edit/FeatureCandidates.h"
#include "map/edit/FeatureHighlights.h"
#include "map/edit/MapCreateTools.h"
#include "map/edit/MapSelectTools.h"
#include "map/edit/ui/ArcCommands.h"
#include "map/edit/ui/ConversionCommands.h"
#include "map/edit/ui/DlgChooseFeaturePolygon.h"
#include "map/edit/ui/DlgFindFeatureObject.h"
#include "map/edit/ui/DlgMapTo2DMesh.h"
#include "map/commands/ui/MapConversionCommands.h"
#include "map/edit/ui/SelectedAttributes.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/ShapeFeaturePoints.h"
#include "map/features/ui/CoverageProperties.h"
#include "map/features/ui/FeatureSelectionBridge.h"
#include "map/topology/ui/TopologyCommands.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  CMD_NEW_COVERAGE = 38394,
  CMD_CREATE_ARC_GROUP = 37393,
  CMD_MERGE_COVERAGES = 38408,
  CMD_FIND_FEATURE_OBJECT = 38526,
};
constexpr int kCoverageExtentsRank = 14;

// With no active coverage this returns false and leaves min and max untouched, so the caller must
// check the result before using the box.
bool activeCoverageBox(Point3d& min, Point3d& max) {
  const coveragerec* active = feGetActiveCoverage();
  return active && active->GetExtents(min, max);
}

// One coverage under each selected item (the map root or a conceptual model), made active and set up.
void fcNewCoverage() {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  bool made = false;
  for (ETreeItem* item : selected) {
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, item);
    // An item that yields no coverage is passed over and the remaining ones are still tried.
    if (!coverage) continue;
    // Each new coverage becomes active in turn, so the last one made is left active.
    feSetActiveCoverage(coverage, true);
    fcCoverageSetup(coverage);
    made = true;
  }
  if (!made) return;
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

// The explorer's New > Coverage: one coverage under the map root, made active, shown and set up.
void newCoverageUnderMapRoot(const std::vector<ETreeItem*>&) {
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, ptGetMapRoot());
  if (!coverage) return;
  // Flagged before the setup runs, so the new coverage counts as a change whatever comes of the
  // setup.
  setProjectModifiedFlags(PM_DATA, 1);
  feSetActiveCoverage(coverage, true);
  feSetMapDisplayDirty();
  ptShowNewEntry(coverage->treeItem, false);
  fcCoverageSetup(coverage);
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

// The arcs picked with the select tool count as well as those the coverage routines marked.
bool canCreateArcGroup() {
  // A group needs at least two arcs. A null active coverage counts 0 selected arcs, so the command
  // is then disabled.
  const coveragerec* active = feGetActiveCoverage();
  return feCoverageHasPointsOrArcs(active) && feSelectedArcCount(active) > 1;
}

void createArcGroup() {
  coveragerec* active = feGetActiveCoverage();
  if (!active) return;
  // The group is built from the records' selected bytes, so the arcs picked by id have to be
  // copied into them first.
  feTakeSelectionIntoRecords(active);
  farcgrouprec* group = nullptr;
  feNewFeatureArcGroup(active, &group);
  // This comes before the null check so that the selection module matches the records again even
  // when no group was made.
  fePutRecordSelection(active);
  if (!group) return;
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

void changed() {
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

void mergeCoverages(const std::vector<ETreeItem*>& items) {
  // The merge reports nothing back here, so the length of the coverage list before and after
  // decides whether the project is flagged and redrawn.
  const int before = feCoverageList.count;
  feMergeSelectedCoverages(items);
  if (feCoverageList.count != before) changed();
}

// Fills the table of functions that the explorer's coverage entries call. Removing and duplicating
// flag the project themselves, so the entries need not.
void installItemOperations() {
  CoverageItemOperations operations;
  operations.remove = [](coveragerec* coverage) {
    feDeleteCoverage(coverage, &feCoverageList);
    changed();
  };
  operations.duplicate = [](const coveragerec* coverage, ETreeItem* parent) {
    coveragerec* copy = feCopyCoverage(coverage, &feCoverageList, true, parent);
    // A failed copy changes nothing, so only a real one is flagged; the null still goes back to
    // the caller.
    if (copy) changed();
    return copy;
  };
  operations.setup = [](coveragerec* coverage) { fcCoverageSetup(coverage); };
  operations.properties = feShowCoverageProperties;
  // The option is read at each call, so a change in the display options takes effect without
  // installing again.
  operations.inactiveShown = [] { return feMapDisplayOptions().inactiveCoverages.IsOn() != 0; };
  operations.unselectFeatures = [] {
    seClearSelectedFeaturePoints(false);
    seClearSelectedFeatureArcs(false);
    seClearSelectedFeaturePolys(false);
  };
  operations.unselectAll = [] { seUnselectAll(); };
  operations.forgetFeatureSelection = [] { seClearSelectedFeatures(true); };
  operations.displayChanged = feSetMapDisplayDirty;
  feSetCoverageItemOperations(std::move(operations));
}

}  // namespace

// Meant to run once at startup, before the commands and explorer actions registered here can be
// used.
void feInstallCoverageModule() {
  // Answers whether a material id is in use by walking the polygons of each coverage in the list
  // and stopping at the first match.
  mlRegisterMaterialUser(ML_COVERAGES, [](int id) {
    for (const coveragerec* c = feCoverageList.head; c; c = c->next)
      for (const fpolyrec* p = c->polygons.head; p; p = p->next)
        if (p->props.materialId == id) return true;
    return false;
  });
  maRegisterExtentsProvider("coverages", kCoverageExtentsRank, fcAddCoverageExtents);
  // A coverage with points or arcs counts as data; an empty one does not.
  daRegisterDataPresence(feAnyCoverageHasPointsOrArcs);
  // The current source is taken, given its one coverage function and put back, so the other
  // members keep what was set before. Building a fresh source here would wipe them.
  CoverageRefineSource source = fdiCoverageRefineSource();
  source.activeCoverageBox = activeCoverageBox;
  fdiSetCoverageRefineSource(std::move(source));
  cmSetCommandHandler(CMD_NEW_COVERAGE, fcNewCoverage);
  cmSetCommandHandler(CMD_CREATE_ARC_GROUP, createArcGroup);
  cmSetEnableRule(CMD_CREATE_ARC_GROUP, canCreateArcGroup);
  installItemOperations();
  // The menu command gathers the selected items itself, while the explorer action is handed them;
  // both then go through mergeCoverages.
  cmSetCommandHandler(CMD_MERGE_COVERAGES, [] {
    std::vector<ETreeItem*> selected;
    ptGetSelectedItems(selected);
    mergeCoverages(selected);
  });
  ptSetExplorerAction("Merge Coverages", mergeCoverages);
  ptSetExplorerAction("Coverage", newCoverageUnderMapRoot);
  feInstallTopologyCommands();
  feInstallArcCommands();
  feInstallSelectedAttributes();
  feInstallConversionCommands();
  feInstallMapTo2DMeshDialog();
  feInstallMapConversionCommands();
  feInstallFeatureArcPicking();
  feInstallFeatureHighlights();
  feInstallFeatureCandidates();
  feInstallShapeFeaturePoints();
  feInstallMapSelectTools();
  feInstallMapCreateTools();
  feInstallPolygonChooserDialog();
  cmSetCommandHandler(CMD_FIND_FEATURE_OBJECT, [] {
    // A redraw is requested only when the search reports success.
    if (seFindFeatureObject()) drRequestRedraw(0);
  });
  cmSetEnableRule(CMD_FIND_FEATURE_OBJECT, [] {
    const coveragerec* active = feGetActiveCoverage();
    // The polygon list's first record does not count as a polygon, as in the export and the
    // properties, so the test is for more than one. A coverage with a single polygon record and no
    // points or arcs has nothing to find.
    return active && (active->points.count > 0 || active->arcs.count > 0 || active->polygons.count > 1);
  });
  feInstallCoverageDrawing();
  feInstallMapLabelLists();
  feRegisterMapDisplayOptionsPage();
  feInstallMapSymbolLegend();
}
