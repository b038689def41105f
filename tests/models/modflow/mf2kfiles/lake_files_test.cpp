// The lake and gage files from the lake record and the cells' lake ids, and a lake model of four
// cells that the real MODFLOW-2000 runs to its normal end.
#include "models/modflow/mf2kfiles/Mf2kBcFixture.h"

#include <cstdlib>

#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/mf2kfiles/ArrayWriter.h"
#include "models/modflow/mf2kfiles/LakeFiles.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/LakeData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "support/Simulators.h"
#include "support/SmallModflowModel.h"

namespace {

class LakeFiles : public Mf2kBcFixture {
 protected:
  // Lake data over the simulation's periods, each lake given the same rates in every period.
  mflakrec& lakes() {
    EXPECT_TRUE(mfNewLakeData());
    return *mfGetLakeData();
  }
  void add(const std::string& name, const std::string& outlet, double leakance, double sill, double rain = 0.0) {
    const int periods = mfGetLakeData()->GetNumPeriods();
    const std::vector<double> rates(periods, rain), zeros(periods, 0.0);
    ASSERT_TRUE(mfGetLakeData()->lakAddLake(name, outlet, 5.0, 0.0, 10.0, leakance, sill, rates, zeros, zeros, zeros));
  }
  static void setLake(int layer, int row, int column, int id) {
    mfCellRecord(mfCellAt(layer, row, column))->lakeNumber = id;
  }
};

TEST_F(LakeFiles, SteadyLakeFileWithItsArraysAndNeighbourhoods) {
  simulation(3, 3, 3, 1);
  lakes();
  add("", "", 0.5, 0.0);
  add("two", "", 2.0, 0.0);
  setLake(1, 1, 1, 1);  // first row and column: no neighbour outside the layer
  setLake(2, 3, 2, 2);  // last row of layer 2: nothing in layer 3 or in a row below
  EXPECT_EQ(mfGetLakeData()->GetNames()[0], "Lake(1)");
  ASSERT_TRUE(lakWriteFiles(base()));
  EXPECT_EQ(read("model.lak"),
            "2 40\n0.0 20 0.01\n5.0 0.0 10.0\n5.0 0.0 10.0\n1 1 0\n"
            "INTERNAL 1 (free) -1\n1 0 0 \n0 0 0 \n0 0 0 \n"
            "INTERNAL 1 (free) -1\n0 0 0 \n0 0 0 \n0 2 0 \n"
            "CONSTANT 0\n"
            "INTERNAL 1.0 (free) -1\n0.5 0.5 0.0 \n0.5 0.0 0.0 \n0.0 0.0 0.0 \n"
            "INTERNAL 1.0 (free) -1\n0.0 0.0 0.0 \n0.0 2.0 0.0 \n2.0 2.0 2.0 \n"
            "CONSTANT 0.0\n"
            "0\n0.0 0.0 0.0 0.0\n0.0 0.0 0.0 0.0\n");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LakeFiles, SublakesGagesAndReusedPeriods) {
  simulation(2, 2, 1, 3);
  lakes();
  add("", "", 1.0, 0.0, 0.25);
  add("b", "Lake(1)", 1.0, 3.5);
  add("c", "Lake(1)", 1.0, 4.5);
  ASSERT_TRUE(mfGetLakeData()->SetUsePrevious({false, true, false}));
  ASSERT_TRUE(lakWriteFiles(base()));
  const std::string lak = read("model.lak");
  // Item 2 is THETA NSSITR SSCNCR whatever the periods; a negative THETA adds SURFDEPTH.
  EXPECT_EQ(lak.rfind("3 40\n0.0 20 0.01\n", 0), 0u) << lak;
  mfGetLakeData()->theta = -0.5;
  mfGetLakeData()->surfaceDepth = 0.25;
  ASSERT_TRUE(lakWriteFiles(base()));
  EXPECT_EQ(read("model.lak").rfind("3 40\n-0.5 20 0.01 0.25\n", 0), 0u) << read("model.lak");
  const std::string tail = "1\n3 1 2 3 \n3.5 4.5 \n0.25 0.0 0.0 0.0\n0.0 0.0 0.0 0.0\n0.0 0.0 0.0 0.0\n-1 -1 0\n"
                           "-1 1 0\n0.25 0.0 0.0 0.0\n0.0 0.0 0.0 0.0\n0.0 0.0 0.0 0.0\n";
  EXPECT_EQ(lak.substr(lak.size() - std::min(lak.size(), tail.size())), tail) << lak;
  EXPECT_EQ(read("model.gag"), "3\n-1 201\n-2 202\n-3 203\n");
}

// Rates for fewer periods than the simulation has would leave the simulator reading past the
// file; the writer says so and writes nothing.
TEST_F(LakeFiles, FailuresWriteNothing) {
  simulation(2, 2, 1, 2);
  EXPECT_FALSE(lakWriteFiles(base()));  // no lake data
  lakes();
  EXPECT_FALSE(lakWriteFiles(base()));  // no lakes
  add("a", "", 1.0, 0.0);
  EXPECT_FALSE(lakWriteLAKFile(*mfGetLakeData(), (folder / "missing" / "model.lak").string()));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Could not open file \"" + (folder / "missing" / "model.lak").string() + "\" for writing.");
  mfLakeRecord() = std::make_unique<mflakrec>(1);  // a record left at one period
  const std::vector<double> rate(1, 0.0);
  ASSERT_TRUE(mfGetLakeData()->lakAddLake("a", "", 0, 0, 0, 0, 0, rate, rate, rate, rate));
  ui.messages.clear();
  EXPECT_FALSE(lakWriteFiles(base()));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The lake package has rates for 1 of the 2 stress periods.");
  EXPECT_FALSE(std::filesystem::exists(path("model.lak")));
  EXPECT_FALSE(std::filesystem::exists(path("model.gag")));
}

