#include "edit/tools/MeshNodeDragging.h"

#include <cmath>
#include <set>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "core/project/ProjectState.h"
#include "data/DataSetList.h"
#include "display/contour/ContourListOwners.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/tools/EditSupport.h"
#include "edit/tools/ElevationRange.h"
#include "edit/tools/TypedValueStore.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/edit/MeshNodeNeighbors.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The three nodes, by position in the element, whose plane bounds the node at each position.
struct PlaneCorners {
  int p, q, r;
};
constexpr PlaneCorners kTetPlanes[4] = {{2, 1, 3}, {2, 3, 0}, {3, 1, 0}, {1, 2, 0}};
constexpr PlaneCorners kPyramidPlanes[4] = {{1, 4, 3}, {2, 4, 0}, {3, 4, 1}, {0, 4, 2}};
constexpr PlaneCorners kPyramidApexPlanes[4] = {{0, 1, 2}, {1, 2, 3}, {2, 3, 0}, {3, 0, 1}};
constexpr PlaneCorners kWedgePlanes[6] = {{1, 3, 2}, {2, 4, 0}, {5, 1, 0}, {4, 5, 0}, {5, 3, 1}, {3, 4, 2}};
constexpr PlaneCorners kHexPlanes[8] = {{1, 4, 3}, {2, 5, 0}, {6, 1, 3}, {2, 0, 7},
                                        {5, 7, 0}, {6, 4, 1}, {7, 5, 2}, {6, 3, 4}};

Point3d at(const noderec& node) { return {node.x, node.y, node.z}; }
void place(noderec& node, const Point3d& p) { node.x = p.x, node.y = p.y, node.z = p.z; }

template <class Visit>
void forElementsOf(const noderec& node, Visit visit) {
  for (const elementlinkrec* link = node.elementUses; link; link = link->next) visit(*link->element);
}

int positionIn(const elementrec& e, const noderec& node) {
  for (int k = 0; k < e.numNodes; ++k)
    if (e.nodes[static_cast<std::size_t>(k)] == &node) return k;
  return -1;
}

const noderec& nodeAt(const elementrec& e, int k) {
  return *e.nodes[static_cast<std::size_t>((k + e.numNodes) % e.numNodes)];
}

bool quadratic(const elementrec& e) { return e.numNodes == 6 || e.numNodes == 8; }

// The midside nodes next to the node in its quadratic elements, each with the corner across it.
struct Midside {
  noderec* node;
  const noderec* across;
};
std::vector<Midside> midsidesOf(const noderec& node) {
  std::vector<Midside> found;
  forElementsOf(node, [&](const elementrec& e) {
    const int k = positionIn(e, node);
    if (!quadratic(e) || k < 0 || k % 2) return;
    for (int side : {1, -1}) found.push_back({const_cast<noderec*>(&nodeAt(e, k + side)), &nodeAt(e, k + 2 * side)});
  });
  return found;
}

// Midside nodes sit halfway between their corners.
void replaceMidsides(const std::vector<Midside>& midsides, const noderec& node) {
  for (const Midside& m : midsides)
    place(*m.node, {(node.x + m.across->x) / 2, (node.y + m.across->y) / 2, (node.z + m.across->z) / 2});
}

