// The PES and SEN files and their place in the package set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Mf2kBcFixture.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/simulation/Mf2kParam.h"

namespace {

class EstimationFilesTest : public Mf2kBcFixture {
 protected:
  void TearDown() override {
    mfResetPackageFileWriters();
    Mf2kBcFixture::TearDown();
  }
  static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(EstimationFilesTest, ThePesFileOfTheDefaults) {
  simulation(1, 1, 1, 1);
  ASSERT_TRUE(mfSimulation()->WritePesFile(path("model.pes")));
  EXPECT_EQ(read("model.pes"), "500 2.0 0.01 0.0\n0 0 0 0 0 0.0 0.001 1.5 1\n2 1 0\n0.8 0.0 1\n0 0 0\n");
}

TEST_F(EstimationFilesTest, AnHkParameterOnPartOfTheCellsListsItsCatchAll) {
  simulation(2, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.runMethod = kRunSensitivity;
  EMf2kParam hk("HK_7", kParamHK, -7, 3.0);
  hk.analyze = true;
  s.parameters.push_back(hk);
  geGet3DCell(1, 1, 1)->data->modflow->horizontalConductivity = -7.0;
  geGet3DCell(1, 2, 1)->data->modflow->horizontalConductivity = 5.0;
  ASSERT_TRUE(s.WriteSenFile(path("model.snn"), false));
  const std::string sen = read("model.snn");
  EXPECT_EQ(sen.substr(0, 20), "2 0 150 2          \n") << sen;
  s.parameters.front().min = 0.5;
  ASSERT_TRUE(s.WriteSenFile(path("model.snn"), false));
  EXPECT_TRUE(has(read("model.snn"), "\nHK_7 1 0 3.0 0.5 100.0 1.0\nHK_999 0 0 1.0 0.0 100.0 1.0\n")) << sen;

  // Every cell keyed: no catch-all; a realisation's file analyses nothing.
  geGet3DCell(1, 2, 1)->data->modflow->horizontalConductivity = -7.0;
  ASSERT_TRUE(s.WriteSenFile(path("model.snn"), true));
  const std::string all = read("model.snn");
  EXPECT_EQ(all.substr(0, 20), "1 -1 150 1         \n") << all;
  EXPECT_FALSE(has(all, "HK_999")) << all;
}

TEST_F(EstimationFilesTest, AFailedPesFileIsNamedAndTheLaterEstimationFilesAreNotWritten) {
  simulation(1, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.name = base();
  s.SetRunMode(kRunEstimation);
  s.parameters.push_back(EMf2kParam("HK_7", kParamHK, -7, 3.0));
  std::filesystem::create_directories(base() + ".pes");  // a folder where the file should go
  EXPECT_FALSE(mfExportCurrentSimulation());
  EXPECT_FALSE(std::filesystem::exists(base() + ".snn"));
  EXPECT_FALSE(std::filesystem::exists(base() + ".param"));
  bool named = false;
  for (const MessageBoxRequest& m : ui.messages) named = named || has(m.text, base() + ".pes (not written: nor the");
  EXPECT_TRUE(named);

  std::filesystem::remove_all(base() + ".pes");
  ui.messages.clear();
  EXPECT_TRUE(mfExportCurrentSimulation());
  EXPECT_TRUE(std::filesystem::exists(base() + ".pes"));
  EXPECT_TRUE(std::filesystem::exists(base() + ".snn"));
  EXPECT_TRUE(std::filesystem::exists(base() + ".param"));
}

}  // namespace
