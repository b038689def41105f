// TSIM's realizations as HUF units: each column's runs of one material between the top and bottom of
// its active cells, one HUF set per realization under a HUF simulation item, and a failed reading
// that leaves the HUF data as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SolidsModflowFixture.h"
#include "data/tree/TreeLookups.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/borehole/tprogs/TsimResults.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/solids/TsimHufUnits.h"

namespace {

class TsimHuf : public SolidsModflowFixture {
 protected:
  void SetUp() override {
    SolidsModflowFixture::SetUp();
    tpDeleteSimulation();
    folder = std::filesystem::path(::testing::TempDir()) / ("zelt-tsim-huf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    tprogsrec& tp = tpGetTprogs();
    tp.tempFolder = folder.string() + "/";
    tp.materials = {1, 2, 9};
    tp.tsimOption = 1, tp.needsBackgroundGrid = 0;
    tp.hufLayers = 10, tp.hufDz = 10.0;
    tp.name = "Run";
    tpInstallTsimHufOutput();
    // Ten layers of 10 from 100 down to 0, active from 70 down to 20.
    hufSimulation(1, 1, 10);
    for (gridcellrec* cell : ge3DGrid().cells) {
      mfcellrec& b = goiCellModflow(*cell);
      b.top = 100.0 - 10.0 * (cell->k() - 1), b.bottom = b.top - 10.0;
      ge3DGrid().SetCellActive(static_cast<int>(cell->id()), b.bottom >= 20 && b.top <= 70);
    }
  }
  void TearDown() override {
    tpSetTsimHufOutput({});
    tpSetHufOutputAvailable({});
    tpDeleteSimulation();
    std::filesystem::remove_all(folder);
    SolidsModflowFixture::TearDown();
  }
  // Categories from the top layer down; TSIM writes the bottom layer first.
  void writeResult(const std::string& name, std::vector<int> categories) {
    std::ofstream out(folder / name, std::ios::binary);
    out << "1 1 " << categories.size() << "\n";
    for (auto c = categories.rbegin(); c != categories.rend(); ++c) out << *c << "\n";
  }
  struct unitsummary {
    int number, material;
    double top, thickness;
    bool operator==(const unitsummary&) const = default;
  };
  static std::vector<unitsummary> units() {
    std::vector<unitsummary> out;
    for (const mfhufunitrec& u : mfGetHUFData()->units)
      out.push_back({u.number, u.materialId, u.arrays[kHufTop].values.at(0), u.arrays[kHufThickness].values.at(0)});
    return out;
  }

  std::filesystem::path folder;
};

TEST_F(TsimHuf, EachRealizationBecomesAHufSetOfTheColumnsRuns) {
  tpGetTprogs().realizations = 2;
  // Materials by position: 1 -> 1, 2 -> 2, 3 -> 9; a negative category maps like its magnitude.
  writeResult("tsim.bgr1", {3, 3, 3, 1, -1, 2, 2, 1, 1, 3});
  writeResult("tsim.bgr2", {3, 3, 3, 2, 2, 2, 2, 2, 2, 3});
  ASSERT_TRUE(tpReadTsimResults(100.0, 0.0));
  EXPECT_TRUE(ui.messages.empty());
  ETreeItem* simulation = ptFindDescendantByName(ptGetHufDataFolder(), "Run");
  ASSERT_NE(simulation, nullptr);
  EXPECT_EQ(childNames(simulation), (std::vector<std::string>{"Run 1", "Run 2"}));
  EXPECT_EQ(ptGetActiveHufData(nullptr), ptGetFirstChildItem(simulation));
  // The active cells span HUF layers 3 to 8; the last run ends at the cells' bottom.
  EXPECT_EQ(units(), (std::vector<unitsummary>{{1, 1, 70, 20}, {2, 2, 50, 20}, {3, 1, 30, 10}}));

  tpiBuildHufUnits({9, 9, 9, 2, 2, 2, 2, 2, 2, 9}, 100.0);
  EXPECT_EQ(units(), (std::vector<unitsummary>{{1, 2, 70, 50}}));
}

TEST_F(TsimHuf, ACategoryBeyondTheMaterialsTakesTheBackground) {
  tpGetTprogs().realizations = 1;
  tpGetTprogs().background = 2;
  writeResult("tsim.bgr", {3, 3, 3, 7, 7, 7, 7, 7, 7, 3});
  ASSERT_TRUE(tpReadTsimResults(100.0, 0.0));
  EXPECT_EQ(units(), (std::vector<unitsummary>{{1, 2, 70, 50}}));
}

TEST_F(TsimHuf, AReadingThatStopsPutsTheHufDataBack) {
  mfhufunitrec& kept = mfAppendHufUnit(*mfNewHUFData(10), 9);
  kept.arrays[kHufTop] = {1, 1, {55}};
  kept.arrays[kHufThickness] = {1, 1, {5}};
  tpGetTprogs().realizations = 2;
  writeResult("tsim.bgr1", {3, 3, 3, 1, 1, 2, 2, 1, 1, 3});
  EXPECT_FALSE(tpReadTsimResults(100.0, 0.0));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ptFindDescendantByName(ptGetHufDataFolder(), "Run"), nullptr);
  EXPECT_EQ(units(), (std::vector<unitsummary>{{1, 9, 55, 5}}));
}

}  // namespace
