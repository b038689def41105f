// What the started program gives the drawing layers: shading normals with the view's z magnification,
// a scale text in the project's coordinate system, and the 3D grid to the plot axes and the velocity.
#include <cmath>

#include "ModflowProgramFixture.h"
#include "base/geom/DisplayNormals.h"
#include "core/view/GridCoordinates.h"
#include "core/view/ViewRecord.h"
#include "data/tools/VelocityFlux.h"
#include "display/PlotAxesGeometry.h"
#include "gis/coords/CoordState.h"
#include "wingui/output/ScaleBar.h"

namespace {

class ViewServicesProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    maGetView().zMagnificationOn = 0;
    maGetView().zMagnification = 1.0;
    csResetCoordState();
    daDelete3DGridData(0);
    RunningProgramFixture::TearDown();
  }
};

TEST_F(ViewServicesProgramTest, NormalsTakeTheZMagnificationAndTheScaleTextTheProjectUnits) {
  start({"zelt"});
  // A plane rising by 1 along x: magnified 3 times its normal leans three times as far.
  const Point3d p0{0, 0, 0}, p1{1, 0, 1}, p2{0, 1, 0};
  Point3d plain, magnified;
  maDisplayNormalPoints(p0, p1, p2, plain);
  maGetView().zMagnification = 3.0;
  maGetView().zMagnificationOn = 1;
  maDisplayNormalPoints(p0, p1, p2, magnified);
  EXPECT_NEAR(plain.x / plain.z, -1.0, 1e-9);
  EXPECT_NEAR(magnified.x / magnified.z, -3.0, 1e-9);

  drPrintSettings settings;
  settings.scale = 2.0;
  EXPECT_EQ(drScaleBarText(drScaleBarJobFromSettings(settings, 100, 100)), "(1 inch = 2.000 ft)");
  csProjectCoordSys.horizDatum = CS_GEOGRAPHIC;
  EXPECT_EQ(drScaleBarText(drScaleBarJobFromSettings(settings, 100, 100)), "(1 inch = 2.00000 deg)");
}

TEST_F(ViewServicesProgramTest, TheAxesAndTheVelocityFindTheThreeDGrid) {
  start({"zelt"});
  EXPECT_FALSE(axiGridExists(kGrid3d));
  EXPECT_EQ(fnGetFlowGrid(), nullptr);
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 1, 30.0, 20.0, 10.0}));
  EXPECT_TRUE(axiGridExists(kGrid3d));
  EXPECT_FALSE(axiGridExists(kGrid2d));
  ASSERT_NE(fnGetFlowGrid(), nullptr);
  EXPECT_EQ(fnGetFlowGrid()->GetCellCounts()[0] * fnGetFlowGrid()->GetCellCounts()[1], 6);
}

}  // namespace
