// Parameters found in the model: keys of flow properties and conductances, one parameter per key
// whatever carries it, recharge only in active columns, keys truncated toward zero, and nothing new
// on a second scan.
#include <gtest/gtest.h>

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
  static void setHk(int row, int column, double value) {
    mfrealarray3d values;
    std::vector<double> constants;
    mfGetPackageArray3D(kArrayHorizontalK, values, constants, 0, 0);
    values[0][column][row] = value;  // layers, columns, rows
    mfSetPackageArray3D(kArrayHorizontalK, values, constants, 0, 0);
  }
  static std::vector<std::string> names(const mfparameterlist& list) {
    std::vector<std::string> out;
    for (const EMf2kParam& p : list) out.push_back(p.name);
    return out;
  }
  static void recharge(double value) {
    if (!mfPackages().recharge) { ASSERT_TRUE(mfInitializeRecharge()); }
    mfPackages().basic->iunit[mfiunitslots{}.rch1] = 1;
    ASSERT_TRUE(mfModelData()->GetBcStore()->SetArealPeriodArray(0, 4, {{0.001, 0.001, value}, {0.001, 0.001, 0.001}},
                                                                  1.0));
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

TEST_F(ModelParametersTest, RechargeKeysCountOnlyInActiveColumns) {
  recharge(-5.0);
  mfSetCellIbounds(std::vector<int32_t>(6, 0));
  EXPECT_TRUE(mfFindModelParameters({}).empty());
  mfSetCellIbounds(std::vector<int32_t>(6, 1));
  EXPECT_EQ(names(mfFindModelParameters({})), std::vector<std::string>{"RCH_5"});
}

}  // namespace
