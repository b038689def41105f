// The source/sink mixing and chemical reaction readers on mutated input: the first byte picks the
// reader (SSM, MT3DMS reaction, RT3D reaction) and the flavour, the rest is the file, read into a
// transport simulation of one mobile and one immobile species over two stress periods on a
// 4 x 3 x 2 grid. Any file may be refused; none may crash a reader.
#include <cstdio>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/arrays/ExternalUnits.h"
#include "models/mt3d/files/ReactionFile.h"
#include "models/mt3d/files/SourceSinkFile.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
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
  mtsimulationrec& sim = mtSimulation();
  sim.flavour = (data[0] / 3) % 2 == 0 ? kMt3dms : kRt3d;
  mtSpecies().assign(2, EMtSpecies{});
  mtSpecies()[1].mobile = 0;
  mfModelData() = std::make_unique<EMfModelData>();
  mfModelData()->SetNumStressPeriods(2);
  mtInitializeCellData(ge3DGrid().NumCells());
  mtInitializeBasic(sim.basic);
  switch (data[0] % 3) {
    case 0:
      mtInitializeSourceSink();
      mtImportSourceSink(path);
      break;
    case 1: mtImportChemical(path); break;
    default: mtImportRT3DChemical(path, (data[0] & 0x80) != 0); break;
  }
  mtDeleteSimulation();
  mfModelData().reset();
  mtSpecies().clear();
  mtReactionParameters().clear();
  mtFreeExternalUnits();
  daDelete3DGridData(0);
  return 0;
}
