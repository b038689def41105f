/*
 * Snaps map features and 2D mesh nodes together, moving the side that the direction names. A run
 * makes its early checks, fills the options from the current selection and hands them to an
 * installed dialog, which must accept before anything moves. The chosen coverages then go feature
 * by feature through one pairing routine that overwrites coordinates in place. Display and project
 * flags are set last, once for the whole run.
 */
#include "models/femwater/maptomesh/SnapMapAnd2DMesh.h"

#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Distances.h"
#include "core/project/ProjectState.h"
#include "data/NodeList.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/maptomesh/MeshModelCoverages.h"
#include "models/wash123d/maptowash/SubdomainPasses.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// A local static is built on first use, so the dialog can be installed whatever the start-up order
// of other code. It is empty until then, and calling an empty std::function throws, hence the test
// before the call.
std::function<bool(FmSnapOptions&)>& optionsDialog() {
  static std::function<bool(FmSnapOptions&)> dialog;
  return dialog;
}

// The nearest node is sought among all nodes before the selection is looked at, so a feature whose
// nearest node is unselected is skipped, not paired with a farther selected one. The tolerance is
// inclusive: with 5, a node 3 across and 4 up in plan still snaps.
void snapFeature(int direction, fpointrec& feature, meshrec& mesh, bool selectedOnly, double tolerance,
                 const std::unordered_set<const noderec*>& selectedNodes) {
  if (direction == FM_SNAP_MAP_TO_MESH && selectedOnly && !feature.selected) return;
  noderec* node = nullptr;
  noFindClosestNode(&mesh.nodes, feature.x, feature.y, feature.z, &node);
  if (!node) return;
  if (direction == FM_SNAP_MESH_TO_MAP && selectedOnly && !selectedNodes.count(node)) return;
  if (gmDistance2DCoords(feature.x, feature.y, node->x, node->y) > tolerance) return;
  if (direction == FM_SNAP_MAP_TO_MESH)
    feature.x = node->x, feature.y = node->y, feature.z = node->z;
  else
    node->x = feature.x, node->y = feature.y, node->z = feature.z;
}

// Without allVisible the active coverage is taken even when hidden. With it, hidden ones drop out,
// and the list is empty when the active coverage belongs to no conceptual model, so nothing moves.
std::vector<coveragerec*> coveragesToSnap(coveragerec* active, bool allVisible) {
  if (!allVisible) return {active};
  std::vector<coveragerec*> coverages;
  for (const ETreeItem* item : fmiCoverageItemsOfModelOf(active))
    if (coveragerec* c = fmiCoverageOf(item); c && c->visible) coverages.push_back(c);
  return coverages;
}

}  // namespace

void fmSetSnapOptionsDialog(std::function<bool(FmSnapOptions& options)> dialog) { optionsDialog() = std::move(dialog); }

// When nodes move, a later feature is matched against positions that earlier ones have already
// changed, so the order of features can affect the result.
void fmiSnapCoverage(int direction, coveragerec& coverage, meshrec& mesh, bool selectedOnly, bool excludeVertices,
                     double tolerance, const std::unordered_set<const noderec*>& selectedNodes) {
  for (fpointrec* p = coverage.points.head; p; p = p->next)
    snapFeature(direction, *p, mesh, selectedOnly, tolerance, selectedNodes);
  for (fpointrec* p = coverage.nodes.head; p; p = p->next) {
    // Vertices are the entries without an id record.
    if (excludeVertices && !p->info) continue;
    snapFeature(direction, *p, mesh, selectedOnly, tolerance, selectedNodes);
  }
}

void fmSnapMapAnd2DMesh(int direction) {
  coveragerec* active = feGetActiveCoverage();
  if (!active) {
    utMessage(MSG_WARNING, "You must create a coverage before you can perform this function!");
    return;
  }
  if (direction == FM_SNAP_MESH_TO_MAP && mdGetMeshNodesLocked(true)) {
    utMessage(MSG_WARNING,
              std::string("You must unlock the 2D Mesh nodes before you can edit node ") + "locations. Aborting");
    return;
  }
  meshrec& mesh = me2DMesh();
  FmSnapOptions options;
  options.direction = direction;
  // Counts the side that will move; the answer sets the starting value of snapAll.
  options.selectionExists = direction == FM_SNAP_MESH_TO_MAP
                                ? !seSelectedMeshNodes(mesh).empty()
                                : seCountSelectedFeaturePoints(SE_FEATURE_POINTS | SE_FEATURE_NODES) > 0;
  options.snapAll = !options.selectionExists;
  if (!optionsDialog() || !optionsDialog()(options)) return;
  const bool selectedOnly = !options.snapAll;
  const std::vector<coveragerec*> coverages = coveragesToSnap(active, options.allVisibleCoverages);
  if (direction == FM_SNAP_MESH_TO_MAP && selectedOnly) {
    // The selected nodes are those of the working mesh as it stands: switching subdomains would free them.
    const std::vector<noderec*> selected = seSelectedMeshNodes(mesh);
    const std::unordered_set<const noderec*> nodes(selected.begin(), selected.end());
    for (coveragerec* c : coverages)
      fmiSnapCoverage(direction, *c, mesh, true, !options.includeVertices, options.tolerance, nodes);
  } else {
    FmSubdomainPasses passes(mesh);
    for (int pass = 0; pass < passes.Count(); ++pass) {
      passes.Activate(pass);
      // selectedOnly can be true here only when map features move, and that direction reads each
      // feature's own flag, so the empty node set is not consulted.
      for (coveragerec* c : coverages)
        fmiSnapCoverage(direction, *c, mesh, selectedOnly, !options.includeVertices, options.tolerance, {});
      passes.Deactivate(pass);
    }
  }
  if (direction == FM_SNAP_MESH_TO_MAP)
    mdSet2DMeshDispAttsChanged(true);
  else
    feSetMapDisplayDirty();
  // The points or nodes moved are the project's, to be saved again.
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}
