// Recharge and evapotranspiration of polygons: each grid column takes its areal values from one
// polygon, the one covering most of it, and the arrays repeat a period when its values do.
#include "MapToModflowFixture.h"

#include "models/modflow/simulation/PackageRecords.h"

namespace {

class MapRechargeEt : public MapToModflowFixture {
 protected:
  coveragerec* areal(const std::set<std::string>& kinds) {
    coveragerec* c = sources({});
    atts(c).SetArealTypes(kinds);
    atts(c).RebuildTables();
    return c;
  }
  // The areal array of the kind in the period at (row, column), 1-based.
  static double arealValue(int kind, int row, int column, int period = 0) {
    std::vector<double> values;
    double multiplier = 0.0;
    EXPECT_TRUE(mfModelData()->GetArealPeriodArray(period, kind, &values, &multiplier));
    const std::size_t at = static_cast<std::size_t>((row - 1) * 10 + column - 1);
    return at < values.size() ? values[at] * multiplier : -1.0;
  }
};

TEST_F(MapRechargeEt, EachColumnTakesTheRechargeOfThePolygonCoveringMostOfIt) {
  const struct Case {
    double split;  // A covers x 0..split, B split..30 of row 1
    double shared;  // what column 2 takes
  } cases[] = {{15.0, 2.0}, {17.0, 1.0}, {13.0, 2.0}};
  simulation(10, 10, 1);
  for (const Case& k : cases) {
    coveragerec* c = areal({"Recharge rate"});
    set(c, FK_POLYGON, box(c, 0.0, 90.0, k.split, 100.0)->id, "Recharge rate", 1.0);
    set(c, FK_POLYGON, box(c, k.split, 90.0, 30.0, 100.0)->id, "Recharge rate", 2.0);
    ASSERT_TRUE(mfiRunMapToModflow({c}));
    EXPECT_DOUBLE_EQ(arealValue(4, 1, 1), 1.0) << k.split;
    EXPECT_DOUBLE_EQ(arealValue(4, 1, 2), k.shared) << k.split << ": one polygon only, equal shares to the later one";
    EXPECT_DOUBLE_EQ(arealValue(4, 1, 3), 2.0) << k.split;
    EXPECT_DOUBLE_EQ(arealValue(4, 2, 1), 0.0) << "a column outside both";
  }
  ASSERT_TRUE(mfPackages().recharge);
  EXPECT_EQ(mfPackages().recharge->option, 3) << "recharge to the highest active cell";
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().rch1], 20);
}

TEST_F(MapRechargeEt, EvapotranspirationFillsTheArraysItNamesAndPeriodsRepeatWhenTheirValuesDo) {
  simulation(10, 10, 1, {{1.0, 1}, {1.0, 1}, {1.0, 1}});
  coveragerec* c = areal({"Recharge rate", "Max ET rate", "ET elev."});
  const int p = box(c, 0.0, 0.0, 20.0, 20.0)->id;
  set(c, FK_POLYGON, p, "Max ET rate", 0.01);
  set(c, FK_POLYGON, p, "ET elev.", 5.0);
  // 0.1 over the first two periods, 0.3 over the third.
  const int series = xyNewSeries("", std::vector<double>{0.0, 2.0, 2.0, 3.0}, std::vector<double>{0.1, 0.1, 0.3, 0.3},
                                 "rate");
  setInt(c, FK_POLYGON, p, "Recharge rate TS", series);
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  EXPECT_DOUBLE_EQ(arealValue(2, 10, 1), 0.01);
  EXPECT_DOUBLE_EQ(arealValue(0, 10, 2), 5.0);
  EXPECT_DOUBLE_EQ(arealValue(4, 9, 2, 0), 0.1);
  EXPECT_DOUBLE_EQ(arealValue(4, 9, 2, 2), 0.3);
  ASSERT_TRUE(mfPackages().evapotranspiration);
  EXPECT_TRUE(mfModelData()->GetArealUseLast(1, 4));
  EXPECT_FALSE(mfModelData()->GetArealUseLast(2, 4));
  EXPECT_TRUE(mfModelData()->GetArealUseLast(2, 2));
}

}  // namespace
