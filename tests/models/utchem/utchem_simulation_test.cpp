// The life of the UTCHEM simulation on the 3D grid, its super-file path and text, and the enabling
// of the UTCHEM menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "GridFixture.h"
#include "base/Messages.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "core/project/ProjectState.h"
#include "models/utchem/UtchemInputFiles.h"
#include "models/utchem/UtchemMenu.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/times/SimulatorTimes.h"

namespace {

// Takes the one shared simulation through creation, replacement, writing and deletion, and checks
// what the grid, the menu and other readers of its times see at each stage. chNewSimulation puts
// the record in place, chGetSimulation hands it out, and the super-file path lives and dies with
// it. Questions to the user are answered from a queue in ui, which must be filled before the call
// that asks.
class UtchemSimulationTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    chInstallUtchem();
  }
  void TearDown() override {
    // With the flag still set, the deletion below would leave the simulation in place for the next
    // test.
    chSetKeepSimulation(false);
    chDeleteSimulation();
    GridFixture::TearDown();
  }
};

// The true passed to chNewSimulation brings the check of the grid type with it; false skips that
// check.
TEST_F(UtchemSimulationTest, AMeshCentredGridIsRefused) {
  build3D(2, 2, 2);
  ge3DGrid().gridType = kMeshCentred;
  EXPECT_FALSE(chNewSimulation(true));
  EXPECT_FALSE(chSimulationExists());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "You can not initialize UTCHEM with a mesh centered grid. Create a cell centered grid to be able to "
            "initialize UTCHEM.");
  EXPECT_TRUE(chNewSimulation(false)) << "the importer builds its record on any grid";
}

// The outer index of a cell array is the layer, so a size of 2 below is the grid's layer count.
// The project flag goes to 2 with a new simulation and back to 0 when it is deleted.
TEST_F(UtchemSimulationTest, WithoutAGridTheArraysWaitAndWithOneTheyAreFitted) {
  ASSERT_TRUE(chNewSimulation(true));
  EXPECT_TRUE(chGetSimulation()->reservoir.POR.empty());
  EXPECT_EQ(testProjectModifiedFlags(PM_UTCHEM), 2);
  // Removed before the next one is made, since chNewSimulation(true) asks first when a record
  // exists.
  chDeleteSimulation();
  EXPECT_EQ(testProjectModifiedFlags(PM_UTCHEM), 0);
  build3D(3, 2, 2);
  ASSERT_TRUE(chNewSimulation(true));
  EXPECT_EQ(chGetSimulation()->reservoir.POR.size(), 2u);
  EXPECT_EQ(chGetSimulation()->physical.capPressure.CPC.size(), 2u);
  EXPECT_EQ(chGetSimulation()->standard[CH_WATER].aqueous.size(), 2u);
}

TEST_F(UtchemSimulationTest, ReplacingAsksAndCancelKeepsTheRecordAndItsPath) {
  ASSERT_TRUE(chNewSimulation(true));
  chSetSuperFilePath("/data/run/model.utc");
  chsimrec* first = chGetSimulation();
  first->title.runNumber = "7";
  // Queued ahead of the call, which finds the record made above and therefore asks.
  ui.queueAnswer(IDCANCEL);
  EXPECT_FALSE(chNewSimulation(true));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Delete existing UTCHEM data?");
  EXPECT_EQ(chGetSimulation(), first);
  EXPECT_EQ(chGetSuperFilePath(), "/data/run/model.uts");
  ui.queueAnswer(IDOK);
  EXPECT_TRUE(chNewSimulation(true));
  EXPECT_EQ(chGetSimulation()->title.runNumber, "");
  // The path belongs to the record, so a replacement starts without one.
  EXPECT_EQ(chGetSuperFilePath(), "");
}

// Each round lets the simulated failure strike one allocation later, and the loop ends with the
// first round in which none failed. That way the failure visits every stage of making a record,
// and at each of them a simulation must still exist afterwards.
TEST_F(UtchemSimulationTest, ANewSimulationThatRunsOutOfMemoryKeepsTheOldOne) {
  build3D(2, 2, 2);
  ASSERT_TRUE(chNewSimulation(true));
  bool reported = false;
  for (long n = 1;; ++n) {
    // Written anew in each round, as the round before may have put a fresh record in place.
    chGetSimulation()->title.runNumber = "old";
    ui.messages.clear();
    ui.queueAnswer(IDOK);
    bool made = false, threw = false;
    failAllocationAfter(n);
    try {
      made = chNewSimulation(true);
    } catch (const std::bad_alloc&) {
      threw = true;  // in the question or the messages, outside the record's making
    }
    // Read before the failures are switched off in the next line, after which the checks can
    // allocate freely.
    const bool failed = allocationFailed();
    failAllocationAfter(0);
    if (!failed) {
      ASSERT_TRUE(made);
      break;
    }
    ASSERT_TRUE(chSimulationExists()) << n;
    // Only a plain false promises the old record. After an exception, or when the call succeeded
    // in spite of the failure, the run number is not checked.
    if (!made && !threw) {
      EXPECT_EQ(chGetSimulation()->title.runNumber, "old") << n;
    }
    for (const MessageBoxRequest& m : ui.messages)
      reported = reported || m.text == utOutOfMemoryText("chNewSimulation");
  }
  // Showing the message can itself run out of memory, so one report over all rounds is enough.
  EXPECT_TRUE(reported);
}

