// The readers of MODPATH files on a MODFLOW simulation of 4 x 3 x 2 cells with MODPATH data and a
// set of two particles: the first byte picks the reader (pathlines, endpoints, response, main data,
// starting locations, time data, particle and name files), the rest is the file. Any file may be
// refused, none may crash a reader, hang it or make it take a size from the file.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzInput.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/data/ModpathInstall.h"
#include "models/modpath/files/EndpointCells.h"
#include "models/modpath/files/ModpathFileNames.h"
#include "models/modpath/files/NameFileImport.h"
#include "models/modpath/files/ParticleFile.h"
#include "models/modpath/files/PathlineImport.h"
#include "models/modpath/files/ResponseImport.h"
#include "models/modpath/files/StartingLocations.h"
#include "models/modpath/files/TimeDataFile.h"
#include "models/modpath/particles/Particle.h"
#include "models/modpath/particles/Particles.h"

namespace {

bool newSimulations() {
  gridcreaterec grid;
  grid.numCellsX = 4, grid.numCellsY = 3, grid.numCellsZ = 2, grid.lengthX = 40, grid.lengthY = 30, grid.lengthZ = 20;
  if (!fdiBuild3DGrid(grid, 1, nullptr, nullptr, nullptr, false) || !mfNewSimulation() || mpNewSimulation() != 1)
    return false;
  EParticles& particles = mpModflowParticles();
  particles.NewSet(false, true);
  const int cell = geGet3DCellId(2, 2, 1, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
  for (int i = 0; i < 2; ++i) particles.AddParticle(EParticle(0.25 + 0.5 * i, 0.5, 0.5, cell, -1, -1, kParticleModflow), -1);
  return true;
}

void read(int reader, const std::string& path) {
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  switch (reader) {
    case 0: mpiImportPathlineFile(path, 0); break;
    case 1: mpReadEndpointCells(path, pairs, false); break;
    case 2: mpReadEndpointCells(path, pairs, true); break;
    case 3: mpiImportResponseFile(path); break;
    case 4: mfImportMainDataFile(path); break;
    case 5: mpiImportStartingLocationsFile(path); break;
    case 6: mpiImportTimeDataFile(path); break;
    case 7: mpReadParticleFile(path); break;
    default: mpImportNameFile(path); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const bool installed = (mfLoadModflowSettings(2), mfInstallModflowModel(), mpInstallModpath(), true);
  (void)installed;
  const std::string path = fuzzInputFile(data + 1, size - 1);
  if (newSimulations()) read(data[0] % 9, path);
  mpDeleteSimulation();
  mpBaseFileName().clear();
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
  return 0;
}
