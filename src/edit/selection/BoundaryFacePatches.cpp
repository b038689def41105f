/*
 * Selects faces, smooth patches and element layers on the 3D mesh, keeping the face selection as a
 * flag on each boundary face rather than in a list. The ways of selecting faces all end in
 * seToggleBoundaryFace, which draws the highlight, flips the flag and reports the change.
 * patchUnder clears the old walk marks and has seBuildBoundaryPatch grow a new patch breadth
 * first; its callers then act on the shown faces of that patch. patchMap remembers between clicks
 * which faces the node tool has taken, and is emptied when the boundary lists are freed.
 */
#include "edit/selection/BoundaryFacePatches.h"

#include <cmath>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "base/geom/Polygons.h"
#include "core/view/ViewTransform.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/MeshPicking.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "geom/mesh/BoundaryFacing.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/display/MeshHighlights.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

// The patch marks share the flags word with BD_SELECTED and BD_SHOWN. They describe the latest
// patch walk and stay set until patchUnder clears them.
constexpr int kFaceSelected = BD_SELECTED, kInPatch = 0x10, kVisited = 0x20;
constexpr double kSmoothAngle = M_PI / 6;

// The faces whose nodes the patch-mode node tool selected, by "element id_face number".
std::set<std::string> patchMap;

// Element 12, face 3 gives "12_3"; without the separator, element 1, face 23 would give the same
// key.
std::string keyOf(const bdfacerec& face) { return std::to_string(face.element->id) + "_" + std::to_string(face.face); }

template <class Visit>
void forFaces(Visit visit) {
  for (bdfacerec* face = me3DMesh().boundaryFaces; face; face = face->next) visit(*face);
}

template <class Visit>
void forFaceNodes(const bdfacerec& face, Visit visit) {
  for (int k = 0; k < elNumFaceNodes(face.element, face.face); ++k) visit(elGetFaceNode(face.element, face.face, k));
}

std::vector<Point3d> worldOutline(const bdfacerec& face) {
  std::vector<Point3d> outline;
  forFaceNodes(face, [&outline](const noderec* n) { outline.push_back({n->x, n->y, n->z}); });
  return outline;
}

// A shown face turned towards the viewer: the only kind the display draws.
bool drawnFace(const bdfacerec& face) {
  return (face.flags & BD_SHOWN) && bdFaceFacesViewer(face.element, face.face);
}

// Adds every shown face the viewer sees whose outline passes the test: a face turned away is not
// drawn, so a box or line over the mesh must not take it.
template <class Test>
void selectFacesWhere(Test test) {
  forFaces([&test](bdfacerec& face) {
    if (drawnFace(face) && test(worldOutline(face)))
      seToggleBoundaryFace(&face, 0);
  });
  ewUpdateXYZFBar();
}

bool inShownPatch(const bdfacerec& face) { return (face.flags & kInPatch) && (face.flags & BD_SHOWN); }

// The patch of the face under the click, built afresh; null when there is none.
bdfacerec* patchUnder(int x, int y) {
  double vx = 0, vy = 0;
  maScreenToView(x, y, &vx, &vy);
  bdfacerec* face = nullptr;
  if (!seFindBoundaryFaceAtPoint(vx, vy, &face)) return nullptr;
  // The previous patch's marks must go first: a leftover kVisited would stop the new walk, and a
  // leftover kInPatch would add old faces to the new patch.
  forFaces([](bdfacerec& f) { f.flags &= ~(kInPatch | kVisited); });
  seBuildBoundaryPatch(face);
  return face;
}

void expandLayer(elementrec* start) {
  // The lateral faces of each shape: the layer never crosses the faces that bound it above and below.
  static const std::vector<int> kTet = {0, 3}, kPyramid = {0, 1, 3}, kWedge = {2, 3, 4}, kHex = {2, 3, 4, 5};
  // ELEMENT_SELECTED doubles as the visited mark: an element is selected before it is queued, so
  // it enters once and the walk ends. The caller has to select the start, or a neighbour would
  // queue it again.
  std::deque<elementrec*> queue{start};
  while (!queue.empty()) {
    elementrec* e = queue.front();
    queue.pop_front();
    const std::vector<int>* faces = e->numNodes == 4   ? &kTet
                                    : e->numNodes == 5 ? &kPyramid
                                    : e->numNodes == 6 ? &kWedge
                                    : e->numNodes == 8 ? &kHex
                                                       : nullptr;
    // An element with another node count, such as 10, stays selected, but the layer does not
    // spread from it.
    if (!faces) continue;
    for (int face : *faces) {
      elementrec* next = elGetAdjacentElement(e, face);
      if (next && (next->flags & ELEMENT_SHOWN) && !(next->flags & ELEMENT_SELECTED)) {
        seToggle3DMeshElement(next, false);
        queue.push_back(next);
      }
    }
  }
}

}  // namespace

