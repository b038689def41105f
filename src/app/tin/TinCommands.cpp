#include "app/tin/TinCommands.h"

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/DataPresence.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tree/ExplorerActions.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/SnapVerticesToTin.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/TinTriangulation.h"
#include "core/shell/ToolIds.h"
#include "geom/tin/items/TinObjectCommands.h"
#include "geom/tin/items/TinProperties.h"
#include "geom/tin/items/TinTreeItem.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSelectBoundaryTriangles = 37941;
constexpr int kFillBetweenTinsToSolid = 37934, kFillBetweenTinsTo3DMesh = 37935;

std::vector<ETreeItem*> explorerTinNodes() {
  std::vector<ETreeItem*> nodes;
  ptGetSelectedItemsOfKind(nodes, TI_TIN);
  return nodes;
}

// The TINs whose properties the TIN row opens: those of the explorer's TIN nodes when there are
// any, else the TINs selected in the graphics window.
std::vector<tinrec*> propertiesTins() {
  std::vector<tinrec*> tins;
  for (const ETreeItem* node : explorerTinNodes())
    if (tinrec* tin = tnGetItemTin(node)) tins.push_back(tin);
  return tins.empty() ? seSelectedTins() : tins;
}

// The one TIN node selected in the explorer, else the one material set (its information box), else
// the one MODFLOW package node (its package dialog), else the one MODFLOW solution folder, else the
// one coverage or solid, else a module root with a summary when it alone is selected.
ETreeItem* tnPropertiesNode() {
  const std::vector<ETreeItem*> tins = explorerTinNodes();
  if (!tins.empty()) return tins.size() == 1 ? tins.front() : nullptr;
  std::vector<ETreeItem*> sets;
  ptGetSelectedItemsOfKind(sets, TI_3DGRIDMATSET);
  if (!sets.empty()) return sets.size() == 1 ? sets.front() : nullptr;
  std::vector<ETreeItem*> packages;
  ptGetSelectedItemsOfKind(packages, TI_PACK);
  if (!packages.empty()) return packages.size() == 1 ? packages.front() : nullptr;
  // A MODFLOW solution folder shows its residual statistics.
  std::vector<ETreeItem*> solutions;
  ptGetSelectedItemsOfKind(solutions, TI_SOLUTION);
  if (!solutions.empty()) {
    const solutionrec* record = solutions.size() == 1 ? fnGetSolutionRecord(solutions.front()) : nullptr;
    return record && record->modelType == SOLUTION_MODFLOW ? solutions.front() : nullptr;
  }
  // A coverage and a solid show their own properties.
  for (int kind : {TI_COVER, TI_SOLID}) {
    std::vector<ETreeItem*> objects;
    ptGetSelectedItemsOfKind(objects, kind);
    if (!objects.empty()) return objects.size() == 1 ? objects.front() : nullptr;
  }
  // A module's root alone (the TIN, borehole, solid and scatter roots, the mesh and grid roots) shows
  // the module's summary.
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  const auto* root = selected.size() == 1 ? dynamic_cast<ETreeItemRoot*>(selected.front()) : nullptr;
  return root && ptHasModuleProperties(root->GetModuleKind()) ? selected.front() : nullptr;
}

// The TIN count of the explorer's menu is the explorer's; every other menu counts the graphics'.
TinMenuState tinMenuState(bool explorerMenu) {
  std::vector<tinrec*> selected;
  seGetChosenTins(selected, explorerMenu);
  TinMenuFacts facts;
  facts.tinsExist = tnGetTinCount() > 0;
  facts.selectedTins = static_cast<int>(selected.size());
  facts.activeTinExists = facts.tinsExist && tnGetActiveTin();
  facts.vertexStringsSelected = !seSelectedVertexStrings().empty();
  facts.verticesSelected = !seSelectedVertices().empty();
  facts.mesh2dExists = me2DMesh().nodes.numNodes > 0;
  facts.tinContoursShown = tnGetDisplayOptions().contours.IsOn() != 0;
  return tnBuildTinMenuState(facts);
}

}  // namespace

