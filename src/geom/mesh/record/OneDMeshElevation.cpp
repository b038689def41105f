#include "geom/mesh/record/OneDMeshElevation.h"

#include <vector>

#include "data/tools/ElevationDataSetFile.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tree/TreeKinds.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"

namespace {

// The 1D mesh as the node elevation builder reads it: its points, numbered 1.. in order.
class OneDMeshNodes : public ENodeElevationMesh {
 public:
  explicit OneDMeshNodes(E1DMesh& mesh) : mesh_(mesh) {}

  int GetModuleKind() const override { return MK_MESH1D; }
  functionlisttype& GetScalarDataSetList() override { return mesh_.nodeDataSets; }
  functionlisttype& GetVectorDataSetList() override { return mesh_.vectorDataSets; }
  int NumElements() const override { return static_cast<int>(mesh_.segments.size()); }
  // The points' ids are their places: there is nothing to renumber.
  void UpdateIds() override {}
  std::vector<NodeElevation> GetNodeElevations() const override {
    std::vector<NodeElevation> nodes;
    nodes.reserve(mesh_.points.size());
    for (const Point3d& p : mesh_.points) nodes.push_back({static_cast<int>(nodes.size()) + 1, p.z});
    return nodes;
  }
  // The 1D mesh's display reads its values from the active dataset; the mesh keeps no copy.
  void SetCurrentValues(const std::vector<float>&) override {}
  void SetElevationBuilt() override { mesh_.state = 1; }

 private:
  E1DMesh& mesh_;
};

}  // namespace

void me1DMeshBuildElevation(E1DMesh& mesh) {
  if (!mesh.nodeDataSets.secondActive()) fnNewElevationFunction(mesh.nodeDataSets, mesh.treeItem);
  OneDMeshNodes nodes(mesh);
  noBuild1DMeshNodeElevationFunction(&nodes);
}

void me1DMeshUpdateElevation() {
  // The points keep the z they were made with, so only a missing data set needs building.
  E1DMesh* mesh = ptGet1DMesh();
  if (mesh && !mesh->points.empty() && !mesh->nodeDataSets.secondActive()) me1DMeshBuildElevation(*mesh);
}
