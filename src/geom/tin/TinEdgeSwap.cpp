/*
 * Exchanges the shared edge of two triangles by handing them to trSwapDiagonal as a miniature
 * triangulation with its own local numbering. The adapter numbers the distinct corners of the
 * pair, answers the algorithm's questions in those numbers, and turns its corner changes back into
 * record changes through trSetTriangleCorner. The records are thus edited in place, and the same
 * two pointers serve for the erase before and the draw after.
 */
#include "geom/tin/TinEdgeSwap.h"

#include "base/geom/TinDiagonalSwap.h"
#include "geom/tin/TinEditDrawing.h"
#include "geom/tin/TinVertexInsertion.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

// The two triangles on either side of an edge, as the diagonal swap sees them.
class ETrianglePairAccess : public trTinAccess {
 public:
  ETrianglePairAccess(tintrianglerec* first, tintrianglerec* second) : triangles_{first, second} {
    // Corners are matched by pointer, so the two ends of a shared edge get one number each: an
    // adjacent pair yields 4 vertices, an unrelated pair up to 6.
    for (tintrianglerec* t : triangles_)
      for (vertexrec* c : t->corner)
        if (indexOf(c) < 0) vertices_[count_++] = c;
  }
  int triangleCount() const override { return 2; }
  int triangleVertex(int triangle, int i) const override { return indexOf(triangles_[triangle]->corner[i]); }
  int adjacentTriangle(int triangle, int edge) const override {
    const tintrianglerec* t = triangles_[triangle];
    const tintrianglerec* other = triangles_[1 - triangle];
    // The neighbour runs along a shared edge in the opposite sense, hence the reversed ends. A
    // neighbour outside the pair is reported as -1.
    return trTriangleWithEdge(t->corner[(edge + 1) % 3], t->corner[edge]) == other ? 1 - triangle : -1;
  }
  int vertexCount() const override { return count_; }
  Point3d vertexLocation(int vertex) const override { const vertexrec* v = vertices_[vertex];
    return {v->x, v->y, v->z}; }
  float vertexValue(int vertex) const override { return vertices_[vertex]->scalarValue; }
  void setTriangleVertex(int triangle, int i, int vertex) override {
    trSetTriangleCorner(triangles_[triangle], i, vertices_[vertex]);
  }

 private:
  int indexOf(const vertexrec* v) const {
    for (int i = 0; i < count_; ++i)
      if (vertices_[i] == v) return i;
    return -1;
  }
  tintrianglerec* triangles_[2];
  vertexrec* vertices_[6] = {};
  int count_ = 0;
};

}  // namespace

bool trSwapTrianglePair(vertexlistrec& vertices, tintrianglerec* first, tintrianglerec* second, bool draw) {
  ETrianglePairAccess pair(first, second);
  // Starting from true makes a swap that leaves the flag alone count as refused.
  bool notSwapped = true;
  // The erase goes first so that it covers the old diagonal; a refused swap draws them back unchanged.
  if (draw) tnEraseEditedTriangles(vertices, {first, second});
  trSwapDiagonal(pair, 0, 1, notSwapped);
  if (draw) tnDrawEditedTriangles(vertices, {first, second});
  return !notSwapped;
}
