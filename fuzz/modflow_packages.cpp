// The MODFLOW-88/96 package importers on a simulation of 3 x 2 x 2 cells and two stress periods: the
// first byte picks the package and its fixed or free format, the rest is the package file. Any file
// may fail a read, none may crash it, hang it or make it take a size from the file.
#include <cstdio>
#include <functional>
#include <string>

#include "FuzzInput.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/import/ArealImport.h"
#include "models/modflow/import/BarrierImport.h"
#include "models/modflow/import/BasicPackageImport.h"
#include "models/modflow/import/BcfImport.h"
#include "models/modflow/import/ExternalArrays.h"
#include "models/modflow/import/ListPackageImport.h"
#include "models/modflow/import/OutputControlImport.h"
#include "models/modflow/import/SolverImport.h"
#include "models/modflow/import/StreamImport.h"
#include "models/modflow/import/TrueLayerImport.h"
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

// Builds the state the importers write into, in dependency order: the grid first, then the
// simulation on it, two stress periods, and last the package records. The first step that fails
// ends the chain and returns false, leaving what was already built for the caller's cleanup to
// remove.
bool newSimulation() {
  gridcreaterec grid;
  grid.numCellsX = 3, grid.numCellsY = 2, grid.numCellsZ = 2, grid.lengthX = 30, grid.lengthY = 20, grid.lengthZ = 20;
  if (!fdiBuild3DGrid(grid, 1, nullptr, nullptr, nullptr, false) || !mfNewSimulation()) return false;
  mfSetNumStressPeriods(2);
  // These calls have to come before any importer runs, because the table below dereferences the
  // package records without checking them.
  return mfInitializeOutput() && mfInitializeBCF() && mfInitializeRecharge() && mfInitializeStream() &&
         mfInitializeRiver() && mfInitializeWell() && mfInitializeDrain() && mfInitializeET() &&
         mfInitializeGeneralHead() && mfInitializeSpecHead() && mfInitializeSIP() && mfInitializeSSOP() && mfInitializePCG2() &&
         mfInitializeBarrier();
}

using Importer = std::function<void(const std::string& path, bool freeFormat)>;

// The position in this table decides which first byte selects an importer, so inserting or
// reordering entries changes what stored inputs exercise; appending also shifts the modulo. Each
// lambda looks its record up when called, not when the table is built, since the simulation is
// deleted and made anew for every input.
const Importer kImporters[] = {
    [](const std::string& p, bool) { mfiImportBasicPackage(p, mfPackages().basic, 1); },
    [](const std::string& p, bool f) {
      f ? mfiImportFreeFormattedBCF(p, *mfBcfRecord()) : mfiImportFormattedBCF(p, *mfBcfRecord());
    },
    [](const std::string& p, bool) { mfImportRiver(p, *mfPackages().river); },
    [](const std::string& p, bool f) {
      f ? mfiImportFreeFormattedWell(p, *mfPackages().well) : mfiImportFormattedWell(p, *mfPackages().well);
    },
    [](const std::string& p, bool f) {
      f ? mfiImportFreeFormattedDrain(p, *mfPackages().drain) : mfiImportFormattedDrain(p, *mfPackages().drain);
    },
    [](const std::string& p, bool f) {
      f ? mfiImportFreeFormatted(p, *mfPackages().generalHead)
        : mfiImportFormattedGeneralHead(p, *mfPackages().generalHead);
    },
    [](const std::string& p, bool f) { mfImportSpecHead(p, *mfPackages().specHead, f); },
    [](const std::string& p, bool f) {
      f ? mfiImportFreeFormattedStream(p, *mfPackages().stream) : mfiImportFormattedStream(p, *mfPackages().stream);
    },
    [](const std::string& p, bool f) { mfImportRecharge(p, *mfPackages().recharge, f); },
    [](const std::string& p, bool f) {
      f ? mfiImportFreeFormattedET(p, *mfPackages().evapotranspiration)
        : mfiImportFormattedET(p, *mfPackages().evapotranspiration);
    },
    [](const std::string& p, bool f) {
      f ? mfiImportFreeFormattedBarrier(p, *mfBarrierData()) : mfiImportFormattedBarrier(p, *mfBarrierData());
    },
    [](const std::string& p, bool f) { mfImportSIP(p, *mfPackages().sip, f); },
    [](const std::string& p, bool f) { mfImportPCG2(p, *mfPackages().pcg2, f); },
    [](const std::string& p, bool f) { mfImportSSOP(p, *mfPackages().ssor, f); },
    [](const std::string& p, bool f) { mfImportOutput(p, *mfPackages().output, f); },
    [](const std::string& p, bool f) { mfiImportTrueLayerFile(p, f); },
};

}  // namespace

// Each input gets a fresh grid and simulation, runs one importer on them and tears everything down
// again, so that a result depends on that input alone and can be reproduced.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The comma expression runs once per process, on the first input that isn't empty, and loads the
  // settings before installing the model.
  static const bool installed = (mfLoadModflowSettings(2), mfInstallModflowModel(), true);
  (void)installed;
  // An input of one byte is still valid and gives an empty package file.
  const std::string path = fuzzInputFile(data + 1, size - 1);
  if (newSimulation()) {
    // The top bit picks the format and the low seven bits the importer. With 16 entries, 0x93
    // means free format and 0x13 = 19, 19 % 16 = 3, the well importer.
    const bool freeFormat = data[0] & 0x80;
    // The format goes both into the global flag and to the importer as an argument, so the two
    // agree.
    mfSetFreeFormat(freeFormat ? 1 : 0);
    kImporters[(data[0] & 0x7f) % std::size(kImporters)](path, freeFormat);
  }
  // The cleanup runs even when newSimulation failed, as it may have stopped halfway.
  mfFreeExternalArrayFiles();
  mfSetFreeFormat(0);
  mfDeleteSimulation(true);
  mfModelData().reset();
  // The grid goes last, after the simulation that was created on it.
  daDelete3DGridData(0);
  return 0;
}
