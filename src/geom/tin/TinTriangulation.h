#pragma once
// Triangulating a TIN's vertices with the Delaunay triangulator: the client that reads a vertex
// list and turns every delivered triangle into a TIN triangle linked into its corners, and the TIN's
// entry points. A client lives for one run on the caller's stack and owns only its vertex array.
#include <functional>
#include <vector>

#include "geom/tin/ETriangulateClient.h"

struct tinrec;
struct tintrianglerec;
struct trianglelistrec;
struct vertexlistrec;
struct vertexrec;

class ETriangulateClientTIN : public ETriangulateClient {
 public:
  // Triangles go to the head of the triangle list; thin hull triangles (see
  // trRemoveThinBoundaryTriangles) with a ratio at or above minLengthRatio are removed at the end.
  ETriangulateClientTIN(vertexlistrec& vertices, trianglelistrec& triangles, double minLengthRatio);

  int GetCurrentPointIndex() override { return cursorNumber_; }
  // 0, 0, 0 past the end.
  void GetCurrentPoint(Point3d& point) override;
  int GetNumPoints() override;
  void NextPoint() override;
  // Removes the thin hull triangles, then numbers the triangles 1..n in list order.
  void Finish() override;
  void PrepareVertexArray() override;
  // A triangle that cannot be allocated is reported and skipped.
  void AddTriangle(int i, int j, int k) override;

 private:
  int cursorNumber_ = 1;
  double minLengthRatio_;
  trianglelistrec& triangles_;
  std::vector<vertexrec*> vertexArray_;
  vertexlistrec& vertices_;
  vertexrec* cursor_;
};

// Peels the thin triangles off the boundary: a triangle whose boundary edge is at least ratio times
// the sum of its two other edges is offered to select (which marks it and answers true, or refuses
// and ends that path), and the peeling goes on across its two other edges. A triangle is never
// offered twice. With stopAtTaggedEdges a path also ends at an edge whose two vertices carry the
// same first tag and second tags at most 1 apart.
void trPeelThinBoundaryTriangles(double ratio, trianglelistrec& triangles,
                                 const std::function<bool(tintrianglerec*)>& select, bool stopAtTaggedEdges);
// Selects every triangle of the list with a hull edge of length L1 for which L1 / (L2 + L3) reaches
// the ratio (L2, L3 its other edges), going inward through the selected triangles' other edges, and
// then deletes every selected triangle of the list, unlinking it from its corners. Selected triangles
// of other lists are left alone. stopAtTaggedEdges as for the peeling.
void trRemoveThinBoundaryTriangles(double minLengthRatio, vertexlistrec& vertices, trianglelistrec& triangles,
                                   bool stopAtTaggedEdges = false);
// Adds the Delaunay triangles of the vertices to the list (not emptied first; the vertices' triangle
// links should be empty), under the wait cursor. Returns false.
bool trTriangulateTinVertices(vertexlistrec& vertices, trianglelistrec& triangles);
// Replaces the TIN's triangles by a fresh triangulation of its vertices: the selections and the
// point-location hint are cleared, every display list of the TIN is marked and a redraw requested.
// Returns false; nothing for null.
bool trRetriangulateTin(tinrec* tin);
