// Moving selected TIN vertices and scatter points by a typed location, the lock, the refusal of
// coincident results, triangle editing and the Delete command over the selection.
#include <gtest/gtest.h>

#include "app/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/ToolIds.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/TinTriangleEditing.h"
#include "edit/tools/TypedValues.h"
#include "edit/tools/VertexDragging.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/records/TinFixture.h"

namespace {

class EditToolsTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    scResetScatterModule();
    seInstallTinSelections();
    seResetSelectionState();
  }
  void TearDown() override {
    seUnselectAll(true);
    scGetScatterLocked(SCATTER_KIND_3D) = false;
    scResetScatterModule();
    TinTest::TearDown();
    tnSetSelectionLink(nullptr);
    tnResetModuleState();
  }
  tinrec* activeTin(std::initializer_list<Point3d> points) {
    tinrec* tin = tnNewTin(false, nullptr, "t");
    vertices = addVertices(*tin, points);
    tnSetActiveTin(tin);
    return tin;
  }
  scatterrec* activeSet(int kind, std::initializer_list<Point3d> points) {
    scatterlisttype& list = scGetScatterList(kind);
    scatterrec* set = kind == SCATTER_KIND_2D ? scCreateScatterSet(list, false) : scCreate3DScatterSet(list, false);
    set->visible = 1;
    for (const Point3d& p : points) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = p.x, v->y = p.y, v->z = p.z;
      vertices.push_back(v);
    }
    vrNumberVertices(set->points);
    return set;
  }
  void select(std::initializer_list<int> indexes) {
    for (int i : indexes) seInsertVertexIntoSelectedVertices(vertices[i], SE_NO_DRAW);
  }
  std::vector<vertexrec*> vertices;
  RecordingUserInterface ui;
};

TEST_F(EditToolsTest, ATypedZGoesToEverySelectedTinVertexAndKeepsTheirPlaces) {
  activeTin({{0, 0, 1}, {4, 0, 2}, {0, 4, 3}});
  tnSetCurrentTool(kToolSelectVertices);
  select({0, 1});
  const Point3d typed{99, 99, 10};
  tnSetLockAllVertices(1);
  EXPECT_EQ(ewDragVertices(0, &typed, kToolSelectVertices), 0);
  EXPECT_EQ(vertices[0]->z, 1) << "locked vertices keep their z";
  tnSetLockAllVertices(0);
  EXPECT_EQ(ewDragVertices(0, &typed, kToolSelectVertices), 0);
  EXPECT_EQ(vertices[0]->x, 0);
  EXPECT_EQ(vertices[1]->x, 4);
  EXPECT_EQ(vertices[0]->z, 10);
  EXPECT_EQ(vertices[1]->z, 10);
  EXPECT_EQ(vertices[2]->z, 3);

  seClearSelectedVertices(true);
  select({2});
  EXPECT_EQ(ewDragVertices(0, &typed, kToolSelectVertices), 0);
  EXPECT_EQ(vertices[2]->x, 99) << "one selected vertex takes the whole point";
}

TEST_F(EditToolsTest, ALocationSharedWithAnotherVertexIsRefusedAndEveryVertexReturns) {
  activeSet(SCATTER_KIND_3D, {{0, 0, 1}, {0, 0, 2}, {5, 5, 5}});
  tnSetCurrentTool(kToolSelectScatterPoints3D);
  select({0, 1});
  const Point3d typed{0, 0, 7};
  EXPECT_EQ(ewDragVertices(0, &typed, kToolSelectScatterPoints3D), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "All vertices must have a unique location");
  EXPECT_EQ(vertices[0]->z, 1);
  EXPECT_EQ(vertices[1]->z, 2);
}

