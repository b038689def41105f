#include "geom/mesh/record/OneDMeshElevation.h"

#include <algorithm>
#include <cfloat>
#include <vector>

#include "data/BinaryDatasetWriter.h"
#include "data/tools/ElevationDataSetFile.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"

namespace {

constexpr int k1DMeshModuleKind = 11;

}  // namespace

void me1DMeshBuildElevation(E1DMesh& mesh, const char* builder) {
  bool created = false;
  functionrec* dataset =
      fnPrepareElevationDataSet(mesh.nodeDataSets, k1DMeshModuleKind, "elevation", static_cast<int>(mesh.points.size()),
                                static_cast<int>(mesh.segments.size()), created, mesh.treeItem);
  if (!dataset) return;
  FilePtr file = fnOpenElevationFile(*dataset, fnGetBinaryObjectType(k1DMeshModuleKind), builder);
  if (!file) return;
  std::vector<float> values;
  double minimum = DBL_MAX, maximum = -DBL_MAX;
  for (const Point3d& p : mesh.points) {
    values.push_back(static_cast<float>(p.z));
    minimum = std::min(minimum, p.z), maximum = std::max(maximum, p.z);
  }
  fnWriteElevationStep(*dataset, file.get(), values, {}, minimum, maximum, mesh.guid);
}

void me1DMeshUpdateElevation() {
  // The points keep the z they were made with, so only a missing data set needs building.
  E1DMesh* mesh = ptGet1DMesh();
  if (mesh && !mesh->points.empty() && !mesh->nodeDataSets.secondActive())
    me1DMeshBuildElevation(*mesh, "noBuild1DMeshNodeElevationFunction");
}
