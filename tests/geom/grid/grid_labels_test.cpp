// The 3D grid's labels: each surface cell once in the general view, the slice's cells in ortho mode.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "core/drawing/DrawCallbacks.h"
#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridLabels.h"
#include "geom/grid/GridLabels2D.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/OrthoView.h"

namespace {

std::vector<std::string> gridLabelsTexts;

class GridLabelsTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    gridLabelsTexts.clear();
    table_.text = [](const char* text, const Point3d*, const drColor*, const double*, FontHandle, int, int) {
      gridLabelsTexts.emplace_back(text);
    };
    table_.setColor = [](const drColor*) {};
    dpSetDrawingCallbacks(&table_);
  }
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    GridFixture::TearDown();
    orSetViewDirection(kOrthoLayer);
  }
  static std::map<std::string, int> counted() {
    std::map<std::string, int> counts;
    for (const std::string& t : gridLabelsTexts) ++counts[t];
    return counts;
  }
  dpDrawingCallbacks table_{};
};

TEST_F(GridLabelsTest, SurfaceCellsAreLabelledOnceEach) {
  build3D(3, 3, 3);
  ge3DGrid().SetCellActive(static_cast<int>(geGet3DCell(2, 2, 2)->id()), false);  // the hidden middle
  gd3DGridDisp.inactiveCell.SetOn(0);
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
  for (materialzone* z = ge3DGrid().materialZones.get(); z; z = z->next.get()) z->visible = 0;
  gdDisplayAll3DCellNumbers();
  gdDisplayAll3DNodeNumbers();
  EXPECT_TRUE(gridLabelsTexts.empty()) << "hidden zones give no labels";
}

TEST_F(GridLabelsTest, OrthoSlicesLabelTheirActiveCellsAndEveryNodeIndex) {
  build3D(2, 2, 3);
  const int inactive = static_cast<int>(geGet3DCell(1, 1, 2)->id());
  ge3DGrid().SetCellActive(inactive, false);
  gd3DGridDisp.inactiveCell.SetOn(1);
  orSetOrthoMode(1);
  orSetViewDirection(kOrthoLayer);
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
  orSetOrthoMode(0);
}

// Values of the layer-contour source at every active cell; none while no display values exist.
TEST_F(GridLabelsTest, ScalarValuesOfTheActiveCells) {
  build3D(3, 1, 1);
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  fdiSetGridModelArrayValues(GridModel::Modflow, [](int id, const datasourcerec&, double& v) {
    v = 1.5 * id;
    return true;
  });
  gdLayerContourOpts.source = {kSourceModflow, 4, 1, 0};
  gd3DGridDisp.scalarValue.SetAllFormat(1, 0, 2, 0, 0, 1, 0, nullptr);
  gdDisplayAll3DScalarValues();
  EXPECT_TRUE(gridLabelsTexts.empty());
  ge3DGrid().SetCellActive(2, false);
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
  ASSERT_EQ(gridLabelsTexts.size(), 13u) << "four cells, then nine nodes";
  EXPECT_EQ(gridLabelsTexts.front(), "(1,1)");
  EXPECT_EQ(gridLabelsTexts[4], "(1,1)");
  gd2DGridDisp.inactiveCell.SetOn(0);
}

}  // namespace
