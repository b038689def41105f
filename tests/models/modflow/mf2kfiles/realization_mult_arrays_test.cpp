// The multiplier arrays of a stochastic realisation: the kept HK key arrays written again with the
// realisation's values of the "Mult. Arrays" parameters.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Mf2kBcFixture.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/mf2kfiles/ParameterArrays.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Mf2kParam.h"

namespace {

class RealizationMultArraysTest : public Mf2kBcFixture {
 protected:
  // A 3D grid dataset under the grid's root (or the parent given), value scale x cell id; its tree path.
  std::string cellDataSet(const std::string& name, float scale = 10.0f, ETreeItem* parent = nullptr) {
    EDataSetList::ScalarSteps steps;
    steps.name = name;
    steps.values.emplace_back();
    for (int id = 1; id <= ge3DGrid().NumCells(); ++id) steps.values[0].push_back(scale * id);
    steps.times = {0.0};
    functionrec* d =
        ge3DGrid().scalarData.NewScalarDataSet(kGridModule3D, steps, parent ? parent : ptGetModuleRoot(kGridModule3D),
                                               pool.Make(false));
    return ptGetItemNamePath(dynamic_cast<ETreeItem*>(d->GetTreeItem()));
  }
  std::vector<double> numbers(const std::string& name) const {
    std::istringstream in(read(name));
    std::vector<double> out;
    for (double v = 0; in >> v;) out.push_back(v);
    return out;
  }
  EDataSetNodePool pool;
};

TEST_F(RealizationMultArraysTest, OnlyTheKeptLayerIsRewrittenWithTheRealisationsValues) {
  simulation(2, 2, 3, 1);
  EMfSimulation& s = *mfSimulation();
  s.runMethod = kRunStochastic;
  EMf2kParam five("HK_5", kParamHK, -5, 1.0), six("HK_6", kParamHK, -6, 1.0);
  five.arrayType = six.arrayType = kArrayTypeMultiple;
  five.treePath = cellDataSet("k");  // a single dataset serves every realisation
  ASSERT_FALSE(five.treePath.empty());
  s.parameters = {five, six};  // six has no dataset: multiplier 1

  s.name = base();
  mfparameterarrays arrays;
  SaveKeyArrayFile(arrays, {{-5.0, 7.0}, {-5.0, -6.0}}, "KHLAY1");  // only layer 1 kept
  s.keyArrayFiles = std::move(arrays.scratchFiles);
  s.WriteRealizationMultArrays(2);

  const auto id = [](int i, int j) { return static_cast<double>(geGet3DCell(i, j, 1)->id()); };
  EXPECT_EQ(numbers("model_KHLAY1.arr"), (std::vector<double>{10 * id(1, 1), 7.0, 10 * id(2, 1), 1.0}));
  EXPECT_EQ(read("model_KHLAY2.arr"), "");
  EXPECT_FALSE(std::filesystem::exists(path("model.mlt")));  // no MULT file, no new entry

  // Layer 2 kept too takes layer 2's cells, not layer 1's.
  arrays.scratchFiles = std::move(s.keyArrayFiles);
  SaveKeyArrayFile(arrays, {{-5.0, -5.0}, {-5.0, -5.0}}, "KHLAY2");
  s.keyArrayFiles = std::move(arrays.scratchFiles);
  s.WriteRealizationMultArrays(0);
  const auto id2 = [](int i, int j) { return 10.0 * geGet3DCell(i, j, 2)->id(); };
  EXPECT_EQ(numbers("model_KHLAY2.arr"), (std::vector<double>{id2(1, 1), id2(1, 2), id2(2, 1), id2(2, 2)}));
  EXPECT_EQ(s.keyArrayFiles.size(), 2u) << "the key arrays stay for the next realisation";
}

// On a grid of one layer whose cells are numbered down the columns first, each cell of the array
// still takes its own cell's value: the dataset holds the values in cell order, the array row by row.
TEST_F(RealizationMultArraysTest, AOneLayerGridNumberedByColumnsGivesEachCellItsOwnValue) {
  build3D(3, 2, 1, -2, 1, -3, 1);
  ASSERT_TRUE(mfNewSimulation());
  ASSERT_EQ(ge3DGrid().numbering, 1);
  EMfSimulation& s = *mfSimulation();
  s.runMethod = kRunStochastic;
  EMf2kParam five("HK_5", kParamHK, -5, 1.0);
  five.arrayType = kArrayTypeMultiple;
  five.treePath = cellDataSet("k");
  s.parameters = {five};
  s.name = base();
  mfparameterarrays arrays;
  SaveKeyArrayFile(arrays, {{-5.0, -5.0, 7.0}, {-5.0, -5.0, -5.0}}, "KHLAY1");
  s.keyArrayFiles = std::move(arrays.scratchFiles);
  s.WriteRealizationMultArrays(0);
  const auto id = [](int i, int j) { return 10.0 * geGet3DCell(i, j, 1)->id(); };
  EXPECT_EQ(numbers("model_KHLAY1.arr"), (std::vector<double>{id(1, 1), id(1, 2), 7.0, id(2, 1), id(2, 2), id(2, 3)}));
}

// A realisation past the folder's data sets gives its cells multiplier 1, not the previous
// realisation's values, and the kept key array still serves the realisations after it.
TEST_F(RealizationMultArraysTest, ARealisationPastTheFoldersDataSetsGetsMultiplierOne) {
  simulation(2, 2, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.runMethod = kRunStochastic;
  ETreeItem* runs = ptInsertItem(ptGetModuleRoot(kGridModule3D), std::make_unique<ETreeItemFolder>(1), false, nullptr);
  runs->SetName("runs");
  cellDataSet("only", 10.0f, runs);
  EMf2kParam five("HK_5", kParamHK, -5, 1.0);
  five.arrayType = kArrayTypeMultiple;
  five.treePath = ptGetItemNamePath(runs);
  s.parameters = {five};
  s.name = base();
  mfparameterarrays arrays;
  SaveKeyArrayFile(arrays, {{-5.0, 7.0}, {-5.0, -5.0}}, "KHLAY1");
  s.keyArrayFiles = std::move(arrays.scratchFiles);

  const auto id = [](int i, int j) { return 10.0 * geGet3DCell(i, j, 1)->id(); };
  s.WriteRealizationMultArrays(0);
  EXPECT_EQ(numbers("model_KHLAY1.arr"), (std::vector<double>{id(1, 1), 7.0, id(2, 1), id(2, 2)}));
  s.WriteRealizationMultArrays(1);
  EXPECT_EQ(numbers("model_KHLAY1.arr"), (std::vector<double>{1.0, 7.0, 1.0, 1.0}));
  EXPECT_EQ(s.keyArrayFiles.size(), 1u) << "the key array stays for the next realisation";
  s.WriteRealizationMultArrays(0);
  EXPECT_EQ(numbers("model_KHLAY1.arr"), (std::vector<double>{id(1, 1), 7.0, id(2, 1), id(2, 2)}));
}

TEST_F(RealizationMultArraysTest, AFolderGivesEachRealisationItsOwnDataset) {
  simulation(1, 1, 1, 1);
  EMf2kParam p("HK_5", kParamHK, -5, 1.0);
  p.arrayType = kArrayTypeMultiple;
  std::vector<float> values;
  EXPECT_FALSE(p.GetRealizationArray(values, 0));  // no path
  const std::string path = cellDataSet("first");
  cellDataSet("second");
  p.treePath = path.substr(0, path.rfind('\\'));  // the grid's root folder holds both
  ASSERT_TRUE(p.GetRealizationArray(values, 1));
  EXPECT_EQ(values, std::vector<float>{10.0f});
  EXPECT_FALSE(p.GetRealizationArray(values, 2));  // beyond the folder's datasets
  p.arrayType = kArrayTypeNone;
  EXPECT_FALSE(p.GetRealizationArray(values, 0));
}

// The runs a "Mult. Arrays" path allows are the data sets it gives the realisations, in a folder below
// it too; a path naming one data set gives it to every run.
TEST_F(RealizationMultArraysTest, TheRunCountIsTheNumberOfDataSetsTheRealisationsTake) {
  simulation(1, 1, 1, 1);
  EMf2kParam p("HK_5", kParamHK, -5, 1.0);
  p.arrayType = kArrayTypeMultiple;
  ETreeItem* runs = ptInsertItem(ptGetModuleRoot(kGridModule3D), std::make_unique<ETreeItemFolder>(1), false, nullptr);
  runs->SetName("runs");
  ETreeItem* nested = ptInsertItem(runs, std::make_unique<ETreeItemFolder>(1), false, nullptr);
  nested->SetName("nested");
  const std::string first = cellDataSet("first", 1.0f, nested);
  cellDataSet("second", 2.0f, nested);
  cellDataSet("third", 3.0f, nested);
  p.treePath = ptGetItemNamePath(runs);
  EXPECT_EQ(EMf2kParam::GetMinDataSetCount({p}, kRunStochastic), 3);
  std::vector<float> values;
  ASSERT_TRUE(p.GetRealizationArray(values, 2));
  EXPECT_EQ(values, std::vector<float>{3.0f});
  p.treePath = first;
  EXPECT_EQ(EMf2kParam::GetMinDataSetCount({p}, kRunStochastic), 1);
  ASSERT_TRUE(p.GetRealizationArray(values, 2));
  EXPECT_EQ(values, std::vector<float>{1.0f});
}

// The package set keeps a recharge period's keys for the realisations: its multiplier array file holds
// the first dataset's values on the parameter's cells, then each realisation's own.
TEST_F(RealizationMultArraysTest, ARechargeParametersPeriodArrayFollowsTheRealisations) {
  simulation(2, 1, 1, 1);
  EMfSimulation& s = *mfSimulation();
  s.name = base();
  s.runMethod = kRunStochastic;
  ASSERT_TRUE(mfInitializeRecharge());
  mfPackages().basic->iunit[mfIunitSlots().rch1] = 1;
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 4, {{-4.0, 0.1}}, 1.0));
  EMf2kParam recharge("RCH_4", kParamRecharge, -4, 0.002);
  recharge.arrayType = kArrayTypeMultiple;
  const std::string first = cellDataSet("first");
  cellDataSet("second", 100.0f);
  recharge.treePath = first.substr(0, first.rfind('\\'));
  s.parameters = {recharge};
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages.back().text);
  EXPECT_NE(read("model.mlt").find("RCHLAY1\nOPEN/CLOSE model_RCHLAY1.arr 1.0 (free) -1\n"), std::string::npos)
      << read("model.mlt");
  EXPECT_EQ(numbers("model_RCHLAY1.arr"), (std::vector<double>{10.0, 0.1}));
  s.WriteRealizationMultArrays(1);
  EXPECT_EQ(numbers("model_RCHLAY1.arr"), (std::vector<double>{100.0, 0.1}));
}

}  // namespace
