// The ART3D simulation-file reader on the current grid: any input may be refused, none may crash it,
// make it hang or allocate without bound.
#include "FuzzInput.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridRecord.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/Art3dSimulationFile.h"

namespace {

// The 4 x 2 x 2 mesh-centred grid every input is read onto.
bool buildGrid() {
  ge3DGrid().gridType = kMeshCentred;
  gridcreaterec p;
  p.numCellsX = 4, p.numCellsY = 2, p.numCellsZ = 2;
  p.lengthX = 40.0, p.lengthY = 20.0, p.lengthZ = 20.0;
  p.gridType = kMeshCentred;
  return fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool built = buildGrid();
  if (!built) return 0;
  artReadSimulation(fuzzInputFile(data, size), true);
  artResetSimulation();
  return 0;
}