double signedArea2(const noderec& a, const noderec& b, const noderec& c) {
  return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// A quadrilateral by its corner nodes is convex when every corner turns the same way (left).
bool convex(const elementrec& e) {
  const int step = quadratic(e) ? 2 : 1;
  for (int k = 0; k < 4; ++k)
    if (signedArea2(nodeAt(e, k * step), nodeAt(e, (k + 1) * step), nodeAt(e, (k + 2) * step)) <= 0) return false;
  return true;
}

// Every triangle of the element fanned from its first corner keeps a positive area.
bool keepsArea(const elementrec& e) {
  const int step = quadratic(e) ? 2 : 1;
  const int corners = e.numNodes / step;
  for (int k = 1; k + 1 < corners; ++k)
    if (signedArea2(nodeAt(e, 0), nodeAt(e, k * step), nodeAt(e, (k + 1) * step)) / 2 < 10 * gmTolerance) return false;
  return true;
}

// Runs the test with the node (and its midside neighbours) at the trial point, then puts them back.
template <class Test>
bool withNodeAt(noderec& node, const Point3d& trial, Test test) {
  const Point3d saved = at(node);
  const std::vector<Midside> midsides = midsidesOf(node);
  std::vector<Point3d> savedMidsides;
  for (const Midside& m : midsides) savedMidsides.push_back(at(*m.node));
  place(node, trial);
  replaceMidsides(midsides, node);
  const bool result = test();
  place(node, saved);
  for (std::size_t i = 0; i < midsides.size(); ++i) place(*midsides[i].node, savedMidsides[i]);
  return result;
}

// After a 2D node moved (or went back), the midside nodes of its quadratic elements go to the
// middle of their edges and take the value the contours read there.
void followWithMidsides(const noderec& node) {
  meNeighborList neighbours;
  meiCollectNeighborNodes(&node, neighbours);
  meiUpdateMidsideNodes(&node, neighbours, meActiveIsElevation(me2DMesh()));
}

bool locked(bool is2D) { return mdGetMeshNodesLocked(is2D); }

// The subdomains of a node's elements must all be loaded to edit it.
bool neighbourhoodLoaded(const meshrec& mesh, const noderec& node) {
  if (!mesh.subdomains) return true;
  std::set<int> subdomains;
  forElementsOf(node, [&subdomains](const elementrec& e) { subdomains.insert(e.subdomain); });
  return static_cast<int>(subdomains.size()) == node.shareCount;
}

// One step of one node: false when the target would spoil an element and the node stays.
bool stepNode(noderec& node, const Point3d& target, bool is2D) {
  if (!is2D) {
    CheckPlanes planes;
    // Without planes a node with elements has nothing to keep it valid: it stays.
    if (ewiSetUpCheckPlanes(node, planes) == 0 && node.elementUses) return false;
    // The planes' z coefficients and offsets go where the shared test reads them.
    if (!edPointInsidePlanes(target, planes.a.data(), planes.b.data(), planes.d.data(), planes.c.data(),
                             planes.count()))
      return false;
  } else if (node.elementUses && !ewiNodeMoveKeepsElements(node, target.x, target.y, target.z)) {
    return false;
  }
  ewSetXYZFBarXYZ(target.x, target.y, target.z);
  place(node, target);
  // A 3D node's value is its z only while the active dataset is the elevations; the bar's F follows it.
  if (is2D || meActiveIsElevation(me3DMesh())) {
    node.value = static_cast<float>(node.z);
    ewSetXYZFBarF(node.value);
  }
  if (is2D) followWithMidsides(node);
  return true;
}

// A 2D node's neighbourhood follows the mouse on the window, erased before each step and drawn
// after it; the 3D mesh is drawn anew. Every selected node goes where the reference node is carried:
// up or down its vertical line outside plan view unless Ctrl moves it in the view plane.
void followMouse(const std::vector<noderec*>& selected, bool is2D, bool control) {
  edFollowMouse([&selected, is2D, control](int x, int y) {
    Point3d target;
    if (!edPlaceUnderCursor(x, y, at(*selected.front()), control, target)) return;
    for (noderec* node : selected) {
      if (is2D) edRedrawNodeElements(*node, false);
      stepNode(*node, target, is2D);
      if (is2D) edRedrawNodeElements(*node, true);
    }
    if (!is2D) drRequestRedraw(0);
  });
}

// Another node of the mesh within the xy tolerance of the node, in x and in y.
bool landsOnAnother(const meshrec& mesh, const noderec& node) {
  for (const noderec* other = mesh.nodes.first.get(); other; other = other->next.get())
    if (other != &node && std::fabs(other->x - node.x) <= gmTolerance && std::fabs(other->y - node.y) <= gmTolerance)
      return true;
  return false;
}

}  // namespace

void ewiPlaneThroughPoints(const Point3d& p, const Point3d& q, const Point3d& r, double* a, double* b, double* c,
                           double* d) {
  const Point3d u{p.x - q.x, p.y - q.y, p.z - q.z}, v{r.x - q.x, r.y - q.y, r.z - q.z};
  Point3d n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  if (length > 0) n = {n.x / length, n.y / length, n.z / length};
  *a = n.x, *b = n.y, *c = n.z;
  *d = -(n.x * q.x + n.y * q.y + n.z * q.z);
}

int ewiSetUpCheckPlanes(const noderec& node, CheckPlanes& planes) {
  forElementsOf(node, [&](const elementrec& e) {
    const int k = positionIn(e, node);
    if (k < 0) return;
    auto add = [&](const PlaneCorners& pc) {
      double a, b, c, d;
      ewiPlaneThroughPoints(at(nodeAt(e, pc.p)), at(nodeAt(e, pc.q)), at(nodeAt(e, pc.r)), &a, &b, &c, &d);
      planes.a.push_back(a), planes.b.push_back(b), planes.c.push_back(c), planes.d.push_back(d);
    };
    switch (e.numNodes) {
      case 4:
        add(kTetPlanes[k]);
        break;
      case 5:
        if (k == 4)
          for (const PlaneCorners& pc : kPyramidApexPlanes) add(pc);
        else
          add(kPyramidPlanes[k]);
        break;
      case 6:
        add(kWedgePlanes[k]);
        break;
      case 8:
        add(kHexPlanes[k]);
        break;
      default:
        break;
    }
  });
  return planes.count();
}

