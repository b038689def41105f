// A section cut through the 3D grid carries the values of the grid's active dataset at its points,
// taken from the cells through the nodes, and follows the scalar or vector dataset chosen afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "app/grid/GridModuleInstall.h"
#include "core/geometry/TriList.h"
#include "core/view/ViewTransform.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridRecord.h"
#include "geom/xsect/XSectPolylineCuts.h"
#include "geom/xsect/records/XSection.h"
#include "support/PlanView.h"

namespace {

class GridCrossSectionValuesTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    fdiInstallGridModule();
    xsDeleteAllXSections();
    usePlanViewOnePixelPerUnit();
    build3D(3, 3, 2);
  }
  void TearDown() override {
    xsDeleteAllXSections();
    GridFixture::TearDown();
  }
  // A cell-centred dataset of the value of each cell, active and refreshed as a click on it does.
  static void showCellValues(const std::function<float(int cellId)>& value) {
    gridrec& g = ge3DGrid();
    EDataSetList::ScalarSteps steps;
    steps.name = "values";
    steps.times = {0.0};
    steps.values.emplace_back();
    for (int id = 1; id <= g.NumCells(); ++id) steps.values[0].push_back(value(id));
    functionrec* d = g.scalarData.NewScalarDataSet(kGridModule3D, steps, nullptr, nullptr);
    ASSERT_NE(d, nullptr);
    g.scalarData.SetActive(d);
    fnRefreshActiveFunction(false, kGridModule3D);
  }
  // A cell-centred vector dataset of one vector in every cell, active and refreshed as a click on it does.
  static void showCellVectors(EVector3f vector) {
    gridrec& g = ge3DGrid();
    auto dataset = std::make_unique<functionrec>();
    dataset->SetWorkingVectorArrays(std::vector<EVector3f>(static_cast<std::size_t>(g.NumCells()), vector), {});
    g.vectorData.SetActive(g.vectorData.Append(std::move(dataset)));
    fnRefreshActiveFunction(true, kGridModule3D);
  }
  static void cutAcross() {
    std::vector<IntPoint2d> points;
    for (const auto& [x, y] : {std::pair{-5.0, 12.0}, {35.0, 12.0}}) {
      double sx = 0, sy = 0;
      maWorldToScreen({x, y, 0}, &sx, &sy);
      points.push_back({static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))});
    }
    xsCutGridAlongPolyline(points.data(), static_cast<int>(points.size()));
  }
  // Every point value of every layer of the one section.
  static std::vector<double> sectionValues() {
    std::vector<double> values;
    const xsectrec* section = xsGetFirstXSection();
    for (const xlayerrec* l = section ? section->layers : nullptr; l; l = l->next) {
      EXPECT_EQ(l->sectionList->pointValues.size(), l->sectionList->points.size());
      values.insert(values.end(), l->sectionList->pointValues.begin(), l->sectionList->pointValues.end());
    }
    return values;
  }
};

TEST_F(GridCrossSectionValuesTest, ASectionTakesTheActiveDataSetWhenCutAndWhenAnotherIsChosen) {
  ASSERT_EQ(ge3DGrid().gridType, kCellCentred);
  showCellValues([](int) { return 7.5f; });
  cutAcross();
  ASSERT_EQ(xsGetXSectionCount(), 1);
  const std::vector<double> cut = sectionValues();
  ASSERT_FALSE(cut.empty());
  for (double v : cut) EXPECT_NEAR(v, 7.5, 1e-6);
  EXPECT_EQ(xsGetFirstXSection()->displayFlags, -1) << "drawn anew";

  // The cells' ids: the section's values spread between the cells' values, not one value.
  showCellValues([](int id) { return static_cast<float>(id); });
  const std::vector<double> chosen = sectionValues();
  ASSERT_EQ(chosen.size(), cut.size());
  const auto [low, high] = std::minmax_element(chosen.begin(), chosen.end());
  EXPECT_GE(*low, 1.0 - 1e-6);
  EXPECT_LE(*high, ge3DGrid().NumCells() + 1e-6);
  EXPECT_GT(*high - *low, 1.0);
}

// A grid whose elevations were not built since its geometry changed (it was not drawn yet) gets them
// before the cut: the section then shows the elevation of each of its points.
TEST_F(GridCrossSectionValuesTest, StaleElevationsAreBuiltBeforeTheCut) {
  gridrec& g = ge3DGrid();
  g.geometryChanged = 1;
  cutAcross();
  EXPECT_EQ(g.geometryChanged, 0);
  ASSERT_NE(g.scalarData.head(), nullptr);
  EXPECT_EQ(g.scalarData.head()->GetName(), "elevation");
  ASSERT_EQ(xsGetXSectionCount(), 1);
  int points = 0;
  for (const xlayerrec* l = xsGetFirstXSection()->layers; l; l = l->next) {
    const trilistrec& list = *l->sectionList;
    ASSERT_EQ(list.pointValues.size(), list.points.size());
    for (std::size_t i = 0; i < list.points.size(); ++i) EXPECT_NEAR(list.pointValues[i], list.points[i].z, 1e-4);
    points += static_cast<int>(list.points.size());
  }
  EXPECT_GT(points, 0);
}

TEST_F(GridCrossSectionValuesTest, ASectionTakesTheVectorsOfEachVectorDataSetChosen) {
  const EVector3f chosen[] = {{1, 2, 3}, {-4, 0.5f, 6}, {0, 0, -2}};
  for (std::size_t i = 0; i < std::size(chosen); ++i) {
    const EVector3f& v = chosen[i];
    SCOPED_TRACE(i);
    showCellVectors(v);
    if (i == 0) cutAcross();
    ASSERT_EQ(xsGetXSectionCount(), 1);
    const xsectrec* section = xsGetFirstXSection();
    EXPECT_EQ(section->displayFlags, -1) << "drawn anew";
    int points = 0;
    for (const xlayerrec* l = section->layers; l; l = l->next) {
      const trilistrec& list = *l->sectionList;
      ASSERT_EQ(list.pointVectors.size(), list.points.size());
      for (const Point3d& p : list.pointVectors) {
        EXPECT_NEAR(p.x, v.x, 1e-6);
        EXPECT_NEAR(p.y, v.y, 1e-6);
        EXPECT_NEAR(p.z, v.z, 1e-6);
      }
      points += static_cast<int>(list.points.size());
    }
    EXPECT_GT(points, 0);
    xsGetFirstXSection()->displayFlags = 0;
  }
}

}  // namespace
