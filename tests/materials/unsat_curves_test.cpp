// The unsaturated-flow curves: linear front, van Genuchten by point count and by percent change,
// soil presets in the project's length unit, and the generator's series.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/units/Units.h"
#include "data/materials/CurveGeneratorSession.h"
#include "data/materials/MaterialSettings.h"
#include "data/materials/UnsatCurves.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "platform/RecordingUserInterface.h"
#include "plots/series/XYSeries.h"

namespace {

// Computes the moisture, relative conductivity and water capacity curves from generator parameters
// and checks them against hand-worked values and the van Genuchten functions. Heads run from the
// minimum head, -10 by default, up to 0 at the water table. Further tests cover the session that
// turns curves into XY series, and the sorting and filtering of curve points. The length unit, the
// generator parameters and the series are global, so the fixture resets them on both sides of a
// test.
constexpr int kFeet = 0, kInches = 1, kMetres = 2, kCentimetres = 3;
constexpr int kSand = 8;

class UnsatCurvesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gnResetUnits();
    mlResetCurveGeneratorParams();
    xyDeleteAllSeries();
  }
  void TearDown() override { SetUp(); }
  RecordingUserInterface ui;
};

// Leaves the minimum head at its default of -10. The point rule stays at its default too, so
// maxPoints decides the size of the curves.
curvegenparams vanGenuchtenSand(int points) {
  curvegenparams p;
  p.curveType = CURVE_VAN_GENUCHTEN;
  p.source = PARAMS_PRESET;
  p.soilTexture = kSand;
  p.maxPoints = points;
  return p;
}

TEST_F(UnsatCurvesTest, ManualLinearFrontGivesTwoPointCurves) {
  curvegenparams p;  // linear front, manual, θs 0.43, θr 0.045, minimum Kr 0.01, head -10
  UnsatCurves c;
  ASSERT_TRUE(mlComputeUnsatCurves(p, c));
  EXPECT_EQ(c.moisture.head, (std::vector<double>{-10, 0}));
  EXPECT_EQ(c.moisture.value, (std::vector<double>{0.045, 0.43}));
  EXPECT_EQ(c.relativeConductivity.value, (std::vector<double>{0.01, 1.0}));
  ASSERT_EQ(c.waterCapacity.value.size(), 2u);
  // The capacity of a linear front is its constant slope: (0.43 - 0.045) / 10 = 0.0385 at both
  // ends.
  EXPECT_NEAR(c.waterCapacity.value[0], 0.0385, 1e-12);
  EXPECT_NEAR(c.waterCapacity.value[1], 0.0385, 1e-12);
}

TEST_F(UnsatCurvesTest, PresetLinearFrontTakesMinimumKrFromTheSoil) {
  // The unit has to be chosen before computing, since the preset's alpha is scaled to it: 0.145
  // per centimetre is 14.5 per metre.
  gnSelectUnits(UNITS_LENGTH, kMetres);
  curvegenparams p;
  p.source = PARAMS_PRESET;
  p.soilTexture = kSand;
  UnsatCurves c;
  ASSERT_TRUE(mlComputeUnsatCurves(p, c));
  const VanGenuchtenParams sand{0.43, 0.045, 14.5, 2.68};
  // The 0.01 used with manual parameters is replaced by the van Genuchten value at the minimum
  // head.
  EXPECT_NEAR(c.relativeConductivity.value[0], mlVgRelativeConductivity(sand, -10), 1e-15);
  EXPECT_LT(c.relativeConductivity.value[0], 1e-6) << "ten metres above the water table sand is dry";
}

// Alpha is one over a length, so it grows with the unit: a foot is 30.48 cm, which gives 0.145 *
// 30.48 = 4.4196 per foot.
TEST_F(UnsatCurvesTest, SoilAlphaIsPerCentimetreScaledToTheLengthUnit) {
  const struct {
    int unit;
    double alpha;
  } cases[] = {{kFeet, 0.145 * 30.48}, {kInches, 0.145 * 2.54}, {kMetres, 14.5}, {kCentimetres, 0.145}};
  for (const auto& c : cases) {
    gnSelectUnits(UNITS_LENGTH, c.unit);
    EXPECT_NEAR(mlResolveVanGenuchten(vanGenuchtenSand(60)).alpha, c.alpha, 1e-12) << "unit " << c.unit;
  }
  EXPECT_EQ(mlSoilTexture(2)->thetaR, 0.0778) << "loam";
}