// The explorer keeps its TIN nodes selected (a new TIN's node is) while the user picks TINs in the
// graphics window: only a command from the explorer's own menu takes its selection.
std::vector<tinrec*> tnGetSelectedTins() {
  std::vector<tinrec*> tins;
  seGetChosenTins(tins, ptRunningContextCommand());
  return tins;
}

std::vector<tinrec*> tnGetTinsToActOn() {
  std::vector<tinrec*> tins = tnGetSelectedTins();
  if (tins.empty() && !ptRunningContextCommand())
    if (tinrec* active = tnGetActiveTin()) tins.push_back(active);
  return tins;
}

TinMenuState tnGetTinMenuState() { return tinMenuState(ptRunningContextCommand()); }

void tnNewTinCommand() {
  if (tnGetCurrentTool() == kToolSelectTinsId) seClearSelectedTins(true);
  tinrec* tin = tnNewTin(true, nullptr, "tin (1)");
  if (!tin) return;
  tnSetActiveTin(tin);
  setProjectModifiedFlags(0x1, 1);
  tnSetCurrentModule(MK_TIN);
  drRequestRedraw(0);
}

void tnMakeActiveCommand() {
  const std::vector<ETreeItem*> nodes = explorerTinNodes();
  if (nodes.size() == 1) {
    nodes.front()->MakeActive();
    return;
  }
  if (nodes.size() > 1) {
    utMessage(MSG_WARNING, "You must select only one TIN.");
    return;
  }
  tnMakeSelectedTinActive();
}

void tnDuplicateCommand() {
  for (tinrec* tin : tnGetTinsToActOn()) {
    ETreeItem* parent = tin->treeItem ? ptGetParentItem(tin->treeItem) : nullptr;
    if (!tnDuplicateTin(tin, parent)) return;
  }
  setProjectModifiedFlags(0x1, 1);
}

void tnPropertiesCommand() {
  // Several TIN nodes in the explorer: the TIN row says to pick one.
  if (explorerTinNodes().size() > 1) {
    gnEditSelectionAttributes(true);
  } else if (ptRunningContextCommand()) {
    // From a node's menu: the first selected node's own properties, whatever the tool selects.
    std::vector<ETreeItem*> selected;
    ptGetSelectedItems(selected);
    if (!selected.empty()) selected.front()->ShowProperties();
  } else if (ETreeItem* node = tnPropertiesNode())
    node->ShowProperties();
  else
    gnEditSelectionAttributes(false);
}

void tnLockAllVerticesCommand() { tnSetLockAllVertices(tnGetLockAllVertices() ? 0 : 1); }

void tnTriangulateCommand() {
  const std::vector<tinrec*> tins = tnGetTinsToActOn();
  for (const tinrec* tin : tins) {
    if (tin->triangles.count == 0) continue;
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Retriangulating will delete existing triangles.", &ok);
    if (!ok) return;
    break;
  }
  for (tinrec* tin : tins) trRetriangulateTin(tin);
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(0);
}

void tnSelectBoundaryTrianglesCommand() {
  const std::vector<tinrec*> tins = tnGetTinsToActOn();
  if (tins.size() == 1) seSelectBoundaryTrianglesOf(*tins.front());
}

