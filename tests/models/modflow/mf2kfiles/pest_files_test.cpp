// The MF2PEST input file and the ASP file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Mf2kBcFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/tin/VertexList.h"
#include "models/modflow/mf2kfiles/PestFiles.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

class PestFilesTest : public Mf2kBcFixture {
 protected:
  static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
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
  keyLayer(1, -4.0);
  keyLayer(2, -4.0);
  mfSetCellHorizontalConductivity(*mfCellRecord(geGet3DCell(1, 1, 2)), 7.0);  // a cell of no parameter
  ASSERT_TRUE(s.WriteAspFile(path("model.asp")));
  const std::string asp = read("model.asp");
  EXPECT_TRUE(has(asp, "    0     1    IPESTINT  INTERP\n")) << asp;
  EXPECT_TRUE(has(asp, "    2     0    NUMPARTYPE NUMARRAY\nHK 1 0.01 50.0 1 0 0 \nHK 1 0.01 50.0 0 1 0 \n")) << asp;
}

TEST_F(PestFilesTest, DifferentMinsInALayerWriteBoundArraysWithTheCellsOwnValues) {
  simulation(3, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  for (int key : {4, 5}) {
    EMf2kParam hk("HK_" + std::to_string(key), kParamHK, -key, 1.0);
    hk.usesPilotPoints = true;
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

TEST_F(PestFilesTest, ATiedParameterGivesItsFourLines) {
  simulation(1, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.parameters.push_back(EMf2kParam("P1", kParamHK, -1, 1.0));
  s.parameters.push_back(EMf2kParam("P2", kParamHK, -2, 1.0));
  s.parameters.back().tiedTo = &s.parameters.front();
  ASSERT_TRUE(s.WriteMf2PestFile(path("model.m2p")));
  EXPECT_TRUE(has(read("model.m2p"), "\n* modflow parameters\nPARNME P2\n  PARTRANS tied\n  PARTIEDTO P1\nEND P2\n"));
}

}  // namespace

namespace {

class PriorInfoTest : public PestFilesTest {
 protected:
  void TearDown() override {
    if (set) scDeleteScatterSet(scGet2DScatterList(), set);
    PestFilesTest::TearDown();
  }
  // A 2D set of points at the given x along y = 0.
  void pointsAt(const std::vector<double>& xs) {
    set = scCreateScatterSet(scGet2DScatterList(), false);
    ASSERT_NE(set, nullptr);
    for (double x : xs) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = x;
    }
  }
  static EMf2kParam& solvedPilotParameter() {
    EMf2kParam hk("HK_4", kParamHK, -4, 1.0);
    hk.usesPilotPoints = hk.solve = true;
    hk.scatterIndex = 2;
    hk.PilotPoints().is2D = true;  // a set of the 2D list
    mfSimulation()->parameters.push_back(hk);
    return mfSimulation()->parameters.back();
  }
  scatterrec* set = nullptr;
};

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

TEST_F(PriorInfoTest, WithoutItsPointSetNoFileIsMade) {
  simulation(1, 1, 1, 1);
  solvedPilotParameter();
  EXPECT_FALSE(mfSimulation()->WritePriorInfoFile(path("model.rpf")));
  EXPECT_FALSE(std::filesystem::exists(path("model.rpf")));
}

}  // namespace
