// Sampling solutions at observation points: the points of a coverage, the solution times, and the
// grid and 2D mesh samplers.
#include <gtest/gtest.h>

#include <cstdio>

#include "ObservationFixture.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "models/observations/points/ObservationSampling.h"

namespace {

// Start value of each result cell. The samples expected here are zero or more, so a -1 left in a
// cell shows that the sampler never wrote there, which differs from the -9999999 that the mesh
// sampler writes.
constexpr double kUnset = -1.0;

class SamplingTest : public ObservationFixture {
 protected:
  void SetUp() override {
    ObservationFixture::SetUp();
    fdiExchange3DGridDefaults(2);
  }
  // 2 x 2 cells of 10 x 10 in two layers of 10, the top at z = 20; layer 1 on top.
  static void buildGrid() {
    // The cell counts and lengths give cells of 20 / 2 = 10 along each axis. The negative k axis
    // lets k count downwards, so z = 15 lies in layer 1 and z = 5 in layer 2.
    gridcreaterec p;
    p.numCellsX = 2, p.numCellsY = 2, p.numCellsZ = 2;
    p.lengthX = 20.0, p.lengthY = 20.0, p.lengthZ = 20.0;
    p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }
  // Per step s the value 100 s + 10 k (k the layer) at every cell.
  static std::vector<std::vector<float>> layerValues(int steps) {
    // One value for each of the 2 x 2 x 2 = 8 cells.
    std::vector<std::vector<float>> values(steps, std::vector<float>(8));
    // Cell ids count from 1 and the vector from 0, hence the id less one as index. For s = 1 and k
    // = 2 the value is 100 + 20 = 120.
    for (int s = 0; s < steps; ++s)
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
          for (int k = 1; k <= 2; ++k) values[s][geGet3DCell(i, j, k)->id() - 1] = float(100 * s + 10 * k);
    return values;
  }
  // Rows are times and columns are points, the shape the samplers fill in place.
  static std::vector<std::vector<double>> unset(std::size_t times, std::size_t points) {
    return std::vector<std::vector<double>>(times, std::vector<double>(points, kUnset));
  }
};

TEST_F(SamplingTest, GridPointsAreSampledInTheirCellOrTheirLayer) {
  buildGrid();
  functionrec* conc = dataset(solution("/runs/site.ucn", SOLUTION_MT3DMS), "benzene", 0, layerValues(2), {1.0, 2.0});
  // In order: inside layer 1, inside layer 2, above the top at z = 20, and beyond the grid's 20 in
  // x.
  const std::vector<Point3d> points = {{5, 5, 15}, {15, 15, 5}, {5, 5, 50}, {50, 5, 5}};
  std::vector<std::vector<double>> results = unset(2, points.size());
  obGetGridValuesAtPoints(points, results, {1.0, 2.0}, conc, {});
  EXPECT_EQ(results[0], (std::vector<double>{10, 20, kUnset, kUnset})) << "above and beside the grid: unchanged";
  EXPECT_EQ(results[1], (std::vector<double>{110, 120, kUnset, kUnset}));

  results = unset(1, points.size());
  // With a layer given for each point, z no longer counts: the third point, at z = 50, now gets
  // layer 2's value of 20. The fourth stays unset because its x still lies outside every column.
  obGetGridValuesAtPoints(points, results, {1.0}, conc, {2, 1, 2, 1});
  EXPECT_EQ(results[0], (std::vector<double>{20, 10, 20, kUnset})) << "the layer decides, whatever z";

  results = unset(1, 1);
  // This dataset hangs directly under the grid root instead of under a solution, and even a point
  // inside a cell then gets no value.
  obGetGridValuesAtPoints({{5, 5, 15}}, results, {1.0}, dataset(gridRoot, "loose", 0, layerValues(1)), {});
  EXPECT_EQ(results[0][0], kUnset) << "no solution dataset: nothing sampled";
}

TEST_F(SamplingTest, AStepWithoutValuesStopsTheSampling) {
  buildGrid();
  functionrec* conc = dataset(solution("/runs/site.ucn", SOLUTION_MT3DMS), "benzene", 0, layerValues(2), {1.0, 2.0});
  // The dataset's values sit in a file, so deleting it makes the steps unreadable. The check on
  // the return value proves that there was a file to delete.
  ASSERT_EQ(std::remove(conc->GetFilePath().c_str()), 0);
  std::vector<std::vector<double>> results = unset(2, 1);
  obGetGridValuesAtPoints({{5, 5, 15}}, results, {1.0, 2.0}, conc, {});
  // The reader tells of the missing file, the sampler of the step; the second step is not tried.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "Error getting scalar data for observation point");
  EXPECT_EQ(results, unset(2, 1));
}

TEST_F(SamplingTest, SolutionTimesAndTheCurrentStepTime) {
  coveragerec* c = observingCoverage({"Head"});
  ETreeItemSolution* run = solution("/runs/site.mfs", SOLUTION_MODFLOW);
  functionrec* head = dataset(run, "head", 8, {{1}, {2}, {3}}, {5.0, 7.0, 9.0});
  // The 42 tells a list that was left alone from one that was emptied.
  std::vector<double> times{42.0};
  obGetSolutionTimes(times, c, 0, "", false);
  EXPECT_EQ(times, (std::vector<double>{42.0})) << "no solution name: untouched";
  obGetSolutionTimes(times, c, 0, run->GetName(), false);
  // With false each step gives the time at which it begins: 0 for the first, then the end of the
  // step before. The last time, 9, therefore drops out.
  EXPECT_EQ(times, (std::vector<double>{0.0, 5.0, 7.0}));
  obGetSolutionTimes(times, c, 0, run->GetName(), true);
  EXPECT_EQ(times, (std::vector<double>{5.0, 7.0, 9.0}));
  // A name that matches no solution empties the list, unlike the empty name above.
  obGetSolutionTimes(times, c, 0, "other", true);
  EXPECT_TRUE(times.empty());

  double time = -1.0;
  // Steps count from 0, so 2 is the third step, at time 9.
  head->SetCurrentTimestep(2);
  EXPECT_TRUE(obGetSolutionStepTime(time, c, 0));
  EXPECT_DOUBLE_EQ(time, 9.0) << "the current step, not the value count";
  EXPECT_FALSE(obGetSolutionStepTime(time, c, 1));
  // The failed call sets the time to 0 and does not leave the 9 from before.
  EXPECT_DOUBLE_EQ(time, 0.0);
}

TEST_F(SamplingTest, PointsOfACoverageWithTheirLayersWhenPlacedByLayer) {
  coveragerec* c = observingCoverage({"Head"});
  fpointrec* a = pointAt(c, {1, 2, 3});
  fpointrec* b = pointAt(c, {4, 5, 6});
  EAttTable& table = *atts(c).GetTable(FK_POINT);
  table.SetStringValueByName(table.FindRowById(a->info->id), "Name", "MW-1");
  if (table.GetColumnIndex("Layer") == -1) table.AddColumn(EAttColumn({"Layer", ATT_INT, ATT_EDIT_INT, 0}));
  atts(c).SetIntValue(FK_POINT, b->info->id, "Layer", 3);
  // The 9 is there to show that collecting by z empties a list that held something.
  std::vector<int> ids, layers{9};
  std::vector<std::string> names;
  std::vector<Point3d> where;
  obCollectObservationPoints(ids, c, {a, b}, names, where, layers);
  EXPECT_EQ(ids, (std::vector<int>{a->info->id, b->info->id}));
  // Only the first point was given a name, so the second falls back to one made from its id.
  EXPECT_EQ(names, (std::vector<std::string>{"MW-1", "point_" + std::to_string(b->info->id)}));
  EXPECT_EQ(where[1].z, 6.0);
  EXPECT_TRUE(layers.empty()) << "placed by z";
  // This option switches the coverage from placing points by z to placing them by layer. The
  // layers then run parallel to the points, so index 1 is the second point.
  atts(c).m_obsOption = 1;
  obCollectObservationPoints(ids, c, {a, b}, names, where, layers);
  EXPECT_EQ(layers[1], 3);
}

TEST_F(SamplingTest, Mesh2dPointsOutsideTheMeshGetTheNoValueMarker) {
  GlobalMesh mesh(me2DMesh());
  // The nodes hold 0, 10 and 20 in this order. The first test point lies halfway along the edge
  // from 0 to 10 and gets 5.
  mesh.element(mesh.nodes({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}), 1);
  functionrec* pore = dataset(solution("/runs/site.s2d", SOLUTION_SEEP2D), "pore", 4, {{0, 10, 20}});
  std::vector<std::vector<double>> results = unset(1, 2);
  obGetMesh2dValuesAtPoints({{5, 0, 0}, {20, 20, 0}}, results, {0.0}, pore);
  EXPECT_DOUBLE_EQ(results[0][0], 5.0);
  // Unlike the grid sampler, which leaves the cell as it was, this one overwrites it for a point
  // outside.
  EXPECT_DOUBLE_EQ(results[0][1], -9999999.0);
}

}  // namespace
