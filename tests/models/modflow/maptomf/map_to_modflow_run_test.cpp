// Map -> MODFLOW of general-head arcs down two sides of a grid and a pumping well: the store holds
// the entries the features give, and the package set written from them runs in the real
// MODFLOW-2000, whose heads read back stay below the higher boundary head.
#include "MapToModflowFixture.h"

#include <cstdlib>
#include <memory>

#include "data/DataSet.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "support/Simulators.h"

namespace {

constexpr int kRows = 10, kColumns = 10, kLayers = 2;

class MapToModflowRun : public MapToModflowFixture {};

TEST_F(MapToModflowRun, MappedHeadsAndAWellRunInModflow2000) {
  simulation(kColumns, kRows, kLayers);
  EMfSimulation& s = *mfSimulation();
  s.name = base();
  mfPackages().basic->iunit[mfIunitSlots().slvr] = 1;  // PCG2
  for (gridcellrec* cell : ge3DGrid().cells) {
    cell->data->modflow->horizontalConductivity = 10.0;
    cell->data->modflow->startingHead = 8.0;
  }
  coveragerec* c = sources({"General Head", "Wells"});
  for (const auto& [x, head] : {std::pair{5.0, 10.0}, {95.0, 5.0}})
    arcOf(c, x, 0.0, x, 100.0, "gen. head",
          {{"Cond.", 1.0}, {"Node1 Head-Stage", head}, {"Node2 Head-Stage", head}});  // the coverage's layer 1
  feature(c, 45.0, 45.0, 15.0, "well", {{"Flow rate", -100.0}});
  ASSERT_TRUE(mfMapToModflow(true, {itemOf(c)}));

  const auto ghb = entries(kGhb);
  ASSERT_EQ(ghb.size(), 20u);
  for (const Entry& e : ghb) {
    EXPECT_NEAR(e.values[1], 10.0, 1e-9);
    EXPECT_LE(e.cell, kRows * kColumns);  // layer 1
  }
  ASSERT_EQ(entries(kWell).size(), 1u);

  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "the entries are checked; MODFLOW-2000 is not here to run them: set ZELT_MF2K";
  const std::string command = "cd '" + folder.string() + "' && echo site.mfn | '" + mf2k + "' > console.txt 2>&1";
  ASSERT_NE(std::system(command.c_str()), -1);
  const std::string console = read("console.txt");
  ASSERT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("site.out");

  std::unique_ptr<FILE, int (*)(FILE*)> heads(std::fopen((folder / "site.hed").string().c_str(), "rb"), &std::fclose);
  ASSERT_TRUE(heads) << read("site.mfn");
  functionrec* dataset =
      mfReadModflowScalarFile(heads.get(), "site.hed", ge3DGrid().treeItem, DATASET_NONE, -1, nullptr);
  ASSERT_NE(dataset, nullptr);
  std::vector<float> values;
  std::vector<unsigned char> active;
  ASSERT_TRUE(dataset->GetScalarValues(0, values, active));
  ASSERT_EQ(values.size(), std::size_t(kRows * kColumns * kLayers));
  for (float h : values) EXPECT_LT(h, 10.0f);
}

}  // namespace
