#include "geom/mesh/record/MeshDataSetOwners.h"

#include "data/DataSetOwner.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

class MeshOwner : public EDataSetOwner {
 public:
  explicit MeshOwner(meshrec& (*mesh)()) : mesh_(mesh) {}
  DataSetOwnerShape GetShape() const override {
    DataSetOwnerShape shape;
    shape.numPoints = mesh_().nodes.numNodes;
    shape.numCells = mesh_().elements.count;
    return shape;
  }
  Guid GetGuid() const override { return mesh_().guid; }
  functionlisttype& GetScalarDataSetList() override { return mesh_().nodes.scalarDataSets; }
  functionlisttype& GetVectorDataSetList() override { return mesh_().nodes.vectorDataSets; }

 private:
  meshrec& (*mesh_)();
};

}  // namespace

void meInstallMeshDataSetOwners() {
  static MeshOwner owner2D(me2DMesh), owner3D(me3DMesh);
  fnSetDataSetOwner(OBJECT_MESH2D, &owner2D);
  fnSetDataSetOwner(OBJECT_MESH3D, &owner3D);
}
