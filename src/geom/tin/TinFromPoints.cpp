/*
 * Turns loose points into a complete TIN in three steps: vertices first, then the elevation
 * dataset over them, then the triangles.
 */
#include "geom/tin/TinFromPoints.h"

#include "base/Messages.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/VertexList.h"

void tnBuildTinFromPoints(std::vector<Point3d> points, tinrec& tin) {
  for (const Point3d& p : points) {
    vertexrec* v = nullptr;
    // On failure the vertices added so far stay in the TIN, without dataset or triangles.
    if (!vrAddVertex(tin.vertices, v, false) || !v) {
      utOutOfMemory("tnBuildTinFromPoints");
      return;
    }
    v->x = p.x, v->y = p.y, v->z = p.z;
    v->scalarValue = static_cast<float>(p.z);
  }
  points = {};
  vrBuildVertexElevationFunction(tin.vertices, tin.treeItem);
  trTriangulateTinVertices(tin.vertices, tin.triangles);
}