// The folder ends at the last slash or backslash and keeps it, so that folder and name join
// without a separator. Only the last extension is replaced, a.b.utc giving a.b.uts, and an empty
// path stays empty instead of becoming a bare ".uts".
TEST_F(UtchemSimulationTest, TheSuperFilePathIsKeptAsFolderAndName) {
  struct Case {
    std::string given, folder, name;
  };
  ASSERT_TRUE(chNewSimulation(false));
  for (const Case& c : std::vector<Case>{{"/data/run/model.utc", "/data/run/", "model.uts"},
                                         {"C:\\runs\\a.b.utc", "C:\\runs\\", "a.b.uts"},
                                         {"plain", "", "plain.uts"},
                                         {"", "", ""}}) {
    chSetSuperFilePath(c.given);
    EXPECT_EQ(chGetSimulation()->superFileFolder, c.folder) << c.given;
    EXPECT_EQ(chGetSimulation()->superFileName, c.name) << c.given;
    EXPECT_EQ(chGetSuperFilePath(), c.folder + c.name);
  }
  chDeleteSimulation();
  // With no record to hold it, the path is dropped without complaint.
  chSetSuperFilePath("/x/y.utc");
  EXPECT_EQ(chGetSuperFilePath(), "");
}

TEST_F(UtchemSimulationTest, TheKeepFlagAloneSavesTheSimulationFromDeletion) {
  build3D(2, 2, 2);
  ASSERT_TRUE(chNewSimulation(true));
  chSetKeepSimulation(true);
  // True here does not mean deleted: the flag holds the simulation back and the call still reports
  // success.
  EXPECT_TRUE(chDeleteSimulation());
  EXPECT_TRUE(chCheckOrDeleteSimulation(false));
  daDelete3DGridData(0);
  EXPECT_TRUE(chSimulationExists()) << "the importer replaces the grid under it";
  chSetKeepSimulation(false);
  EXPECT_TRUE(chCheckOrDeleteSimulation(true));
  // The first grid went while the flag was set, so a second one is needed to show that its
  // deletion now takes the simulation along.
  build3D(2, 2, 2);
  daDelete3DGridData(0);
  EXPECT_FALSE(chSimulationExists()) << "deleting the grid deletes the simulation";
  EXPECT_FALSE(chDeleteSimulation());
  EXPECT_FALSE(chCheckOrDeleteSimulation(false));
}

TEST_F(UtchemSimulationTest, TheSuperFileNamesTheGridAndTheReferenceTime) {
  build3D(2, 2, 2, -2, 1, -3, 0, 30.0);
  ASSERT_TRUE(chNewSimulation(true));
  chsimrec& sim = *chGetSimulation();
  sim.time.useRefTime = 1;
  // The card carries whole seconds, so 12.9 is cut to 12 and not rounded to 13.
  sim.time.referenceTime.seconds = 12.9;
  ge3DGrid().originX = 12.5;
  ge3DGrid().originZ = -1e-3;
  // A whole number keeps one decimal, as in 0.0, and -1e-3 is written without an exponent.
  const std::string origin = "ORIGIN 12.5 0.0 -0.001\n";
  EXPECT_EQ(chSuperFileText(sim), "UTCHEM\n" + origin + "ROTZ  30\nREFTIME  s 1 1990 1 1 1 1 12\n");
}

// What others learn of the simulation's times: its injection periods end at its output times, and
// the reference date counts only while it is in use.
TEST_F(UtchemSimulationTest, OthersSeeTheEndsOfTheInjectionPeriodsAndTheReferenceDateInUse) {
  // Holds a value beforehand, so the empty list below shows that the call clears what it is given.
  std::vector<double> times{1.0};
  EDate date;
  EXPECT_FALSE(utchemHasTimeSteps());
  utchemGetOutputTimes(times);
  EXPECT_TRUE(times.empty());
  EXPECT_FALSE(utchemGetReferenceTime(date));

  build3D(2, 2, 2);
  ASSERT_TRUE(chNewSimulation(true));
  chsimrec& sim = *chGetSimulation();
  EXPECT_FALSE(utchemHasTimeSteps()) << "one period is a single time record";
  sim.time.periods.resize(3);
  // Periods store durations, while readers get running sums: 10, then 10 + 5 = 15, then 15 + 5 =
  // 20.
  for (std::size_t p = 0; p < 3; ++p) sim.time.periods[p].duration = p == 0 ? 10.0 : 5.0;
  EXPECT_TRUE(utchemHasTimeSteps());
  utchemGetOutputTimes(times);
  EXPECT_EQ(times, (std::vector<double>{10.0, 15.0, 20.0}));

  EXPECT_FALSE(utchemGetReferenceTime(date)) << "the reference time is not in use";
  sim.time.useRefTime = 1;
  sim.time.referenceTime = {2000, 1, 2, 12, 0, 0.0, false};
  ASSERT_TRUE(utchemGetReferenceTime(date));
  // The last field is false in the record, yet the date must equal the one computed with it set to
  // true.
  EXPECT_DOUBLE_EQ(date.days, fnDateFromRefTime({2000, 1, 2, 12, 0, 0.0, true}).days);
}