bool seFindBoundaryFaceAtPoint(double x, double y, bdfacerec** found) {
  *found = nullptr;
  for (bdfacerec* face = me3DMesh().boundaryFaces; face; face = face->next) {
    if (!drawnFace(*face)) continue;
    std::vector<Point3d> view;
    forFaceNodes(*face, [&view](const noderec* n) { view.push_back(maWorldToViewCopy({n->x, n->y, n->z}, true)); });
    if (gmPointInPolygon(view.data(), static_cast<int>(view.size()), x, y) >= 0) {
      *found = face;
      return true;
    }
  }
  return false;
}

void sePickBoundaryFace(int x, int y) {
  double vx = 0, vy = 0;
  maScreenToView(x, y, &vx, &vy);
  bdfacerec* face = nullptr;
  if (seFindBoundaryFaceAtPoint(vx, vy, &face)) seToggleBoundaryFace(face, SE_MAY_UNSELECT);
  ewUpdateXYZFBar();
}

bool seToggleBoundaryFace(bdfacerec* face, int flags) {
  if (!face) return false;
  const bool selected = face->flags & kFaceSelected;
  // Refusing here lets the box, polygon, line and patch selections pass 0 and only ever add faces.
  if (selected && !(flags & SE_MAY_UNSELECT)) return false;
  if (!(flags & SE_NO_DRAW))
    dpDrawHighlightOnWindow([face] { dpHighlightMeshFace(*face->element, face->face, true); });
  face->flags ^= kFaceSelected;
  seSetSelectionChanged(1);
  return true;
}

bool seSelectBoundaryFace(elementrec* element, int faceIndex) {
  bdfacerec* found = nullptr;
  forFaces([&](bdfacerec& face) {
    if (!found && face.element == element && face.face == faceIndex) found = &face;
  });
  // With no match the toggle gets null and does nothing. The answer tells whether the face exists,
  // so it is also true for a face that was already selected.
  seToggleBoundaryFace(found, 0);
  return found != nullptr;
}

void seSelectAllBoundaryFaces() {
  forFaces([](bdfacerec& face) {
    // A face turned away is marked without its highlight: filled over a face in front, the
    // exclusive-or would take that one's highlight off again.
    if (face.flags & BD_SHOWN) seToggleBoundaryFace(&face, drawnFace(face) ? 0 : SE_NO_DRAW);
  });
  ewUpdateXYZFBar();
}

int seCountSelectedBoundaryFaces() {
  int count = 0;
  forFaces([&count](const bdfacerec& face) { count += (face.flags & kFaceSelected) ? 1 : 0; });
  return count;
}

bdfacerec* seGetFirstSelectedBoundaryFace() {
  for (bdfacerec* face = me3DMesh().boundaryFaces; face; face = face->next)
    if (face->flags & kFaceSelected) return face;
  return nullptr;
}

bool seDragSelectBoundaryFaces(int x, int y) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  // One node outside is enough to refuse a face: a four-node face with three nodes in the box is
  // not selected.
  selectFacesWhere([&rect](const std::vector<Point3d>& outline) {
    for (const Point3d& p : outline)
      if (!seiInScreenRect(rect, p)) return false;
    return true;
  });
  return false;
}

void seSelectBoundaryFacesInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  selectFacesWhere([&](const std::vector<Point3d>& outline) {
    for (const Point3d& p : outline)
      if (seiPolygonTest(p, world, screen, count) <= 0) return false;
    return true;
  });
}

