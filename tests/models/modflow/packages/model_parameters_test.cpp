// Parameters found in the model: keys of flow properties and conductances, one parameter per key
// whatever carries it, recharge only in active columns, keys truncated toward zero, nothing new
// on a second scan, and with material ids or HUF the keys of the used materials in list order.
#include <gtest/gtest.h>

#include "data/materials/Material.h"
#include "data/materials/MaterialClients.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/packages/PackageFixture.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModelParameterSearch.h"

namespace {

class ModelParametersTest : public PackageFixture {
 protected:
  void SetUp() override {
    PackageFixture::SetUp();
    transient(3, 2, 1, 1);
  }
  static void setCell(int kind, int row, int column, double value) {
    mfrealarray3d values;
    std::vector<double> constants;
    mfGetPackageArray3D(kind, values, constants, 0, 0);
    values[0][column][row] = value;  // layers, columns, rows
    mfSetPackageArray3D(kind, values, constants, 0, 0);
  }
  static void setHk(int row, int column, double value) { setCell(kArrayHorizontalK, row, column, value); }
  static std::vector<std::string> names(const mfparameterlist& list) {
    std::vector<std::string> out;
    for (const EMf2kParam& p : list) out.push_back(p.name);
    return out;
  }
  static void recharge(double value, double multiplier = 1.0) {
    if (!mfPackages().recharge) { ASSERT_TRUE(mfInitializeRecharge()); }
    mfPackages().basic->iunit[mfiunitslots{}.rch1] = 1;
    ASSERT_TRUE(mfModelData()->GetBcStore()->SetArealPeriodArray(0, 4, {{0.001, 0.001, value}, {0.001, 0.001, 0.001}},
                                                                  multiplier));
  }
};

TEST_F(ModelParametersTest, OneKeyInCellsAndARiverGivesOneParameterOfTheFirstType) {
  setHk(0, 1, -10.0);
  setHk(1, 2, -3.9);
  const std::vector<BcCellSeries> river = {{{2.0}}, {{-10.0}}, {{1.0}}};
  ASSERT_TRUE(mfModelData()->AddBcCells(0, {1}, {}, {}, {}, {}, &river[0], &river[1], &river[2]));
  const mfparameterlist found = mfFindModelParameters({});
  EXPECT_EQ(names(found), (std::vector<std::string>{"HK_10", "HK_3"}));
  EXPECT_EQ(found.front().key, -10);
  EXPECT_EQ(found.front().startValue, 0.1);
  EXPECT_TRUE(mfFindModelParameters(found).empty());
}

// The cells are scanned in cell order, row by row within a layer: that order lists the new
// parameters, and of two types that carry one key the cell met first decides.
TEST_F(ModelParametersTest, CellsAreScannedRowByRow) {
  struct Case {
    const char* name;
    int laterKind;  // the property of the cell in row 2, column 1
    double later;   // its value; the cell in row 1, column 2 holds HK -1
    std::vector<std::string> expected;
  } cases[] = {
      {"two keys: the first row's first", kArrayHorizontalK, -2.0, {"HK_1", "HK_2"}},
      {"one key of two types: the first row's type", kArraySpecificStorage, -1.0, {"HK_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int kind : {kArrayHorizontalK, kArraySpecificStorage})
      for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) setCell(kind, row, column, 1.0);
    setHk(0, 1, -1.0);
    setCell(c.laterKind, 1, 0, c.later);
    EXPECT_EQ(names(mfFindModelParameters({})), c.expected);
  }
}

TEST_F(ModelParametersTest, RechargeKeysCountOnlyInActiveColumns) {
  recharge(-5.0);
  mfSetCellIbounds(std::vector<int32_t>(6, 0));
  EXPECT_TRUE(mfFindModelParameters({}).empty());
  mfSetCellIbounds(std::vector<int32_t>(6, 1));
  EXPECT_EQ(names(mfFindModelParameters({})), std::vector<std::string>{"RCH_5"});
}

// A package counts as on by its entry in the IUNIT table as the settings lay it out, which may move
// it from its usual place.
TEST_F(ModelParametersTest, RechargeIsOnByItsEntryInTheIunitTableAsSetUp) {
  mfSetCellIbounds(std::vector<int32_t>(6, 1));
  recharge(-5.0);
  const mfiunitslots usual;
  struct Restore {
    ~Restore() { mfIunitSlots() = mfiunitslots{}; }
  } restore;
  mfIunitSlots().rch1 = 10;
  struct Case {
    const char* name;
    int usualEntry, movedEntry;
    std::vector<std::string> expected;
  } cases[] = {
      {"on at the moved entry", 0, 1, {"RCH_5"}},
      {"on only at the usual entry", 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mfPackages().basic->iunit[usual.rch1] = c.usualEntry;
    mfPackages().basic->iunit[10] = c.movedEntry;
    EXPECT_EQ(names(mfFindModelParameters({})), c.expected);
  }
}

// The package writers bind a parameter to the cells whose stored value is its key, whatever the
// period's multiplier: the key is found in the stored value too.
TEST_F(ModelParametersTest, RechargeKeyIsTheStoredValueWhateverTheMultiplier) {
  mfSetCellIbounds(std::vector<int32_t>(6, 1));
  recharge(-5.0, 0.001);
  EXPECT_EQ(names(mfFindModelParameters({})), std::vector<std::string>{"RCH_5"});
}

TEST_F(ModelParametersTest, MaterialKeysComeFromTheUsedMaterialsInListOrder) {
  // Material 3 stands before material 1 in the list; material 2 is used by no cell.
  for (int id : {3, 1, 2}) mlAddMaterial(id);
  mlFindMaterialById(3)->modflow->specificYield = -2.0;
  mlFindMaterialById(1)->modflow->horizK = -4.0;
  mlFindMaterialById(1)->modflow->vertAnisotropy = -7.0;  // a VANI key though no layer takes anisotropy
  mlFindMaterialById(2)->modflow->horizK = -9.0;
  const GridCellArray& cells = ge3DGrid().cells;
  for (gridcellrec* cell : cells) cell->material = 1;
  cells.back()->material = 3;
  mlRegisterMaterialUser(ML_GRID3D, [&cells](int id) {
    for (const gridcellrec* cell : cells)
      if (cell->material == id) return true;
    return false;
  });
  ASSERT_TRUE(mfBcfRecord());
  mfBcfRecord()->dataArraysOrMaterials = 1;
  for (auto& layer : mfBcfRecord()->layers) layer.layvka = 0;
  struct Case {
    const char* name;
    bool huf;
    std::vector<std::string> expected;
  } cases[] = {
      {"material ids", false, {"SY_2", "HK_4", "VANI_7"}},
      {"HUF: a unit's material counts too", true, {"SY_2", "HK_4", "VANI_7", "HK_9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mfSimulation()->usesHuf = c.huf;
    if (c.huf) {
      mfhufunitrec unit;
      unit.materialId = 2;
      mfNewHUFData(1)->units.push_back(unit);
    }
    EXPECT_EQ(names(mfFindModelParameters({})), c.expected);
  }
  mlRegisterMaterialUser(ML_GRID3D, {});
  mlClearMaterials();
}

}  // namespace
