// Grid -> 2D Grid and 3D data -> 2D data: the column statistics, the plan and type checks, the
// elevation question, and a whole conversion of a dataset into the 2D grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/GridNodeElevation.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridColumnStatistics.h"
#include "geom/grid/GridDataSetTo2D.h"
#include "geom/grid/GridElevationDataSet.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridTo2DGrid.h"
#include "wingui/dialogs/Questions.h"

namespace {

// Takes the place of the user at the dialogs. Text questions are accepted with the proposed text
// unchanged, real number questions are answered with realAnswer, and integer questions are
// cancelled. The titles, prompts and proposed defaults are kept so that a test can check
// afterwards what was asked.
class Answers : public QuestionAsker {
 public:
  bool askText(const std::string& title, const std::string&, std::string& text) override {
    titles.push_back(title);
    proposedText = text;
    return true;
  }
  bool askInt(const std::string&, const std::string&, int&, int, int) override { return false; }
  bool askReal(const std::string&, const std::string& prompt, double& value, int, double, double, int) override {
    prompts.push_back(prompt);
    // The same reference brings the default in and takes the answer out, so the default has to be
    // saved before it is overwritten.
    proposedReal = value;
    value = realAnswer;
    return true;
  }
  std::vector<std::string> titles, prompts;
  std::string proposedText;
  double proposedReal = 0.0, realAnswer = 0.0;
};

class GridConversionTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    setQuestionAsker(&answers);
  }
  // The asker registered in SetUp is a member of this fixture, so it is unregistered before the
  // object goes away. The dialog hook is dropped too, so that one test's hook does not reach the
  // next.
  void TearDown() override {
    setQuestionAsker(nullptr);
    fdiSetConvertGridDatasetDialog(nullptr);
    GridFixture::TearDown();
  }
  std::vector<std::string> texts() const { return ui.messageTexts(); }
  Answers answers;
};

// One column of three layers (items 0, 1, 2 from the top) and one position.
ColumnStep column(const std::vector<float>& values, const std::vector<bool>& active, int method, int layer = 1) {
  ColumnLayout layout;
  layout.ni = layout.nj = 1, layout.nk = 3, layout.numPositions = 1;
  // With a single column, each (i, j) falls on position 0.
  layout.position = [](int, int) { return 0; };
  // Layers count from 1 and items from 0, so layer 1 is item 0 and layer 3 is item 2.
  layout.item = [](int, int, int k) { return k - 1; };
  return fdiComputeColumnStep(layout, values, [&](int item) { return active[item]; }, method, layer, 1);
}

TEST(GridColumnStatistics, EachMethodUsesTheActiveCellsOfTheColumn) {
  struct Case {
    const char* name;
    std::vector<float> values;
    std::vector<bool> active;
    int method, layer;
    float value;
    unsigned char isActive;
  };
  // The rows with an inactive cell use values that would show up if that cell took part: {1, 100,
  // 5} without the middle cell averages to (1 + 5) / 2 = 3, while including it would give about
  // 35.3. A column without a usable cell yields -999 and an active flag of 0, also when just the
  // requested layer is inactive.
  const Case cases[] = {
      {"average", {1, 2, 6}, {true, true, true}, COLUMN_AVERAGE, 1, 3.0f, 1},
      {"average skips inactive", {1, 100, 5}, {true, false, true}, COLUMN_AVERAGE, 1, 3.0f, 1},
      {"first active", {7, 2, 6}, {false, true, true}, COLUMN_TOP, 1, 2.0f, 1},
      {"maximum", {1, 9, 6}, {true, true, true}, COLUMN_MAXIMUM, 1, 9.0f, 1},
      {"minimum", {4, 9, 3}, {true, true, true}, COLUMN_MINIMUM, 1, 3.0f, 1},
      {"sum", {1, 2, 6}, {true, true, true}, COLUMN_SUM, 1, 9.0f, 1},
      {"layer", {1, 2, 6}, {true, true, true}, COLUMN_LAYER, 2, 2.0f, 1},
      {"inactive layer", {1, 2, 6}, {true, false, true}, COLUMN_LAYER, 2, -999.0f, 0},
      {"no active cell", {1, 2, 6}, {false, false, false}, COLUMN_AVERAGE, 1, -999.0f, 0},
  };
  for (const Case& c : cases) {
    const ColumnStep step = column(c.values, c.active, c.method, c.layer);
    EXPECT_FLOAT_EQ(step.values[0], c.value) << c.name;
    EXPECT_EQ(step.active[0], c.isActive) << c.name;
  }
  // The layer prefix is a format pattern, with a slot for an integer.
  EXPECT_EQ(std::string(fdiColumnMethodPrefix(COLUMN_LAYER)), "lay%d_");
}

