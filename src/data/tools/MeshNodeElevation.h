#pragma once
// The node elevation datasets of the meshes: builders that (re)write the dataset holding the z of
// every node, called by the mesh code whenever a mesh is created, read or edited. The 2D and 3D
// dataset is named "default" and numbered by node id; the 1D mesh's follows its node order.
#include <string>
#include <vector>

#include "data/DataSetCopy.h"

class functionlisttype;

// One node as the builder reads it.
struct NodeElevation {
  int id = 0;  // from 1
  double z = 0.0;
};

// What the builders need of a mesh. The mesh records implement this; the 1D mesh implements it
// beside EDataSetOwner and is found through the owner registry.
class ENodeElevationMesh {
 public:
  virtual ~ENodeElevationMesh() = default;
  // 3 for the 2D mesh, 6 for the 3D mesh, 11 for the 1D mesh: the module whose root holds the
  // dataset's node.
  virtual int GetModuleKind() const = 0;
  virtual functionlisttype& GetScalarDataSetList() = 0;
  virtual functionlisttype& GetVectorDataSetList() = 0;
  virtual int NumElements() const = 0;
  // Brings the element-id counter and the largest node id up to date (asked of 2D and 3D meshes).
  virtual void UpdateIds() = 0;
  // Every node in list order; the 1D mesh numbers its nodes 1.. in node order.
  virtual std::vector<NodeElevation> GetNodeElevations() const = 0;
  // Each node's current scalar value becomes the value at its id - 1.
  virtual void SetCurrentValues(const std::vector<float>& valuesById) = 0;
  // Marks the elevation dataset as built (the mesh's state byte).
  virtual void SetElevationBuilt() = 0;
};

// (Re)builds the elevation dataset of a 2D or 3D mesh from its nodes' z and makes it the active
// dataset of the mesh's scalar list; the nodes' current values become their z. Null or a mesh
// without nodes: nothing. A node whose id lies outside 1..number of nodes has no value to fill and
// is skipped.
void noBuildNodeElevationFunction(ENodeElevationMesh* mesh);
// The same into a new dataset of the name, which becomes the elevation dataset; the old one stays.
void noBuildNodeElevationFunction(ENodeElevationMesh* mesh, const std::string& name);
// The same for the project's 1D mesh (null: none); no ids are recomputed and the vector list is left
// alone.
void noBuild1DMeshNodeElevationFunction(ENodeElevationMesh* mesh);
// What the reduction of a mesh's node datasets needs to rebuild the mesh's pending elevation dataset
// first, so that the reduced elevation holds the nodes' present z.
DataSetStripServices noElevationStripServices(ENodeElevationMesh& mesh);
