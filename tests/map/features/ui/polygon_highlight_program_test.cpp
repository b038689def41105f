// The selected look of feature polygons in the running program: a selected polygon of the active
// coverage is drawn filled over the scene, its hole left open, and stays so through a redraw.
#include <gtest/gtest.h>

#include <QImage>

#include "app/frame/RunningProgramFixture.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewTransform.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/MapSelections.h"
#include "map/edit/ArcCreation.h"
#include "map/features/CoverageBuilder.h"
#include "map/topology/PolygonBuilding.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Takes a picture of the same scene before and after a polygon is selected and compares single
// pixels at known world positions. SetUp makes one active coverage, the one in which polygon ids
// are looked up; the helpers add nodes and squares to it. Both pictures come from the same redraw
// path with an unchanged view, so a differing pixel comes from the selection.
class PolygonHighlightProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt"});
    feResetPolygonBuildState();
    feNewFeatureCoverage(&coverage, &feCoverageList, false, nullptr);
    feSetActiveCoverage(coverage, false);
  }
  void TearDown() override {
    // The selection names features of the coverage, so it is cleared before they are freed.
    seClearSelectedFeatures(true);
    CoverageBuilder::FreeCoverageList();
    RunningProgramFixture::TearDown();
  }
  fpointrec* node(double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(coverage, &p, 'n', &at);
    return p;
  }
  void square(double low, double high) {
    fpointrec* n[4] = {node(low, low), node(high, low), node(high, high), node(low, high)};
    for (int i = 0; i < 4; ++i) feCreateArcBetweenNodes(coverage, n[i], n[(i + 1) % 4]);
  }
  QImage redrawn() {
    drRequestRedraw(0);
    return settledPicture();
  }
  static bool samePixel(const QImage& a, const QImage& b, const IntPoint2d& at) {
    return a.pixel(at.x, at.y) == b.pixel(at.x, at.y);
  }
  coveragerec* coverage = nullptr;
};

TEST_F(PolygonHighlightProgramTest, ASelectedPolygonIsFilledWithItsHoleOpen) {
  square(0, 30);
  square(10, 20);  // the hole, a polygon of its own
  // The result tells success and is not a count: two squares still give 1.
  ASSERT_EQ(feBuildPolygonsFromArcs(true, coverage), 1);
  seClearSelectedFeatures(true);
  tnSetCurrentModule(MK_MAP);
  // The view is fitted before the first picture; changing it between the two would make the pixels
  // incomparable.
  FrameAllData(0, 0);
  const QImage plain = redrawn();
  const fpolyrec* outer = nullptr;
  // The polygon with id 0 is passed over, as it is not one of the drawn squares.
  for (const fpolyrec* p = coverage->polygons.head; p; p = p->next)
    if (p->id > 0 && p->insideLoops) outer = p;
  ASSERT_NE(outer, nullptr) << "no polygon with a hole was built";
  ASSERT_TRUE(seToggleFeaturePoly(outer->id, false));
  const QImage selected = redrawn();
  ASSERT_FALSE(selected.isNull());
  // The square spans 0 to 30 and the hole 10 to 20, so x = 5 lies in the ring, 15 in the hole and
  // 45 outside.
  EXPECT_FALSE(samePixel(plain, selected, maWorldToScreenRounded({5, 15, 0}))) << "the polygon is not filled";
  EXPECT_TRUE(samePixel(plain, selected, maWorldToScreenRounded({15, 15, 0}))) << "the hole is filled";
  EXPECT_TRUE(samePixel(plain, selected, maWorldToScreenRounded({45, 15, 0}))) << "fill outside the polygon";
}

}  // namespace
