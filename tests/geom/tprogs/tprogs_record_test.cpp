// The simulation record: the materials gathered from the boreholes, Delete Simulation and the card
// block of the borehole file.
#include <cstdio>

#include "geom/borehole/tprogs/TprogsCards.h"
#include "geom/borehole/tprogs/TprogsWizard.h"
#include "geom/tprogs/TprogsFixture.h"
#include "io/datafiles/borehole/BoreholeCardFile.h"

namespace {

// Returns the text tpWriteCards produces, by way of a temporary file that vanishes when closed.
// The rewind is required between writing and reading the same stream.
std::string writeBlock() {
  std::FILE* file = std::tmpfile();
  tpWriteCards(file, "test.bor");
  std::rewind(file);
  std::string text;
  // c must stay an int so that EOF can be told from a byte of 0xFF.
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

// Reads the block as the borehole reader hands it over: positioned after "BEGTPROGS".
void readBlock(const std::string& text) {
  std::FILE* file = std::tmpfile();
  std::fputs(text.c_str(), file);
  std::rewind(file);
  char line[256];
  // Takes the BEGTPROGS line off the stream. ASSERT_NE needs a function returning void and, when
  // it fails, leaves only this function, not the test that called it.
  ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
  tpReadCards(file);
  std::fclose(file);
}

}  // namespace

TEST_F(TprogsTest, GatheringMaterialsPicksTheThickestAndOnEqualTotalsTheHigherId) {
  // The totals are 10 - 5 for material 3 and 5 - 0 for material 7. The contact of 9 at 0 ends the
  // log without any thickness, so 9 is missing from the set just as 1 is.
  addBorehole(0, 0, {{10, 3}, {5, 7}, {0, 9}});  // 3 and 7 five thick each
  addBorehole(5, 5, {{4, 1}});                   // a single contact adds nothing
  tpGatherMaterials();
  EXPECT_EQ(tpGetTprogs().materials, (std::set<int>{3, 7}));
  EXPECT_EQ(tpGetTprogs().background, 7);
}

TEST_F(TprogsTest, DeleteSimulationResetsTheRunButKeepsTheTsimSettings) {
  tprogsrec& tp = tpGetTprogs();
  useMaterials({1, 2});
  tp.exists = 1, tp.wizardStage = 5, tp.background = 2, tp.runOk = 1, tp.tsimOption = 1, tp.realizations = 7;
  tp.vertical.measuredLags = {1.0};
  tp.vertical.lagSpacing = 2.0;
  tp.useAllBoreholes = 1, tp.name = "run";
  tpDeleteSimulation();
  EXPECT_FALSE(tpIsSimulationDefined());
  EXPECT_EQ(tpGetLastCompletedStep(), 0);
  EXPECT_TRUE(tp.materials.empty());
  EXPECT_EQ(tp.background, -1);
  EXPECT_EQ(tp.realizations, 1);
  EXPECT_EQ(tp.tsimOption, 0);
  EXPECT_EQ(tp.runOk, 0);
  EXPECT_TRUE(tp.vertical.measuredLags.empty());
  EXPECT_EQ(tp.vertical.lagSpacing, 0.3);
  EXPECT_EQ(tp.vertical.transitionRates[0][0], -1.0) << "the matrices keep their values";
  // Of the fields assigned above, only useAllBoreholes and the name outlive the delete;
  // realizations and tsimOption go back to 1 and 0.
  EXPECT_EQ(tp.useAllBoreholes, 1);
  EXPECT_EQ(tp.name, "run");
}

TEST_F(TprogsTest, AnEmptyBlockHasNoMatrixHeadersAndEmptyRatioLines) {
  tpGetTprogs().exists = 1;
  // The simulation is declared to exist without any materials, so the lists come out as bare
  // keywords and the rate matrices are left out together with their headings.
  const std::string text = writeBlock();
  EXPECT_NE(text.find("BEGTPROGS\nNEWFORMAT\nMATIDS\t\nAZIMUTH\t0.0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nPROPS\nMEASTPS\t0\nSTRIKETPS\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("TRANSRATES"), std::string::npos);
  EXPECT_NE(text.find("X_VERTRATIO\n\nX_LENSWIDTH\t\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Y_VERTRATIO\n\nY_LENSWIDTH\t\n"), std::string::npos) << text;
  // The last 10 characters are a newline and the nine of ENDTPROGS; no newline follows the end
  // card.
  EXPECT_EQ(text.substr(text.size() - 10), "\nENDTPROGS");
}

TEST_F(TprogsTest, TheCardBlockRoundTripsTheSimulation) {
  tprogsrec& tp = tpGetTprogs();
  useMaterials({2, 4, 9});
  tp.exists = 1, tp.azimuth = 12.5, tp.background = 4, tp.useAllBoreholes = 1, tp.tsimOption = 1;
  tp.vertical.proportions = {0.2, 0.5, 0.3};
  tp.vertical.measuredLags = {0.5, 1.0};
  tp.vertical.measuredTPs.assign(2, {});
  // Compared exactly after the read, so the writer has to put out all 13 decimals.
  tp.vertical.measuredTPs[1][2][0] = 0.1234567890123;
  tp.vertical.discreteLag = 1;
  tp.strike.mcmodOption = 4, tp.dip.maxLag = 77.0, tp.vertical.lagSpacing = 0.25;
  tp.strike.lensRatios = {3, 4, 5};
  tp.strike.ratioRates[1][2] = 0.75;
  tp.dip.embeddedFreqs[0][1] = 0.3125;
  tp.vertical.entropyFactors[2][1] = 1.5;
  tp.vertical.lensLengths = {1.5, 2.5, 3.5};
  const tprogsrec saved = tp;
  const std::string text = writeBlock();
  tpDeleteSimulation();
  readBlock(text);

  EXPECT_TRUE(tpIsSimulationDefined());
  EXPECT_TRUE(tp.vertical.initialised && tp.strike.initialised && tp.dip.initialised);
  EXPECT_EQ(tp.materials, saved.materials);
  EXPECT_EQ(tp.azimuth, 12.5);
  EXPECT_EQ(tp.background, 4);
  EXPECT_EQ(tp.useAllBoreholes, 1);
  EXPECT_EQ(tp.tsimOption, 1);
  // Only the vertical chain's proportions were set; the read hands them to the strike chain as
  // well.
  EXPECT_EQ(tp.strike.proportions, saved.vertical.proportions);
  EXPECT_EQ(tp.vertical.measuredLags, saved.vertical.measuredLags);
  EXPECT_EQ(tp.vertical.measuredTPs[1][2][0], 0.1234567890123);
  EXPECT_EQ(tp.vertical.discreteLag, 1);
  EXPECT_EQ(tp.strike.mcmodOption, 4);
  EXPECT_EQ(tp.dip.maxLag, 77.0);
  EXPECT_EQ(tp.vertical.lagSpacing, 0.25);
  EXPECT_EQ(tp.strike.lensRatios, saved.strike.lensRatios);
  EXPECT_EQ(tp.strike.ratioRates[1][2], 0.75);
  EXPECT_EQ(tp.dip.embeddedFreqs[0][1], 0.3125);
  EXPECT_EQ(tp.vertical.entropyFactors[2][1], 1.5);
  EXPECT_EQ(tp.vertical.lensLengths, saved.vertical.lensLengths);
  EXPECT_EQ(tp.dip.transitionRates, saved.dip.transitionRates);
}

// Reading faults of hand-made blocks: a selector outside 0..3, a count of measured lags beyond the
// lines present, and more materials than the matrices hold.
TEST_F(TprogsTest, BadBlocksAreReadSoundly) {
  tprogsrec& tp = tpGetTprogs();
  tp.strike.transitionRates[0][0] = -1.0;  // a read keeps the matrices it does not fill
  // One lag line follows the count of 1000, and the next card ends the list. Selector 7 names no
  // matrix, so both 9 9 lines are passed over and reading picks up again at X_MAXENTROPY, whose
  // selector 3 is valid and fills the entropy factors.
  readBlock(
      "BEGTPROGS\nNEWFORMAT\nMATIDS\t1\t2\t\nPROPS\t0.25\t0.75\nMEASTPS\t1000\n0.5\t1\t0\t0\t1\n"
      "X_TRANSRATES\t7\n9\t9\n9\t9\nX_MAXENTROPY\t3\n1.5\t2\n3\t4\nV_DISCLAG\t5\nENDTPROGS");
  EXPECT_TRUE(tpIsSimulationDefined());
  EXPECT_EQ(tp.vertical.measuredLags, std::vector<double>{0.5}) << "the count is bounded by the lines";
  EXPECT_EQ(tp.strike.transitionRates[0][0], -1.0) << "selector 7 drops its lines";
  EXPECT_EQ(tp.strike.entropyFactors[0][0], 1.5);
  EXPECT_EQ(tp.vertical.discreteLag, 5);

  tpDeleteSimulation();
  readBlock("BEGTPROGS\nNEWFORMAT\nMATIDS\t1\t2\t3\t4\t5\t6\nAZIMUTH\t3\nENDTPROGS\n");
  EXPECT_FALSE(tpIsSimulationDefined());
  EXPECT_TRUE(tp.materials.empty());
  // AZIMUTH 3 stands after the refused MATIDS line and is not taken either: the block is dropped
  // as a whole.
  EXPECT_EQ(tp.azimuth, 0.0);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "The T-PROGS data hold more than five materials and were not read.");
}

TEST_F(TprogsTest, ABlockWithoutNewFormatIsReadInTheOlderLayout) {
  tprogsrec& tp = tpGetTprogs();
  // No NEWFORMAT line follows BEGTPROGS, so the x lines are placeholders to be passed over by
  // position. After STRIKETPS come three sections, for the strike, dip and vertical chains in that
  // order. In the strike section MO 0 leads to a rate matrix; in the dip section MO 4 leads to the
  // ratios 10 20 and then to the rates that end up in ratioRates.
  readBlock(
      "BEGTPROGS\nold\n1 2\nAZ 30\nBG 2\nUSEALLBO 1\nTSIM 0\nPROPS 0.4 0.6\nx\nx\n0.5 1 0 0 1\nSTRIKETPS\n"
      "LS 2\nML 40\nMO 0\nx\n-0.5 0.5\n0.25 -0.25\nx\n4 8\nx\n"
      "LS 3\nML 50\nMO 4\nx\nx\n10 20\n-0.1 0.1\n0.2 -0.2\nx\n5 6\nx\n"
      "LS 0.5\nML 9\nMO 4\nx\nLAG 1\nx\n1.5 2.5\n");
  EXPECT_TRUE(tpIsSimulationDefined());
  EXPECT_EQ(tp.materials, (std::set<int>{1, 2}));
  EXPECT_EQ(tp.azimuth, 30.0);
  EXPECT_EQ(tp.background, 2);
  EXPECT_EQ(tp.useAllBoreholes, 1);
  EXPECT_EQ(tp.dip.proportions[1], 0.6);
  EXPECT_EQ(tp.vertical.measuredLags, std::vector<double>{0.5});
  EXPECT_EQ(tp.strike.transitionRates[1][0], 0.25);
  EXPECT_EQ(tp.strike.lensLengths[1], 8.0);
  EXPECT_EQ(tp.dip.lensRatios[1], 20.0);
  EXPECT_EQ(tp.dip.ratioRates[1][1], -0.2);
  EXPECT_EQ(tp.vertical.discreteLag, 1);
  EXPECT_EQ(tp.vertical.lensLengths[1], 2.5);
}

// The borehole file carries the block after its boreholes; reading it over a simulation asks first.
TEST_F(TprogsTest, TheBoreholeFileCarriesTheSimulationAndAsksBeforeReplacingOne) {
  boreholerec* b = addBorehole(0, 0, {{10, 1}, {5, 2}, {0, 1}});
  tpGatherMaterials();
  useMaterials(tpGetTprogs().materials);
  tpGetTprogs().exists = 1;
  tpGetTprogs().azimuth = 33.0;
  bool failed = false;
  bhWriteBoreholeFile(failed, path("b.bor"), {b}, false);
  ASSERT_FALSE(failed);
  // Opens the file afresh on each call, so the second read starts at the first line again. The
  // result is 1 when the user cancels and 0 when the data are read.
  auto read = [this] {
    std::FILE* file = std::fopen(path("b.bor").c_str(), "rb");
    const int result = daiReadBoreholeData(file, "b.bor");
    std::fclose(file);
    return result;
  };
  // Differs from the 33 in the file, so a block taken in spite of the Cancel would show.
  tpGetTprogs().azimuth = 0.0;
  ui.queueAnswer(2);  // Cancel at "Erase existing TPROGS simulation?"
  EXPECT_EQ(read(), 1);
  EXPECT_EQ(ui.messages.back().text, "Erase existing TPROGS simulation?");
  EXPECT_EQ(tpGetTprogs().azimuth, 0.0);

  // With no simulation left there is nothing to ask about, so this read needs no queued answer.
  // The boreholes go as well, which makes the list found at the end come from the file.
  tpDeleteSimulation();
  bhDeleteAllBoreholes();
  EXPECT_EQ(read(), 0);
  EXPECT_TRUE(tpIsSimulationDefined());
  EXPECT_EQ(tpGetTprogs().azimuth, 33.0);
  EXPECT_EQ(tpGetTprogs().materials, (std::set<int>{1, 2}));
  EXPECT_NE(bhGetBoreholeList(), nullptr);
}
