/*
 * Merges the boundary triangles of the shown zones into one surface of elements and nodes that the
 * 2D contouring can use. A map from position to node joins the points of all zones, and each
 * triangle then becomes an element on the joined nodes. Last, the values of the mesh's own nodes
 * are copied over by position.
 */
#include "geom/mesh/display/MeshBoundaryContours.h"

#include <map>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "core/geometry/TriList.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

// x, then y, then z; x and y equal within the plan tolerance, z within the elevation tolerance.
struct WithinTolerance {
  // Neither point sorts before the other when all three differences are within tolerance, and the
  // map then treats them as one key.
  bool operator()(const Point3d& a, const Point3d& b) const {
    if (std::abs(a.x - b.x) > gmTolerance) return a.x < b.x;
    if (std::abs(a.y - b.y) > gmTolerance) return a.y < b.y;
    if (std::abs(a.z - b.z) > gmToleranceZ) return a.z < b.z;
    return false;
  }
};

}  // namespace

void bdBuild3DMeshContourLists(elementlisttype& elements, meshrec& owner) {
  meshrec& mesh = me3DMesh();
  if (!mesh.boundaryListsCurrent) bdBuildAllMeshboundaryTrilists(0.0, 1.0, "");
  std::map<Point3d, noderec*, WithinTolerance> nodeAt;
  std::vector<noderec*> nodeOfPoint;
  try {
    for (const materialzone* zone = mesh.materialZones.get(); zone; zone = zone->next.get()) {
      const trilistrec* list = zone->trilist;
      if (!zone->visible || !list || list->numPoints == 0 || list->numTriangles == 0) continue;
      // Translates this list's point indices to surface nodes; it is refilled per zone because the
      // indices start again at 0.
      nodeOfPoint.assign(static_cast<std::size_t>(list->numPoints), nullptr);
      for (int i = 0; i < list->numPoints; ++i) {
        const Point3d& p = list->points[static_cast<std::size_t>(i)];
        // A reference into the map: a new position starts as null, and storing the node through it
        // fills the entry for later zones.
        noderec*& node = nodeAt[p];
        if (!node) {
          node = noNewNode(&owner.nodes, true, false);
          if (!node) return;
          node->x = p.x, node->y = p.y, node->z = p.z;
          if (!list->pointValues.empty()) node->value = static_cast<float>(list->pointValues[static_cast<std::size_t>(i)]);
        }
        nodeOfPoint[static_cast<std::size_t>(i)] = node;
      }
      for (int t = 0; t < list->numTriangles; ++t) {
        const trianglerec& triangle = list->triangles[static_cast<std::size_t>(t)];
        elementrec* e = nullptr;
        elNewElement(&elements, &e, zone->id, 3, -1);
        if (!e) return;
        e->flags |= ELEMENT_SHOWN;
        for (int k = 0; k < 3; ++k) e->nodes[static_cast<std::size_t>(k)] = nodeOfPoint[static_cast<std::size_t>(triangle.corner[k])];
        elComputeCentroid(e);
        noAddElementToNodes(e);
      }
    }
  } catch (const std::bad_alloc&) {
    // The nodes and elements made so far stay in the owner's lists, as they do on the early
    // returns above.
    return utOutOfMemory("bdBuild3DMeshContourLists");
  }
  // Replaces the values taken from the triangle lists, and is the only source when a list carries
  // none. If several mesh nodes share a position, the last one wins.
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    const auto found = nodeAt.find({n->x, n->y, n->z});
    if (found != nodeAt.end()) found->second->value = n->value;
  }
}
