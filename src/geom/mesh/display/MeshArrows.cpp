#include "geom/mesh/display/MeshArrows.h"

#include <new>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "data/DataSet.h"
#include "display/ArrowListBuild.h"
#include "geom/mesh/display/MeshDrawing.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"

namespace {

// Shown nodes with a vector in the current step (values by node id).
void createMeshArrows(meshrec& mesh, bool upTowardViewer, const char* builder) {
  functionrec* dataset = arBeginArrowList(mesh.nodes.vectorDataSets, mesh.arrows, upTowardViewer);
  if (!dataset) return;
  std::vector<EVector3f> values;
  std::vector<unsigned char> active;
  if (!dataset->GetVectorValues(dataset->GetCurrentTimestep(), values, active)) return soFreeTriList(mesh.arrows);
  ArrowPoints points;
  try {
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
      const auto k = static_cast<std::size_t>(n->id - 1);
      if (!(n->flags & NODE_SHOWN) || n->id < 1 || k >= values.size()) continue;
      points.vectors.insert(points.vectors.end(), {values[k].x, values[k].y, values[k].z});
      points.positions.insert(points.positions.end(), {n->x, n->y, n->z});
    }
  } catch (const std::bad_alloc&) {
    soFreeTriList(mesh.arrows);
    return utOutOfMemory(builder);
  }
  arFinishArrowList(mesh.arrows, points, true);
}

// Every point of the 1D mesh with a vector in the current step (values by point index).
void create1DMeshArrows(E1DMesh& mesh) {
  functionrec* dataset = arBeginArrowList(mesh.vectorDataSets, mesh.arrows, false);
  if (!dataset) return;
  std::vector<EVector3f> values;
  std::vector<unsigned char> active;
  if (!dataset->GetVectorValues(dataset->GetCurrentTimestep(), values, active)) return soFreeTriList(mesh.arrows);
  ArrowPoints points;
  try {
    for (std::size_t k = 0; k < mesh.points.size() && k < values.size(); ++k) {
      const Point3d& p = mesh.points[k];
      points.vectors.insert(points.vectors.end(), {values[k].x, values[k].y, values[k].z});
      points.positions.insert(points.positions.end(), {p.x, p.y, p.z});
    }
  } catch (const std::bad_alloc&) {
    soFreeTriList(mesh.arrows);
    return utOutOfMemory("arCreate1DMeshArrows");
  }
  arFinishArrowList(mesh.arrows, points, true);
}

}  // namespace

void arCreate1DMeshArrows() {
  if (E1DMesh* mesh = ptGet1DMesh()) create1DMeshArrows(*mesh);
}

void arCreate2DMeshArrows() { createMeshArrows(me2DMesh(), false, "arCreate2DMeshArrows"); }

void arCreate3DMeshArrows() { createMeshArrows(me3DMesh(), true, "arCreate3DMeshArrows"); }
