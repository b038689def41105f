// The MF2PEST input file and the ASP file.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "Mf2kBcFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/tin/VertexList.h"
#include "models/modflow/mf2kfiles/PestFiles.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

// Runs the simulation's ASP, MF2PEST and prior information writers on tiny grids and compares the
// text they leave on disk. A test builds the model first, then adds parameters with negative keys
// and stores those keys as conductivity or recharge values, because a cell belongs to a parameter
// when its value equals the key. The writers read this from the one current simulation, so
// everything must be in place before the write call. The prior information tests reuse the fixture
// and add a 2D scatter set that stands for the pilot points.
class PestFilesTest : public Mf2kBcFixture {
 protected:
  static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  // Rows, columns and layers count from 1, and the whole layer is overwritten, so exceptions such
  // as a cell of no parameter must be set afterwards.
  static void keyLayer(int layer, double key) {
    int rows = 0, columns = 0, layers = 0;
    geGet3DGridDimensions(&rows, &columns, &layers);
    for (int i = 1; i <= rows; ++i)
      for (int j = 1; j <= columns; ++j) mfSetCellHorizontalConductivity(*mfCellRecord(geGet3DCell(i, j, layer)), key);
  }
};

TEST_F(PestFilesTest, SensitivityAnalysisWritesNoAspAndTheM2pCarriesTheLpfOptions) {
  simulation(1, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.runMethod = kRunSensitivity;
  // Success does not imply a file: a sensitivity run returns true and leaves nothing on disk, and
  // the m2p must then not name an ASP file.
  ASSERT_TRUE(s.WriteAspFile(path("model.asp")));
  EXPECT_FALSE(std::filesystem::exists(path("model.asp")));
  ASSERT_TRUE(s.WriteMf2PestFile(path("model.m2p")));
  const std::string m2p = read("model.m2p");
  EXPECT_TRUE(has(m2p, "\nNOSTOP 0\nMINTHICK 0.0\nHDRYBOT 1\nLIMOP 1\n")) << m2p;
  EXPECT_TRUE(has(m2p, "MODNAMFILE \"model.mfn\"\n")) << m2p;
  EXPECT_FALSE(has(m2p, "ASPINFILE1")) << m2p;

  // A forward run without HK or RCH parameters: the two header lines with INTERP 0.
  s.runMethod = kRunForward;
  ASSERT_TRUE(s.WriteAspFile(path("model.asp")));
  EXPECT_EQ(read("model.asp"), "    0     0    IPESTINT  INTERP\n    0     0    0     0.0    NOSTOP HDRYBOT LIMOP MINTHICK\n");
}

TEST_F(PestFilesTest, PilotPointsInTwoOfThreeLayersGiveTwoTypeLinesWithoutArrays) {
  simulation(2, 2, 3, 1);
  EMfSimulation& s = *mfSimulation();
  EMf2kParam hk("HK_4", kParamHK, -4, 1.0);
  hk.usesPilotPoints = true;
  hk.min = 0.01;
  hk.max = 50.0;
  hk.PilotPoints().useLog = true;
  s.parameters.push_back(hk);
  // Layer 3 gets no key, so it must add no type line.
  keyLayer(1, -4.0);
  keyLayer(2, -4.0);
  mfSetCellHorizontalConductivity(*mfCellRecord(geGet3DCell(1, 1, 2)), 7.0);  // a cell of no parameter
  ASSERT_TRUE(s.WriteAspFile(path("model.asp")));
  const std::string asp = read("model.asp");
  EXPECT_TRUE(has(asp, "    0     1    IPESTINT  INTERP\n")) << asp;
  // The header counts two type lines and no arrays, since one min and max serve each layer. The
  // last three figures are one flag per layer: 1 0 0 for layer 1, 0 1 0 for layer 2.
  EXPECT_TRUE(has(asp, "    2     0    NUMPARTYPE NUMARRAY\nHK 1 0.01 50.0 1 0 0 \nHK 1 0.01 50.0 0 1 0 \n")) << asp;
}

TEST_F(PestFilesTest, DifferentMinsInALayerWriteBoundArraysWithTheCellsOwnValues) {
  simulation(3, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  for (int key : {4, 5}) {
    EMf2kParam hk("HK_" + std::to_string(key), kParamHK, -key, 1.0);
    hk.usesPilotPoints = true;
    // The min equals the key number, so the two parameters sharing the layer disagree and a single
    // bound cannot describe it.
    hk.min = key;
    s.parameters.push_back(hk);
  }
  const double values[] = {-4.0, -5.0, 3.0};
  for (int c = 1; c <= 3; ++c) mfSetCellHorizontalConductivity(*mfCellRecord(mfCellAt(1, 1, c)), values[c - 1]);
  ASSERT_TRUE(s.WriteAspFile(path("model.asp")));
  const std::string asp = read("model.asp");
  EXPECT_TRUE(has(asp, "    1     2    NUMPARTYPE NUMARRAY\nHK 0 Array1 Array2 1 \n")) << asp;
  EXPECT_TRUE(has(asp, "Array1 \n")) << asp;
  EXPECT_TRUE(has(asp, "3.0 ")) << asp;  // the cell of no parameter bounds itself
}

TEST_F(PestFilesTest, RechargeParametersBoundThePeriodsTheirKeysStandIn) {
  simulation(3, 1, 1, 2);
  EMfSimulation& s = *mfSimulation();
  ASSERT_TRUE(mfInitializeRecharge());
  for (int key : {7, 8}) {
    EMf2kParam rch("RCH_" + std::to_string(key), kParamRecharge, -key, 1.0);
    rch.usesPilotPoints = true;
    // Gives 0.007 and 0.008, while both parameters share the max 0.1; the differing mins alone are
    // enough to call for both arrays.
    rch.min = key / 1000.0;
    rch.max = 0.1;
    s.parameters.push_back(rch);
  }
  // The keys stand only in the second period, beside a cell of ordinary recharge.
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 4, {{0.0001, 0.0001, 0.0001}}, 1.0));
  // Period index 1 is the second period, which yields the closing flags 0 1 in the type line.
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(1, 4, {{-7.0, -8.0, 0.0002}}, 1.0));
  ASSERT_TRUE(s.WriteAspFile(path("model.asp")));
  const std::string asp = read("model.asp");
  EXPECT_TRUE(has(asp, "    1     2    NUMPARTYPE NUMARRAY\nRCH 0 Array1 Array2 0 1 \n")) << asp;
  // Array1 holds the mins and Array2 the maxes. The third cell has no parameter, so its own 0.0002
  // appears in both.
  EXPECT_TRUE(has(asp, "Array1 \n0.007 0.008 0.0002 \nArray2 \n0.1 0.1 0.0002 \n")) << asp;
}