TEST_F(UnsatCurvesTest, TotalPointsRuleGivesThatManyPointsFromMinusHToZero) {
  gnSelectUnits(UNITS_LENGTH, kMetres);
  UnsatCurves c;
  ASSERT_TRUE(mlComputeUnsatCurves(vanGenuchtenSand(60), c));
  for (const UnsatCurve* curve : {&c.moisture, &c.relativeConductivity, &c.waterCapacity}) {
    // The count includes both ends, so 60 points make 59 intervals between -10 and 0.
    ASSERT_EQ(curve->head.size(), 60u);
    EXPECT_EQ(curve->head.front(), -10.0);
    EXPECT_EQ(curve->head.back(), 0.0);
    EXPECT_TRUE(std::is_sorted(curve->head.begin(), curve->head.end()));
  }
  EXPECT_NEAR(c.moisture.value.back(), 0.43, 1e-12) << "saturated at the water table";
  EXPECT_EQ(c.waterCapacity.value.back(), 0.0);
}

// Compares the analytic capacity with a central difference of the moisture content, (θ(h + d) -
// θ(h - d)) / 2d. The heads are far enough below 0 that h + d stays negative, clear of the
// saturated end.
TEST_F(UnsatCurvesTest, WaterCapacityIsTheSlopeOfTheMoistureCurve) {
  const VanGenuchtenParams sand{0.43, 0.045, 14.5, 2.68};
  for (double h : {-0.02, -0.07, -0.3}) {
    const double d = 1e-6;
    auto theta = [&](double at) {
      return sand.thetaR + (sand.thetaS - sand.thetaR) * mlVgEffectiveSaturation(sand, at);
    };
    EXPECT_NEAR(mlVgWaterCapacity(sand, h), (theta(h + d) - theta(h - d)) / (2 * d), 1e-5) << h;
  }
}

// A limit of 5 percent splits the range into 100 / 5 = 20 parts with 19 levels between them. A
// curve gets a point wherever it crosses a level, so the count depends on its shape.
TEST_F(UnsatCurvesTest, PercentChangeRuleGivesOnePointPerLevelCrossing) {
  gnSelectUnits(UNITS_LENGTH, kMetres);
  curvegenparams p = vanGenuchtenSand(60);
  p.pointRule = POINTS_PERCENT_CHANGE;
  p.maxPercentChange = 5;  // 20 points: 19 levels
  UnsatCurves c;
  ASSERT_TRUE(mlComputeUnsatCurves(p, c));
  ASSERT_EQ(c.moisture.head.size(), 19u) << "a rising curve crosses each level once";
  EXPECT_EQ(c.moisture.head.front(), -10.0);
  EXPECT_NEAR(c.moisture.head.back(), 0.0, 1e-9);
  EXPECT_NEAR(c.moisture.value.back(), 0.43, 1e-9);
  EXPECT_TRUE(std::is_sorted(c.moisture.head.begin(), c.moisture.head.end()));
  EXPECT_GT(c.waterCapacity.head.size(), 19u) << "capacity rises then falls: two crossings per level";
  // Two crossings for each of the 19 levels make 38 the upper bound.
  EXPECT_LE(c.waterCapacity.head.size(), 38u);
}

