/*
 * Turns the z of a mesh's nodes into a scalar dataset on file. The nodes are read, a dataset is
 * prepared in the mesh's scalar list, its file is opened and one step is written; only after a
 * successful write is the mesh marked as built and the dataset made active. The public builders
 * share this path and differ in the 1D switch and the optional name.
 */
#include "data/tools/MeshNodeElevation.h"

#include <algorithm>
#include <cfloat>
#include <new>

#include "base/Messages.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/ElevationDataSetFile.h"

namespace {

constexpr const char* MESH_NODE_ELEVATION_BUILDER = "noBuildNodeElevationFunction";

// The 1D mesh keeps its ids as they are and has no vector elevation role to set. A name makes a new
// dataset of that name beside the old elevation dataset, which is kept.
void buildMeshElevation(ENodeElevationMesh& mesh, bool oneDimensional, const std::string* newName = nullptr) {
  if (!oneDimensional) mesh.UpdateIds();
  const std::vector<NodeElevation> nodes = mesh.GetNodeElevations();
  if (nodes.empty()) return;
  const int numNodes = static_cast<int>(nodes.size());
  const int moduleKind = mesh.GetModuleKind();
  functionlisttype& scalars = mesh.GetScalarDataSetList();
  bool created = false;
  // The second active dataset holds the elevation role, so a named build empties that role before
  // the preparation.
  if (newName) scalars.setSecondActive(nullptr);
  functionrec* dataset = fnPrepareElevationDataSet(scalars, moduleKind, newName ? *newName : "default", numNodes,
                                                   mesh.NumElements(), created);
  if (!dataset) return;
  if (created && !oneDimensional) mesh.GetVectorDataSetList().setSecondActive(mesh.GetVectorDataSetList().head());

  FilePtr file = fnOpenElevationFile(*dataset, fnGetBinaryObjectType(moduleKind), MESH_NODE_ELEVATION_BUILDER);
  if (!file) return;
  std::vector<float> values;
  try {
    values.assign(nodes.size(), 0.0f);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(MESH_NODE_ELEVATION_BUILDER);
    return;
  }
  double minimum = DBL_MAX, maximum = -DBL_MAX;
  for (const NodeElevation& node : nodes) {
    // The id is used as an index below. With ids 1, 2 and 5, numNodes is 3: node 5 is skipped and
    // the third value stays 0.
    if (node.id < 1 || node.id > numNodes) continue;
    const float v = static_cast<float>(node.z);
    values[node.id - 1] = v;
    // The range is taken from the narrowed float, so it agrees with the values written.
    minimum = std::min(minimum, static_cast<double>(v));
    maximum = std::max(maximum, static_cast<double>(v));
  }
  mesh.SetCurrentValues(values);
  if (!fnWriteElevationStep(*dataset, file.get(), values, {}, minimum, maximum)) return;
  mesh.SetElevationBuilt();
  scalars.SetActive(dataset);
}

}  // namespace

void noBuildNodeElevationFunction(ENodeElevationMesh* mesh) {
  if (mesh) buildMeshElevation(*mesh, false);
}

void noBuildNodeElevationFunction(ENodeElevationMesh* mesh, const std::string& name) {
  if (mesh) buildMeshElevation(*mesh, false, &name);
}

void noBuild1DMeshNodeElevationFunction(ENodeElevationMesh* mesh) {
  if (mesh) buildMeshElevation(*mesh, true);
}

DataSetStripServices noElevationStripServices(ENodeElevationMesh& mesh) {
  DataSetStripServices services;
  // The callback holds the mesh by reference, so the mesh must outlive the returned services.
  services.buildNodeElevation = [&mesh](nodelistrec&) { noBuildNodeElevationFunction(&mesh); };
  return services;
}