void tnInstallTinCommands(std::function<void()> openTinSettings) {
  cmSetCommandHandler(CMD_NEW_TIN, tnNewTinCommand);
  // The explorer's New > TIN names the new TIN at once.
  ptSetExplorerAction("TIN", [](const std::vector<ETreeItem*>&) {
    tinrec* tin = tnNewTin(true, nullptr, "tin (1)");
    if (!tin) return;
    setProjectModifiedFlags(PM_DATA, 1);
    ptShowNewEntry(tin->treeItem, true);
  });
  cmSetCommandHandler(CMD_MAKE_TIN_ACTIVE, tnMakeActiveCommand);
  cmSetCommandHandler(CMD_DUPLICATE_TIN, tnDuplicateCommand);
  cmSetCommandHandler(CMD_LOCK_ALL_VERTICES, tnLockAllVerticesCommand);
  cmSetCommandHandler(CMD_TRIANGULATE_TIN, tnTriangulateCommand);
  cmSetCommandHandler(CMD_TIN_SETTINGS, std::move(openTinSettings));
  // The Macros bar's Properties button is Edit > Properties... on the bar.
  for (int id : {CMD_PROPERTIES, CMD_PROPERTIES_BUTTON}) cmSetCommandHandler(id, tnPropertiesCommand);
  seSetToolAttributesEditor(kToolSelectTinsId, [] { return true; }, [] {
    const std::vector<tinrec*> selected = propertiesTins();
    if (selected.size() != 1) {
      utMessage(MSG_WARNING, "You must select only one TIN to change the properties.");
      return false;
    }
    tnEditTinProperties(selected.front());
    return true;
  });
  // The selection's properties are offered only while the project holds data.
  for (int id : {CMD_PROPERTIES, CMD_PROPERTIES_BUTTON})
    cmSetEnableRule(id,
                    [] { return tnPropertiesNode() != nullptr || (daAnyDataExists() && seHasSelectionProperties()); });
  cmSetEnableRule(CMD_NEW_TIN, [] { return tnGetTinMenuState().newTin; });
  cmSetEnableRule(CMD_MAKE_TIN_ACTIVE, [] { return tnGetTinMenuState().makeActive; });
  cmSetEnableRule(CMD_DUPLICATE_TIN, [] { return tnGetTinMenuState().duplicate; });
  cmSetEnableRule(CMD_LOCK_ALL_VERTICES, [] { return tnGetTinMenuState().lockAllVertices; });
  cmSetEnableRule(CMD_VERTEX_STRINGS_TO_ARCS, [] { return tnGetTinMenuState().vertexStringsToArcs; });
  cmSetEnableRule(CMD_TIN_CONTOURS_TO_ARCS, [] { return tnGetTinMenuState().tinContoursToArcs; });
  // The map module handles the two conversions to coverages.
  cmSetEnableRule(CMD_TIN_BOUNDARY_TO_POLYGON, [] { return tnGetTinMenuState().tinBoundaryToPolygon; });
  cmSetEnableRule(CMD_TIN_THIESSEN_TO_POLYGONS, [] { return tnGetTinMenuState().tinThiessenToPolygons; });
  cmSetCheckRule(CMD_LOCK_ALL_VERTICES, [] { return tnGetLockAllVertices() != 0; });
  cmSetCommandHandler(kSelectBoundaryTriangles, tnSelectBoundaryTrianglesCommand);
  cmSetEnableRule(kSelectBoundaryTriangles, [] { return tnGetTinMenuState().selectBoundaryTriangles; });
  cmSetEnableRule(CMD_TRIANGULATE_TIN, [] { return tnGetTinMenuState().triangulate; });
  cmSetEnableRule(CMD_TIN_SETTINGS, [] { return tnGetTinMenuState().tinSettings; });
  // The items of the explorer's menu of several TIN nodes that hang on how many are selected.
  for (const auto& [id, flag] : {std::pair{kFillBetweenTinsToSolid, &TinMenuState::fillBetweenTinsToSolid},
                                {kFillBetweenTinsTo3DMesh, &TinMenuState::fillBetweenTinsTo3DMesh},
                                {CMD_INTERSECT_TINS, &TinMenuState::intersectTins}})
    ptSetContextCommandState(id, {[flag] { return tinMenuState(true).*flag; }, {}});
  cmSetCommandHandler(CMD_SNAP_VERTICES_TO_TIN, ewSnapVerticesToTin);
  cmSetEnableRule(CMD_SNAP_VERTICES_TO_TIN, [] { return tnGetTinMenuState().snapVerticesToTin; });
}
