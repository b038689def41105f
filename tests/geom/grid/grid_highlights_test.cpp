// The highlight of a selected 3D grid cell: the faces the viewer sees on the grid's shown surface,
// or in ortho mode the one face the slice shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GridFixture.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "display/RecordingBackEnd.h"
#include "geom/grid/GridHighlights.h"
#include "geom/grid/OrthoView.h"

namespace {

class GridHighlightTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    maResetViewRecord();
    maGetView().dip[kCurrentView] = 90.0;  // plan view: only the faces pointing up face the viewer
    maUpdateViewMatrix();
    dpSetDrawingCallbacks(&recordingCallbacks());
  }
  void TearDown() override {
    dpResetDrawCallbacks();
    GridFixture::TearDown();  // deleting the grid leaves ortho mode
    orSetViewDirection(kOrthoLayer);
    maResetViewRecord();
  }
  static int facets(int cellId) {
    recordedCalls().clear();
    dpHighlightGridCell3D(cellId, true);
    const auto& calls = recordedCalls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("line", 0) == 0; }),
              0)
        << "filled, not outlined";
    return static_cast<int>(std::count(calls.begin(), calls.end(), std::string("facet 4 0 1")));
  }
};

TEST_F(GridHighlightTest, ACellFillsItsFacesOnTheShownSurfaceOrTheSlicesFace) {
  build3D(1, 1, 2);  // k runs down: cell 1 above cell 2
  gridrec& grid = ge3DGrid();
  struct Case {
    const char* what;
    bool upperShown, lowerShown, ortho;
    int upper, lower;
  };
  for (const Case& c : {Case{"both shown: only the grid's top face", true, true, false, 1, 0},
                        Case{"the lower hidden", true, false, false, 1, 0},
                        Case{"the upper hidden: the lower shows its top", false, true, false, 1, 1},
                        Case{"ortho layer view: the slice's face of each", true, true, true, 1, 1}}) {
    SCOPED_TRACE(c.what);
    auto show = [](gridcellrec* cell, bool on) {
      cell->gridFlags = static_cast<unsigned char>(on ? cell->gridFlags | GRID_CELL_VISIBLE
                                                      : cell->gridFlags & ~GRID_CELL_VISIBLE);
    };
    show(grid.cells[0], c.upperShown);
    show(grid.cells[1], c.lowerShown);
    orSetOrthoMode(c.ortho ? 1 : 0);
    EXPECT_EQ(facets(1), c.upper);
    EXPECT_EQ(facets(2), c.lower);
  }
  orSetOrthoMode(0);
}

}  // namespace
