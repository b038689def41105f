/*
 * Exercises two scatter commands that turn points into other model geometry: a grid laid around a
 * set, and a mesh whose nodes are the points. The fixture puts lambdas in place of the create-grid
 * dialog and the box lookup, so a test can read the parameters a command proposed. A test makes a
 * set, queues the answers to the questions the command will ask, runs it, and then reads the
 * global grid, mesh and scatter lists. Since those are global, they are reset before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/grid/GridCreateCommands.h"
#include "app/scatter/BoundingGrid.h"
#include "data/DataSet.h"
#include "data/tree/ProjectTree.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"
#include "platform/RecordingUserInterface.h"

namespace {

class BoundingGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
    fdiResetGridModelHooks();
    fdiExchange2DGridDefaults(2);
    fdiExchange3DGridDefaults(2);
    // Returning true accepts the proposal unchanged. The lambda writes into this fixture, so
    // TearDown must unhook it before the fixture is destroyed.
    fdiSetCreateGridDialog([this](gridcreaterec& params) {
      shown = params;
      ++dialogs;
      return true;
    });
    // Gives the box of the active set. Both corners start at the first point, not at zero, so a
    // set lying away from the origin would still get a tight box; the set must therefore hold a
    // point. The three points made by set() give (0, 0, 1) to (100, 80, 3).
    fdiSetScatterBoxLookup([](bool from2D, int, Point3d& min, Point3d& max) {
      const scatterrec* set = (from2D ? scGet2DScatterList() : scGet3DScatterList()).active;
      if (!set) return false;
      min = max = {set->points.head->x, set->points.head->y, set->points.head->z};
      for (const vertexrec* v = set->points.head; v; v = v->next) {
        min = {std::min(min.x, v->x), std::min(min.y, v->y), std::min(min.z, v->z)};
        max = {std::max(max.x, v->x), std::max(max.y, v->y), std::max(max.z, v->z)};
      }
      return true;
    });
  }
  void TearDown() override {
    fdiSetCreateGridDialog({});
    fdiSetScatterBoxLookup({});
    daDelete3DMeshData();
    daDelete3DGridData(0);
    daDelete2DGridData();
    fdiResetGridModelHooks();
    scResetScatterModule();
    ptResetTree();
  }
  // A set of three points with one dataset, value 10 id.
  static scatterrec* set(bool is2D) {
    scatterrec* s = is2D ? scCreateScatterSet(scGet2DScatterList(), false)
                         : scCreate3DScatterSet(scGet3DScatterList(), false);
    for (const Point3d& p : {Point3d{0, 0, 1}, Point3d{100, 0, 2}, Point3d{50, 80, 3}}) {
      vertexrec* v = nullptr;
      vrAddVertex(s->points, v, true);
      v->x = p.x, v->y = p.y, v->z = p.z;
      // The count already includes the point just added, so the ids run 1, 2, 3.
      v->id = s->points.count;
    }
    EDataSetList::ScalarSteps steps;
    steps.name = "c", steps.values = {{10.0f, 20.0f, 30.0f}}, steps.times = {0.0};
    steps.minima = {10.0f}, steps.maxima = {30.0f};
    EXPECT_NE(scNewScatterDataSet(*s, steps), nullptr);
    return s;
  }
  gridcreaterec shown;
  int dialogs = 0;
  RecordingUserInterface ui;
};

TEST_F(BoundingGridTest, TheNewGridIsProposedAroundThePointsAndKeepingTheOldGridCreatesNothing) {
  set(true);
  ASSERT_TRUE(scBoundingGrid(5, 4, false));
  ASSERT_TRUE(ge2DGrid().exists());
  // The bounds are inequalities because the proposal may reach beyond the points; it only has to
  // cover x from 0 to 100 and y up to 80.
  EXPECT_LE(shown.originX, 0.0);
  EXPECT_GE(shown.originX + shown.lengthX, 100.0);
  EXPECT_GE(shown.originY + shown.lengthY, 80.0);

  gridcreaterec p;
  // A 2 x 2 x 1 grid has 4 cells, the number that must still be there after the refusal.
  p.is2D = 0, p.numCellsX = 2, p.numCellsY = 2, p.numCellsZ = 1;
  p.lengthX = p.lengthY = p.lengthZ = 10.0;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  ui.queueAnswer(IDCANCEL);
  EXPECT_FALSE(scBoundingGrid(5, 7, false));
  EXPECT_EQ(ui.messages.back().text, "Only one 3D grid can be displayed; delete existing grid?");
  EXPECT_EQ(ge3DGrid().NumCells(), 4);
  // The one dialog belongs to the 2D grid above: Cancel ended the second call before it reached
  // the dialog.
  EXPECT_EQ(dialogs, 1);
}

TEST_F(BoundingGridTest, PointsBecomeMeshNodesWithTheirDataSetsAndNoKeepsTheSet) {
  scatterrec* points = set(false);
  ui.queueAnswer(IDNO);
  ASSERT_TRUE(scScatterPointsTo3DMeshNodes(false));
  EXPECT_EQ(ui.messages.back().text, "Delete existing 3D scatter points?");
  EXPECT_EQ(scGet3DScatterList().active, points);
  meshrec& mesh = me3DMesh();
  std::vector<std::vector<double>> nodes;
  // Id and coordinates go into one row, so a single comparison checks numbering, order and
  // location.
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) nodes.push_back({double(n->id), n->x, n->y, n->z});
  EXPECT_EQ(nodes, (std::vector<std::vector<double>>{{1, 0, 0, 1}, {2, 100, 0, 2}, {3, 50, 80, 3}}));
  // The set's dataset is copied and the nodes get their elevation dataset, as every new mesh's nodes do.
  std::vector<std::vector<float>> datasets;
  for (functionrec* d = mesh.nodes.scalarDataSets.head(); d; d = d->next.get()) {
    std::vector<float> values;
    std::vector<unsigned char> active;
    ASSERT_TRUE(d->GetScalarValues(0, values, active));
    datasets.push_back(values);
  }
  // Datasets are counted by their values, not looked up by position, so their order in the list is
  // left open. 1, 2, 3 are the z values of the points.
  EXPECT_EQ(std::count(datasets.begin(), datasets.end(), std::vector<float>{10.0f, 20.0f, 30.0f}), 1);
  EXPECT_EQ(std::count(datasets.begin(), datasets.end(), std::vector<float>{1.0f, 2.0f, 3.0f}), 1);
  EXPECT_TRUE(mesh.visible);

  // A second conversion first asks to replace the mesh; Cancel keeps it.
  ui.queueAnswer(IDCANCEL);
  EXPECT_FALSE(scScatterPointsTo3DMeshNodes(false));
  EXPECT_EQ(ui.messages.back().text, "Only one 3D mesh can be displayed; delete existing mesh?");
  EXPECT_EQ(mesh.nodes.numNodes, 3);
  // Two questions come in this order: OK replaces the mesh, then Yes deletes the points. Three
  // nodes afterwards, not six, show that the old mesh was replaced and not added to.
  ui.queueAnswer(IDOK);
  ui.queueAnswer(IDYES);
  ASSERT_TRUE(scScatterPointsTo3DMeshNodes(false));
  EXPECT_EQ(mesh.nodes.numNodes, 3);
  EXPECT_EQ(scGet3DScatterList().head, nullptr);
}

}  // namespace
