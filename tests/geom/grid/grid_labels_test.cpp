// The 3D grid's labels: each surface cell once in the general view, the slice's cells in ortho mode.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "core/drawing/DrawCallbacks.h"
#include "data/DataSet.h"
#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridLabels.h"
#include "geom/grid/GridLabels2D.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/OrthoView.h"

namespace {

// Every label the drawing code emits lands here in drawing order, through the text callback that
// SetUp installs. It lives outside the fixture because that callback captures nothing and so
// cannot reach a member. Tests clear it between display calls, so that each check sees the labels
// of the calls since the last clear.
std::vector<std::string> gridLabelsTexts;

class GridLabelsTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    gridLabelsTexts.clear();
    // Only the string is kept; position, colour and font are ignored. The tests therefore check
    // which labels are drawn, how often and in what order, not where they stand.
    table_.text = [](const char* text, const Point3d*, const drColor*, const double*, FontHandle, int, int) {
      gridLabelsTexts.emplace_back(text);
    };
    table_.setColor = [](const drColor*) {};
    dpSetDrawingCallbacks(&table_);
  }
  void TearDown() override {
    // The callbacks were registered by the address of table_, which dies with the test object, so
    // they are unhooked before the fixture goes away.
    dpSetDrawingCallbacks(nullptr);
    GridFixture::TearDown();
    orSetViewDirection(kOrthoLayer);
  }
  // Turns the collected list into label counts: a label drawn twice shows as 2, and one that was
  // not drawn has no entry at all, so count() gives 0 for it.
  static std::map<std::string, int> counted() {
    std::map<std::string, int> counts;
    for (const std::string& t : gridLabelsTexts) ++counts[t];
    return counts;
  }
  dpDrawingCallbacks table_{};
};

// In a 3 x 3 x 3 grid only cell (2,2,2) has no outer face. With it inactive and inactive cells not
// drawn, its six neighbours each show one more face, and 27 - 1 = 26 cells are left to label.
TEST_F(GridLabelsTest, SurfaceCellsAreLabelledOnceEach) {
  build3D(3, 3, 3);
  ge3DGrid().SetCellActive(static_cast<int>(geGet3DCell(2, 2, 2)->id()), false);  // the hidden middle
  gd3DGridDisp.inactiveCell.SetOn(0);
  // Built after the cell is switched off and before the first label call, so that the boundary
  // lists match the activity being tested.
  ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  gdDisplayAll3DCellNumbers();
  const std::map<std::string, int> counts = counted();
  EXPECT_EQ(counts.size(), 26u) << "every cell but the inactive middle one, whose neighbours face it";
  for (const auto& [text, n] : counts) EXPECT_EQ(n, 1) << text;  // corners have three faces out
  EXPECT_EQ(counts.count(std::to_string(geGet3DCell(2, 2, 2)->id())), 0u);

  gridLabelsTexts.clear();
  gdiDisplayAllCellCentered3DOrientationIndices();
  EXPECT_EQ(counted().count("(1,1,1)"), 1u);
  EXPECT_EQ(counted().count("(2,2,2)"), 0u);

  gridLabelsTexts.clear();
  // The zones form a chain linked by owning pointers. After all are hidden, the cell and the node
  // call run before a single check, so a label from either one fails it.
  for (materialzone* z = ge3DGrid().materialZones.get(); z; z = z->next.get()) z->visible = 0;
  gdDisplayAll3DCellNumbers();
  gdDisplayAll3DNodeNumbers();
  EXPECT_TRUE(gridLabelsTexts.empty()) << "hidden zones give no labels";
}

// A layer of this grid has 2 x 2 = 4 cells and 3 x 3 = 9 nodes. One cell of layer 2 is inactive,
// so cell labels number 3, while the node labels keep all 9.
TEST_F(GridLabelsTest, OrthoSlicesLabelTheirActiveCellsAndEveryNodeIndex) {
  build3D(2, 2, 3);
  const int inactive = static_cast<int>(geGet3DCell(1, 1, 2)->id());
  ge3DGrid().SetCellActive(inactive, false);
  gd3DGridDisp.inactiveCell.SetOn(1);
  orSetOrthoMode(1);
  orSetViewDirection(kOrthoLayer);
  // Slice 2 is the layer that holds the inactive cell; another slice would give four numbers.
  orSetCurrentSlice(2);
  gdDisplayAll3DCellNumbers();
  EXPECT_EQ(gridLabelsTexts.size(), 3u) << "the inactive cell gets no number even while inactive cells are drawn";
  EXPECT_EQ(counted().count(std::to_string(inactive)), 0u);

  gridLabelsTexts.clear();
  gdiDisplayAllCellCentered3DOrientationIndices();
  EXPECT_EQ(counted().count("(2,2,2)"), 1u);
  EXPECT_EQ(gridLabelsTexts.size(), 3u);

  gridLabelsTexts.clear();
  gdiDisplayAllMeshCentered3DOrientationIndices();
  EXPECT_EQ(gridLabelsTexts.size(), 9u) << "every node of the plane";
  EXPECT_EQ(counted().count("(1,1,2)"), 1u);
  // Ortho mode outlives the test and TearDown resets only the view direction, so it is switched
  // off here.
  orSetOrthoMode(0);
}