TEST_F(GridConversionTest, PlanGridAsksForItsElevationAndMarksEmptyColumns) {
  // The grid has 2 cells along x, 3 along y and 2 layers, with i on axis 1, j on axis 2 and k
  // running against axis 3.
  build3D(2, 3, 2, 1, 2, -3);
  gridrec& g3 = ge3DGrid();
  // Column (i 1, j 1): both cells inactive; column (i 2, j 3): both hidden.
  for (int k = 1; k <= 2; ++k) {
    // Cell ids start at 1, so the cells vector is indexed with id - 1. Both layers of each column
    // are changed, which leaves no active cell in the one and no visible cell in the other.
    g3.SetCellActive(geGet3DCellId(1, 1, k, 1, 2, -3), false);
    g3.cells[geGet3DCellId(2, 3, k, 1, 2, -3) - 1]->gridFlags &= ~GRID_CELL_VISIBLE;
  }
  answers.realAnswer = 12.5;
  ASSERT_TRUE(fdi3DGridTo2DGrid());
  EXPECT_EQ(answers.prompts, (std::vector<std::string>{"Input default Z value for 2D grid :"}));
  // The proposed elevation is the middle of the grid's height: two layers of 10 units give 20 / 2
  // = 10. The answer 12.5 differs from it on purpose, so the check below can tell the answer from
  // the default.
  EXPECT_DOUBLE_EQ(answers.proposedReal, 10.0);
  gridrec& g2 = ge2DGrid();
  ASSERT_EQ(g2.NumCells(), 6);
  EXPECT_EQ(std::make_pair(g2.iAxis, g2.jAxis), std::make_pair(1, 2));
  EXPECT_EQ(g2.edgesX, g3.edgesX);
  EXPECT_DOUBLE_EQ(g2.elevation, 12.5);
  // The neighbouring column (2, 1) was left alone and must stay active, which shows that the flag
  // is worked out per column.
  EXPECT_FALSE(g2.IsCellActive(geGet2DCellId(1, 1, 1, 2)));
  EXPECT_TRUE(g2.IsCellActive(geGet2DCellId(2, 1, 1, 2)));
  // Visibility is carried over separately from activity; column (1, 3) is the untouched
  // counterpart.
  EXPECT_EQ(g2.cells[geGet2DCellId(2, 3, 1, 2) - 1]->gridFlags & GRID_CELL_VISIBLE, 0);
  EXPECT_NE(g2.cells[geGet2DCellId(1, 3, 1, 2) - 1]->gridFlags & GRID_CELL_VISIBLE, 0);
}

TEST_F(GridConversionTest, VerticalPlanAsksForY) {
  // With k on axis 2 the columns run along y, so the 2D grid stands upright and needs a y
  // position. Three cells of 10 units along y put the proposed middle at 15.
  build3D(2, 3, 4, 1, 3, 2);
  answers.realAnswer = 1.0;
  ASSERT_TRUE(fdi3DGridTo2DGrid());
  EXPECT_EQ(answers.prompts, (std::vector<std::string>{"Input default Y value for 2D grid :"}));
  EXPECT_DOUBLE_EQ(answers.proposedReal, 15.0);
}

TEST_F(GridConversionTest, GridsOfAnotherPlanOrTypeAreRefused) {
  // The checks have to come before the dialog, so a dialog that opens at all fails the test.
  fdiSetConvertGridDatasetDialog([](GridDataSetConversion&) {
    ADD_FAILURE() << "the dialog must not open";
    return false;
  });
  build3D(10, 10, 2, 1, 2, 3);
  gridcreaterec p;
  // 12 cells along y against 10 in the 3D grid make the counts differ.
  p.numCellsX = 10, p.numCellsY = 12, p.lengthX = 10, p.lengthY = 12, p.iAxis = 1, p.jAxis = 2;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  EXPECT_FALSE(fdiConvert3DGridDatasetTo2D());
  daDelete2DGridData();
  // The counts now match, so the grid type is the one remaining reason to refuse.
  p.numCellsY = 10;
  // The type is set on the emptied grid record before the build, which takes it from there.
  ge2DGrid().gridType = kMeshCentred;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  EXPECT_FALSE(fdiConvert3DGridDatasetTo2D());
  EXPECT_EQ(texts(), (std::vector<std::string>{
                         "Number of rows and columns of 3d grid does not match 2d grid.",
                         "Grids need to be the same type-either both mesh centered or both  cell centered."}));
  // A refused conversion must leave no partial dataset behind.
  EXPECT_EQ(ge2DGrid().scalarData.count(), 0);
}

