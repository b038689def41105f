/*
 * Picks and selects the boundary nodes of the 3D mesh. They have no selection list of their own:
 * the underlying node goes to seInsertNodeIntoSelected, so they sit among the mesh's other
 * selected nodes and are told apart by boundaryLink. A click may unselect, while the id,
 * select-all, box and polygon routes only add. Box and polygon share addBoundaryNodesWhere and
 * differ in the test they hand it.
 */
#include "edit/selection/BoundaryNodeSelections.h"

#include "edit/selection/AreaTests.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/MeshPicking.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/SelectionInfo.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/Primitives2D.h"

namespace {

bool shown(const bdnoderec& boundary) { return (boundary.flags & BD_SHOWN) && (boundary.node->flags & NODE_SHOWN); }

template <class Visit>
void forBoundaryNodes(Visit visit) {
  // Entries without a node are passed over, so visitors can use boundary.node without testing it.
  for (bdnoderec* boundary = me3DMesh().boundaryNodes; boundary; boundary = boundary->next)
    if (boundary->node) visit(*boundary);
}

}  // namespace

bdnoderec* seGetFirstSelectedBoundaryNode() {
  for (noderec* node : seSelectedMeshNodes(me3DMesh()))
    if (node->boundaryLink) return static_cast<bdnoderec*>(node->boundaryLink);
  return nullptr;
}

bool sePickBoundaryNode(int x, int y) {
  bool found = false;
  noderec* node = seFindClosestMeshNode(x, y, &found, me3DMesh());
  // The result is used only once found is true. When the closest mesh node has no boundary link,
  // nothing is picked, even if a boundary node lies close by.
  const bool picked = found && node->boundaryLink && seInsertNodeIntoSelected(me3DMesh(), node, true);
  ewUpdateXYZFBar();
  return picked;
}

bool seSelectBoundaryNodeById(int id) {
  bool found = false;
  forBoundaryNodes([id, &found](bdnoderec& boundary) {
    if (found || boundary.node->id != id) return;
    seInsertNodeIntoSelected(me3DMesh(), boundary.node, false);
    found = true;
  });
  // True means the id exists on the boundary, even if that node is hidden or was already selected.
  return found;
}

// A select-all only adds: a node already selected stays selected.
void seSelectAllBoundaryNodes() {
  forBoundaryNodes([](bdnoderec& boundary) {
    if (shown(boundary) && !(boundary.node->flags & NODE_SELECTED))
      seInsertNodeIntoSelected(me3DMesh(), boundary.node, false);
  });
}

namespace {

void addBoundaryNodesWhere(const auto& inside) {
  forBoundaryNodes([&inside](bdnoderec& boundary) {
    const noderec& node = *boundary.node;
    if (shown(boundary) && !(node.flags & NODE_SELECTED) && inside(Point3d{node.x, node.y, node.z}))
      seInsertNodeIntoSelected(me3DMesh(), boundary.node, false);
  });
}

}  // namespace

bool seDragSelectBoundaryNodes(int x, int y) {
  ScreenRect rect;
  const bool box = seiTrackBox(x, y, rect);
  if (box) addBoundaryNodesWhere([&rect](const Point3d& p) { return seiInScreenRect(rect, p); });
  drFlush();
  ewUpdateXYZFBar();
  return !box;
}

void seSelectBoundaryNodesInPoly(const IntPoint2d* screen, int count) {
  // Only a positive result counts, so a node on the polygon's outline stays out.
  addBoundaryNodesWhere([&](const Point3d& p) { return seiPolygonTest(p, nullptr, screen, count) > 0; });
  ewUpdateXYZFBar();
}
