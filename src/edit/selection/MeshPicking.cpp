/*
 * Turns clicks, boxes, polygons and lines into selection changes on mesh nodes and elements. A
 * geometric test finds the candidates, and the marks are then changed through the node and element
 * selection routines, which also draw the highlights. The area gestures share two filters,
 * addNodesWhere and addElementsWhere, which take the geometric test as a predicate and skip what
 * is already selected. Clicks on nodes use a nearest-point search, clicks on elements a
 * point-in-outline test in view coordinates.
 */
#include "edit/selection/MeshPicking.h"

#include <vector>

#include "base/Messages.h"
#include "base/geom/Polygons.h"
#include "core/prefs/Preferences.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/NearestInView.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "geom/mesh/BoundaryFacing.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/Primitives2D.h"

namespace {

constexpr double kNodeTolerance = 8.0;  // pixels

Point3d at(const noderec& node) { return {node.x, node.y, node.z}; }

bool shown(const elementrec& e) { return e.flags & ELEMENT_SHOWN; }

bool is2D(const meshrec& mesh) { return &mesh == &me2DMesh(); }

template <class Visit>
void forNodes(meshrec& mesh, Visit visit) {
  for (noderec* node = mesh.nodes.first.get(); node; node = node->next.get()) visit(*node);
}

template <class Visit>
void forElements(meshrec& mesh, Visit visit) {
  for (elementrec* e = mesh.elements.head; e; e = e->next) visit(*e);
}

// The corner nodes of a 2D element: a quadratic element's midside nodes sit at the odd positions.
std::vector<const noderec*> corners(const elementrec& e) {
  // Six nodes give the corners 0, 2, 4 and eight give 0, 2, 4, 6; with any other count every node
  // is a corner.
  const int step = e.numNodes == 6 || e.numNodes == 8 ? 2 : 1;
  std::vector<const noderec*> nodes;
  for (int k = 0; k < e.numNodes; k += step) nodes.push_back(e.nodes[static_cast<std::size_t>(k)]);
  return nodes;
}

// Guards the code that follows it: the outlines and the per-node tests dereference the node
// pointers without a check of their own, so an element with an empty slot has to be left out
// first.
bool allNodes(const elementrec& e) {
  for (int k = 0; k < e.numNodes; ++k)
    if (!e.nodes[static_cast<std::size_t>(k)]) return false;
  return true;
}

// The view point inside (or on) the polygon of the world points projected to the view.
bool viewPolygonHolds(const std::vector<Point3d>& world, double x, double y) {
  std::vector<Point3d> view;
  for (const Point3d& p : world) view.push_back(maWorldToViewCopy(p, true));
  return gmPointInPolygon(view.data(), static_cast<int>(view.size()), x, y) >= 0;
}

void addNodesWhere(meshrec& mesh, const auto& inside) {
  forNodes(mesh, [&](noderec& node) {
    // The selected bit must be tested before the insert. For a node already selected,
    // seInsertNodeIntoSelected would reset the changed flag to 0 and lose the 1 set by nodes added
    // earlier in this walk.
    if (seIsMeshNodeEligible(mesh, node) && !(node.flags & NODE_SELECTED) && inside(at(node)))
      seInsertNodeIntoSelected(mesh, &node, false);
  });
}

bool toggleElement(const meshrec& mesh, elementrec* element, bool mayUnselect) {
  return &mesh == &me2DMesh() ? seToggle2DMeshElement(element, mayUnselect)
                              : seToggle3DMeshElement(element, mayUnselect);
}

void addElementsWhere(meshrec& mesh, const auto& inside) {
  forElements(mesh, [&](elementrec& e) {
    // The order matters: inside may read every node of the element, so allNodes has to come before
    // it. Selected elements are skipped before the costlier geometry.
    if (shown(e) && !(e.flags & ELEMENT_SELECTED) && allNodes(e) && inside(e)) toggleElement(mesh, &e, false);
  });
}

bool trackElementsBox(int x, int y, meshrec& mesh, bool byNodes) {
  ScreenRect rect;
  // A click ends here with nothing selected and the info bar untouched.
  if (!seiTrackBox(x, y, rect)) return true;
  addElementsWhere(mesh, [&rect, byNodes](const elementrec& e) {
    if (!byNodes) return seiInScreenRect(rect, e.centroid);
    for (int k = 0; k < e.numNodes; ++k) {
      // Node positions are rounded to whole pixels like the box itself, and a node exactly on its
      // border counts as in. One node outside is enough to refuse the element.
      const IntPoint2d p = maWorldToScreenRounded(at(*e.nodes[static_cast<std::size_t>(k)]));
      if (!rect.Contains(p.x, p.y)) return false;
    }
    return true;
  });
  drFlush();
  ewUpdateXYZFBar();
  return false;
}

noderec* closestNode(int x, int y, bool* found, meshrec& mesh, bool boundaryOnly) {
  NearestInView nearest(x, y, kNodeTolerance);
  noderec* answer = nullptr;
  forNodes(mesh, [&](noderec& node) {
    // The link is checked before the cast because it is null for a node off the boundary.
    if (boundaryOnly && !(node.boundaryLink && (static_cast<bdnoderec*>(node.boundaryLink)->flags & BD_SHOWN))) return;
    // Offer answers true each time a point displaces the best one so far, so the last node
    // accepted is the result. The shown test comes first, so that a hidden node can't enter the
    // search and shadow a shown one.
    if ((node.flags & NODE_SHOWN) && nearest.Offer(at(node))) answer = &node;
  });
  *found = answer != nullptr;
  return answer;
}

}  // namespace

