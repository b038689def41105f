/*
 * Keeps one static mesh owner whose two dataset lists the readers fill through a
 * DataSetImportTarget. The first mesh() call registers it, so a reader that looks up its object
 * needs fuzzMeshTarget() called beforehand. The lists outlive each input until emptyMesh() clears
 * them.
 */
#include "FuzzMesh.h"

#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"

namespace {

class MeshOwner : public EDataSetOwner {
 public:
  MeshOwner() {
    shape.numPoints = 3;
    shape.numCells = 2;
  }
  DataSetOwnerShape GetShape() const override { return shape; }
  Guid GetGuid() const override { return {}; }
  functionlisttype& GetScalarDataSetList() override { return scalars; }
  functionlisttype& GetVectorDataSetList() override { return vectors; }

  DataSetOwnerShape shape;
  functionlisttype scalars;
  functionlisttype vectors;
};

MeshOwner& mesh() {
  static MeshOwner owner;
  // The comma expression makes the registration part of a static's initialiser, so it runs once.
  static const bool registered = (fnSetDataSetOwner(OBJECT_MESH2D, &owner), true);
  (void)registered;
  return owner;
}

}  // namespace

DataSetImportTarget fuzzMeshTarget() {
  MeshOwner& owner = mesh();
  return {&owner.scalars, &owner.vectors, 3, owner.shape.numPoints, owner.shape.numCells, nullptr, {}};
}

void emptyMesh() {
  fnDeleteFunctionList(mesh().scalars);
  fnDeleteFunctionList(mesh().vectors);
}