// The small model of fixed heads 10 and 5 with a lake of four cells in layer 1, inactive there.
TEST_F(LakeFiles, LakeModelRunsInModflow2000) {
  simulation(kSmallModelColumns, kSmallModelRows, kSmallModelLayers, 1);
  mfSimulation()->usesLpf = false;
  ASSERT_TRUE(writeSmallModflowPackages(folder, "model"));
  mfIntLayer ibound(kSmallModelRows, std::vector<int>(kSmallModelColumns, 1));
  for (auto& row : ibound) row.front() = row.back() = -1;
  lakes();
  // A blank in the lake's name, as imported lakes have one ("Lake 1"), reaches the gage file's name.
  add("pond 1", "", 0.1, 0.0, 0.001);
  for (int r : {5, 6})
    for (int c : {5, 6}) {
      setLake(1, r, c, 1);
      ibound[r - 1][c - 1] = 0;
    }
  std::FILE* bas = std::fopen(path("model.ba6").c_str(), "w");
  ASSERT_NE(bas, nullptr);
  const mfarraytarget target{base()};
  std::fprintf(bas, "FREE\n");
  mfWrite2DIntArray(bas, ibound, 1, false, "", true, 0, target);
  mfWrite2DIntArray(bas, mfIntLayer(kSmallModelRows, std::vector<int>(kSmallModelColumns, 1)), 1, false, "", true, 0,
                    target);
  std::fprintf(bas, "-999.0\nCONSTANT 7.5\nCONSTANT 7.5\n");
  ASSERT_EQ(std::fclose(bas), 0);
  mfbasicrec& basic = *mfPackages().basic;
  basic.iunit[mfIunitSlots().lak3] = 26;
  basic.iunit[mfIunitSlots().bcf3] = 1;
  basic.iunit[mfIunitSlots().slvr] = 3;
  ASSERT_TRUE(mfInitializeOutput());
  mfPackages().output->transportLinkFile = 0;
  ASSERT_TRUE(mfWriteNameFile(*mfSimulation(), base(), -1, false));
  ASSERT_TRUE(lakWriteFiles(base()));
  EXPECT_NE(read("model.mfn").find("\nDATA        201 'model_pond 1.gag'\n"), std::string::npos) << read("model.mfn");

  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here to run the lake files: set ZELT_MF2K";
  const std::string command = "cd '" + folder.string() + "' && echo model.mfn | '" + mf2k + "' > console.txt 2>&1";
  ASSERT_NE(std::system(command.c_str()), -1);
  const std::string console = read("console.txt");
  EXPECT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("model.out");
  EXPECT_NE(read("model_pond 1.gag").find("Lake No. =   1"), std::string::npos) << read("model_pond 1.gag");
}

}  // namespace
