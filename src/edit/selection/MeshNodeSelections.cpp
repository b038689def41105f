/*
 * Keeps the node selections of both meshes in the NODE_SELECTED bit of their nodes and draws them
 * as point highlights. Single changes pass through seInsertNodeIntoSelected, while clearing works
 * on a collected batch. An all-nodes flag is raised at the end of a select-all and dropped when a
 * node is unselected or a selection is cleared. Counting, collecting and drawing share one walk
 * over the node list.
 */
#include "edit/selection/MeshNodeSelections.h"

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "display/HighlightDrawing.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/SelectionState.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

void highlight(const meshrec& mesh, const noderec& node, bool xorFlag) {
  dpHighlightPoint(node.x, node.y, node.z, xorFlag, mesh.moduleKind);
}

template <class Visit>
void forEachSelected(const meshrec& mesh, Visit visit) {
  for (noderec* node = mesh.nodes.first.get(); node; node = node->next.get())
    if (node->flags & NODE_SELECTED) visit(*node);
}

void drawSelected(const meshrec& mesh) {
  forEachSelected(mesh, [&mesh](const noderec& node) { highlight(mesh, node, false); });
}

}  // namespace

bool seInsertNodeIntoSelected(meshrec& mesh, noderec* node, bool mayUnselect) {
  if (!node) return false;
  const bool selected = node->flags & NODE_SELECTED;
  // A refused node writes 0 over a 1 that an earlier node may have set. Loops that add many nodes
  // therefore test the bit before they call.
  if (selected && !mayUnselect) {
    seSetSelectionChanged(0);
    return false;
  }
  node->flags = selected ? node->flags & ~NODE_SELECTED : node->flags | NODE_SELECTED;
  // Taking out one node ends the state in which the selection is the whole set; adding a node
  // leaves that flag alone.
  if (selected) seSetAllMeshNodesSelected(false);
  dpDrawHighlightOnWindow([&mesh, node] { highlight(mesh, *node, true); });
  seSetSelectionChanged(1);
  return true;
}

void seClearSelectedNodes(meshrec& mesh, bool noDraw) {
  // For the 3D mesh the patch nodes are dealt with first, and the selected nodes are collected
  // only afterwards, so the list matches the bits as they stand then.
  if (&mesh == &me3DMesh()) seTogglePatchNodes(0, 0, true);
  std::vector<noderec*> selected = seSelectedMeshNodes(mesh);
  if (selected.empty()) return;
  if (!noDraw)
    dpDrawHighlightOnWindow([&mesh, &selected] {
      for (const noderec* node : selected) highlight(mesh, *node, true);
    });
  for (noderec* node : selected) node->flags &= ~NODE_SELECTED;
  seSetAllMeshNodesSelected(false);
  seSetSelectionChanged(1);
}

// Accepts hidden nodes, and answers true for a node that was already selected.
bool seSelectMeshNodeById(meshrec& mesh, int id) {
  for (noderec* node = mesh.nodes.first.get(); node; node = node->next.get())
    if (node->id == id) {
      seInsertNodeIntoSelected(mesh, node, false);
      return true;
    }
  return false;
}

void seSelectAllMeshNodes() {
  meshrec& mesh = tnGetCurrentTool() == kToolSelect2DMeshNodes ? me2DMesh() : me3DMesh();
  for (noderec* node = mesh.nodes.first.get(); node; node = node->next.get())
    if ((node->flags & NODE_SHOWN) && !(node->flags & NODE_SELECTED)) seInsertNodeIntoSelected(mesh, node, false);
  seSetAllMeshNodesSelected(true);
}

std::vector<noderec*> seSelectedMeshNodes(const meshrec& mesh) {
  std::vector<noderec*> selected;
  forEachSelected(mesh, [&selected](noderec& node) { selected.push_back(&node); });
  return selected;
}

int seCountSelected2DMeshNodes() { return static_cast<int>(seSelectedMeshNodes(me2DMesh()).size()); }

int seCountSelected3DMeshNodes(int kinds) {
  int count = 0;
  // Kinds is a bit mask: a node with a boundary link tests bit 2, any other node bit 1. With kinds
  // 2 a node without a link gives 2 & 1 = 0 and is not counted; with 3 both sorts are.
  forEachSelected(me3DMesh(), [&count, kinds](const noderec& node) {
    if (kinds & (node.boundaryLink ? 2 : 1)) ++count;
  });
  return count;
}

void seInstallMeshNodeSelectionHighlights() {
  // The radius is read inside the callback, so each call sees the display option as it is at that
  // moment.
  dpSetModulePointSize(MODULE_2DMESH, [] { return mdGet2DMeshDispOpts().node.radius; });
  dpSetModulePointSize(MODULE_3DMESH, [] { return mdGet3DMeshDispOpts().node.radius; });
  dpSetSelectionDrawing(dpSelectionKind::Mesh2DNodes, [] { drawSelected(me2DMesh()); });
  dpSetSelectionDrawing(dpSelectionKind::Mesh3DNodes, [] { drawSelected(me3DMesh()); });
}