meshrec& seToolMesh() {
  switch (tnGetCurrentTool()) {
    case kToolSelect2DMeshNodes:
    case kToolSelect2DMeshElements:
      return me2DMesh();
    default:
      return me3DMesh();
  }
}

bool seIsMeshNodeEligible(const meshrec& mesh, const noderec& node) {
  if (!(node.flags & NODE_SHOWN)) return false;
  if (&mesh == &me2DMesh()) return true;
  switch (mdGet3DMeshDispOpts().elementDisplayMethod) {
    case 0:
      return true;
    case 1:
      return node.flags & NODE_EXTERIOR;
    default:
      return false;
  }
}

noderec* seFindClosestMeshNode(int x, int y, bool* found, meshrec& mesh) {
  return closestNode(x, y, found, mesh, tnGetCurrentTool() == kToolSelect3DMeshBoundaryNodes);
}

noderec* seFindClosestBoundaryNode(int x, int y, bool* found) { return closestNode(x, y, found, me3DMesh(), true); }

bool sePickMeshNode(int x, int y, meshrec& mesh) {
  bool found = false;
  noderec* node = seFindClosestMeshNode(x, y, &found, mesh);
  // The search checks that nodes are shown, not that they are eligible. When the nearest one is
  // ineligible the click picks nothing, and a farther node is not tried. The answer is also false
  // for a node that was already selected.
  const bool picked = found && seIsMeshNodeEligible(mesh, *node) && seInsertNodeIntoSelected(mesh, node, false);
  ewUpdateXYZFBar();
  return picked;
}

void seUnmarkNodeAt(int x, int y, meshrec& mesh) {
  bool found = false;
  noderec* node = seFindClosestMeshNode(x, y, &found, mesh);
  // With mayUnselect the insert is a flip, so without the test of the bit an unselected node would
  // be selected here.
  if (found && (node->flags & NODE_SELECTED)) seInsertNodeIntoSelected(mesh, node, true);
}

bool seDragSelectMeshNodes(int x, int y) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  addNodesWhere(seToolMesh(), [&rect](const Point3d& p) { return seiInScreenRect(rect, p); });
  drFlush();
  ewUpdateXYZFBar();
  return false;
}

void seSelectMeshNodesInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  addNodesWhere(seToolMesh(), [&](const Point3d& p) { return seiPolygonTest(p, world, screen, count) > 0; });
  ewUpdateXYZFBar();
}

// Takes view coordinates, not pixels; seFindMeshElementUnder converts the click before it calls
// this.
int seFindElementAtPoint(const elementlisttype& list, double x, double y, elementrec** element) {
  *element = nullptr;
  for (elementrec* e = list.head; e; e = e->next) {
    if (!shown(*e) || !allNodes(*e)) continue;
    std::vector<Point3d> outline;
    for (const noderec* node : corners(*e)) outline.push_back(at(*node));
    if (viewPolygonHolds(outline, x, y)) {
      *element = e;
      return 0;
    }
  }
  return 1;
}

bool seFind3DElementAtPoint(int x, int y, elementrec** element) {
  *element = nullptr;
  double vx = 0, vy = 0;
  maScreenToView(x, y, &vx, &vy);
  for (elementrec* e = me3DMesh().elements.head; e; e = e->next) {
    // No bit in boundaryFaces means that the element has no boundary face to hit, which spares
    // interior elements the face loop.
    if (!e->boundaryFaces || !shown(*e) || !allNodes(*e)) continue;
    // Bit number face of boundaryFaces stands for that face: a value of 5 (binary 101) leaves
    // faces 0 and 2 to be tested.
    for (int face = 0; face < elNumFaces(e); ++face) {
      // A face turned away from the viewer is hidden behind the front ones.
      if (!(e->boundaryFaces & (1u << face)) || !bdFaceFacesViewer(e, face)) continue;
      std::vector<Point3d> outline;
      for (int k = 0; k < elNumFaceNodes(e, face); ++k) outline.push_back(at(*elGetFaceNode(e, face, k)));
      if (viewPolygonHolds(outline, vx, vy)) {
        *element = e;
        return true;
      }
    }
  }
  return false;
}