TEST_F(EditToolsTest, EveryMouseDragTestsTheLockWhateverTheNumberSelected) {
  activeSet(SCATTER_KIND_3D, {{0, 0, 1}, {1, 0, 2}});
  tnSetCurrentTool(kToolSelectScatterPoints3D);
  scGetScatterLocked(SCATTER_KIND_3D) = true;
  select({0, 1});
  EXPECT_EQ(ewDragVertices(0, nullptr, kToolSelectScatterPoints3D), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The vertices must be unlocked before moving them.");
  EXPECT_EQ(vertices[1]->x, 1);
}

TEST_F(EditToolsTest, ATriangleIsMadeCounterClockwiseUnlessFlatOrOverlapping) {
  tinrec* tin = activeTin({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 2, 0}, {1, 1, 0}, {3, 3, 0}});
  EXPECT_FALSE(etAddTriangleFromVertices(*tin, vertices[0], vertices[1], vertices[2]));
  EXPECT_EQ(ui.messages.back().text, "error: triangle would have zero area");
  EXPECT_EQ(tin->triangles.count, 0);

  ASSERT_TRUE(etAddTriangleFromVertices(*tin, vertices[0], vertices[3], vertices[1]));  // clockwise
  EXPECT_GT(trSignedArea2(*tin->triangles.head), 0);

  EXPECT_FALSE(etAddTriangleFromVertices(*tin, vertices[0], vertices[1], vertices[4]));
  EXPECT_EQ(ui.messages.back().text, "error: overlapping triangles");
  EXPECT_EQ(tin->triangles.count, 1);
}

TEST_F(EditToolsTest, DeleteRemovesTheSelectedScatterPointsWithTheirValues) {
  scatterrec* set = activeSet(SCATTER_KIND_2D, {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}});
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.values = {{1, 2, 3}};
  steps.times = {0};
  steps.minima = {1};
  steps.maxima = {3};
  scNewScatterDataSet(*set, steps);
  tnSetCurrentTool(kToolSelectScatterPoints2D);
  EXPECT_FALSE(seCanDeleteSelection());
  select({1});
  ASSERT_TRUE(seCanDeleteSelection());
  utDeleteSelection();
  EXPECT_EQ(set->points.count, 2);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  set->points.scalars.head()->GetScalarValues(0, values, flags);
  EXPECT_EQ(values, (std::vector<float>{1, 3}));
  EXPECT_TRUE(seSelectedVertices().empty());
}

TEST_F(EditToolsTest, ATypedValueGoesToTheSelectedScatterPointsAndATinVertexRefusesIt) {
  activeTin({{0, 0, 1}});
  tnSetCurrentTool(kToolSelectVertices);
  select({0});
  EXPECT_NE(ewApplyTypedValue(kToolSelectVertices, 5.0f, 1.0f), 0);
  seClearSelectedVertices(true);
  vertices.clear();

  scatterrec* set = activeSet(SCATTER_KIND_2D, {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}});
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.values = {{1, 2, 3}};
  steps.times = {0};
  steps.minima = {1};
  steps.maxima = {3};
  set->points.scalars.SetActive(scNewScatterDataSet(*set, steps));
  tnSetCurrentTool(kToolSelectScatterPoints2D);
  select({0, 2});
  EXPECT_EQ(ewApplyTypedValue(kToolSelectScatterPoints2D, 9.0f, 1.0f), 0);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  set->points.scalars.head()->GetScalarValues(0, values, flags);
  EXPECT_EQ(values, (std::vector<float>{9, 2, 9}));
  EXPECT_EQ(vertices[2]->z, 9) << "a 2D point's z is its value";
  EXPECT_EQ(set->points.scalars.head()->GetTimestepMax(0), 9);
}

TEST_F(EditToolsTest, DeleteRemovesSelectedTinVerticesWithTheirTriangles) {
  tinrec* tin = activeTin({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  addTriangle(tin->triangles, vertices[0], vertices[1], vertices[2]);
  addTriangle(tin->triangles, vertices[1], vertices[3], vertices[2]);
  tnSetCurrentTool(kToolSelectVertices);
  select({0});
  utDeleteSelection();
  EXPECT_EQ(tin->vertices.count, 3);
  EXPECT_EQ(tin->triangles.count, 1);
  EXPECT_EQ(tin->vertices.head->id, 1) << "the rest are numbered again";
}

}  // namespace
