/*
 * Cuts the elements of a layer into stacks of thinner ones, using the counts given for the top
 * nodes of their vertical edges. A breadth-first walk spreads from the start element through side
 * faces and hands each wedge, pyramid or tetrahedron to the divider for its shape. The divider
 * turns the vertical edges into node columns ordered from the top down and joins nodes of equal
 * index into pieces; what is left of a longer column fans out to the bottom node of a shorter one.
 * The mark byte keeps the walk from doing an element twice, and a rollback covers each stack until
 * it is committed.
 */
#include "geom/meshrefine/VerticalSubdivision.h"

#include <array>
#include <new>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/geom/PointTests.h"
#include "base/geom/Tolerance.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/RefineRollback.h"
#include "geom/meshrefine/SubElements.h"
#include "geom/meshrefine/WorldNodeHash.h"

namespace {

// One vertical edge of an element: its top and bottom node and how many new nodes it gets.
struct VerticalEdge {
  noderec* top = nullptr;
  noderec* bottom = nullptr;
  int newPoints = 0;
};

// False when the top node has no count.
bool readCount(const LayerSubdivisionCounts& counts, noderec* top, noderec* bottom, VerticalEdge& edge) {
  const auto found = counts.find(top);
  if (found == counts.end()) return false;
  // A count of 4 gives 3 new nodes; a count of 1 or less gives none and leaves the edge whole.
  edge = {top, bottom, found->second >= 2 ? found->second - 1 : 0};
  return true;
}

// Top, the new nodes downwards, bottom; false when the hash failed (reported).
bool nodeColumn(const VerticalEdge& edge, std::vector<noderec*>& column) {
  const int pieces = edge.newPoints + 1;
  // Heights step down evenly while x and y stay those of the top node: from z 9 to z 0 in 3
  // pieces, the new nodes lie at 6 and 3.
  std::vector<Point3d> points;
  for (int i = 1; i < pieces; ++i)
    points.push_back({edge.top->x, edge.top->y, edge.top->z - (edge.top->z - edge.bottom->z) / pieces * i});
  column.assign(static_cast<std::size_t>(pieces) + 1, nullptr);
  column.front() = edge.top;
  column.back() = edge.bottom;
  // The hash fills the slots between the two end nodes. An undivided edge has no such slots, so
  // the call is skipped and the column is just top and bottom.
  return points.empty() || mriHashNewPoints(column.data() + 1, points.data(), edge.newPoints, true) == 0;
}

// Makes one replacement; false after the out-of-memory report.
bool addPiece(const elementrec* parent, std::initializer_list<noderec*> nodes) {
  elementrec* piece = mriNewSubElement(parent, nodes);
  if (!piece) return false;
  // Marked from the start, so that walkLayer would pass over a piece instead of dividing it again.
  piece->mark |= kLayerVisited;
  return true;
}

bool alignedInPlan(const noderec* a, const noderec* b) { return gmPointsEqual2D(a->x, a->y, b->x, b->y, gmTolerance); }

// The faces through which the walk goes on: those holding a vertical edge.
std::vector<int> sideFaces(const elementrec* e) {
  const auto& n = e->nodes;
  switch (e->numNodes) {
    case 6:
      return {2, 3, 4};
    case 5:
      // The test tells which pair of opposite base edges is upright: 1-2 with 0-3, or else 0-1
      // with 2-3.
      return alignedInPlan(n[2], n[1]) ? std::vector<int>{0, 2, 4} : std::vector<int>{0, 1, 3};
    case 4:
      // The first pair of corners above one another is the vertical edge. Leaving out the faces
      // numbered like its ends relies on face k being the one without corner k: edge 1-2 gives
      // faces 0 and 3.
      for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
          if (alignedInPlan(n[static_cast<std::size_t>(i)], n[static_cast<std::size_t>(j)])) {
            std::vector<int> faces;
            for (int k = 0; k < 4; ++k)
              if (k != i && k != j) faces.push_back(k);
            return faces;
          }
      return {};
    default:
      return {};
  }
}

LayerSubdivision subdivideWedge(elementrec* wedge, const LayerSubdivisionCounts& counts) {
  const auto& n = wedge->nodes;
  std::array<VerticalEdge, 3> edges;
  // Corner c + 3 is the top node over corner c. One top node without a count leaves the whole
  // wedge alone.
  for (std::size_t c = 0; c < 3; ++c)
    if (!readCount(counts, n[c + 3], n[c], edges[c])) return LayerSubdivision::kUnchanged;
  // Columns by new points, fewest first; ties keep column order.
  std::array<int, 3> order = {0, 1, 2};
  const auto points = [&](int k) {
    return edges[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])].newPoints;
  };
  // Insertion sort; the strict comparison keeps ties in place. New points 2, 0, 1 give the order
  // 1, 2, 0.
  for (int i = 1; i < 3; ++i)
    for (int j = i; j > 0 && points(j - 1) > points(j); --j)
      std::swap(order[static_cast<std::size_t>(j - 1)], order[static_cast<std::size_t>(j)]);
  const int j0 = order[0], j2 = order[2];
  // The last in order has the most new points, so a zero here means that no edge is divided.
  if (edges[static_cast<std::size_t>(j2)].newPoints == 0) return LayerSubdivision::kUnchanged;

  // From here on, leaving without Commit, by return or by exception, takes back the stack made so
  // far.
  ERefineRollback rollback(me3DMesh());
  std::array<std::vector<noderec*>, 3> c;
  for (std::size_t k = 0; k < 3; ++k)
    if (!nodeColumn(edges[k], c[k])) return LayerSubdivision::kFailed;
  // The index wraps round, so j + 1 and j + 2 name the other two columns in cyclic order and the
  // pieces keep the same handedness whichever column is shortest.
  const auto column = [&](int k) -> const std::vector<noderec*>& { return c[static_cast<std::size_t>(k) % 3]; };
  const int len0 = static_cast<int>(column(j0).size()), len1 = static_cast<int>(column(order[1]).size()),
            len2 = static_cast<int>(column(j2).size());
  // Wedges go on as long as all three columns have nodes, lower triangle first as in the parent.
  // Counts 2, 3 and 5 give columns of 3, 4 and 6 nodes, hence 2 wedges, then 1 pyramid, then 2
  // tetrahedra.
  for (int i = 0; i + 1 < len0; ++i) {
    const std::size_t u = static_cast<std::size_t>(i), d = u + 1;
    if (!addPiece(wedge, {c[0][d], c[1][d], c[2][d], c[0][u], c[1][u], c[2][u]})) return LayerSubdivision::kFailed;
  }
  // The shortest column is used up: its bottom node becomes the apex of pyramids whose bases lie
  // between the two longer columns.
  const std::vector<noderec*>&v = column(j0 + 1), &w = column(j0 + 2);
  for (int i = len0 - 1; i + 1 < len1; ++i) {
    const std::size_t u = static_cast<std::size_t>(i), d = u + 1;
    if (!addPiece(wedge, {w[u], w[d], v[d], v[u], column(j0).back()})) return LayerSubdivision::kFailed;
  }
  // Only the longest column has nodes left; each remaining segment forms a tetrahedron with the
  // bottom nodes of the other two.
  const std::vector<noderec*>&x = column(j2 + 1), &y = column(j2 + 2), &longest = column(j2);
  for (int i = len1 - 1; i + 1 < len2; ++i) {
    const std::size_t u = static_cast<std::size_t>(i), d = u + 1;
    if (!addPiece(wedge, {x.back(), longest[d], longest[u], y.back()})) return LayerSubdivision::kFailed;
  }
  rollback.Commit();
  return LayerSubdivision::kReplaced;
}