TEST_F(UtchemSimulationTest, TheSuperFileIsWrittenAtItsPath) {
  // The process id in the name keeps test runs that go on at the same time out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelt-utchem-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  EXPECT_FALSE(chWriteSimulation()) << "no simulation";
  build3D(2, 2, 2);
  ASSERT_TRUE(chNewSimulation(true));
  EXPECT_FALSE(chWriteSimulation()) << "no path";
  chSetSuperFilePath((folder / "run.utc").string());
  ASSERT_TRUE(chWriteSimulation());
  // Opened as binary so that line ends are compared exactly as they were written.
  std::ifstream in(folder / "run.uts", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(text, chSuperFileText(*chGetSimulation()));
  // The missing folder is not created on the way; the write fails instead.
  chSetSuperFilePath((folder / "missing" / "run.uts").string());
  EXPECT_FALSE(chWriteSimulation()) << "a folder that does not exist";
  std::filesystem::remove_all(folder);
}

TEST_F(UtchemSimulationTest, TheMenuFollowsTheSimulationAndItsSpecies) {
  const std::vector<int> combinationCommands{CH_CMD_PRODUCTS,           CH_CMD_INHIBITORS,
                                             CH_CMD_LIMITING_NUTRIENTS, CH_CMD_COMPETING_SUBSTRATES,
                                             CH_CMD_COMBINATION_PARAMETERS, CH_CMD_AEROBIC_COMETABOLISM};
  build3D(2, 2, 2);
  // Without a simulation the command that makes one is the only one open, even though a grid is
  // there.
  for (int command : chMenuCommands())
    EXPECT_EQ(chIsMenuItemEnabled(command), command == CH_CMD_NEW_SIMULATION) << command;
  ASSERT_TRUE(chNewSimulation(true));
  chsimrec& sim = *chGetSimulation();
  for (int command : combinationCommands) EXPECT_FALSE(chIsMenuItemEnabled(command)) << command;
  EXPECT_TRUE(chIsMenuItemEnabled(CH_CMD_GENERAL_OPTIONS));
  EXPECT_TRUE(chIsMenuItemEnabled(CH_CMD_RUN));
  // A single combination, even an empty one, opens all six commands that work on combinations.
  sim.biology.combinations.emplace_back();
  for (int command : combinationCommands) EXPECT_TRUE(chIsMenuItemEnabled(command)) << command;

  struct Case {
    unsigned char surfactant, chloride, calcium;
    bool enabled;
  };
  // Phase behavior needs the surfactant together with chloride or calcium; the two salts without
  // it are not enough.
  for (const Case& c : std::vector<Case>{{1, 0, 0, false}, {1, 1, 0, true}, {1, 0, 1, true}, {0, 1, 1, false}}) {
    sim.standard[CH_SURFACTANT].ICF = c.surfactant;
    sim.standard[CH_CHLORIDE].ICF = c.chloride;
    sim.standard[CH_CALCIUM].ICF = c.calcium;
    EXPECT_EQ(chIsMenuItemEnabled(CH_CMD_PHASE_BEHAVIOR), c.enabled);
  }

  EXPECT_FALSE(chIsMenuItemEnabled(CH_CMD_DEFINE_COMBINATIONS));
  // ITYPE 1 makes the oil a chemical species, and the ITYPE 2 further down makes a biological one.
  // The command for defining combinations is closed before either is set and open once both are.
  sim.standard[CH_OIL].bio.ITYPE = 1;
  EXPECT_TRUE(chIsMenuItemEnabled(CH_CMD_CHEMICAL_SPECIES));
  EXPECT_FALSE(chIsMenuItemEnabled(CH_CMD_BIOLOGICAL_SPECIES));
  sim.otherSpecies.emplace_back(chspeciesdef{"bio1_bo", CH_OTHER, 1});
  sim.otherSpecies[0].bio.ITYPE = 2;
  EXPECT_TRUE(chIsMenuItemEnabled(CH_CMD_DEFINE_COMBINATIONS)) << "species beyond the standard ones count";
}

}  // namespace
