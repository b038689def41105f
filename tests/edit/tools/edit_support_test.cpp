// The shared editing routines: the plane test that bounds a dragged node, one typed coordinate, and
// the elevation of the selected 2D grid nodes.
#include <gtest/gtest.h>

#include "base/geom/Point3d.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/EditSupport.h"
#include "geom/grid/GridFixture.h"

namespace {

TEST(EditSupportTest, APointOnAPlaneIsInsideAndOneBeyondTheToleranceIsNot) {
  // The plane x - 1 <= 0 (a = 1, c = -1) and the plane z <= 0 (d = 1).
  const double a[] = {1, 0}, b[] = {0, 0}, c[] = {-1, 0}, d[] = {0, 1};
  struct Case {
    Point3d p;
    int planes;
    bool inside;
  } cases[] = {
      {{1, 0, 0}, 2, true},        // on the first plane
      {{1 + 2e-6, 0, 0}, 2, false},
      {{1 + 5e-7, 0, 0}, 2, true},  // within the tolerance
      {{0, 0, 3e-6}, 2, false},     // beyond the second
      {{0, 0, 3e-6}, 1, true},      // which is not asked
      {{9, 9, 9}, 0, true},
  };
  for (const Case& t : cases)
    EXPECT_EQ(edPointInsidePlanes(t.p, a, b, c, d, t.planes), t.inside) << t.p.x << ' ' << t.p.z << ' ' << t.planes;

  Point3d p{1, 2, 3};
  const double x = 7, y = 8, z = 9;
  edSetOneCoordinate(&x, &y, &z, p);
  EXPECT_EQ(p.x, 7);
  EXPECT_EQ(p.y, 2) << "only the first coordinate given is written";
  edSetOneCoordinate(nullptr, nullptr, &z, p);
  EXPECT_EQ(p.z, 9);
}

class SelectedGridNodeZTest : public GridFixture {
 protected:
  void TearDown() override {
    seUnselectAll(true);
    GridFixture::TearDown();
  }
};

TEST_F(SelectedGridNodeZTest, TheSelectedNodesTakeTheElevationInTheirValueAndTheDataSet) {
  build2D(2, 1);
  gridrec& grid = ge2DGrid();
  ASSERT_EQ(grid.nodes.size(), 6u);
  EDataSetList::ScalarSteps steps;
  steps.name = "elevation";
  steps.values = {{1, 2, 3, 4, 5, 6}};
  functionrec* d = grid.scalarData.NewScalarDataSet(kGridModule2D, steps, nullptr, nullptr);
  d->SetCurrentTimestep(0);
  const float unselectedBefore = grid.nodes[0]->scalar();
  seInsertGridNodeIntoSelecteds(grid.nodes[1], SE_NO_DRAW, kGridModule2D);
  seInsertGridNodeIntoSelecteds(grid.nodes[4], SE_NO_DRAW, kGridModule2D);
  edSetSelectedGridNodeZ(12);
  std::vector<float> values;
  std::vector<unsigned char> active;
  d->GetScalarValues(0, values, active);
  EXPECT_EQ(values, (std::vector<float>{1, 12, 3, 4, 12, 6}));
  EXPECT_EQ(grid.nodes[4]->scalar(), 12);
  EXPECT_EQ(grid.nodes[0]->scalar(), unselectedBefore) << "an unselected node keeps its elevation";
  EXPECT_EQ(d->maximum, 12);
}

}  // namespace
