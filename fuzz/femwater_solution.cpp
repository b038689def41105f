// The FEMWATER solution reader on mutated solution files: the first byte says which file of the
// super file's base name the rest of the input becomes (pressure head, moisture content, velocity,
// concentration or flux), which is then read on a 3D mesh of one tetrahedron with its elevations,
// every dataset asked for its values, the total head computed from the pressure head included.
// Any file may be refused; none may crash the reader or make it hang.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "data/DataSetLifecycle.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tree/ProjectTree.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshDataSetOwners.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterSolution.h"

namespace {

void makeTetrahedron() {
  meshrec& mesh = me3DMesh();
  std::vector<noderec*> nodes;
  for (int i = 0; i < 4; ++i) {
    noderec* n = noNewListNode(&mesh.nodes, true, true);
    n->id = i + 1;
    n->x = i == 1, n->y = i == 2, n->z = 10.0 * (i == 3);
    nodes.push_back(n);
  }
  mesh.nodes.maxNodeId = 4;
  elementrec* e = nullptr;
  elNewElement(&mesh.elements, &e, 1, 4, -1);
  for (int k = 0; k < 4; ++k) e->nodes[k] = nodes[k];
  noAddElementToNodes(e);
  noBuildNodeElevationFunction(&mesh);
}

void askForValues(functionlisttype& list) {
  std::vector<float> values;
  std::vector<EVector3f> vectors;
  std::vector<unsigned char> active;
  for (functionrec* d = list.head(); d; d = d->next.get())
    for (int step = 0; step < d->GetNumTimesteps() && step < 4; ++step) {
      d->GetScalarValues(step, values, active);
      d->GetVectorValues(step, vectors, active);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const bool installed = (meInstallMeshDataSetOwners(), true);
  (void)installed;
  static const char* extensions[] = {".phd", ".mcn", ".vel", ".con", ".flx"};
  const std::filesystem::path input = fuzzInputFile(data + 1, size - 1);
  const std::filesystem::path solution = std::filesystem::path(input).replace_extension(extensions[data[0] % 5]);
  std::error_code ignored;
  std::filesystem::copy_file(input, solution, std::filesystem::copy_options::overwrite_existing, ignored);
  makeTetrahedron();
  fwsolutionfiles files;
  fwFindSolutionFiles(std::filesystem::path(input).replace_extension(".fws").string(), files);
  fwReadFWSolutionFiles(files, me3DMesh().GetTreeItem());
  askForValues(me3DMesh().nodes.scalarDataSets);
  askForValues(me3DMesh().nodes.vectorDataSets);
  std::filesystem::remove(solution, ignored);
  fnDeleteFunctionList(me3DMesh().nodes.scalarDataSets);
  fnDeleteFunctionList(me3DMesh().nodes.vectorDataSets);
  me3DMesh().Reset();
  me3DMesh().DeleteTreeItem();
  ptResetTree();
  return 0;
}
