// The markers of the object selection tools in the running program: with "Select Scatter Point
// Set(s)" or "Select Solids" current, every set or solid, selected or not, gets its marker drawn at its
// centre, so that an unselected object can be found and clicked; switching to another tool takes the
// markers off the window again.
#include <QImage>
#include <functional>

#include "RunningProgramFixture.h"
#include "app/solid/SolidPrimitives.h"
#include "core/project/DeleteAllData.h"
#include "core/shell/ToolIds.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewTransform.h"
#include "data/tree/TreeKinds.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/Solid.h"
#include "support/Flat2DGrid.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

struct MarkerCase {
  const char* name;
  int module;
  int markerTool, otherTool;
  std::function<Point3d()> make;  // the object; answers where its marker goes
};

const MarkerCase kObjectMarkersProgramCases[] = {
    {"ScatterSets", MK_SCAT2D, kToolSelectScatterSet2D, kToolSelectScatterPoints2D,
     [] {
       scatterrec* set = scCreateScatterSet(scGet2DScatterList(), true);
       set->center = {15.0, 5.0, 0.0};
       return set->center;
     }},
    {"ScatterSets3D", MK_SCAT3D, kToolSelectScatterSets3D, kToolSelectScatterPoints3D,
     [] {
       scatterrec* set = scCreateScatterSet(scGet3DScatterList(), true);
       set->center = {25.0, 30.0, 0.0};
       return set->center;
     }},
    {"Solids", MK_SOLID, kToolSelectSolids, kToolSelectSolidXSections,
     [] { return spAddPrimitiveSolid("cube", spBuildCubeList(CubeValues{}))->GetCentre(); }},
};

class ObjectMarkersProgramTest : public RunningProgramFixture, public ::testing::WithParamInterface<MarkerCase> {
 protected:
  void TearDown() override {
    daDeleteAllData(0);
    RunningProgramFixture::TearDown();
  }
  QImage pictureWithTool(int tool) {
    tnSetCurrentTool(tool);
    drRequestRedraw(0);
    return settledPicture();
  }
  // Pixels that differ within a square of 2 x 20 + 1 pixels about the point.
  static int changedAround(const QImage& before, const QImage& after, const IntPoint2d& at) {
    int count = 0;
    for (int y = at.y - 20; y <= at.y + 20; ++y)
      for (int x = at.x - 20; x <= at.x + 20; ++x)
        if (before.valid(x, y) && after.valid(x, y)) count += before.pixel(x, y) != after.pixel(x, y);
    return count;
  }
};

TEST_P(ObjectMarkersProgramTest, TheToolDrawsAMarkerOnTheUnselectedObject) {
  const MarkerCase& c = GetParam();
  start({"zelt"});
  ASSERT_TRUE(buildFlat2DGrid(2, 2, 40, 40));
  const Point3d centre = c.make();
  tnSetCurrentModule(c.module);
  FrameAllData(0, 0);
  const QImage without = pictureWithTool(c.otherTool);
  const QImage with = pictureWithTool(c.markerTool);
  ASSERT_FALSE(with.isNull());
  EXPECT_GT(changedAround(without, with, maWorldToScreenRounded(centre)), 20) << "no marker at the object";
}

TEST_P(ObjectMarkersProgramTest, LeavingTheToolTakesItsMarkersOff) {
  const MarkerCase& c = GetParam();
  start({"zelt"});
  ASSERT_TRUE(buildFlat2DGrid(2, 2, 40, 40));
  const Point3d centre = c.make();
  tnSetCurrentModule(c.module);
  FrameAllData(0, 0);
  const QImage without = pictureWithTool(c.otherTool);
  const IntPoint2d at = maWorldToScreenRounded(centre);
  ASSERT_GT(changedAround(without, pictureWithTool(c.markerTool), at), 20) << "no marker to take off";
  tnSetCurrentTool(c.otherTool);  // the switch alone, no redraw asked for here
  const QImage left = settledPicture();
  ASSERT_FALSE(left.isNull());
  EXPECT_EQ(changedAround(without, left, at), 0) << "marker pixels left behind";
}

INSTANTIATE_TEST_SUITE_P(Tools, ObjectMarkersProgramTest, ::testing::ValuesIn(kObjectMarkersProgramCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
