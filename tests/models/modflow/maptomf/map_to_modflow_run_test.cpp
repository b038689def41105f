// Map -> MODFLOW of boundary arcs down two sides of a grid and a pumping well: the store holds the
// entries the features give, and the package set written from them runs in the real MODFLOW-2000.
// Under general heads with a stream between them the heads read back stay below the higher
// boundary head; under specified heads with a barrier across the grid and recharge over it the
// fixed cells keep their heads exactly.
#include "MapToModflowFixture.h"

#include <cstdlib>
#include <map>
#include <memory>

#include "data/DataSet.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "support/ListingBudget.h"
#include "support/Simulators.h"

namespace {

constexpr int kRows = 10, kColumns = 10, kLayers = 2;

class MapToModflowRun : public MapToModflowFixture {
 protected:
  // A steady simulation solved by PCG2, every cell of conductivity 10 starting at 8.
  void steadySimulation() {
    simulation(kColumns, kRows, kLayers);
    mfSimulation()->name = base();
    mfPackages().basic->iunit[mfIunitSlots().slvr] = 1;  // PCG2
    for (gridcellrec* cell : ge3DGrid().cells) {
      mfSetCellHorizontalConductivity(*mfCellRecord(cell), 10.0);
      mfCellRecord(cell)->startingHead = 8.0;
    }
  }
  // Writes the package set, runs MODFLOW-2000 on it and reads the heads back by cell id - 1; false
  // (with the reason recorded) when MODFLOW-2000 is not here.
  bool runModflow2000(std::vector<float>& heads) {
    EXPECT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
    const std::string mf2k = testModflow2000Path();
    if (mf2k.empty()) return false;
    const std::string command = "cd '" + folder.string() + "' && echo site.mfn | '" + mf2k + "' > console.txt 2>&1";
    EXPECT_NE(std::system(command.c_str()), -1);
    const std::string console = read("console.txt");
    EXPECT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("site.out");
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen((folder / "site.hed").string().c_str(), "rb"), &std::fclose);
    EXPECT_TRUE(file) << read("site.mfn");
    if (!file) return true;
    functionrec* dataset =
        mfReadModflowScalarFile(file.get(), "site.hed", ge3DGrid().treeItem, DATASET_NONE, -1, nullptr);
    EXPECT_NE(dataset, nullptr);
    std::vector<unsigned char> active;
    if (dataset) { EXPECT_TRUE(dataset->GetScalarValues(0, heads, active)); }
    EXPECT_EQ(heads.size(), std::size_t(kRows * kColumns * kLayers));
    return true;
  }
};

TEST_F(MapToModflowRun, MappedHeadsAStreamAndAWellRunInModflow2000) {
  steadySimulation();
  coveragerec* c = sources({"General Head", "Wells", "Stream"});
  for (const auto& [x, head] : {std::pair{5.0, 10.0}, {95.0, 5.0}})
    arcOf(c, x, 0.0, x, 100.0, "gen. head",
          {{"Cond.", 1.0}, {"Node1 Head-Stage", head}, {"Node2 Head-Stage", head}});  // the coverage's layer 1
  feature(c, 45.0, 45.0, 15.0, "well", {{"Flow rate", -100.0}});
  arcOf(c, 65.0, 95.0, 65.0, 5.0, "stream",
        {{"Cond.", 0.1}, {"Width", 2.0}, {"Sinuosity", 1.0}, {"Roughness", 0.03}, {"Inc. flow", 5.0},
         {"Node1 Head-Stage", 9.0}, {"Node2 Head-Stage", 8.0}, {"Node1 Top elev.", 8.5}, {"Node2 Top elev.", 7.5},
         {"Node1 Bot. elev.", 8.0}, {"Node2 Bot. elev.", 7.0}});
  ASSERT_TRUE(mfMapToModflow(true, {itemOf(c)}));
  EXPECT_EQ(mfModelData()->GetNumBcs(4), 10) << "a reach in each row";

  const auto ghb = entries(kGhb);
  ASSERT_EQ(ghb.size(), 20u);
  for (const Entry& e : ghb) {
    EXPECT_NEAR(e.values[1], 10.0, 1e-9);
    EXPECT_LE(e.cell, kRows * kColumns);  // layer 1
  }
  ASSERT_EQ(entries(kWell).size(), 1u);

  std::vector<float> heads;
  if (!runModflow2000(heads))
    GTEST_SKIP() << "the entries are checked; MODFLOW-2000 is not here to run them: set ZELT_MF2K";
  EXPECT_NE(read("site.out").find("STREAM"), std::string::npos) << read("site.mfn");
  for (float h : heads) EXPECT_LT(h, 10.0f);
}