// The result codes of the two searches have opposite senses and are ignored. Both set the element
// to null before they look, so the pointer alone tells whether there was a hit.
elementrec* seFindMeshElementUnder(int x, int y, meshrec& mesh) {
  elementrec* element = nullptr;
  if (is2D(mesh)) {
    double vx = 0, vy = 0;
    maScreenToView(x, y, &vx, &vy);
    seFindElementAtPoint(mesh.elements, vx, vy, &element);
  } else {
    seFind3DElementAtPoint(x, y, &element);
  }
  return element;
}

elementrec* sePickElement(int x, int y) {
  meshrec& mesh = seToolMesh();
  elementrec* element = seFindMeshElementUnder(x, y, mesh);
  // Unlike a click on a node, a click on a selected element takes it out again. The element is
  // returned in either case.
  if (element) toggleElement(mesh, element, true);
  ewUpdateXYZFBar();
  return element;
}

bool seDragSelect2DMeshElements(int x, int y) { return trackElementsBox(x, y, me2DMesh(), true); }
bool seDragSelect3DMeshElements(int x, int y) { return trackElementsBox(x, y, me3DMesh(), false); }

void seSelect2DMeshElementsInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  addElementsWhere(me2DMesh(), [&](const elementrec& e) {
    // Only a negative answer refuses the element, so a node on the polygon's edge still counts as
    // in. The node and centroid selections ask for more than 0 and leave the edge out.
    for (int k = 0; k < e.numNodes; ++k)
      if (seiPolygonTest(at(*e.nodes[static_cast<std::size_t>(k)]), world, screen, count) < 0) return false;
    return true;
  });
  ewUpdateXYZFBar();
}

void seSelect3DMeshElementsInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  addElementsWhere(me3DMesh(),
                   [&](const elementrec& e) { return seiPolygonTest(e.centroid, world, screen, count) > 0; });
  ewUpdateXYZFBar();
}

void seSelectElementsByLine(int x, int y) {
  Point3d start, end;
  seiTrackLine(x, y, start, end);
  meshrec& mesh = seToolMesh();
  const bool solid = !is2D(mesh);
  addElementsWhere(mesh, [&start, &end, solid](const elementrec& e) {
    if (!solid) {
      std::vector<Point3d> outline;
      // Only corners form the outline, so the sides of a quadratic element are tested as straight
      // lines from corner to corner.
      for (const noderec* node : corners(e)) outline.push_back(at(*node));
      return seiOutlineCrossesLine(outline, start, end);
    }
    // A solid element's nodes make no outline; every edge lies on one of its faces.
    for (int face = 0; face < elNumFaces(&e); ++face) {
      std::vector<Point3d> outline;
      // The first face that the line crosses settles the answer. Faces inside the solid are tested
      // as well as those on the boundary.
      for (int k = 0; k < elNumFaceNodes(&e, face); ++k) outline.push_back(at(*elGetFaceNode(&e, face, k)));
      if (seiOutlineCrossesLine(outline, start, end)) return true;
    }
    return false;
  });
  drFlush();
  ewUpdateXYZFBar();
}

bool seSelectThinElement(elementrec* element, bool flag) {
  const bool triangle = element->numNodes == 3 || element->numNodes == 6;
  if (!triangle || !allNodes(*element)) return false;
  // Marked before the ratio is looked at, so triangles that turn out not to be thin carry the mark
  // too; quadrilaterals and elements with an empty node slot don't.
  if (flag) element->mark = 1;
  // A triangle with sides 3, 4 and 5 has area 6 and ratio 6 / 25 = 0.24: a threshold of 0.24 lets
  // it through, one of 0.2 refuses it.
  if (meTriangleAreaRatio(element) > prefsrec().mesh2d.minimumElementAspectRatio) return false;
  // Also false for a triangle that is hidden or already selected.
  return seToggle2DMeshElement(element, false);
}

void seSelectThinElements() {
  utWaitCursor(1);
  // All marks are cleared before the first test, so a mark left by an earlier run doesn't survive
  // on an element that this run passes over.
  forElements(me2DMesh(), [](elementrec& e) { e.mark = 0; });
  forElements(me2DMesh(), [](elementrec& e) { seSelectThinElement(&e, true); });
  utWaitCursor(0);
}