TEST_F(GridConversionTest, ColumnAveragesOfADatasetBecomeA2DDataset) {
  build3D(2, 2, 3, 1, 2, -3);
  Grid3DElevationAdapter elevation3D;
  // Gives the 3D grid a dataset of its cell elevations, which is the active one when it is fetched
  // below as the source.
  ASSERT_TRUE(noBuildGridNodeElevationFunction(&elevation3D));
  ge3DGrid().SetCellActive(geGet3DCellId(1, 1, 1, 1, 2, -3), false);  // the top cell of one column
  answers.realAnswer = 0.0;
  ASSERT_TRUE(fdi3DGridTo2DGrid());
  // Counted after the grid conversion, so that the check below measures the dataset conversion
  // alone.
  const int before = ge2DGrid().scalarData.count();
  functionrec* source = ge3DGrid().scalarData.GetActive(false);
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(fdiBuild2DGridDataSetFrom3DGridDataSet(source, true, -1, 1, COLUMN_AVERAGE));
  // The proposed name is the method's prefix followed by the name of the source dataset.
  EXPECT_EQ(answers.proposedText, "avg_elevation");
  gridrec& g2 = ge2DGrid();
  ASSERT_EQ(g2.scalarData.count(), before + 1);
  functionrec* made = g2.scalarData.GetActive(false);
  ASSERT_NE(made, nullptr);
  std::vector<float> values;
  std::vector<unsigned char> active;
  ASSERT_TRUE(made->GetScalarValues(0, values, active));
  ASSERT_EQ(values.size(), 4u);
  // Cells of 10 units from z 0 to 30: centres 25, 15, 5 from the top; the first column lost its top.
  EXPECT_FLOAT_EQ(values[geGet2DCellId(1, 1, 1, 2) - 1], 10.0f);
  // A full column averages (25 + 15 + 5) / 3 = 15, and the column without its top cell (15 + 5) /
  // 2 = 10.
  EXPECT_FLOAT_EQ(values[geGet2DCellId(2, 2, 1, 2) - 1], 15.0f);
}

}  // namespace

namespace {

TEST_F(GridConversionTest, PlanElevationDatasetHoldsCornerMeansOrNodeElevations) {
  for (int type : {kCellCentred, kMeshCentred}) {
    gridcreaterec p;
    p.numCellsX = 3, p.numCellsY = 2, p.lengthX = 3, p.lengthY = 2, p.iAxis = 1, p.jAxis = 2;
    // The grid type must be in place before the build, since the number of values in the dataset
    // depends on it.
    ge2DGrid().gridType = type;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
    gridrec& g = ge2DGrid();
    // Each node gets a different elevation, twice its id, so a value taken from the wrong node
    // shows. This has to happen before the dataset is built from the nodes.
    for (gridnoderec* n : g.nodes) n->setZ(2.0 * n->id());
    ASSERT_TRUE(geBuild2DGridElevationDataset());
    functionrec* made = g.scalarData.GetActive(false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "default");
    std::vector<float> values;
    std::vector<unsigned char> active;
    ASSERT_TRUE(made->GetScalarValues(0, values, active));
    if (type == kMeshCentred) {
      // A mesh-centred grid has one value per node: 3 x 2 cells have 4 x 3 = 12 nodes, and the
      // last one lies at 2 x 12 = 24.
      ASSERT_EQ(values.size(), 12u);
      EXPECT_FLOAT_EQ(values[11], 24.0f);
    } else {
      ASSERT_EQ(values.size(), 6u);
      for (int c = 1; c <= 6; ++c) {
        int ids[4];
        geGet2DCellNodeIds(c, ids);
        // A cell-centred grid has one value per cell, the mean of its four corner elevations. As
        // each elevation is twice the node id, that is the sum of the ids times 2 / 4.
        EXPECT_FLOAT_EQ(values[c - 1], (ids[0] + ids[1] + ids[2] + ids[3]) * 2.0f / 4.0f) << c;
      }
    }
    // The next pass builds the other type and needs an empty grid to start from.
    daDelete2DGridData();
  }
}

}  // namespace
