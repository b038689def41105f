// The MF2PEST input file and the ASP file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Mf2kBcFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "models/modflow/mf2kfiles/PestFiles.h"
#include "models/modflow/simulation/Mf2kParam.h"

namespace {

class PestFilesTest : public Mf2kBcFixture {
 protected:
  static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  static void keyLayer(int layer, double key) {
    int rows = 0, columns = 0, layers = 0;
    geGet3DGridDimensions(&rows, &columns, &layers);
    for (int i = 1; i <= rows; ++i)
      for (int j = 1; j <= columns; ++j) geGet3DCell(i, j, layer)->data->modflow->horizontalConductivity = key;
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
  geGet3DCell(1, 1, 2)->data->modflow->horizontalConductivity = 7.0;  // a cell of no parameter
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
  for (int c = 1; c <= 3; ++c) mfCellAt(1, 1, c)->data->modflow->horizontalConductivity = values[c - 1];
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
