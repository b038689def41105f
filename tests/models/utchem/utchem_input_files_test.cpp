// The UTCHEM file set: where its files go, the dimension file, a new simulation's files against
// expected files written from the card tables, and writes that fail.
#include <gtest/gtest.h>

#include "UtchemFilesFixture.h"
#include "core/project/ProjectState.h"

namespace {

namespace fs = std::filesystem;

using UtchemInputFilesTest = UtchemFilesFixture;

// Writes simulations into the fixture's folder and checks which files appear, what they contain
// and how a failure is reported. The super file path decides where the set goes, with run.hdd and
// run.utc placed beside it. Whole texts are compared for the dimension file, and line by line for
// the input file. A write that fails keeps the project marked as modified and reports either
// through a message or through the failure record handed to it.
TEST_F(UtchemInputFilesTest, TheFilesAreNamedAfterTheSuperFile) {
  newSimulation(3, 2, 1);
  struct Case {
    const char* superFile;
    bool superFileWritten;
  };
  for (const Case& c : {Case{"run.uts", true}, Case{"run.utc", false}}) {
    // Emptied for each case, so that files left by the case before cannot satisfy the checks.
    fs::remove_all(folder);
    fs::create_directories(folder);
    chSetSuperFilePath("");
    chwritefailure failure;
    ASSERT_TRUE(chWriteSimulation((folder / c.superFile).string(), &failure)) << c.superFile;
    EXPECT_EQ(fs::exists(folder / "run.uts"), c.superFileWritten) << c.superFile;
    EXPECT_TRUE(fs::exists(folder / "run.hdd")) << c.superFile;
    // rfind with position 0 tests only the start of the text. This matters when run.utc is the
    // name given, since the input file has to end up under it.
    EXPECT_EQ(contents(folder / "run.utc").rfind("CC*****", 0), 0u) << "the input file, not the super file";
  }
}

TEST_F(UtchemInputFilesTest, TheDimensionFileCountsTheRun) {
  chsimrec& sim = newSimulation(3, 2, 1);
  struct Case {
    const char* runNumber;
    int napl, waterTracers, otherTracers, otherSpecies;
    std::string expected;
  };
  // N is the eight standard components plus all added species: 8 + 3 = 11, and 8 + 1 + 2 + 1 + 1 =
  // 13. The run number is cut to six characters and loses its line break.
  const std::vector<Case> cases{
      {"", 0, 0, 0, 0, "\nNX  NY  NZ  N  NWELL\n3  2  1  8  0\nNTW  NTA\n0   0\nNO  NPHASE\n0  3\nNSUB   MSUB\n0   0\n"},
      {"ABCDEFGH", 3, 0, 0, 0,
       "ABCDEF\nNX  NY  NZ  N  NWELL\n3  2  1  11  0\nNTW  NTA\n0   0\nNO  NPHASE\n3  3\nNSUB   MSUB\n0   0\n"},
      {"r\n7", 1, 2, 1, 1,
       "r7\nNX  NY  NZ  N  NWELL\n3  2  1  13  0\nNTW  NTA\n2   1\nNO  NPHASE\n1  3\nNSUB   MSUB\n0   0\n"},
  };
  for (const Case& c : cases) {
    sim.title.runNumber = c.runNumber;
    sim.napl.assign(c.napl, chspeciesrec(chspeciesdef{"n_nl", CH_NAPL, 1}));
    sim.waterTracers.assign(c.waterTracers, chspeciesrec(chspeciesdef{"t_wo", CH_WATER_TRACER, 1}));
    sim.otherTracers.assign(c.otherTracers, chspeciesrec(chspeciesdef{"t_og", CH_OIL_TRACER, 1}));
    sim.otherSpecies.assign(c.otherSpecies, chspeciesrec(chspeciesdef{"b_bo", CH_OTHER, 1}));
    ASSERT_TRUE(chWriteSimulation());
    EXPECT_EQ(contents(folder / "run.hdd"), c.expected) << c.runNumber;
  }
}

TEST_F(UtchemInputFilesTest, ANewSimulationWritesTheExpectedFiles) {
  newSimulation(3, 2, 1);
  writeInput();
  const fs::path expected = UTCHEM_EXPECTED_FILES;
  EXPECT_EQ(contents(folder / "run.hdd"), contents(expected / "new_simulation_3x2x1.hdd"));
  const std::vector<std::string> want = linesOf(contents(expected / "new_simulation_3x2x1.utc"));
  // Guards against an expected file that is empty or cut short, which would make the comparison
  // below say little.
  ASSERT_GT(want.size(), 400u);
  // Runs to the end of the longer file, so that a missing or an extra line is reported with its
  // text. The assertions stop at the first difference, before the lines after a shift all fail
  // too.
  for (std::size_t i = 0; i < std::max(want.size(), input.size()); ++i) {
    ASSERT_LT(i, input.size()) << "ends before line " << i + 1 << ": " << want[i];
    ASSERT_LT(i, want.size()) << "goes on at line " << i + 1 << ": " << input[i];
    ASSERT_EQ(input[i], want[i]) << "line " << i + 1;
  }
  // Checked on the raw text, because the comparison above works on lines already split.
  EXPECT_EQ(contents(folder / "run.utc").back(), '\n');
}

TEST_F(UtchemInputFilesTest, AFileThatCannotBeWrittenIsReportedAndTheChangesStayUnsaved) {
  newSimulation(3, 2, 1);
  ASSERT_TRUE(chWriteSimulation());
  EXPECT_EQ(testProjectModifiedFlags(PM_UTCHEM), 0) << "a complete write clears the flag";
  // The successful write cleared the flag, so it is set again to show that a failed one leaves it
  // alone.
  setProjectModifiedFlags(PM_UTCHEM, 1);
  fs::remove_all(folder);
  fs::create_directories(folder / "run.utc");  // a folder in the input file's place
  EXPECT_FALSE(chWriteSimulation());
  EXPECT_TRUE(fs::exists(folder / "run.uts"));
  EXPECT_TRUE(fs::exists(folder / "run.hdd"));
  EXPECT_NE(testProjectModifiedFlags(PM_UTCHEM), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  // Only the start is compared, since the reason after the colon comes from the system.
  EXPECT_EQ(ui.messages[0].text.rfind("The file " + (folder / "run.utc").string() + " could not be written: ", 0), 0u)
      << ui.messages[0].text;

  chwritefailure failure;
  // The parent folder does not exist, so already the first file of the set fails with ENOENT.
  chSetSuperFilePath((folder / "missing" / "run.uts").string());
  EXPECT_FALSE(chWriteSimulation((folder / "missing" / "run.uts").string(), &failure));
  EXPECT_EQ(failure.path, (folder / "missing" / "run.uts").string()) << "nothing after the super file";
  EXPECT_EQ(failure.error, ENOENT);
  EXPECT_FALSE(fs::exists(folder / "missing"));
  chDeleteSimulation();
  EXPECT_FALSE(chWriteSimulation((folder / "run.uts").string(), &failure)) << "no simulation";
}

TEST_F(UtchemInputFilesTest, WithoutGridCellsTheSectionsSaySoAndAreWrittenEmpty) {
  // No grid is built first, so the cell arrays have no cells to cover.
  ASSERT_TRUE(chNewSimulation(true));
  chSetSuperFilePath((folder / "run.uts").string());
  writeInput();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "reservoir properties have not been initialized.");
  EXPECT_EQ(ui.messages[1].text, "Physical Properties have not been initialized");
  EXPECT_EQ(after("*----DX(I) FOR I=1,NX"), "CC");
  // A uniform array is written as count*value, which gives a count of 0 here; the chloride card
  // below still shows its default value.
  EXPECT_EQ(after("*----POR(I)"), "  0*0.000000");
  EXPECT_EQ(after("*----S1RW(I)"), "  0*0.000000");
  EXPECT_EQ(after("CC INITIAL chloride CONC IN AQUEOUS PHASE"), " 0*0.009000");
}

}  // namespace
