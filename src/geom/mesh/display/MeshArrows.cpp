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

// The arrows of the points that gather adds for the current step of the list's active dataset.
template <class Gather>
void createArrows(functionlisttype& vectors, trilistrec*& slot, bool upTowardViewer, const char* builder,
                  Gather gather) {
  functionrec* dataset = arBeginArrowList(vectors, slot, upTowardViewer);
  if (!dataset) return;
  std::vector<EVector3f> values;
  std::vector<unsigned char> active;
  if (!dataset->GetShownVectorValues(values, active)) return soFreeTriList(slot);
  ArrowPoints points;
  auto add = [&points](const EVector3f& v, double x, double y, double z) {
    points.vectors.insert(points.vectors.end(), {v.x, v.y, v.z});
    points.positions.insert(points.positions.end(), {x, y, z});
  };
  try {
    gather(values, add);
  } catch (const std::bad_alloc&) {
    soFreeTriList(slot);
    return utOutOfMemory(builder);
  }
  arFinishArrowList(slot, points, true);
}

// Shown nodes with a vector in the current step (values by node id).
void createMeshArrows(meshrec& mesh, bool upTowardViewer, const char* builder) {
  createArrows(mesh.nodes.vectorDataSets, mesh.arrows, upTowardViewer, builder,
               [&mesh](const std::vector<EVector3f>& values, auto& add) {
                 for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
                   const auto k = static_cast<std::size_t>(n->id - 1);
                   if (!(n->flags & NODE_SHOWN) || n->id < 1 || k >= values.size()) continue;
                   add(values[k], n->x, n->y, n->z);
                 }
               });
}

// Every point of the 1D mesh with a vector in the current step (values by point index).
void create1DMeshArrows(E1DMesh& mesh) {
  createArrows(mesh.vectorDataSets, mesh.arrows, false, "arCreate1DMeshArrows",
               [&mesh](const std::vector<EVector3f>& values, auto& add) {
                 for (std::size_t k = 0; k < mesh.points.size() && k < values.size(); ++k)
                   add(values[k], mesh.points[k].x, mesh.points[k].y, mesh.points[k].z);
               });
}

}  // namespace

void arCreate1DMeshArrows() {
  if (E1DMesh* mesh = ptGet1DMesh()) create1DMeshArrows(*mesh);
}

void arCreate2DMeshArrows() { createMeshArrows(me2DMesh(), false, "arCreate2DMeshArrows"); }

void arCreate3DMeshArrows() { createMeshArrows(me3DMesh(), true, "arCreate3DMeshArrows"); }
