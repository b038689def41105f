// The transport observation (TOB) file: its lines by the two switches, the super-file cards and
// name-file entry that go with it, the switches read back, and a file that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TransportFilesFixture.h"
#include "models/mt3d/TransportPackages.h"
#include "models/mt3d/files/TransportObservationFile.h"
#include "models/mt3d/files/TransportSuperFile.h"

namespace {

class TransportObservationFileTest : public TransportFilesFixture {
 protected:
  std::vector<std::string> written(unsigned char conc, unsigned char flux) {
    mttransportobsrec options;
    options.concAtObsPoints = conc, options.massFluxAtSourceSinks = flux;
    EXPECT_TRUE(mtExportTransportObs(options, path("model.tob")));
    return lines(path("model.tob"));
  }
  static bool has(const std::vector<std::string>& all, const std::string& line) {
    return std::find(all.begin(), all.end(), line) != all.end();
  }
};

TEST_F(TransportObservationFileTest, TheSwitchesDecideTheBlocks) {
  transportSimulation(2, 2, 1);
  using Lines = std::vector<std::string>;
  EXPECT_EQ(written(0, 0), (Lines{"# TOBS package input file (KVX - 6.0)", "0 0 0", "model 0 0 0"}));
  EXPECT_EQ(written(1, 0), (Lines{"# TOBS package input file (KVX - 6.0)", "0 0 0", "model 33 0 36", "0 1.0 1 0 0"}))
      << "no observation coverage";
  EXPECT_EQ(written(0, 1), (Lines{"# TOBS package input file (KVX - 6.0)", "0 0 0", "model 0 35 36", "0 1 0"}))
      << "no flow-observation group";
}

TEST_F(TransportObservationFileTest, TheSuperFileNamesThePackageAndItsSwitchesReadBack) {
  transportSimulation(2, 2, 1);
  mtSimulation().packages[mtpkg::tob] = true;
  mtSimulation().transportObservation = std::make_unique<mttransportobsrec>();
  mtSimulation().transportObservation->concAtObsPoints = 0;
  mtSimulation().transportObservation->massFluxAtSourceSinks = 1;
  const std::string base = path("model");
  ASSERT_TRUE(mtWriteModel(4, -1, 0, base.c_str()));
  const std::vector<std::string> super = lines(base + ".mts");
  EXPECT_TRUE(has(super, "TOB \"model.tob\""));
  EXPECT_TRUE(has(super, "TOBCF"));
  EXPECT_FALSE(has(super, "TOBCO"));
  EXPECT_TRUE(has(lines(path("model.mtn")), "TOB 12 model.tob"));
  EXPECT_EQ(lines(path("model.tob")).size(), 4u) << "the file is written with the super file";
  ui.messages.clear();
  mtDeleteSimulation();
  ASSERT_EQ(mtReadSuperFile(base + ".mts"), 1) << ::testing::PrintToString(texts());
  ASSERT_TRUE(mtSimulation().transportObservation);
  EXPECT_EQ(mtSimulation().transportObservation->concAtObsPoints, 0) << "no TOBCO card";
  EXPECT_EQ(mtSimulation().transportObservation->massFluxAtSourceSinks, 1);
}

TEST_F(TransportObservationFileTest, AFileThatCannotBeOpenedIsReported) {
  transportSimulation(2, 2, 1);
  const std::string file = path("missing/model.tob");
  EXPECT_FALSE(mtExportTransportObs(mttransportobsrec{}, file));
  EXPECT_EQ(texts(), std::vector<std::string>{"Error opening file: " + file});
}

}  // namespace
