// The FEMWATER condition data file reader on mutated ".3bc" files, over a 3D mesh of one hexahedron
// (nodes 1 to 8, element 1) with its boundary lists. Any card may be refused; none may crash the
// reader, make it hang or size a table from a count in the file.
#include <cstdio>
#include <string>

#include "FuzzInput.h"
#include "data/materials/MaterialList.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterBcDataFile.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulation.h"
#include "plots/series/XYSeries.h"

namespace {

void buildHexahedron(meshrec& mesh) {
  const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  elementrec* e = nullptr;
  elNewElement(&mesh.elements, &e, 1, 8, -1);
  for (int i = 0; i < 8; ++i) {
    noderec* n = noNewNode(&mesh.nodes, true, false);
    n->x = corners[i][0], n->y = corners[i][1], n->z = corners[i][2];
    e->nodes[static_cast<std::size_t>(i)] = n;
  }
  noAddElementToNodes(e);
  mesh.UpdateIds();
  bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool built = [] {
    buildHexahedron(me3DMesh());
    return true;
  }();
  (void)built;
  const std::string path = fuzzInputFile(data, size);
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    daRead3DMeshBCData(file);
    std::fclose(file);
  }
  fwDeleteFemwaterData();
  fwRecord() = femwaterrec{};
  xyDeleteAllSeries();
  mlDeleteAllMaterials();
  return 0;
}
