// The transport file readers on mutated input: the first byte picks the reader (basic, advection,
// dispersion or solver package, super file, the SEAM3D biodegradation, cometabolism, reductive
// dechlorination and NAPL files, concentration file), the rest is the file, read into a transport
// simulation on a 4 x 3 x 2 grid. Any file may be refused; none may crash a reader.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "models/mt3d/arrays/ExternalUnits.h"
#include "models/mt3d/files/AdvectionFile.h"
#include "models/mt3d/files/BasicTransportFile.h"
#include "models/mt3d/files/BiodegradationFile.h"
#include "models/mt3d/files/CometabolismFile.h"
#include "models/mt3d/files/DispersionFile.h"
#include "models/mt3d/files/GcgFile.h"
#include "models/mt3d/files/NaplFile.h"
#include "models/mt3d/files/ReductFile.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/files/UcnFile.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/simulation/TransportLifecycle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const bool installed = [] {
    mtInstallTransportModel();
    return true;
  }();
  (void)installed;
  if (!ge3DGrid().exists()) fdiBuildUnit3DGrid(3, 4, 2);
  const std::string path = fuzzInputFile(data + 1, size - 1);
  // The SEAM3D files are read into a simulation with cell data and a species definition.
  const auto seam3d = [] {
    mtInitializeCellData(ge3DGrid().NumCells());
    mtInitializeBasic(mtSimulation().basic);
    mtInitializeSeam3DDefineSpecies(mtSeam3DDefineSpecies());
  };
  switch (data[0] % 10) {
    case 0: mtImportBasic(path); break;
    case 1:
      mtInitializeCellData(ge3DGrid().NumCells());
      mtInitializeBasic(mtSimulation().basic);
      mtSimulation().advection = std::make_unique<advectionrec>();
      mtImportAdvection(path);
      break;
    case 2:
      mtInitializeCellData(ge3DGrid().NumCells());
      mtInitializeBasic(mtSimulation().basic);
      mtImportDispersion(path);
      break;
    case 3: mtImportGCG(path); break;
    case 4: mtReadSuperFile(path); break;
    case 5:
      seam3d();
      mtImportSeam3dBiodegradation(path);
      break;
    case 6:
      seam3d();
      mtImportSeam3dComet(path, data[0] / 10 % 4);
      break;
    case 7:
      seam3d();
      mtImportSeam3dReduct(path);
      break;
    case 8:
      seam3d();
      mtImportSeam3dNapl(path, data[0] / 10 % 4);
      break;
    default: {
      std::vector<mtucnrecord> records;
      mtReadUcnFile(path, records);
      break;
    }
  }
  mtDeleteSimulation();
  mtDeleteSeam3DDefineSpecies();
  mtFreeExternalUnits();
  daDelete3DGridData(0);
  return 0;
}