LayerSubdivision subdividePyramid(elementrec* pyramid, const LayerSubdivisionCounts& counts) {
  const auto& n = pyramid->nodes;
  noderec* apex = n[4];
  // Column A and column B: the base's two vertical edges, top first.
  std::array<std::array<int, 2>, 2> ends;
  // Each choice makes A top, A bottom, B bottom, B top a rotation of the base 0, 1, 2, 3, so the
  // pieces keep the parent's orientation. With corner 2 above corner 1 the sequence is 3, 0, 1, 2.
  if (alignedInPlan(n[1], n[2]))
    ends = n[1]->z < n[2]->z ? decltype(ends){{{3, 0}, {2, 1}}} : decltype(ends){{{1, 2}, {0, 3}}};
  else
    ends = n[1]->z > n[0]->z ? decltype(ends){{{2, 3}, {1, 0}}} : decltype(ends){{{0, 1}, {3, 2}}};
  VerticalEdge a, b;
  if (!readCount(counts, n[ends[0][0]], n[ends[0][1]], a) || !readCount(counts, n[ends[1][0]], n[ends[1][1]], b))
    return LayerSubdivision::kUnchanged;
  // On a tie B counts as the longest; both columns then end together and no tetrahedra follow.
  const bool longIsA = b.newPoints < a.newPoints;
  if ((longIsA ? a : b).newPoints == 0) return LayerSubdivision::kUnchanged;

  ERefineRollback rollback(me3DMesh());
  std::vector<noderec*> columnA, columnB;
  if (!nodeColumn(a, columnA) || !nodeColumn(b, columnB)) return LayerSubdivision::kFailed;
  const std::vector<noderec*>& shortest = longIsA ? columnB : columnA;
  const std::vector<noderec*>& longest = longIsA ? columnA : columnB;
  const int lenS = static_cast<int>(shortest.size()), lenL = static_cast<int>(longest.size());
  // Counts 2 and 4 give columns of 3 and 5 nodes: 2 pyramids here and 2 tetrahedra in the next
  // loop.
  for (int i = 0; i + 1 < lenS; ++i) {
    const std::size_t u = static_cast<std::size_t>(i), d = u + 1;
    if (!addPiece(pyramid, {columnA[u], columnA[d], columnB[d], columnB[u], apex})) return LayerSubdivision::kFailed;
  }
  for (int i = lenS - 1; i + 1 < lenL; ++i) {
    const std::size_t u = static_cast<std::size_t>(i), d = u + 1;
    // The apex and the short column's bottom node trade places with the side the long column is
    // on; without that, one of the two variants would come out mirrored.
    const bool made = longIsA ? addPiece(pyramid, {columnB.back(), longest[u], longest[d], apex})
                              : addPiece(pyramid, {apex, longest[u], longest[d], columnA.back()});
    if (!made) return LayerSubdivision::kFailed;
  }
  rollback.Commit();
  return LayerSubdivision::kReplaced;
}

