/*
 * Gives the dataset code one adapter object for each of the two meshes. An adapter stores no mesh
 * data, only a function returning the mesh record, and calls it on each request, so counts, GUID
 * and dataset lists are read from the record as it stands then.
 */
#include "geom/mesh/record/MeshDataSetOwners.h"

#include "data/DataSetOwner.h"
#include "data/tools/DataSetObjectTable.h"
#include "geom/mesh/record/MeshIdSorts.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

class MeshOwner : public EDataSetOwner, public EDataSetRowsOnlyTable {  // mesh nodes keep no active bit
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

  // The nodes in ascending id order, the list sorted first; a node's values sit at id - 1.
  std::vector<DataSetTableRow> GetTableRows(bool) const override {
    // Although the method is const, the sort relinks the mesh's own node list.
    nodelistrec& nodes = mesh_().nodes;
    bool failed = false;
    daSortNodesById(nodes, &failed);
    std::vector<DataSetTableRow> rows;
    rows.reserve(static_cast<std::size_t>(nodes.numNodes));
    for (const noderec* n = nodes.first.get(); n; n = n->next.get()) {
      DataSetTableRow& row = rows.emplace_back();
      // Taken from the id and not from the row's place: node 7 reads value 6 even where ids have
      // gaps.
      row.valueIndex = n->id - 1;
      row.id = std::to_string(n->id);
      row.coordinates = {n->x, n->y, n->z};
    }
    return rows;
  }

 private:
  meshrec& (*mesh_)();
};

}  // namespace

void meInstallMeshDataSetOwners() {
  // Static because their addresses are handed over and must outlive this call.
  static MeshOwner owner2D(me2DMesh), owner3D(me3DMesh);
  fnSetDataSetOwner(OBJECT_MESH2D, &owner2D);
  fnSetDataSetOwner(OBJECT_MESH3D, &owner3D);
}
