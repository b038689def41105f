/*
 * Helpers that walk the mesh's linked lists and the nodes' use lists to delete, collect or index
 * elements. The collecting routines hand out plain pointers into the mesh, which hold only as long
 * as the records they point to. The top faces gathered from a 3D mesh can be passed on to obtain
 * their boundary nodes, and the bucket grid is a snapshot that has to be built again once nodes
 * move or elements change.
 */
#include "geom/mesh/edit/ElementUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

bool usesSubdomain(const noderec* node, int subdomain) {
  for (const elementlinkrec* use = node->elementUses; use; use = use->next)
    if (use->element->subdomain == subdomain) return true;
  return false;
}

}  // namespace

// Works in two passes: the first unlinks and deletes, noting each node and subdomain pair touched;
// the second corrects the share counts once the use lists show only the survivors.
void elDeleteSelectedElements(meshrec& mesh, elementlisttype& list) {
  std::set<std::pair<noderec*, int>> shared;
  for (elementrec* e = list.head; e;) {
    // Read now, because the element may be gone by the time the loop advances.
    elementrec* next = e->next;
    if (e->flags & ELEMENT_SELECTED) {
      for (noderec* node : e->nodes) {
        if (!node) continue;
        noRemoveElementFromNode(node, e);
        // The set keeps a pair once, so a node that loses three elements of subdomain 2 loses at
        // most one share for it.
        if (mesh.subdomains) shared.insert({node, e->subdomain});
      }
      elDeleteElement(&list, &e);
    }
    e = next;
  }
  // A node that still has an element of the subdomain keeps its count, and the count never drops
  // below zero here.
  for (const auto& [node, subdomain] : shared)
    if (node->shareCount > 0 && !usesSubdomain(node, subdomain)) --node->shareCount;
}

bool elGetNodesAdjacentToNode(const elementrec* element, const noderec* node, noderec** a, noderec** b, noderec** c,
                              noderec** d, int* count) {
  noderec* neighbors[4] = {};
  const bool found = elGetAdjacentNodes(element, node, neighbors, count);
  *a = neighbors[0], *b = neighbors[1], *c = neighbors[2], *d = neighbors[3];
  return found;
}

int elGetElementsAtNodeInSet(const std::set<const elementrec*>& set, const noderec* node,
                             std::vector<elementrec*>& elements) {
  elements.clear();
  for (const elementlinkrec* use = node->elementUses; use; use = use->next)
    if (set.count(use->element)) elements.push_back(use->element);
  return static_cast<int>(elements.size());
}

void elCopyElementsToArray(const elementlisttype& list, std::vector<elementrec*>& elements) {
  elements.clear();
  for (elementrec* e = list.head; e; e = e->next) elements.push_back(e);
}

void noCopyNodesToArray(const nodelistrec& nodes, std::vector<noderec*>& array) {
  array.clear();
  for (noderec* n = nodes.first.get(); n; n = n->next.get()) array.push_back(n);
}

// Takes the normal from the first three corners, so a fourth corner has no influence. A level face
// with its normal along +z has angle 0 and is kept; a vertical face has 90 and a downward one
// more, so both are left out. Faces are appended to whatever the vector already holds.
void elGetTopBoundaryFaces(const meshrec& mesh, std::vector<bdfacerec*>& faces) {
  constexpr double kDegrees = 57.29577951308232, kSteepest = 89.0;
  for (bdfacerec* f = mesh.boundaryFaces; f; f = f->next) {
    noderec* p[4] = {};
    int count = 0;
    elGetFaceNodes(f->element, f->face, &p[0], &p[1], &p[2], &p[3], &count);
    if (count < 3) continue;
    const Point3d u{p[1]->x - p[0]->x, p[1]->y - p[0]->y, p[1]->z - p[0]->z};
    const Point3d v{p[2]->x - p[0]->x, p[2]->y - p[0]->y, p[2]->z - p[0]->z};
    const Point3d n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // Corners in one line or on one spot give no normal, and the division below would fail.
    if (length == 0.0) continue;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    const double angle = std::acos(std::clamp(n.z / length, -1.0, 1.0)) * kDegrees;
    const double tolerance = std::fabs(angle) * std::numeric_limits<double>::epsilon();
    if (angle == 0.0 || angle < kSteepest - tolerance) faces.push_back(f);
  }
}

void elGetBoundaryNodesOfFaces(const std::vector<bdfacerec*>& faces, std::vector<bdnoderec*>& nodes) {
  std::set<const bdnoderec*> seen;
  for (const bdfacerec* f : faces) {
    noderec* p[4] = {};
    int count = 0;
    elGetFaceNodes(f->element, f->face, &p[0], &p[1], &p[2], &p[3], &count);
    for (int i = 0; i < count; ++i) {
      auto* link = static_cast<bdnoderec*>(p[i]->boundaryLink);
      // Neighbouring faces share corners; the insert succeeds only at the first meeting, which
      // also fixes the output order. Nodes without a boundary record are passed over.
      if (link && seen.insert(link).second) nodes.push_back(link);
    }
  }
}

void elBuildElementBucketGrid(const elementlisttype& list, const nodelistrec& nodes, elBucketGrid& grid) {
  grid = elBucketGrid{};
  // Without nodes there are no extents to measure, so the grid stays in its default state.
  if (!nodes.first) return;
  double xmin, xmax, ymin, ymax, zmin, zmax;
  noGetNodeExtents(&nodes, xmin, xmax, ymin, ymax, zmin, zmax);
  // A flat or empty box still needs a positive width for its cells.
  constexpr double kSmallest = 1e-6;
  const double width = std::max(xmax - xmin, kSmallest), height = std::max(ymax - ymin, kSmallest);
  // The origin moves out by 5 % and the cells together span 110 %, which leaves the same margin on
  // the far side.
  grid.x0 = xmin - 0.05 * width;
  grid.y0 = ymin - 0.05 * height;
  const double ratio = width / height;
  const int rows = std::max(1, static_cast<int>(std::sqrt(list.count * ratio * 0.1)));
  const int columns = std::max(1, static_cast<int>(rows * ratio));
  grid.ni = columns;
  grid.nj = rows;
  grid.dx = 1.1 * width / columns;
  grid.dy = 1.1 * height / rows;
  grid.buckets.assign(static_cast<size_t>(columns) * rows, {});
  for (elementrec* e = list.head; e; e = e->next) {
    // The ranges start inverted, so an element with no nodes runs neither loop below and enters no
    // bucket.
    int i0 = columns, i1 = -1, j0 = rows, j1 = -1;
    for (const noderec* n : e->nodes) {
      if (!n) continue;
      const int i = std::clamp(static_cast<int>((n->x - grid.x0) / grid.dx), 0, columns - 1);
      const int j = std::clamp(static_cast<int>((n->y - grid.y0) / grid.dy), 0, rows - 1);
      i0 = std::min(i0, i), i1 = std::max(i1, i), j0 = std::min(j0, j), j1 = std::max(j1, j);
    }
    // Buckets are stored column by column: with 10 rows, cell (2, 3) is bucket 23. Readers of the
    // grid must use the same formula.
    for (int i = i0; i <= i1; ++i)
      for (int j = j0; j <= j1; ++j) grid.buckets[static_cast<size_t>(i) * rows + j].push_back(e);
  }
}