TEST_F(PestFilesTest, RegularisationControlsFollowTheEstimationOptions) {
  simulation(1, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.runMethod = kRunEstimation;
  s.inverseModel = true;
  EMf2kParam hk("HK_4", kParamHK, -4, 1.0);
  hk.usesPilotPoints = hk.solve = true;
  s.parameters.push_back(hk);
  mfparameterestimation& e = s.estimation;
  // This value is expected under RELPARMAX, while the NPHINORED line is expected to read 3.
  e.nphinored = 4.5;
  e.facparmax = 6.5;
  e.aui = true;
  e.noptmax = 7;
  e.phiredstp = 0.02;
  e.nphistp = 4;
  e.relparstp = 0.03;
  e.nrelpar = 5;
  e.icov = false;
  e.regulFirst = 0.25;
  e.regulSecond = 0.3;
  e.regulThird = 0.15;
  ASSERT_TRUE(s.WriteMf2PestFile(path("model.m2p")));
  const std::string m2p = read("model.m2p");
  EXPECT_TRUE(has(m2p, "ASPINFILE1 \"model.asp_1\"\nASPINFILE2 \"model.asp_2\"\n\n* pest control\n")) << m2p;
  EXPECT_TRUE(has(m2p,
                  "PESTMODE regularisation\nPRECIS single\nDPOINT point\nRLAMBDA1 10.0\nRLAMFAC 2.0\nPHIRATSUF 0.3\n"
                  "PHIREDLAM 0.03\nNUMLAM 10\nRELPARMAX 4.5\nFACPARMAX 6.5\nFACORIG 0.001\nPHIREDSWH 0.1 aui\n"
                  "NOPTMAX 7\nPHIREDSTP 0.02\nNPHISTP 4\nNPHINORED 3\nRELPARSTP 0.03\nNRELPAR 5\nICOV 0\nICOR 1\n"
                  "IEIG 1\nJACFILE 1\nMESSFILE 0\nNUMCOM 1\n"))
      << m2p;
  const std::string regularisation =
      "\n* regularisation\nPHIMLIM 0.25\nPHIMACCEPT 0.3\nFRACPHIM 0.15\nWFINIT 0.1\nWFMIN " + mfFormatReal(1.0e-6) +
      "\nWFMAX 1000000.0\nWFFAC 1.3\nWFTOL 0.01\nREGPRIORFILE \"model.rpf\"\n";
  // Without this check a shorter file would make the unsigned subtraction wrap around and substr
  // throw.
  ASSERT_GE(m2p.size(), regularisation.size());
  // Comparing the tail also proves that nothing follows the regularisation block.
  EXPECT_EQ(m2p.substr(m2p.size() - regularisation.size()), regularisation) << m2p;
}

TEST_F(PestFilesTest, ATiedParameterGivesItsFourLines) {
  simulation(1, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.parameters.push_back(EMf2kParam("P1", kParamHK, -1, 1.0));
  s.parameters.push_back(EMf2kParam("P2", kParamHK, -2, 1.0));
  // Points at the element inside the list, and is set after the last push_back so that no
  // insertion can move the target. The untied P1 gets no entry ahead of P2.
  s.parameters.back().tiedTo = &s.parameters.front();
  ASSERT_TRUE(s.WriteMf2PestFile(path("model.m2p")));
  EXPECT_TRUE(has(read("model.m2p"), "\n* modflow parameters\nPARNME P2\n  PARTRANS tied\n  PARTIEDTO P1\nEND P2\n"));
}

}  // namespace

namespace {

class PriorInfoTest : public PestFilesTest {
 protected:
  void TearDown() override {
    // The set stays null in a test that never calls pointsAt.
    if (set) scDeleteScatterSet(scGet2DScatterList(), set);
    PestFilesTest::TearDown();
  }
  // A 2D set of points at the given x along y = 0.
  void pointsAt(const std::vector<double>& xs) {
    set = scCreateScatterSet(scGet2DScatterList(), false);
    // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    ASSERT_NE(set, nullptr);
    for (double x : xs) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = x;
    }
  }
  // Returns the stored parameter rather than the local copy, so a test can still change what the
  // writer will read.
  static EMf2kParam& solvedPilotParameter() {
    EMf2kParam hk("HK_4", kParamHK, -4, 1.0);
    hk.usesPilotPoints = hk.solve = true;
    // Supplies the 2 in point names such as sc2v1.
    hk.scatterIndex = 2;
    hk.PilotPoints().is2D = true;  // a set of the 2D list
    mfSimulation()->parameters.push_back(hk);
    return mfSimulation()->parameters.back();
  }
  scatterrec* set = nullptr;
};

// Four points form 4 * 3 / 2 = 6 pairs, pi0 to pi5. With point 2 inactive three pairs remain: the
// equations are renumbered from pi0, but the points keep their numbers, so the first pair is sc2v1
// and sc2v3.
TEST_F(PriorInfoTest, FourActivePointsGiveSixEquationsAndAnInactiveOneDropsItsPairs) {
  simulation(1, 1, 1, 1);
  solvedPilotParameter().logTransform = true;
  ASSERT_NO_FATAL_FAILURE(pointsAt({0.0, 10.0, 20.0, 40.0}));
  ASSERT_TRUE(mfSimulation()->WritePriorInfoFile(path("model.rpf")));
  const std::string all = read("model.rpf");
  EXPECT_EQ(all.substr(0, 2), "6\n") << all;
  EXPECT_TRUE(has(all, "\npi0 1.0 * log(sc2v1) - 1.0 * log(sc2v2) = 0.0 ")) << all;
  EXPECT_TRUE(has(all, "\npi5 1.0 * log(sc2v3) - 1.0 * log(sc2v4) = 0.0 ")) << all;

  set->points.head->next->flags &= ~VERTEX_ACTIVE;  // point 2
  ASSERT_TRUE(mfSimulation()->WritePriorInfoFile(path("model.rpf")));
  const std::string some = read("model.rpf");
  EXPECT_EQ(some.substr(0, 2), "3\n") << some;
  EXPECT_TRUE(has(some, "\npi0 1.0 * log(sc2v1) - 1.0 * log(sc2v3)")) << some;
  EXPECT_FALSE(has(some, "sc2v2")) << some;
}

TEST_F(PriorInfoTest, PairWeightsShrinkWithDistanceAndVanishForPointsTogether) {
  simulation(1, 1, 1, 1);
  solvedPilotParameter();
  mfSimulation()->estimation.priorpow = 2.0;
  // Largest distance 30; the ordered pairs' weights sum to 66/3600 before they are divided by it.
  ASSERT_NO_FATAL_FAILURE(pointsAt({0.0, 0.0, 10.0, 30.0}));
  ASSERT_TRUE(mfSimulation()->WritePriorInfoFile(path("model.rpf")));
  std::istringstream lines(read("model.rpf"));
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "6");
  // The figures follow ((30 - d) / (30 d))^2: distance 10 gives 16/3600, 20 gives 1/3600 and 30
  // gives 0. Counting each pair in both directions, 2 * (16 + 16 + 1) = 66, hence 16/66 = 8/33 and
  // 1/66. Coincident points get 0 instead of a division by zero.
  const double expected[] = {0.0, 8.0 / 33, 0.0, 8.0 / 33, 0.0, 1.0 / 66};  // pairs 12 13 14 23 24 34
  for (double weight : expected) {
    ASSERT_TRUE(std::getline(lines, line));
    // The marker " = 0.0 " is seven characters long, so reading starts at the weight.
    std::istringstream fields(line.substr(line.find(" = 0.0 ") + 7));
    // Stays -1 if nothing follows the marker, so a missing weight cannot pass for an expected 0.
    double written = -1.0;
    fields >> written;
    // The file carries the square of the normalised weight.
    EXPECT_NEAR(written, weight * weight, 1e-12) << line;
  }
}

// Here a missing file comes with a false result, unlike the ASP file of a sensitivity run.
TEST_F(PriorInfoTest, WithoutItsPointSetNoFileIsMade) {
  simulation(1, 1, 1, 1);
  solvedPilotParameter();
  EXPECT_FALSE(mfSimulation()->WritePriorInfoFile(path("model.rpf")));
  EXPECT_FALSE(std::filesystem::exists(path("model.rpf")));
}

}  // namespace
