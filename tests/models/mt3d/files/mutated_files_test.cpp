// The transport readers on damaged copies of files the writers made: cut short anywhere, or with
// bytes replaced. Any copy may be refused; none may crash a reader or leave it reading past its
// records (the sanitizers of the test build watch for both).
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "TransportFilesFixture.h"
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
#include "models/mt3d/simulation/BiodegradationPackage.h"
#include "models/mt3d/simulation/CometNaplPackages.h"
#include "models/mt3d/simulation/ReductPackage.h"

namespace {

// Writes a valid model, then feeds each reader damaged copies of its own file under the original
// name. Nearly all results are ignored, since surviving the read is the test; the SEAM3D readers
// must also reset their record when they refuse. A read may leave the simulation without records
// the next one needs, so these are rebuilt between copies. The intact file goes back before the
// next reader starts.
class MutatedFilesTest : public TransportFilesFixture {};

TEST_F(MutatedFilesTest, DamagedCopiesAreReadOrRefused) {
  transportSimulation(3, 2, 2);
  mtSpecies() = speciesOf({{"tracer", true}});
  mtResetStartingConcentrations();
  transport(1, 2, 1).sconc()[0] = 5.0;
  mtSimulation().packages[mtpkg::dsp] = mtSimulation().packages[mtpkg::adv] = true;
  mtSimulation().advection = std::make_unique<advectionrec>();
  mtInitAdvectionRec(*mtSimulation().advection);
  mtSimulation().advection->scheme = 4;
  ASSERT_TRUE(mtInitializeDispersion());
  ASSERT_TRUE(mtWriteModel(4, -1, 0, path("model").c_str()));
  // The super file comes last, and by then the package files written with it have been restored,
  // so its reader meets damage in the super file alone.
  const struct {
    const char* file;
    int (*read)(const std::string&);
  } readers[] = {{"model.btn", mtImportBasic},       {"model.adv", mtImportAdvection},
                 {"model.dsp", mtImportDispersion}, {"model.gcg", mtImportGCG},
                 {"model.mts", mtReadSuperFile}};
  for (const auto& reader : readers) {
    const std::string original = contents(path(reader.file));
    ASSERT_FALSE(original.empty()) << reader.file;
    for (const std::string& copy : damagedCopies(original)) {
      write(reader.file, copy);
      // An earlier copy can leave no basic record behind. The cell data is set up again for the
      // grid's cell count along with the record, so the next reader starts with both.
      if (!mtSimulation().basic) {
        mtInitializeCellData(ge3DGrid().NumCells());
        mtInitializeBasic(mtSimulation().basic);
      }
      if (!mtSimulation().advection) mtSimulation().advection = std::make_unique<advectionrec>();
      reader.read(path(reader.file));
    }
    write(reader.file, original);
  }
  std::vector<mtucnrecord> records;
  // One hand-built concentration record: three step numbers, a 4-byte time, a 16-character label,
  // then columns 3, rows 2 and layer 1. The 24 bytes at the end are the 3 x 2 values of 4 bytes
  // each, 68 bytes in total.
  std::string ucn;
  for (int v : {1, 1, 1}) ucn.append(reinterpret_cast<const char*>(&v), 4);
  // The zero bytes are made with a count, because a string literal would end at its first zero.
  ucn += std::string(4, '\0') + "CONCENTRATION   ";
  for (int v : {3, 2, 1}) ucn.append(reinterpret_cast<const char*>(&v), 4);
  ucn += std::string(24, '\0');
  for (const std::string& copy : damagedCopies(ucn)) {
    // Binary mode keeps the bytes as they are, and the temporary stream closes before the file is
    // read.
    std::ofstream(path("MT3D001.UCN"), std::ios::binary) << copy;
    mtReadUcnFile(path("MT3D001.UCN"), records);
  }
}

// A refused SEAM3D file leaves its record at the defaults: a value set before the read is gone.
TEST_F(MutatedFilesTest, DamagedSeam3dFilesAreReadOrRefusedLeavingDefaults) {
  transportSimulation(3, 2, 2);
  mtsimulationrec& sim = mtSimulation();
  sim.flavour = kSeam3d;
  for (int p : {mtpkg::bio, mtpkg::cmt, mtpkg::rdp, mtpkg::npl}) sim.packages[p] = true;
  EMtSeam3DDefineSpecies d;
  d.numTracers = d.numNutrients = 1;
  d.no3Reduction = d.so4Reduction = d.methanotrophs = d.includePCE = d.cometabolizeDCE = 1;
  mtSeam3DDefineSpecies() = d;
  // The species list is built from the definition before the four packages are initialized and
  // written.
  mtSetSeam3DDefaultSpecies(d, mtSpecies());
  ASSERT_TRUE(mtInitializeSeam3DBiodegradationPackage() && mtInitializeSeam3DCometPackage() &&
              mtInitializeSeam3DReductPackage() && mtInitializeSeam3DNAPLDissolutionPackage());
  sim.napl->numHydrocarbonsInNapl = 1;
  // Each list gets one element, to match the count of one hydrocarbon set just above.
  sim.napl->initialMassFraction = sim.napl->solubility = sim.napl->molecularWeight = {0.5};
  transport(1, 2, 1).napl = std::array<double, 2>{1.0, 2.0};
  ASSERT_TRUE(mtWriteModel(4, -1, 0, path("model").c_str()));
  const struct {
    const char* file;
    int (*read)(const std::string&);
    double* (*sentinel)();  // a value the defaults hold as 0; null: none to test
  } readers[] = {
      {"model.bio", mtImportSeam3dBiodegradation, [] { return &mtSimulation().biodegradation->xmmin; }},
      {"model.cmt", [](const std::string& p) { return mtImportSeam3dComet(p, 3); },
       [] { return &(*mtSimulation().cometabolism)[cometvalue::fractionActive]; }},
      {"model.rdp", mtImportSeam3dReduct, [] { return &mtSimulation().reductiveDechlorination->minMicrobeConc; }},
      {"model.npl", [](const std::string& p) { return mtImportSeam3dNapl(p, 3); }, nullptr}};
  for (const auto& reader : readers) {
    const std::string original = contents(path(reader.file));
    ASSERT_FALSE(original.empty()) << reader.file;
    for (const std::string& copy : damagedCopies(original)) {
      write(reader.file, copy);
      // The pointer is fetched anew before and after the read, as the reader may replace the
      // record it points into. A refused copy must turn -7.0 into 0.0; an accepted one may hold
      // any value.
      if (reader.sentinel) *reader.sentinel() = -7.0;
      if (!reader.read(path(reader.file)) && reader.sentinel) { EXPECT_EQ(*reader.sentinel(), 0.0) << reader.file; }
    }
    write(reader.file, original);
  }
}

}  // namespace
