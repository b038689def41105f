// Writing a transport simulation with one EIO at each write or close of its files: the write of
// the set reports the failure, whichever of the super, name, basic, advection, dispersion, source/
// sink, reaction or solver files it hit.
#include <gtest/gtest.h>

#include <string>

#include "models/mt3d/files/TransportFilesFixture.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/ReactionPackages.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "support/LibcFaults.h"

namespace {

class TransportWriteFaultsTest : public TransportFilesFixture {};

TEST_F(TransportWriteFaultsTest, EveryFailedWriteOrCloseFailsTheWrite) {
  transportSimulation(10, 10, 1);
  mtSpecies() = speciesOf({{"tracer", true}});
  mtResetStartingConcentrations();
  mtsimulationrec& sim = mtSimulation();
  for (int package : {mtpkg::adv, mtpkg::dsp, mtpkg::ssm, mtpkg::rct, mtpkg::gcg}) sim.packages[package] = true;
  sim.advection = std::make_unique<advectionrec>();
  mtInitAdvectionRec(*sim.advection);
  ASSERT_TRUE(mtInitializeDispersion());
  ASSERT_EQ(mtInitializeSourceSink(), 1);
  mtSetCellPointSource(0, 5, 2, 1, 1, {{100.0}}, kPointSourceSpecifiedConc);
  ASSERT_EQ(mtInitializeMt3dmsChemical(), 1);
  ASSERT_TRUE(mtInitializeMt3dmsGCG());
  mfSimulation()->name = path("flow");

  long operations = 0;
  {
    LibcFaults counting;
    ASSERT_TRUE(mtWriteModel(4, -1, 0, path("model").c_str())) << ::testing::PrintToString(texts());
    operations = LibcFaults::operations();
  }
  ASSERT_GE(operations, 18) << "a block and a close for each of at least nine files";
  for (long n = 0; n < operations; ++n) {
    bool written = true;
    {
      LibcFaults faults({n});
      written = mtWriteModel(4, -1, 0, path("model").c_str());
    }
    EXPECT_FALSE(written) << "EIO at operation " << n;
  }
}

}  // namespace
