/*
 * Flips the diagonal of the quadrilateral two triangles form by overwriting one vertex in each.
 * Every check comes before the first edit, so a refused swap leaves the TIN as it was.
 */
#include "base/geom/TinDiagonalSwap.h"

#include "base/geom/Lines.h"
#include "base/geom/TinTriangles.h"

namespace {

bool hasVertex(const trTinAccess& tin, int triangle, int vertex) { return trVertexPosition(tin, triangle, vertex) >= 0; }

// The edge of t1 whose two vertices t2 also uses, or -1.
int sharedEdge(const trTinAccess& tin, int t1, int t2) {
  for (int e = 0; e < 3; ++e)
    if (hasVertex(tin, t2, tin.triangleVertex(t1, e)) && hasVertex(tin, t2, tin.triangleVertex(t1, (e + 1) % 3)))
      return e;
  return -1;
}

int farVertex(const trTinAccess& tin, int triangle, int s1, int s2) {
  for (int i = 0; i < 3; ++i) {
    int v = tin.triangleVertex(triangle, i);
    if (v != s1 && v != s2) return v;
  }
  return -1;
}

}  // namespace

int trSwapDiagonal(trTinAccess& tin, int t1, int t2, bool& notSwapped) {
  notSwapped = true;
  int e = sharedEdge(tin, t1, t2);
  if (e < 0) return -1;
  int s1 = tin.triangleVertex(t1, e), s2 = tin.triangleVertex(t1, (e + 1) % 3);
  // f2 follows directly from e, but f1 has to be searched for, since the position of the shared
  // edge within t2 is not known.
  int f2 = tin.triangleVertex(t1, (e + 2) % 3), f1 = farVertex(tin, t2, s1, s2);
  if (f1 < 0) return -1;
  Point3d ps1 = tin.vertexLocation(s1), ps2 = tin.vertexLocation(s2);
  Point3d pf1 = tin.vertexLocation(f1), pf2 = tin.vertexLocation(f2);
  if (gmTriangleIsDegenerate2DG(pf1, pf2, ps1) || gmTriangleIsDegenerate2DG(pf1, pf2, ps2)) return -1;
  if (gmPointOnSideOfLineG(pf1, pf2, ps1, ps2.x, ps2.y) || gmPointOnSideOfLineG(pf1, pf2, ps2, ps1.x, ps1.y))
    return -1;
  // With e = 1, t1 = (f2, s1, s2) becomes (f2, f1, s2), and the new diagonal is its edge (1 + 2)
  // mod 3 = 0.
  tin.setTriangleVertex(t1, e, f1);
  tin.setTriangleVertex(t2, trVertexPosition(tin, t2, s2), f2);
  notSwapped = false;
  return (e + 2) % 3;
}
