/*
 * Connects a TIN's linked lists to a triangulator that works with point numbers. The client hands
 * out the vertices in list order through a cursor, and maps the numbers of each delivered triangle
 * back to records through an array in that same order. At the end it peels flat triangles off the
 * hull and renumbers the rest. Retriangulating an existing TIN first drops everything that refers
 * to its old triangles, then runs the same path.
 */
#include "geom/tin/TinTriangulation.h"

#include <cmath>
#include <functional>

#include "base/Messages.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/tri/Triangulate.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Below this a hull triangle is kept: only triangles whose apex lies on (or within rounding of) the
// hull edge go, so nearly collinear boundary points lose their slivers.
constexpr double kThinTriangleRatio = 0.9999999;

// Edge i runs from corner i to the next one, with edge 2 closing back to corner 0. The length is
// measured in plan, without z.
double edgeLength(const tintrianglerec& t, int i) {
  const vertexrec& a = *t.corner[i];
  const vertexrec& b = *t.corner[(i + 1) % 3];
  return std::hypot(b.x - a.x, b.y - a.y);
}

bool isTaggedEdge(const tintrianglerec& t, int edge) {
  const vertexrec& a = *t.corner[edge];
  const vertexrec& b = *t.corner[(edge + 1) % 3];
  return a.tags[0] == b.tags[0] && std::fabs(a.tags[1] - b.tags[1]) <= 1.0f;
}

// The quotient reaches 1 when the apex lies on the edge: an edge of 10 against 4 + 6 gives 1 and
// is thin at kThinTriangleRatio, while 10 against 5.1 + 5.1 gives about 0.98 and is not. If the
// other two edges have no length, the triangle counts as thin and the division is skipped.
bool isThinAcross(const tintrianglerec& t, int edge, double ratio) {
  const double others = edgeLength(t, (edge + 1) % 3) + edgeLength(t, (edge + 2) % 3);
  return others <= 0.0 || edgeLength(t, edge) / others >= ratio;
}

}  // namespace

ETriangulateClientTIN::ETriangulateClientTIN(vertexlistrec& vertices, trianglelistrec& triangles,
                                             double minLengthRatio)
    : minLengthRatio_(minLengthRatio), triangles_(triangles), vertices_(vertices), cursor_(vertices.head) {}

void ETriangulateClientTIN::GetCurrentPoint(Point3d& point) {
  point = cursor_ ? Point3d{cursor_->x, cursor_->y, cursor_->z} : Point3d{};
}

int ETriangulateClientTIN::GetNumPoints() { return vertices_.count; }

// The number moves only together with the cursor. With 3 vertices it stops at 4, and further calls
// change nothing.
void ETriangulateClientTIN::NextPoint() {
  if (!cursor_) return;
  cursor_ = cursor_->next;
  ++cursorNumber_;
}

// Thin triangles go before the numbering, so the numbers have no gaps. Both steps cover the whole
// list, including triangles that were in it before the run.
void ETriangulateClientTIN::Finish() {
  trRemoveThinBoundaryTriangles(minLengthRatio_, vertices_, triangles_);
  trRenumberTriangles(&triangles_);
}

void ETriangulateClientTIN::PrepareVertexArray() {
  vertexArray_.clear();
  vertexArray_.reserve(static_cast<std::size_t>(GetNumPoints()));
  // Same order as the cursor, so the point numbered i is found at position i - 1.
  for (vertexrec* v = vertices_.head; v; v = v->next) vertexArray_.push_back(v);
}

// The numbers start at 1, and PrepareVertexArray must have run before. Linking comes last because
// it works from the three corners.
void ETriangulateClientTIN::AddTriangle(int i, int j, int k) {
  tintrianglerec* t = nullptr;
  trNewTriangle(triangles_, t);
  if (!t) return;
  t->corner[0] = vertexArray_[i - 1];
  t->corner[1] = vertexArray_[j - 1];
  t->corner[2] = vertexArray_[k - 1];
  trLinkTriangleToVertices(t);
}

// Works inward from the hull with an explicit stack instead of recursion. A triangle already
// flagged as selected is passed over, so select has to set that flag whenever it answers true:
// this is what keeps an accepted triangle from being taken up again.
void trPeelThinBoundaryTriangles(double ratio, trianglelistrec& triangles,
                                 const std::function<bool(tintrianglerec*)>& select, bool stopAtTaggedEdges) {
  // Each entry: a selected triangle and the edge that made it thin.
  std::vector<std::pair<tintrianglerec*, int>> pending;
  const auto trySelect = [&](tintrianglerec* t, int edge) {
    if ((t->flags & TRIANGLE_SELECTED) || (stopAtTaggedEdges && isTaggedEdge(*t, edge)) ||
        !isThinAcross(*t, edge, ratio) || !select(t))
      return;
    pending.emplace_back(t, edge);
  };
  // The thinness test is cheaper than the neighbour walk and rarely passes, so it goes first.
  for (tintrianglerec* t = triangles.head; t; t = t->next) {
    for (int i = 0; i < 3; ++i) {
      // An edge without an adjacent triangle is a hull edge, and only those start a path.
      if (isThinAcross(*t, i, ratio) && !trAdjacentTriangle(t, i)) trySelect(t, i);
    }
  }
  while (!pending.empty()) {
    const auto [t, edge] = pending.back();
    pending.pop_back();
    // Skips the edge through which the triangle was reached; for edge 2 it looks across 0 and 1.
    // Once the triangle is gone these two would be hull edges, so the neighbour is measured
    // against the shared one, by its own numbering.
    for (int j = 1; j < 3; ++j) {
      tintrianglerec* n = trAdjacentTriangle(t, (edge + j) % 3);
      if (n) trySelect(n, trNeighborEdgeIndex(n, t));
    }
  }
}

void trRemoveThinBoundaryTriangles(double minLengthRatio, vertexlistrec&, trianglelistrec& triangles,
                                   bool stopAtTaggedEdges) {
  // Triangles are only marked during the peeling and deleted afterwards, because the peeling still
  // needs them to find neighbours.
  trPeelThinBoundaryTriangles(
      minLengthRatio, triangles,
      [](tintrianglerec* t) {
        trSetTriangleSelected(*t, true);
        return true;
      },
      stopAtTaggedEdges);
  tintrianglerec* t = triangles.head;
  while (t) {
    // Read before the deletion, after which t can no longer be followed.
    tintrianglerec* next = t->next;
    if (t->flags & TRIANGLE_SELECTED) {
      trSetTriangleSelected(*t, false);
      trDeleteTriangleAndUnlink(triangles, t);
    }
    t = next;
  }
}

bool trTriangulateTinVertices(vertexlistrec& vertices, trianglelistrec& triangles) {
  utWaitCursor(1);
  ETriangulateClientTIN client(vertices, triangles, kThinTriangleRatio);
  triTriangulate(client);
  utWaitCursor(0);
  return false;
}

bool trRetriangulateTin(tinrec* tin) {
  if (!tin) return false;
  // The selections may hold the triangles about to be freed: they are emptied first.
  tnClearSelectedVertices();
  tnClearSelectedVertexStrings();
  tnClearSelectedTriangles();
  tnClearPointLocationHint();
  // The vertices' links point at the old triangles, so they are emptied before those are freed.
  // The new triangles then link themselves into clean vertices as they are added.
  vrClearTriangleLinks(tin->vertices);
  trFreeTriangleList(tin->triangles);
  trTriangulateTinVertices(tin->vertices, tin->triangles);
  tin->rebuildFlags = TIN_REBUILD_ALL;
  drRequestRedraw(0);
  return false;
}
