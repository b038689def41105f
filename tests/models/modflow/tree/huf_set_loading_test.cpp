// HUF sets loaded into the HUF data: the units come back named by their place, the default set
// stands in when a HUF simulation goes, a set of a realisation takes the current units, and a set
// that does not fit the grid changes nothing.
#include <gtest/gtest.h>

#include "ModflowTreeFixture.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/materials/MaterialList.h"
#include "data/tree/TreeLookups.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/tree/HufDataGroups.h"
#include "models/modflow/tree/HufRealizationSets.h"
#include "models/modflow/tree/HufSetLoading.h"
#include "models/modflow/tree/HufSets.h"

namespace {

class HufSetLoading : public ModflowTreeFixture {
 protected:
  // A HUF simulation on 3 columns and 2 rows with two units and their default set.
  void SetUp() override {
    ModflowTreeFixture::SetUp();
    newSimulation(3, 2, 2);
    mfSimulation()->usesLpf = false;
    mfSimulation()->usesHuf = true;
    huf = mfNewHUFData(2);
    for (int material : {4, 9}) {
      mfhufunitrec& unit = mfAppendHufUnit(*huf, material);
      unit.name = material == 4 ? "sand" : "clay";
      unit.verticalChoice = 0;
      unit.arrays[kHufTop] = surface(10.0 * material);
      unit.arrays[kHufThickness] = surface(material);
    }
    mfBuildHufUnitDatasets();
    folder = ptGetHufDataFolder();
    ASSERT_NE(folder, nullptr);
  }
  static mfcolumnarray surface(double first) {
    mfcolumnarray a{3, 2, {}};
    for (int n = 0; n < 6; ++n) a.values.push_back(first + n);
    return a;
  }
  static ETreeItemHufSet* set(ETreeItem* item) { return dynamic_cast<ETreeItemHufSet*>(item); }
  static std::vector<std::string> datasetNames(const ETreeItem* item) {
    std::vector<std::string> names;
    for (functionrec* d = set(const_cast<ETreeItem*>(item))->GetDataSets().head(); d; d = d->next.get())
      names.push_back(d->GetName());
    return names;
  }
  std::vector<std::string> unitNames() const {
    std::vector<std::string> names;
    for (const mfhufunitrec& unit : huf->units) names.push_back(unit.name);
    return names;
  }

  mfhufrec* huf = nullptr;
  ETreeItem* folder = nullptr;
};

TEST_F(HufSetLoading, ARealisationSetLoadsItsUnitsBackByPosition) {
  ETreeItem* run = mfNewHufSimItem("Run", folder);
  ASSERT_TRUE(mfBuildHufSetFromRealization(3, run));
  ETreeItem* three = ptGetFirstChildItem(run);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->GetName(), "Run 3");
  EXPECT_EQ(datasetNames(three), (std::vector<std::string>{"Run 3 0 4", "Run 3 1 9"}));
  EXPECT_TRUE(three->CanDelete());
  EXPECT_FALSE(ptGetDefaultHufData()->CanDelete());

  huf->units.resize(1);
  mfHufChanged() = false;
  three->MakeActive();
  EXPECT_EQ(ptGetActiveHufData(nullptr), three);
  EXPECT_TRUE(mfHufChanged());
  EXPECT_EQ(unitNames(), (std::vector<std::string>{"unit_1", "unit_2"}));
  ASSERT_EQ(huf->units.size(), 2u);
  const mfhufunitrec& clay = huf->units[1];
  EXPECT_EQ(clay.materialId, 9);
  EXPECT_EQ(clay.number, 2);
  EXPECT_EQ(clay.verticalChoice, 1);
  EXPECT_EQ(clay.arrays[kHufTop].values, surface(90.0).values);
  EXPECT_EQ(clay.arrays[kHufThickness].values, surface(9.0).values);
  EXPECT_EQ(clay.arrays[kHufTop].rows, 3);
  EXPECT_FALSE(mfDefaultHufSetActive());

  // The simulation going takes its sets' units with it: the default units are back.
  huf->units[0].materialId = 77;
  ptDeleteItemAndObject(run, false);
  EXPECT_TRUE(mfDefaultHufSetActive());
  EXPECT_EQ(huf->units[0].materialId, 4);
}

// A dataset that does not hold a unit of the grid leaves every unit as it was.
TEST_F(HufSetLoading, ASetThatDoesNotFitChangesNothing) {
  ETreeItem* run = mfNewHufSimItem("Run", folder);
  ASSERT_TRUE(mfBuildHufSetFromRealization(1, run));
  ETreeItemHufSet* bad = set(ptGetFirstChildItem(run));
  mfcolumnarray small{1, 2, {1.0, 2.0}};
  ASSERT_NE(mfNewHufUnitDataset(bad->GetDataSets(), "Run 1 2 5", small, small), nullptr);
  ui.messages.clear();
  bad->MakeActive();
  EXPECT_EQ(unitNames(), (std::vector<std::string>{"sand", "clay"}));
  EXPECT_NE(ptGetActiveHufData(nullptr), bad);
  EXPECT_TRUE(asked("The HUF set \"Run 1\" was not loaded: its dataset \"Run 1 2 5\" does not hold a unit of the "
                    "grid."));
  // Without HUF in use nothing is loaded at all.
  mfSimulation()->usesHuf = false;
  ptGetDefaultHufData()->MakeActive();
  EXPECT_EQ(unitNames(), (std::vector<std::string>{"sand", "clay"}));
}

TEST_F(HufSetLoading, TheFolderWithoutUnitsTakesTheActiveCellsOfEachColumn) {
  ETreeItem* old = ptGetDefaultHufData();
  ptDeleteItemAndObject(old, false);
  huf->units.clear();
  // Layer 1 from 12 down to 5, layer 2 on to -3; the first column's upper cell inactive.
  for (gridcellrec* c : ge3DGrid().cells) {
    mfcellrec& mf = *mfCellRecord(c);
    mf.top = c->k() == 1 ? 12.0 : 5.0;
    mf.bottom = c->k() == 1 ? 5.0 : -3.0;
    ge3DGrid().SetCellActive(static_cast<int>(c->id()), !(c->i() == 1 && c->j() == 1 && c->k() == 1));
  }
  elSetCellActivityQuery([](uint32_t id, bool) { return ge3DGrid().IsCellActive(static_cast<int>(id)); });
  ASSERT_TRUE(mfBuildHufSetFromRealization(1, folder));
  ETreeItem* made = ptGetDefaultHufData();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(datasetNames(made), (std::vector<std::string>{"default 1 0 " + std::to_string(mlGetDefaultMaterialId())}));
  std::vector<float> top, thickness;
  std::vector<unsigned char> active;
  functionrec* d = set(made)->GetDataSets().head();
  ASSERT_TRUE(d->GetScalarValues(0, top, active));
  ASSERT_TRUE(d->GetScalarValues(1, thickness, active));
  EXPECT_EQ(top, (std::vector<float>{5.0f, 12.0f, 12.0f, 12.0f, 12.0f, 12.0f}));
  EXPECT_EQ(thickness, (std::vector<float>{8.0f, 15.0f, 15.0f, 15.0f, 15.0f, 15.0f}));
  elSetCellActivityQuery(nullptr);
}

}  // namespace