TEST_F(MapToModflowRun, SpecifiedHeadsABarrierAndRechargeRunInModflow2000) {
  steadySimulation();
  coveragerec* c = sources({"Specified Head", "Wells", "Barrier"});
  atts(c).SetArealTypes({"Recharge rate"});
  atts(c).RebuildTables();
  layerRange(c, 1, 2);
  set(c, FK_POLYGON, box(c, 0.0, 0.0, 100.0, 100.0)->id, "Recharge rate", 0.001);
  for (const auto& [x, head] : {std::pair{5.0, 10.0}, {95.0, 5.0}})
    arcOf(c, x, 0.0, x, 100.0, "spec. head", {{"Node1 Head-Stage", head}, {"Node2 Head-Stage", head}});
  feature(c, 45.0, 45.0, 15.0, "well", {{"Flow rate", -100.0}});
  arcOf(c, 50.0, 0.0, 50.0, 100.0, "barrier", {{"Hyd. char.", 0.001}});
  // Confined layers: a fixed head below a cell's bottom must not dry it.
  for (mfbcflayerrec& layer : mfBcfRecord()->layers) layer.laytyp = 0;
  ASSERT_TRUE(mfMapToModflow(true, {itemOf(c)}));

  const auto chd = entries(kChd);
  ASSERT_EQ(chd.size(), 40u);
  std::map<int, double> fixed;
  for (const Entry& e : chd) {
    fixed[e.cell] = e.values[0];
    EXPECT_DOUBLE_EQ(mfCellRecord(ge3DGrid().cells[e.cell - 1])->startingHead, e.values[0]);
  }
  ASSERT_TRUE(mfBarrierData());
  EXPECT_EQ(mfBarrierData()->numBarriers, 20);

  std::vector<float> heads;
  if (!runModflow2000(heads))
    GTEST_SKIP() << "the entries are checked; MODFLOW-2000 is not here to run them: set ZELT_MF2K";
  EXPECT_NE(read("site.out").find("HORIZONTAL FLOW BARRIERS"), std::string::npos) << read("site.mfn");
  EXPECT_NE(read("site.out").find("RECHARGE"), std::string::npos) << read("site.mfn");
  ASSERT_EQ(heads.size(), std::size_t(kRows * kColumns * kLayers));
  for (const auto& [cell, head] : fixed) EXPECT_EQ(heads[cell - 1], static_cast<float>(head)) << cell;
}

// A well's rate is the flow it takes in total, however many layers its range spans.
TEST_F(MapToModflowRun, AWellPumpsItsRateInTotalOverTheLayersOfItsRange) {
  if (testModflow2000Path().empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K";
  for (const int layers : {2, 1}) {
    SCOPED_TRACE(layers);
    steadySimulation();
    coveragerec* c = sources({"Specified Head", "Wells"});
    layerRange(c, 1, layers);
    arcOf(c, 5.0, 0.0, 5.0, 100.0, "spec. head", {{"Node1 Head-Stage", 10.0}, {"Node2 Head-Stage", 10.0}});
    feature(c, 45.0, 45.0, 15.0, "well", {{"Flow rate", -5000.0}});
    for (mfbcflayerrec& layer : mfBcfRecord()->layers) layer.laytyp = 0;
    ASSERT_TRUE(mfMapToModflow(true, {itemOf(c)}));
    EXPECT_EQ(entries(kWell).size(), static_cast<std::size_t>(layers));
    std::vector<float> heads;
    ASSERT_TRUE(runModflow2000(heads));
    EXPECT_NEAR(listingBudgetRate(read("site.out"), "WELLS", true), 5000.0, 1e-3) << read("site.wel");
    mfDeleteSimulation(true);
    mfModelData().reset();
    daDelete3DGridData(0);
  }
}

}  // namespace