LayerSubdivision splitTetrahedron(const LayerSubdivisionCounts& counts, elementrec* tetrahedron) {
  const auto& n = tetrahedron->nodes;
  VerticalEdge edge;
  if (!readCount(counts, n[2], n[1], edge) || edge.newPoints == 0) return LayerSubdivision::kUnchanged;
  ERefineRollback rollback(me3DMesh());
  std::vector<noderec*> column;
  if (!nodeColumn(edge, column)) return LayerSubdivision::kFailed;
  // The lower node goes to corner 1 and the upper to corner 2, as in the parent, so a count of 3
  // gives three tetrahedra stacked along the edge.
  for (std::size_t k = 0; k + 1 < column.size(); ++k)
    if (!addPiece(tetrahedron, {n[0], column[k + 1], column[k], n[3]})) return LayerSubdivision::kFailed;
  rollback.Commit();
  return LayerSubdivision::kReplaced;
}

bool walkLayer(elementrec* start, const LayerSubdivisionCounts& counts) {
  std::vector<elementrec*> reached{start};
  // The list grows while it is read, hence the index rather than an iterator. An element may be
  // listed several times; the visited mark lets only its first turn count, so marks left over from
  // an earlier walk would stop this one.
  for (std::size_t i = 0; i < reached.size(); ++i) {
    elementrec* e = reached[i];
    if (e->mark & kLayerVisited) continue;
    e->mark |= kLayerVisited;
    for (int face : sideFaces(e))
      if (elementrec* neighbour = elGetAdjacentElement(e, face)) reached.push_back(neighbour);
    // Tested after the neighbours are queued: the walk still passes through an element that
    // already has its replacements.
    if (e->mark & kLayerReplaced) continue;
    LayerSubdivision result = LayerSubdivision::kUnchanged;
    if (e->numNodes == 6)
      result = mriSubdivideWedgeVertically(e, counts);
    else if (e->numNodes == 5)
      result = mriSubdividePyramidVertically(e, counts);
    else if (e->numNodes == 4)
      result = mriSplitTetAlongSubdividedEdge(counts, e);
    else
      return false;
    // Stops at the first failure; elements replaced before it keep their new stacks and their
    // marks.
    if (result == LayerSubdivision::kFailed) return false;
    if (result == LayerSubdivision::kReplaced) e->mark |= kLayerReplaced;
  }
  return true;
}

// A stack that runs out of memory is undone by its rollback as the exception leaves it.
template <typename Result, typename Work>
Result guarded(const char* routine, Result failed, Work work) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return failed;
  }
}

}  // namespace

bool mriSubdivideLayerVertically(elementrec* start, const LayerSubdivisionCounts& counts) {
  // The dividers catch their own allocation failures and answer kFailed, so this guard is for the
  // walk's own lists.
  return guarded("mriSubdivideLayerVertically", false, [&] { return walkLayer(start, counts); });
}

LayerSubdivision mriSubdivideWedgeVertically(elementrec* wedge, const LayerSubdivisionCounts& counts) {
  return guarded("mriSubdivideWedgeVertically", LayerSubdivision::kFailed,
                 [&] { return subdivideWedge(wedge, counts); });
}

LayerSubdivision mriSubdividePyramidVertically(elementrec* pyramid, const LayerSubdivisionCounts& counts) {
  return guarded("mriSubdividePyramidVertically", LayerSubdivision::kFailed,
                 [&] { return subdividePyramid(pyramid, counts); });
}

LayerSubdivision mriSplitTetAlongSubdividedEdge(const LayerSubdivisionCounts& counts, elementrec* tetrahedron) {
  return guarded("mriSplitTetAlongSubdividedEdge", LayerSubdivision::kFailed,
                 [&] { return splitTetrahedron(counts, tetrahedron); });
}