// A session works on its own copy of the parameters. Discard deletes its series and drops the
// copy, while Accept writes the copy to the global parameters, even when no curve was computed.
TEST_F(UnsatCurvesTest, SessionFillsItsSeriesAndCancelDeletesThem) {
  mlCurveGeneratorParams().minHead = -4;
  CurveGeneratorSession session("sand");
  EXPECT_EQ(session.params.minHead, -4) << "starts from the global parameters";
  ASSERT_TRUE(session.Compute("Sand"));
  EXPECT_EQ(xyGetNumPoints(session.moistureId), 2);
  // The name joins the session's name, a tag for the curve and the text given to Compute.
  EXPECT_EQ(xyGetSeriesName(session.relCondId), "sand rc Sand");
  session.params.minHead = -2;
  // Saved before Discard, so the check below does not depend on what Discard leaves in the
  // session's members.
  const int ids[] = {session.moistureId, session.relCondId, session.waterCapId};
  session.Discard();
  for (int id : ids) EXPECT_FALSE(xySeriesExists(id));
  EXPECT_EQ(mlCurveGeneratorParams().minHead, -4) << "Cancel keeps the global parameters";
  CurveGeneratorSession accepted("clay");
  accepted.params.minHead = -2;
  accepted.Accept();
  EXPECT_EQ(mlCurveGeneratorParams().minHead, -2);
  mlMaterialSettings(2);
  EXPECT_EQ(mlCurveGeneratorParams().minHead, -10) << "loading the material settings resets the generator";
}

}  // namespace

namespace {

// The payload comes first in the call, the keys second. Equal keys do not keep their order: the
// last 1 changes places with the leading 2, so payload 30 moves to the front and 10 to the end.
TEST(CurvePointSort, TheLaterOfEqualSmallestKeysComesForwardFirst) {
  std::vector<double> keys{2, 1, 1}, payload{10, 20, 30};
  mlSortCurvePoints(payload, keys);
  EXPECT_EQ(keys, (std::vector<double>{1, 1, 2}));
  EXPECT_EQ(payload, (std::vector<double>{30, 20, 10}));
}

}  // namespace

namespace {

// For method 1 the parameter is an angle in degrees: the turn of 90 passes a limit of 45 but not
// one of 95. For method 3 it is the number of points to keep.
TEST(CurvePointFilter, TheMethodsKeepTheEndsAndTheTurnsOrACountOfPoints) {
  // A straight run, a right-angle turn at x = 2, then a straight run again.
  const std::vector<double> x0{0, 1, 2, 2, 2}, y0{0, 0, 0, 1, 2};
  struct Case {
    unsigned char method;
    int parameter;
    std::vector<double> x, y;
  } cases[] = {
      {0, 45, x0, y0},                // no filtering
      {1, 45, {0, 2, 2}, {0, 0, 2}},  // the turn of 90 degrees stays, the straight points go
      {1, 95, {0, 2}, {0, 2}},        // no turn that sharp: the ends alone
      {3, 3, {0, 2, 2}, {0, 0, 2}},   // three points: the ends and the sharpest turn
  };
  for (const Case& c : cases) {
    // Cast to int because an unsigned char would print as a character.
    SCOPED_TRACE(int(c.method));
    // The filter works in place, so each case starts from fresh copies.
    std::vector<double> x = x0, y = y0;
    ASSERT_TRUE(mlFilterCurvePoints(x, y, c.parameter, c.method));
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
  std::vector<double> x{0, 5}, y{0, 1};
  ASSERT_TRUE(mlFilterCurvePoints(x, y, 1, 1));
  EXPECT_EQ(x.size(), 2u) << "fewer than three points keep every point";
}

TEST(CurvePointFilter, AFilterOutOfMemoryLeavesTheCurveAsItWas) {
  RecordingUserInterface ui;
  std::vector<double> x{0, 1, 2, 2, 2}, y{0, 0, 0, 1, 2};
  // Armed only after the vectors exist, so that the failure strikes inside the filter.
  failAllocationAfter(1);
  EXPECT_FALSE(mlFilterCurvePoints(x, y, 45, 1));
  // Confirms that the failure really took place, since the filter could return false for another
  // reason.
  ASSERT_TRUE(allocationFailed());
  EXPECT_EQ(x, (std::vector<double>{0, 1, 2, 2, 2}));
  EXPECT_EQ(y, (std::vector<double>{0, 0, 0, 1, 2}));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find("bhNewFilter"), std::string::npos);
}

}  // namespace
