/*
 * Runs one triangulation from start to finish: the client's points are pulled into the vertex
 * pool, numbered, triangulated and handed back as triangles. The steps communicate through the
 * global triState, so they must run in the order that triTriangulate gives them.
 */
#include "geom/tin/tri/Triangulate.h"

#include "base/geom/Point3d.h"
#include "geom/tin/ETriangulateClient.h"
#include "geom/tin/tri/TriDivConq.h"
#include "geom/tin/tri/TriPredicates.h"

bool triReadVertices(ETriangulateClient& client) {
  const bool pooled =
      triPoolInit(&triState.vertexPool, TRI_FLOAT_WORDS, 0, sizeof(trivertexrec), triItemsPerBlock);
  // A negative count is taken as 0, so the loop below and the size test in triTriangulate see an
  // empty set.
  const int announced = client.GetNumPoints();
  triState.pointCount = announced > 0 ? announced : 0;
  if (!pooled) return false;
  for (int i = 0; i < triState.pointCount; ++i) {
    auto* vertex = static_cast<trivertexrec*>(triPoolAlloc(&triState.vertexPool));
    if (!vertex) return false;
    Point3d point;
    client.GetCurrentPoint(point);
    vertex->xy[0] = point.x;
    vertex->xy[1] = point.y;
    // Points are numbered by their reading position, so the client's own index is not kept.
    client.GetCurrentPointIndex();
    // Only a placeholder until triNumberVertices walks the full pool.
    vertex->number = 0;
    client.NextPoint();
  }
  return true;
}

void triNumberVertices() {
  triPoolRewind(&triState.vertexPool);
  std::int32_t number = 0;
  while (trivertexrec* vertex = triNextVertex()) vertex->number = ++number;
}

void triReportTriangles(ETriangulateClient& client) {
  client.PrepareVertexArray();
  triPoolRewind(&triState.trianglePool);
  while (tritrianglerec* triangle = triNextTriangle()) {
    const trihandlerec h{triangle, 0};
    client.AddTriangle(triOrigin(h)->number, triDestination(h)->number, triApex(h)->number);
  }
}

void triTriangulate(ETriangulateClient& client) {
  triInitPredicates();
  const bool read = triReadVertices(client);
  // Short-circuit order matters: the triangle pool is set up only after a complete read of at
  // least three points.
  if (read && triState.pointCount > 2 && triInitTrianglePool()) {
    // Numbered before the triangulation, which moves the vertices within their pool.
    triNumberVertices();
    const bool built = triDivConqDelaunay();
    if (built) {
      triReportTriangles(client);
    } else {
      // A failed build still gives the client its PrepareVertexArray, with no AddTriangle
      // following it.
      client.PrepareVertexArray();
    }
    triPoolFreeBlocks(&triState.trianglePool);
  }
  triPoolFreeBlocks(&triState.vertexPool);
  client.Finish();
}

void triReset() {
  triState = TriState{};
}
