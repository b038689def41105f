// The transport arrays a grid display shows at a cell: each from its field of the cell's transport
// record, the per-species ones for the source's species, and only while their package is on.
#include <gtest/gtest.h>

#include "TransportFixture.h"
#include "geom/grid/DataSource.h"
#include "geom/grid/GridModels.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/simulation/TransportArrayValues.h"

namespace {

// Fills the top cell of a small grid with a different number in nearly each transport field, then
// asks for values through the grid model registration by array code and species. Since the numbers
// differ, a code wired to the wrong field gives a wrong value. The tests switch packages, flavour
// and source options and check both the value and whether there is one at all. Recharge and ET
// concentrations take another path, from the stress period's arrays instead of the cell record.
class TransportArrayValuesTest : public TransportFixture {
 protected:
  void SetUp() override {
    TransportFixture::SetUp();
    newSimulation(2, 2, 2);
    mtSpecies() = speciesOf({{"a", true}, {"b", true}});
    mtNewSimulation();
    ASSERT_TRUE(mtSimulation().exists);
    mtcellrec& top = transport(1, 1, 1);
    top.htop = 21, top.icbund = -1, top.prsity = 0.3, top.al = 10, top.rhob = 1600, top.prsity2 = 0.1;
    top.sconc() = {5, 7};
    top.srconc() = {1, 2}, top.sp1() = {3, 4}, top.sp2() = {5, 6}, top.rc1() = {7, 8}, top.rc2() = {9, 10};
  }
  // The value through the transport model's registration, as the displays ask for it.
  static bool valueAt(int i, int j, int k, int code, int species, double& value) {
    // The source names no stress period, so the query uses the record's default one. The tests
    // that need a period store their values in Period(0).
    datasourcerec source;
    source.source = kSourceTransport, source.arrayCode = code, source.species = species;
    return fdiGetGridModelArrayValue(GridModel::Transport, static_cast<int>(geGet3DCell(i, j, k)->id()), source, value);
  }
};

TEST_F(TransportArrayValuesTest, EachArrayReadsItsFieldWhileItsPackageIsOn) {
  struct Case {
    int code, species, layer;
    bool dispersion, reactions;
    bool has;
    double value;
  };
  // Array 24 shows that the species index starts at zero and is checked: species 1 gives 7, and
  // species 2 of two gives no value. Array 25 appears twice, without and with dispersion, and
  // array 26 does the same for reactions.
  const Case cases[] = {
      {21, 0, 1, false, false, true, 21},   {21, 0, 2, false, false, false, 0}, {22, 0, 1, false, false, true, -1},
      {23, 0, 1, false, false, true, 0.3},  {24, 1, 1, false, false, true, 7},  {24, 2, 1, false, false, false, 0},
      {25, 0, 1, false, false, false, 0},   {25, 0, 1, true, false, true, 10},  {26, 0, 1, false, false, false, 0},
      {26, 0, 1, false, true, true, 1600},  {27, 0, 1, false, true, true, 0.1}, {28, 1, 1, false, true, true, 2},
      {30, 0, 1, false, true, true, 3},     {31, 1, 1, false, true, true, 6},   {32, 0, 1, false, true, true, 7},
      {33, 1, 1, false, true, true, 10},    {36, 0, 1, false, true, false, 0},  {37, 0, 1, false, true, false, 0},
  };
  // The dispersion record exists in all passes, so the package flag alone separates the two rows
  // for array 25.
  mtSimulation().dispersion = std::make_unique<dispersionrec>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " species " << c.species << " layer " << c.layer);
    mtSimulation().packages[mtpkg::dsp] = c.dispersion;
    mtSimulation().packages[mtpkg::rct] = c.reactions;
    // Gives the lower cell a top of its own, so that "no value" for array 21 there comes from the
    // layer and not from an unset field.
    if (c.layer == 2) transport(1, 1, 2).htop = 99;
    double value = -1;
    ASSERT_EQ(valueAt(1, 1, c.layer, c.code, c.species, value), c.has);
    if (c.has) {
      EXPECT_DOUBLE_EQ(value, c.value);
    }
  }
}

TEST_F(TransportArrayValuesTest, RT3DHasNoSorbedOrRateArrays) {
  mtSimulation().flavour = kRt3d;
  mtSimulation().packages[mtpkg::rct] = true;
  double value = 0;
  // The reaction package is on and the cell holds values for these arrays, so the refusal comes
  // from the flavour. Array 30 is still shown.
  for (int code : {27, 28, 32, 33}) EXPECT_FALSE(valueAt(1, 1, 1, code, 0, value)) << code;
  EXPECT_TRUE(valueAt(1, 1, 1, 30, 0, value));
}

// Recharge and ET concentrations come from the source/sink package's arrays of the source's stress
// period, for top-layer cells while the package takes that kind of source.
TEST_F(TransportArrayValuesTest, RechargeAndEtConcentrationsComeFromTheStressPeriodsArrays) {
  mfGetGridData()->rechargeInUse = mfGetGridData()->evtInUse = true;
  ASSERT_EQ(mtInitializeSourceSink(), 1);
  const gridcellrec& cell = *geGet3DCell(1, 2, 1);
  // The array takes zero-based row and column, hence the subtraction: cell (1, 2, 1) is stored at
  // (0, 1). The index before it is the species, 1 for recharge and 0 for ET, matching the queries
  // below.
  mfModelData()->Period(0)->rechargeConcentration[1].SetValue(cell.i() - 1, cell.j() - 1, 4.5);
  mfModelData()->Period(0)->etConcentration[0].SetValue(cell.i() - 1, cell.j() - 1, 2.5);
  double value = 0;
  // The 4.5 is already stored, so this fails on the package flag and not for want of data.
  EXPECT_FALSE(valueAt(1, 2, 1, 34, 1, value)) << "the package off";
  mtSimulation().packages[mtpkg::ssm] = true;
  mtSimulation().sourceSink->useRecharge = true;
  ASSERT_TRUE(valueAt(1, 2, 1, 34, 1, value));
  EXPECT_DOUBLE_EQ(value, 4.5);
  EXPECT_FALSE(valueAt(1, 2, 2, 34, 1, value)) << "top layer only";
  // The ET array holds its 2.5 by now, yet taking recharge does not open ET: the two options are
  // checked separately.
  EXPECT_FALSE(valueAt(1, 2, 1, 35, 0, value)) << "ET not taken";
  mtSimulation().sourceSink->useEvapotranspiration = true;
  ASSERT_TRUE(valueAt(1, 2, 1, 35, 0, value));
  EXPECT_DOUBLE_EQ(value, 2.5);
}

}  // namespace