void seSelectBoundaryFacesByLine(int x, int y) {
  Point3d start, end;
  seiTrackLine(x, y, start, end);
  selectFacesWhere([&](const std::vector<Point3d>& outline) { return seiOutlineCrossesLine(outline, start, end); });
}

void seClearSelectedBoundaryFaces(bool noDraw) {
  forFaces([noDraw](bdfacerec& face) {
    // Unselected faces leave early, so the changed flag is raised only when a face really loses
    // its mark.
    if (!(face.flags & kFaceSelected)) return;
    face.flags &= ~kFaceSelected;
    if (!noDraw && drawnFace(face))
      dpDrawHighlightOnWindow([&face] { dpHighlightMeshFace(*face.element, face.face, true); });
    seSetSelectionChanged(1);
  });
}

void seBuildBoundaryPatch(bdfacerec* start) {
  std::deque<bdfacerec*> queue{start};
  start->flags |= kVisited;
  while (!queue.empty()) {
    bdfacerec* face = queue.front();
    queue.pop_front();
    face->flags |= kInPatch;
    for (int edge = 0; edge < elNumFaceNodes(face->element, face->face); ++edge) {
      bdfacerec* next = bdGetNeighborBoundaryFace(face, edge);
      if (!next || (next->flags & kVisited)) continue;
      next->flags |= kVisited;
      // The angle is taken between neighbours, not against the start face, so a patch can follow a
      // curve: five bends of 20 degrees turn it by 100 degrees in all, while a single bend of 35
      // degrees is not crossed.
      if (bdBoundaryFaceAngle(face, next) < kSmoothAngle) queue.push_back(next);
    }
  }
}

void sePickBoundaryFacePatch(int x, int y) {
  if (!patchUnder(x, y)) return;
  // The walk does not test BD_SHOWN itself, so a patch may contain hidden faces; they are left out
  // only here.
  forFaces([](bdfacerec& face) {
    if (inShownPatch(face)) seToggleBoundaryFace(&face, 0);
  });
}

void seTogglePatchNodes(int x, int y, bool clear) {
  // This branch reads no mesh data, which matters because the hook for freeing the boundary lists
  // calls it; x and y are ignored.
  if (clear) {
    patchMap.clear();
    return;
  }
  meshrec& mesh = me3DMesh();
  bool found = false;
  // Only the surface's nodes count: one inside the mesh may lie nearer to the click on the screen.
  seFindClosestBoundaryNode(x, y, &found);
  if (!found || !patchUnder(x, y)) return;
  forFaces([&mesh](bdfacerec& face) {
    if (!inShownPatch(face)) return;
    // The first click inserts the key and selects; the second finds it present, erases it and
    // unselects, so a third selects again. Each face of the patch is judged by its own key.
    const bool first = patchMap.insert(keyOf(face)).second;
    if (!first) patchMap.erase(keyOf(face));
    forFaceNodes(face, [&mesh, first](noderec* n) {
      // Neighbouring faces share nodes, so the node's mark is compared first: on a first click, a
      // node common to four faces is inserted by one of them and left alone by the other three.
      if (static_cast<bool>(n->flags & NODE_SELECTED) != first) seInsertNodeIntoSelected(mesh, n, true);
    });
  });
}

void seClear3DMeshNodeSelection() { seClearSelectedNodes(me3DMesh(), false); }

void seInstallBoundaryFacePatches() {
  bdSetBoundaryListsFreedHook([] { seTogglePatchNodes(0, 0, true); });
  // Selected faces stay highlighted when the scene is drawn again.
  dpSetSelectionDrawing(dpSelectionKind::Mesh3DFaces, [] {
    forFaces([](const bdfacerec& face) {
      if ((face.flags & kFaceSelected) && face.element) dpHighlightMeshFace(*face.element, face.face, false);
    });
  });
}

void seSelectElementLayer(elementrec* element) {
  // Selecting the start first gives expandLayer the mark it relies on, and the test leaves an
  // already selected start as it is. The element must not be null.
  if (!(element->flags & ELEMENT_SELECTED)) seToggle3DMeshElement(element, false);
  expandLayer(element);
}

void sePickElementLayer(int x, int y) {
  elementrec* element = nullptr;
  if (seFind3DElementAtPoint(x, y, &element)) seSelectElementLayer(element);
  ewUpdateXYZFBar();
}