bool ewiElementsKeepArea(noderec& node, double x, double y, double z) {
  return withNodeAt(node, {x, y, z}, [&node] {
    bool keeps = true;
    forElementsOf(node, [&keeps](const elementrec& e) { keeps = keeps && keepsArea(e); });
    return keeps;
  });
}

bool ewiNodeMoveKeepsElements(noderec& node, double x, double y, double z) {
  bool quadsConvex = withNodeAt(node, {x, y, z}, [&node] {
    bool ok = true;
    forElementsOf(node, [&ok](const elementrec& e) {
      if (e.numNodes == 4 || e.numNodes == 8) ok = ok && convex(e);
    });
    return ok;
  });
  if (!quadsConvex) return false;
  bool othersKeep = true;
  forElementsOf(node, [&](const elementrec& e) {
    if (e.numNodes != 4 && e.numNodes != 8)
      othersKeep = othersKeep && withNodeAt(node, {x, y, z}, [&e] { return keepsArea(e); });
  });
  return othersKeep;
}

int ewiSet2DMeshNodesElevation(float newZ, float oldZ) {
  meshrec& mesh = me2DMesh();
  functionrec* dataset = mesh.nodes.scalarDataSets.GetActive(true);
  for (noderec* node : seSelectedMeshNodes(mesh)) {
    const float replaced = ewiReplacedValue(oldZ, node->value);
    node->value = newZ;
    if (dataset) ewiStoreTypedValue(*dataset, node->id, newZ, replaced);
  }
  cnFreeContourListsOf(ContourListOwner::Mesh2D);
  drRequestRedraw(0);
  return 0;
}

int ewDragMeshNodes(int control, const Point3d* point, bool is2D) {
  if (locked(is2D)) {
    ouBeep();
    utMessage(MSG_ERROR, "The node must be unlocked before moving it.");
    return 1;
  }
  meshrec& mesh = is2D ? me2DMesh() : me3DMesh();
  const std::vector<noderec*> selected = seSelectedMeshNodes(mesh);
  if (selected.empty()) return 1;
  noderec& reference = *selected.front();
  if (!neighbourhoodLoaded(mesh, reference)) {
    utMessage(MSG_WARNING,
              "To edit the currently selected node you must make sure that all adjacent mesh subdomains are loaded. "
              "Aborting.");
    return 1;
  }
  std::vector<Point3d> saved;
  std::vector<float> savedValues;
  for (const noderec* node : selected) saved.push_back(at(*node)), savedValues.push_back(node->value);

  if (point) {
    for (noderec* node : selected)
      stepNode(*node, selected.size() == 1 ? *point : Point3d{node->x, node->y, point->z}, is2D);
  } else {
    ewUpdateXYZFBar();
    followMouse(selected, is2D, control != 0);
  }

  if (is2D && landsOnAnother(mesh, reference)) {
    utMessage(MSG_ERROR, "Error: node already exists at that location.");
    for (std::size_t i = 0; i < selected.size(); ++i) {
      place(*selected[i], saved[i]);
      selected[i]->value = savedValues[i];
      followWithMidsides(*selected[i]);
    }
    drRequestRedraw(0);
    return 1;
  }
  for (const noderec* node : selected) meiUpdateCentroidsAroundNode(node);
  // A mouse drag is saved as a typed move is: the quit asks about it.
  for (std::size_t i = 0; i < selected.size(); ++i)
    if (selected[i]->x != saved[i].x || selected[i]->y != saved[i].y || selected[i]->z != saved[i].z) {
      setProjectModifiedFlags(PM_DATA, 1);
      break;
    }
  if (is2D) {
    // A move that leaves every height as it was has nothing to write: the dataset shown on the mesh,
    // which may be a head or a concentration, keeps its values, and so do the nodes.
    bool heightsKept = true;
    for (std::size_t i = 0; i < selected.size(); ++i)
      heightsKept = heightsKept && static_cast<float>(selected[i]->z) == static_cast<float>(saved[i].z);
    if (heightsKept) {
      for (std::size_t i = 0; i < selected.size(); ++i) {
        selected[i]->value = savedValues[i];
        followWithMidsides(*selected[i]);
      }
      cnFreeContourListsOf(ContourListOwner::Mesh2D);
    } else {
      ewiSet2DMeshNodesElevation(static_cast<float>(point ? point->z : reference.z),
                                 static_cast<float>(saved.front().z));
    }
  }
  mesh.boundaryListsCurrent = false;
  mesh.shellListCurrent = false;
  fnUpdateElevationRange();
  ewUpdateXYZFBar();
  drRequestRedraw(0);
  return 0;
}