// Values of the layer-contour source at every active cell; none while no display values exist.
TEST_F(GridLabelsTest, ScalarValuesOfTheActiveCells) {
  build3D(3, 1, 1);
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  // The stub answers 1.5 times the cell id: cells 1 and 3 give 1.5 and 4.5, and the inactive cell
  // 2 would have given 3.
  fdiSetGridModelArrayValues(GridModel::Modflow, [](int id, const datasourcerec&, double& v) {
    v = 1.5 * id;
    return true;
  });
  gdLayerContourOpts.source = {kSourceModflow, 4, 1, 0};
  gd3DGridDisp.scalarValue.SetAllFormat(1, 0, 2, 0, 0, 1, 0, nullptr);
  gdDisplayAll3DScalarValues();
  EXPECT_TRUE(gridLabelsTexts.empty());
  ge3DGrid().SetCellActive(2, false);
  // Fills the values that the label call reads. That call empties them again, so each further
  // drawing needs a new initialisation.
  ASSERT_TRUE(gdiInitialize3DDataArrays(&gdLayerContourOpts.source));
  gdDisplayAll3DScalarValues();
  EXPECT_EQ(gridLabelsTexts, (std::vector<std::string>{"1.5", "4.5"}));
  EXPECT_TRUE(gdDisplayValues.values.empty()) << "freed after the labels";
  gdLayerContourOpts = layercontouropts{};
}

TEST_F(GridLabelsTest, TwoDimensionalLabelsOfEveryShownCellAndNode) {
  ge2DGrid().gridType = kCellCentred;
  gridcreaterec p;
  p.is2D = 1;
  p.lengthX = p.lengthY = 20.0;
  p.numCellsX = p.numCellsY = 2;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  ge2DGrid().SetCellActive(4, false);
  gdDisplayAll2DCellNumbers();
  EXPECT_EQ(gridLabelsTexts, (std::vector<std::string>{"1", "2", "3"})) << "inactive cells get no number";
  gridLabelsTexts.clear();
  gd2DGridDisp.inactiveCell.SetOn(1);
  gdDisplayAll2DOrientationIndices();
  // Drawing inactive cells brings cell 4 back: 2 x 2 cells plus 3 x 3 nodes make 13. Cells come
  // first, so entry 4 is the first node, which also reads (1,1).
  ASSERT_EQ(gridLabelsTexts.size(), 13u) << "four cells, then nine nodes";
  EXPECT_EQ(gridLabelsTexts.front(), "(1,1)");
  EXPECT_EQ(gridLabelsTexts[4], "(1,1)");
  gd2DGridDisp.inactiveCell.SetOn(0);
}

// The active dataset's values: each shown cell (cell-centred) or shown node otherwise, the inactive
// ones only while inactive cells are drawn.
TEST_F(GridLabelsTest, TwoDimensionalScalarValuesOfShownCellsOrNodes) {
  struct Case {
    const char* name;
    int gridType;
    bool inactiveDrawn;
    std::vector<std::string> texts;
  };
  // Three cells in a row (eight nodes); the second record is inactive in the dataset, the last hidden.
  const Case cases[] = {
      {"cells", kCellCentred, false, {"0.5"}},
      {"cells, inactive drawn", kCellCentred, true, {"0.5", "1.5"}},
      {"nodes", kMeshCentred, false, {"0.5", "2.5", "3.5", "4.5", "5.5", "6.5"}},
      {"nodes, inactive drawn", kMeshCentred, true, {"0.5", "1.5", "2.5", "3.5", "4.5", "5.5", "6.5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build2D(3, 1);
    gridrec& g = ge2DGrid();
    g.gridType = c.gridType;
    const bool cells = c.gridType == kCellCentred;
    const int count = cells ? g.NumCells() : g.NumNodes();
    // Ids start at 1 and the vectors at 0, so count - 1 is the record with the highest id: cell 3
    // or node 8.
    if (cells)
      g.cells[static_cast<size_t>(count - 1)]->gridFlags &= ~GRID_CELL_VISIBLE;
    else
      g.nodes[static_cast<size_t>(count - 1)]->flags &= ~GRID_NODE_SHOWN;
    EDataSetList::ScalarSteps steps;
    steps.times = {0.0};
    steps.nc = count;
    steps.values.emplace_back();
    steps.flags.emplace_back();
    for (int id = 1; id <= count; ++id) {
      // Record id gives id - 0.5, so a label names its record: 1.5 is the inactive second one, and
      // 2.5 (cells) or 7.5 (nodes) is the hidden one, which is missing from the expected texts
      // even when inactive records are drawn.
      steps.values[0].push_back(static_cast<float>(id) - 0.5f);
      steps.flags[0].push_back(id == 2 ? 0 : 1);
    }
    functionrec* dataset = g.scalarData.NewScalarDataSet(kGridModule2D, steps, nullptr, nullptr);
    ASSERT_NE(dataset, nullptr);
    dataset->SetCurrentTimestep(0);
    // The labels show the active dataset at its current step, so both are chosen before drawing.
    g.scalarData.SetActive(dataset);
    gd2DGridDisp.scalarValue.SetAllFormat(1, 0, 2, 0, 0, 1, 0, nullptr);
    gd2DGridDisp.inactiveCell.SetOn(c.inactiveDrawn ? 1 : 0);
    gridLabelsTexts.clear();
    dpDrawGridScalarValues();
    EXPECT_EQ(gridLabelsTexts, c.texts);
  }
  gd2DGridDisp.inactiveCell.SetOn(0);
}

}  // namespace
