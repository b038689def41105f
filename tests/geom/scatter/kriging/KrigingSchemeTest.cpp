// Kriging as the 2D interpolation method for callers outside an interpolation run (meshing size
// functions, a TIN vertex's z): the model is the active scatter set's.
#include <gtest/gtest.h>

#include <memory>

#include "data/DataSet.h"
#include "geom/scatter/interp/CurrentInterpOptions.h"
#include "geom/scatter/interp/InterpEngine.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/KrigingOptions.h"
#include "geom/scatter/kriging/KrigingScheme.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "geom/tin/TriangleListHelpers.h"
#include "io/datafiles/scatter/ScatterFilesFixture.h"

namespace {

class KrigingSchemeTest : public ScatterFilesTest {
 protected:
  void SetUp() override {
    ScatterFilesTest::SetUp();
    krInstallKriging();
    krGetKrigingOptions() = krigingrec{};
    krResetKrigingData();
    saved = inGet2DVariables();
    inGet2DVariables().method = IN_KRIGING;
    read2D(write("wells.xy", "SCAT2D\nXYD 5 wells 1 conc\n0 0 1\n10 0 2\n0 10 3\n10 10 4\n5 5 2.5\n"));
  }
  void TearDown() override {
    inGet2DVariables() = saved;
    krResetKrigingData();
    ScatterFilesTest::TearDown();
  }
  static functionrec* conc() { return scGetActiveScatterSet(scGet2DScatterList())->points.scalars.GetActive(true); }
  // A spherical model of sill 1 and range 20 on the active step of conc.
  static void giveModel() {
    auto data = std::make_unique<EKrigingData>();
    data->searchRadius = 100;
    auto s = std::make_unique<EVariogramStructure>();
    s->contribution = 1, s->range = 20;
    data->structures.push_back(std::move(s));
    krSetKrigingData(conc(), conc()->GetCurrentTimestep(), std::move(data));
  }
  // Check, set-up and one estimate at a data point, as a caller outside a run does them.
  bool estimateAtDataPoint(double& value) {
    vertexlistrec& points = scGetActiveScatterSet(scGet2DScatterList())->points;
    trianglelistrec triangles;
    trInitTriangleList(triangles);
    bool failed = !inInitializeInterpolate2D() || !inCheckInterpolate2D(points, "") ||
                  !inSetUpInterpolate2D(points, triangles, 1, 0);
    if (!failed) value = inInterpolate2D(10, 0, points, triangles, failed, nullptr);
    inFinishStep2D(&points, triangles);
    inEndInterpolate2D();
    trFreeTriangleList(triangles);
    return !failed;
  }
  inDimensionVariables saved;
};

TEST_F(KrigingSchemeTest, OutsideARunTheActiveSetsModelIsUsed) {
  ASSERT_NE(conc(), nullptr);
  giveModel();
  double value = 0.0;
  ASSERT_TRUE(estimateAtDataPoint(value)) << (ui.messages.empty() ? "" : ui.messages.back().text);
  EXPECT_NEAR(value, 2.0, 1e-6);
}

TEST_F(KrigingSchemeTest, WithoutAModelTheCheckWarns) {
  double value = 0.0;
  EXPECT_FALSE(estimateAtDataPoint(value));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Problem accessing kriging data for the scatter set");
}

}  // namespace
