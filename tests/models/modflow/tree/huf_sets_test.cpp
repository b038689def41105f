// The HUF sets: datasets lying in the HUF folder sorted into simulation items and sets by their
// names, and the default set rebuilt from the units.
#include <gtest/gtest.h>

#include "ModflowTreeFixture.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/tree/HufSets.h"

namespace {

// Starts each test with a two-cell grid and an empty HUF folder. Tests either put datasets
// straight into the folder's own list and have them sorted, or delete the folder and let the
// units' build make a new one.
class HufSetsTest : public ModflowTreeFixture {
 protected:
  void SetUp() override {
    ModflowTreeFixture::SetUp();
    newSimulation(2, 1, 1);
    folder = ptNewHufDataFolder();
  }
  // The folder item's object is its own dataset list, where a dataset lies until it is sorted into
  // a set.
  functionlisttype& own() const {
    return *static_cast<functionlisttype*>(dynamic_cast<ETreeItemKVX*>(folder)->GetObject());
  }
  void addToFolder(const std::string& name) {
    EDataSetList::ScalarSteps steps;
    steps.name = name;
    // Two steps of two values, one for each cell; times, minima and maxima carry one entry per
    // step and must keep that length.
    steps.values = {{1.0f, 2.0f}, {3.0f, 4.0f}};
    steps.times = {1.0, 2.0};
    steps.minima = {1.0f, 3.0f};
    steps.maxima = {2.0f, 4.0f};
    ASSERT_NE(fnNewFunctionToScalarList(&own(), MK_GRID3D, steps, nullptr, nullptr, nullptr), nullptr);
  }
  // A null item, or one that is no HUF set, gives an empty list.
  static std::vector<std::string> datasetNames(const ETreeItem* set) {
    std::vector<std::string> names;
    const auto* huf = dynamic_cast<const ETreeItemHufSet*>(set);
    for (functionrec* d = huf ? huf->GetDataSets().head() : nullptr; d; d = d->next.get())
      names.push_back(d->GetName());
    return names;
  }
  ETreeItem* folder = nullptr;
};

TEST_F(HufSetsTest, DatasetsGoToTheSetsTheirNamesGive) {
  // The last three words are set number, unit and material id, and all before them is the
  // simulation's name. "run a 1 0 4" therefore belongs to "run a", space included, while "x 1" has
  // too few words to be sorted.
  for (const char* name : {"model 2 0 17", "model 2 1 18", "model 3 0 17", "run a 1 0 4", "default 1 0 5", "x 1"})
    addToFolder(name);
  mfRebuildHufSets();
  EXPECT_EQ(childNames(folder), (std::vector<std::string>{"model", "run a", "default"}));
  const ETreeItem* model = ptGetFirstChildItem(folder);
  EXPECT_EQ(model->GetKind(), TI_HUFDATASIM);
  EXPECT_EQ(childNames(model), (std::vector<std::string>{"model 2", "model 3"}));
  EXPECT_EQ(datasetNames(ptGetFirstChildItem(model)), (std::vector<std::string>{"model 2 0 17", "model 2 1 18"}));
  // The default set lies directly in the folder, with no simulation item around it.
  EXPECT_EQ(datasetNames(ptGetDefaultHufData()), (std::vector<std::string>{"default 1 0 5"}));
  // The name with no set words stays in the folder, reported.
  ASSERT_EQ(own().count(), 1);
  EXPECT_EQ(own().head()->GetName(), "x 1");
  EXPECT_TRUE(asked("The HUF dataset \"x 1\" is not named by set, set number, unit and material id. It stays in the "
                    "HUF Data folder."));
  EXPECT_TRUE(ptTree().IsSelected(ptGetFirstChildItem(model)));
}

TEST_F(HufSetsTest, TheDefaultSetTakesOneDatasetPerUnit) {
  // Takes away the folder made in SetUp, so the build below has to make its own. The member folder
  // must not be used after this.
  ptDeleteItemAndObject(folder, false);
  mfhufrec* huf = mfNewHUFData(1);
  ASSERT_NE(huf, nullptr);
  for (int material : {4, 9}) {
    mfhufunitrec& unit = mfAppendHufUnit(*huf, material);
    unit.arrays[kHufTop] = {1, 2, {10.0, 12.0}};
    unit.arrays[kHufThickness] = {1, 2, {2.0, 3.0}};
  }
  mfBuildHufUnitDatasets();
  const ETreeItem* set = ptGetDefaultHufData();
  ASSERT_NE(set, nullptr);
  // A second build must leave one dataset per unit, not append two more. The set found before it
  // is still used afterwards, so the item has to survive a rebuild.
  mfBuildHufUnitDatasets();
  EXPECT_EQ(datasetNames(set), (std::vector<std::string>{"default 1 0 4", "default 1 1 9"}));
  functionrec* first = dynamic_cast<const ETreeItemHufSet*>(set)->GetDataSets().head();
  std::vector<float> values;
  std::vector<unsigned char> active;
  // Step 1 of a unit's dataset holds the thickness; step 0 holds the top.
  ASSERT_TRUE(first->GetScalarValues(1, values, active));
  EXPECT_EQ(values, (std::vector<float>{2.0f, 3.0f}));
  EXPECT_TRUE(ptTree().IsSelected(set));
}

// A stored set left active would be marked so in the project and load over the rebuilt units
// when it is opened again.
TEST_F(HufSetsTest, RebuildingTheDefaultSetMakesItTheActiveSet) {
  mfhufrec* huf = mfNewHUFData(1);
  ASSERT_NE(huf, nullptr);
  // A name of the user's own shows whether the units were loaded over: loading a set would name
  // them by their place.
  mfAppendHufUnit(*huf, 4).name = "sand";
  ETreeItem* run = mfNewHufSimItem("run", folder);
  ASSERT_NE(run, nullptr);
  // Its dataset list is empty, because the test needs only an item that can be the active set.
  ETreeItem* stored =
      ptInsertItem(run, std::make_unique<ETreeItemHufSet>("run 2", std::make_unique<functionlisttype>()), false, nullptr);
  ASSERT_TRUE(ptSetActiveItem(stored));
  ASSERT_EQ(ptGetActiveHufData(nullptr), stored);
  mfBuildHufUnitDatasets();
  ASSERT_NE(ptGetDefaultHufData(), nullptr);
  EXPECT_EQ(ptGetActiveHufData(nullptr), ptGetDefaultHufData());
  EXPECT_TRUE(mfDefaultHufSetActive());
  // The units stay as they were, named as the user named them.
  ASSERT_EQ(huf->units.size(), 1u);
  EXPECT_EQ(huf->units[0].name, "sand");
}

TEST_F(HufSetsTest, NewUnitsStartWithZeroSurfacesOverTheGrid) {
  ptDeleteItemAndObject(folder, false);
  mfhufrec* huf = mfNewHUFData(1);
  ASSERT_NE(huf, nullptr);
  // Units made without surfaces of their own, the first of them with no unit to copy a shape from.
  for (int material : {4, 9}) mfAppendHufUnit(*huf, material);
  mfBuildHufUnitDatasets();
  const ETreeItem* set = ptGetDefaultHufData();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(datasetNames(set), (std::vector<std::string>{"default 1 0 4", "default 1 1 9"}));
  for (functionrec* d = dynamic_cast<const ETreeItemHufSet*>(set)->GetDataSets().head(); d; d = d->next.get())
    for (int step : {0, 1}) {
      std::vector<float> values;
      std::vector<unsigned char> active;
      ASSERT_TRUE(d->GetScalarValues(step, values, active));
      EXPECT_EQ(values, (std::vector<float>{0.0f, 0.0f})) << d->GetName() << " step " << step;
    }
}

}  // namespace
