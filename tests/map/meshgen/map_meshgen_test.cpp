// Meshing map polygons into the 2D mesh: arc spacing by size, paving rows, relaxation, the driver's
// messages and a table of polygons whose meshes must be valid and conforming.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/geom/Polygons.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/MeshRenumbering.h"
#include "geom/mesh/edit/NodeRelaxation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageList.h"
#include "map/features/TopologyLinks.h"
#include "map/meshgen/MeshingCases.h"
#include "map/meshgen/ArcSampling.h"
#include "map/meshgen/MapToMesh.h"
#include "map/meshgen/MeshCompletion.h"
#include "map/meshgen/MeshingPolygons.h"
#include "map/meshgen/OldMeshInsertion.h"
#include "map/meshgen/Paving.h"
#include "map/meshgen/PolygonTessellation.h"
#include "map/meshgen/PavingSupport.h"
#include "map/meshgen/SizeRedistribution.h"
#include "map/topology/PolygonBuilding.h"
#include "base/Messages.h"
#include "data/FileBackedDataSets.h"
#include "data/NodeList.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/MapSelections.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"
#include "data/materials/MaterialZones.h"
#include "platform/RecordingUserInterface.h"
#include "support/SilentProgressBar.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<SizePoint> straight(double length, double size, int points = 2) {
  std::vector<SizePoint> p;
  for (int i = 0; i < points; ++i) p.push_back({length * i / (points - 1), 0.0, 0.0, size});
  return p;
}

TEST(SizeRedistribution, StraightArcsTakeWholeSegmentsOfTheSize) {
  const struct {
    double size;
    std::vector<double> inner;  // x of the new vertices
  } cases[] = {{2.0, {2, 4, 6, 8}}, {4.0, {10.0 / 3, 20.0 / 3}}, {4.2, {5.0}}, {12.0, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    std::vector<Point3d> out;
    ASSERT_TRUE(myiPlaceBySize(straight(10.0, c.size), false, out));
    ASSERT_EQ(out.size(), c.inner.size() + 2);
    EXPECT_DOUBLE_EQ(out.front().x, 0.0);
    EXPECT_DOUBLE_EQ(out.back().x, 10.0);
    for (size_t i = 0; i < c.inner.size(); ++i) EXPECT_NEAR(out[i + 1].x, c.inner[i], 1e-9);
  }
}

TEST(SizeRedistribution, AClosedArcKeepsTwoProfilePoints) {
  std::vector<SizePoint> ring;
  for (int k = 0; k <= 6; ++k) ring.push_back({std::cos(k * kPi / 3), std::sin(k * kPi / 3), 0.0, 100.0});
  std::vector<Point3d> out;
  ASSERT_TRUE(myiPlaceBySize(ring, true, out));
  ASSERT_EQ(out.size(), 4u);
  EXPECT_DOUBLE_EQ(out[1].x, ring[7 / 3].x);
  EXPECT_DOUBLE_EQ(out[2].y, ring[14 / 3].y);
  EXPECT_FALSE(myiPlaceBySize({ring[0], ring[0]}, true, out));
}

// An arc between two sized polygons follows both profiles: every point of either, each with the mean
// of the two sizes there (linear along the other profile's segment).
TEST(SizeRedistribution, AveragedProfilesMergeThePointsOfBoth) {
  std::vector<SizePoint> a{{0, 0, 1, 2}, {6, 0, 1, 6}, {10, 0, 1, 2}};
  const std::vector<SizePoint> b{{0, 0, 1, 4}, {4, 0, 1, 4}, {10, 0, 1, 6}};
  myiAveragePavingWeightArrays(a, b);
  const double x[] = {0, 4, 6, 10};
  const double size[] = {3, (2 + 4 * 4.0 / 6 + 4) / 2, (6 + 4 + 2 * 2.0 / 6) / 2, 4};
  ASSERT_EQ(a.size(), 4u);
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(a[i].x, x[i], 1e-12);
    EXPECT_NEAR(a[i].size, size[i], 1e-12);
    EXPECT_EQ(a[i].z, 1.0);
  }
}

// The row point of a clockwise loop's reflex corner at the origin with arms of length 2 along
// -x and along the direction at the angle.
std::vector<Point3d> cornerRow(double theta) {
  // E on +x, F the corner's region angle counter-clockwise from E (the loop runs clockwise).
  const Point3d corner{0, 0, 0}, e{2, 0, 0}, f{2 * std::cos(theta), 2 * std::sin(theta), 0};
  const Point3d far{(e.x + f.x) * 4, (e.y + f.y) * 4, 0};
  return meiPaveRow({e, corner, f, far});
}

TEST(Paving, ReflexCornersGetFanPoints) {
  const auto fan = [](double theta) {
    std::vector<Point3d> near;
    // The apexes on the two arms lie 2 from the corner, the fan points nearer.
    for (const Point3d& p : cornerRow(theta))
      if (std::hypot(p.x, p.y) < 1.9) near.push_back(p);
    return near;
  };
  const std::vector<Point3d> one = fan(240.0 * kPi / 180);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NEAR(std::hypot(one[0].x, one[0].y), 4 * 0.4330127019, 1e-9);
  EXPECT_NEAR(std::atan2(one[0].y, one[0].x), 120.0 * kPi / 180, 1e-9);
  EXPECT_EQ(fan(270.0 * kPi / 180).size(), 2u);
}

// A clockwise square of side 4 with `perSide` equal segments on each side.
std::vector<Point3d> clockwiseSquare(int perSide) {
  const double corners[4][2] = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
  std::vector<Point3d> loop;
  for (int side = 0; side < 4; ++side) {
    const double* a = corners[side];
    const double* b = corners[(side + 1) % 4];
    for (int k = 0; k < perSide; ++k)
      loop.push_back({a[0] + (b[0] - a[0]) * k / perSide, a[1] + (b[1] - a[1]) * k / perSide, 0});
  }
  return loop;
}

TEST(Paving, StraightSegmentsGetAnApexInsideAndCornerSegmentsNone) {
  const struct {
    int perSide;
    size_t apexes;  // two corner segments per corner get none
  } cases[] = {{1, 0}, {2, 0}, {4, 8}, {5, 12}};
  for (const auto& c : cases) {
    const std::vector<Point3d> row = meiPaveRow(clockwiseSquare(c.perSide));
    ASSERT_EQ(row.size(), c.apexes) << c.perSide;
    const double height = 0.866025403784 * 4.0 / c.perSide;
    for (const Point3d& p : row) {
      // Each apex stands on its side at the height of the equilateral triangle, inside the square.
      const double fromSide = std::min({p.x, p.y, 4.0 - p.x, 4.0 - p.y});
      EXPECT_NEAR(fromSide, height, 1e-9) << c.perSide;
    }
  }
}

TEST(Paving, ARowDropsThePointOfATurnSharperThan270Degrees) {
  using Points = std::vector<std::pair<double, double>>;
  const struct {
    const char* what;
    Points added, row;
  } cases[] = {
      {"straight on", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {"a turn of about 256 degrees stays", {{0, 0}, {1, 0}, {1.5, 2}, {2, 4}}, {{0, 0}, {1, 0}, {1.5, 2}, {2, 4}}},
      {"a spike of about 297 degrees goes", {{0, 0}, {1, 0}, {0.5, 1}, {0, 2}}, {{0, 0}, {0.5, 1}, {0, 2}}},
  };
  for (const auto& c : cases) {
    std::vector<Point3d> row;
    bool sharpTurn = false;
    for (const auto& [x, y] : c.added) myiAddPointToArc(row, {x, y, 0}, sharpTurn);
    Points got;
    for (const Point3d& p : row) got.emplace_back(p.x, p.y);
    EXPECT_EQ(got, c.row) << c.what;
  }
}

std::vector<Point3d> loopOf(const std::vector<std::pair<double, double>>& points) {
  std::vector<Point3d> loop;
  for (const auto& [x, y] : points) loop.push_back({x, y, 0});
  return loop;
}

TEST(Paving, RowLoopsKeepWhatTheRowsStillBound) {
  const auto square = [](double x0, double y0, double x1, double y1, bool clockwise) {
    std::vector<std::pair<double, double>> p{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (clockwise) std::reverse(p.begin(), p.end());
    return loopOf(p);
  };
  const struct {
    const char* name;
    std::vector<std::vector<Point3d>> rows;
    int outsides, holes;
    double area;  // of the region the loops bound
  } cases[] = {
      // The top side dips below the bottom side in the neck: the lobes go on, the twisted middle goes.
      {"a row crossing itself at a neck",
       {loopOf({{0, 0}, {0, 4}, {4, 4}, {5, 1}, {6, 4}, {10, 4}, {10, 0}, {6, 0}, {5, 3}, {4, 0}})},
       2, 0, 2 * (16 + 4.0 / 3)},
      {"an inverted row", {square(0, 0, 10, 10, false)}, 0, 0, 0.0},
      {"a hole row inside", {square(0, 0, 10, 10, true), square(3, 3, 7, 7, false)}, 1, 1, 84.0},
      {"a hole row across the outside row", {square(0, 0, 10, 10, true), square(3, -1, 7, 3, false)}, 1, 0, 88.0},
      {"two hole rows run together", {square(0, 0, 10, 10, true), square(2, 2, 5, 5, false), square(4, 4, 8, 8, false)},
       1, 1, 100.0 - 9 - 16 + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int outsides = 0, holes = 0;
    double area = 0.0;
    for (const std::vector<Point3d>& loop : meiClassifyRowLoops(c.rows)) {
      const double signedArea = gmPolygonArea(loop.data(), int(loop.size()));
      (signedArea < 0 ? outsides : holes)++;
      area -= signedArea;
    }
    EXPECT_EQ(outsides, c.outsides);
    EXPECT_EQ(holes, c.holes);
    EXPECT_NEAR(area, c.area, 1e-9);
  }
}

TEST(Paving, PointsOfALoopNearerThanTheDistanceBecomeOne) {
  using Points = std::vector<std::pair<double, double>>;
  const struct {
    const char* what;
    Points loop;
    std::vector<Points> kept;
    Points left;  // points of fragments with no room inside
  } cases[] = {
      {"two neighbours at their midpoint", {{0, 0}, {0, 4}, {4, 4}, {4, 0.2}, {4, 0}},
       {{{0, 0}, {0, 4}, {4, 4}, {4, 0.1}}}, {}},
      {"the first and the last point", {{0.1, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}},
       {{{0.05, 0}, {0, 4}, {4, 4}, {4, 0}}}, {}},
      {"a pinch splits the loop into its lobes", {{0, 0}, {0, 4}, {2, 2.1}, {4, 4}, {4, 0}, {2, 1.9}},
       {{{2, 2}, {0, 0}, {0, 4}}, {{2, 2}, {4, 4}, {4, 0}}}, {}},
      {"a slot narrower than the distance becomes a point",
       {{0, 0}, {0, 2}, {2, 2}, {2, 1}, {2.2, 1}, {2.2, 2}, {4, 2}, {4, 0}},
       {{{2.1, 2}, {4, 2}, {4, 0}, {0, 0}, {0, 2}}}, {{2.1, 1.5}}},
      {"a sliver goes to a point", {{0, 0}, {0, 4}, {0.1, 0.2}}, {}, {{0.025, 2.05}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Point3d> points;
    std::vector<Points> kept;
    for (const PointLoop& loop : myiMergeClosePoints(loopOf(c.loop), 0.5, points)) {
      Points got;
      for (const Point3d& p : loop) got.emplace_back(std::round(p.x * 1e9) / 1e9, std::round(p.y * 1e9) / 1e9);
      kept.push_back(got);
    }
    EXPECT_EQ(kept, c.kept);
    Points left;
    for (const Point3d& p : points) left.emplace_back(std::round(p.x * 1e9) / 1e9, std::round(p.y * 1e9) / 1e9);
    EXPECT_EQ(left, c.left);
  }
}

// A corridor one unit wide closed off at size 1: its inside is walked from a corner, so the seeds
// follow the corridor and every unit cell of it has one near, none bunched in the middle.
TEST(Paving, SeedsOfAClosedOffFrontSpreadAlongIt) {
  using Cells = std::vector<std::pair<double, double>>;  // centres of the corridor's unit cells
  const auto clockwise = [](std::initializer_list<std::pair<int, int>> corners) {
    PointLoop loop;
    const std::vector<std::pair<int, int>> c(corners);
    for (size_t i = 0; i < c.size(); ++i) {
      const auto [x0, y0] = c[i];
      const auto [x1, y1] = c[(i + 1) % c.size()];
      const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
      for (int k = 0; k < steps; ++k)
        loop.push_back({x0 + double(k * (x1 - x0)) / steps, y0 + double(k * (y1 - y0)) / steps, 0.0});
    }
    return loop;
  };
  const auto row = [](int n, bool alongX) {
    Cells cells;
    for (int i = 0; i < n; ++i) cells.emplace_back(alongX ? i + 0.5 : 0.5, alongX ? 0.5 : i + 0.5);
    return cells;
  };
  Cells corner = row(6, false);
  for (int i = 1; i < 6; ++i) corner.emplace_back(i + 0.5, 0.5);
  const struct {
    const char* what;
    PointLoop outside;
    Cells cells;
  } cases[] = {
      {"a straight corridor", clockwise({{0, 0}, {0, 1}, {12, 1}, {12, 0}}), row(12, true)},
      {"a corridor round a corner", clockwise({{0, 0}, {0, 6}, {1, 6}, {1, 1}, {6, 1}, {6, 0}}), corner},
  };
  MeshingState& state = myiState();
  state.minSize = state.maxSize = 1.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DensityPolygon region{c.outside, {}};
    const std::vector<Point3d> seeds = myiSeedInteriorPoints(region);
    ASSERT_FALSE(seeds.empty());
    for (const Point3d& p : seeds) EXPECT_TRUE(myiInDensityRegion(region, p.x, p.y)) << p.x << " " << p.y;
    for (const auto& [x, y] : c.cells) {
      double nearest = 1e300;
      for (const Point3d& p : seeds) nearest = std::min(nearest, std::hypot(p.x - x, p.y - y));
      EXPECT_LE(nearest, 1.0) << "no seed near the cell at " << x << " " << y;
    }
  }
  myiResetMeshingState();
}

TEST(MeshCompletion, NodesWithinHalfTheMinimumSizeOfAnEarlierOneGoAndTheOthersAreNumberedInOrder) {
  MeshingState& state = myiState();
  state.xmin = 0, state.xmax = 10, state.ymin = 0, state.ymax = 10;
  state.minSize = 1.0, state.maxSize = 2.0;
  meshrec scratch(3);
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.3, 0.0}, {0.0, 0.6}, {5.0, 5.0}, {5.2, 5.2}, {9.0, 9.0}}) {
    noderec* n = noNewNode(&scratch.nodes, true, false);
    n->x = x, n->y = y;
  }
  ASSERT_TRUE(myiDuplicateNodeCheck(scratch));
  std::vector<std::tuple<int, double, double>> kept;
  for (const noderec* n = scratch.nodes.first.get(); n; n = n->next.get()) kept.emplace_back(n->id, n->x, n->y);
  EXPECT_EQ(kept, (std::vector<std::tuple<int, double, double>>{{1, 0, 0}, {2, 0, 0.6}, {3, 5, 5}, {4, 9, 9}}));
  myiResetMeshingState();
}

// The foreground grid of a 10 x 10 square at maximum size 2 has 6 x 6 cells of area 4 over the grown
// bounds; a cell is split into quarters only when its area exceeds 2.17 s², and never twice.
TEST(MeshCompletion, ForegroundCellsAreRefinedOnceWhereTheSizeIsSmall) {
  const struct {
    double size;
    int nodes;
  } cases[] = {
      {1.5, 7 * 7},     // 4 < 2.17 x 2.25: the grid points alone
      {1.35, 13 * 13},  // 4 > 2.17 x 1.8225: every cell gains its edge midpoints and centre
      {0.1, 13 * 13},   // far smaller still gains no more than those five points a cell
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    MeshingState& state = myiState();
    state.meshType = MESH_TESSELLATE;
    state.xmin = 0, state.xmax = 10, state.ymin = 0, state.ymax = 10;
    state.minSize = c.size, state.maxSize = 2.0;
    std::vector<MeshingPoint> square;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.0, 10.0}, {10.0, 10.0}, {10.0, 0.0}, {0.0, 0.0}})
      square.push_back({x, y, 0.0, c.size});
    state.boundary.resize(1);
    state.boundary[0].points = square;
    meshrec scratch(2);
    ASSERT_TRUE(myiMakeForegroundGrid(scratch));
    EXPECT_EQ(scratch.nodes.numNodes, 7 * 7);
    ASSERT_TRUE(myiMakeForegroundMesh(scratch));
    EXPECT_EQ(scratch.nodes.numNodes, c.nodes);
    myiHashTable(false);
    myiResetMeshingState();
  }
}

// A closed polygon's string ends on its first node, whether or not its points repeat the first one;
// an open one is not closed. A point on a node already in the mesh reuses that node.
TEST(MeshCompletion, ForcedPolygonsGiveStringsClosedOnTheirFirstNode) {
  const struct {
    const char* name;
    std::vector<std::pair<double, double>> points;
    bool closed;
    size_t length;  // the nodes of the string
    bool endsOnFirst;
  } cases[] = {
      {"closed, last point repeating the first", {{0, 0}, {0, 4}, {4, 4}, {0, 0}}, true, 4, true},
      {"closed, first point not repeated", {{0, 0}, {0, 4}, {4, 4}}, true, 4, true},
      {"open", {{0, 0}, {0, 4}, {4, 4}}, false, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    meshrec scratch(2);
    noderec* existing = noNewNode(&scratch.nodes, true, false);
    existing->x = 0.0, existing->y = 4.0;
    std::vector<MeshingPolygon> polygons(1);
    polygons[0].closed = c.closed;
    for (const auto& [x, y] : c.points) polygons[0].points.push_back({x, y, 0.0, 1.0});
    bool abort = false, retriangulate = false;
    const std::vector<MeshNodeString> strings =
        myiForcePolygonsIntoMesh(polygons, scratch, abort, retriangulate, nullptr);
    ASSERT_EQ(strings.size(), 1u);
    const MeshNodeString& string = strings[0];
    ASSERT_EQ(string.size(), c.length);
    EXPECT_EQ(string.front() == string.back(), c.endsOnFirst);
    EXPECT_EQ(string[1], existing);
    EXPECT_EQ(scratch.nodes.numNodes, 3);
    EXPECT_TRUE(retriangulate);
    EXPECT_FALSE(abort);
    EXPECT_EQ(polygons[0].nodeString, string);
  }
}

// Only what the boundary strings enclose stays: a triangle they do not reach goes as outside, and so
// does one across the string from the square.
TEST(MeshCompletion, ElementsOutsideOrUnreachedByTheBoundaryStringsGo) {
  meshrec scratch(2);
  std::vector<noderec*> n;
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}, {2.0, 0.5}, {5.0, 5.0},
                             {6.0, 5.0}, {5.0, 6.0}}) {
    n.push_back(noNewNode(&scratch.nodes, true, false));
    n.back()->x = x, n.back()->y = y;
  }
  const auto triangle = [&](int a, int b, int c) {
    elementrec* e = nullptr;
    elNewElement(&scratch.elements, &e, 1, 3, -1);
    e->nodes[0] = n[a], e->nodes[1] = n[b], e->nodes[2] = n[c];
    noAddElementToNodes(e);
    return e;
  };
  const elementrec* lower = triangle(0, 1, 2);
  const elementrec* upper = triangle(0, 2, 3);
  triangle(1, 4, 2);  // beyond the string's right side
  triangle(5, 6, 7);  // reached by no string
  // Clockwise: the square lies on the string's right.
  myiDeleteOutsideElements({{n[0], n[3], n[2], n[1], n[0]}}, scratch);
  std::set<const elementrec*> left;
  for (const elementrec* e = scratch.elements.head; e; e = e->next) left.insert(e);
  EXPECT_EQ(left, (std::set<const elementrec*>{lower, upper}));
}

class MeshGenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    feResetCoverageList(nullptr, false);
    feResetPolygonBuildState();
    feSetActiveCoverage(b.coverage, false);
    meiSetRefinePointSource([this](const coveragerec*) { return refines; });
    me2DMesh().Reset();
  }
  void TearDown() override {
    me2DMesh().Reset();
    feSetActiveCoverage(nullptr, false);
  }
  void Fresh() {
    CoverageBuilder::Free(b.coverage);
    b.coverage = nullptr;
    feNewFeatureCoverage(&b.coverage, nullptr, false, nullptr);
    feSetActiveCoverage(b.coverage, false);
    me2DMesh().Reset();
  }
  // A fresh 2D scatter set on the points, with a "size" dataset of the values at them.
  struct SizeSource {
    scatterrec* set = nullptr;
    functionrec* sizes = nullptr;
  };
  static SizeSource sizeDataSet(std::initializer_list<std::pair<double, double>> points,
                                const std::vector<float>& values) {
    scResetScatterModule();
    scatterrec* set = scNewScatteredDataSet(scGet2DScatterList(), SCATTER_KIND_2D);
    for (const auto& [x, y] : points) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = x, v->y = y;
    }
    EDataSetList::ScalarSteps steps;
    steps.name = "size";
    steps.values = {values};
    steps.minima = {*std::min_element(values.begin(), values.end())};
    steps.maxima = {*std::max_element(values.begin(), values.end())};
    return {set, fnNewFunctionToScalarList(&set->points.scalars, MK_SCAT2D, steps, nullptr, nullptr, nullptr)};
  }
  // Every polygon of the coverage takes its sizes from the source.
  void bindSizes(const SizeSource& source) {
    for (fpolyrec* p = b.coverage->polygons.head; p; p = p->next) {
      for (int i = 0; i < 2; ++i) p->props.sources[i] = source.set;
      for (int i = 2; i < 6; ++i) p->props.sources[i] = source.sizes;
    }
  }
  RecordingUserInterface ui;
  CoverageBuilder b;
  std::vector<MeshRefinePoint> refines;
};

// Every element sound, none overlapping a neighbour, every boundary segment an element edge, the
// mesh boundary made of those segments only, the area that of the polygons, no node twice or unused.
void expectValidMesh(const meshrec& mesh, const coveragerec* coverage, double area) {
  double sum = 0;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    EXPECT_FALSE(elIsIllFormed(e)) << "element " << e->id;
    EXPECT_FALSE(elOverlapsNeighbors(e)) << "element " << e->id;
    sum += elComputeArea2D(e);
  }
  EXPECT_NEAR(sum, area, 1e-9 * area);
  std::set<std::pair<long long, long long>> places;
  std::map<std::pair<long long, long long>, const noderec*> byPlace;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    EXPECT_NE(n->elementUses, nullptr) << "unused node " << n->id;
    const std::pair<long long, long long> key{std::llround(n->x * 1e6), std::llround(n->y * 1e6)};
    EXPECT_TRUE(places.insert(key).second) << "two nodes at " << n->x << " " << n->y;
    byPlace[key] = n;
  }
  std::set<std::pair<const noderec*, const noderec*>> segments;
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    std::vector<Point3d> points{{arc->startNode->x, arc->startNode->y, 0}};
    for (const fvertexlink* v = arc->vertices; v; v = v->next) points.push_back({v->vertex->x, v->vertex->y, 0});
    points.push_back({arc->endNode->x, arc->endNode->y, 0});
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const auto a = byPlace.find({std::llround(points[i].x * 1e6), std::llround(points[i].y * 1e6)});
      const auto c = byPlace.find({std::llround(points[i + 1].x * 1e6), std::llround(points[i + 1].y * 1e6)});
      ASSERT_TRUE(a != byPlace.end() && c != byPlace.end()) << "boundary point without node";
      EXPECT_TRUE(elNodesShareEdge(a->second, c->second) || elNodesShareEdge(c->second, a->second))
          << points[i].x << " " << points[i].y;
      segments.insert(std::minmax(a->second, c->second));
    }
  }
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    for (int k = 0; k < 3; ++k)
      if (!elGetEdgeNeighbor(e, k)) {
        EXPECT_TRUE(segments.count(std::minmax<const noderec*>(e->nodes[k], e->nodes[(k + 1) % 3])))
            << "mesh boundary edge off the polygon boundary";
      }
}

TEST_F(MeshGenTest, ValidMeshesOfATableOfPolygons) {
  for (int type : {MESH_TESSELLATE, MESH_PAVE})
    for (const MeshingCase& c : meshingCases()) {
      SCOPED_TRACE(c.name + (type == MESH_PAVE ? " paved" : " tessellated"));
      Fresh();
      refines = c.refines;
      const double area = buildCase(b, c, type, 1, 1.0);
      ASSERT_GT(area, 0.0);
      ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
      ASSERT_GT(me2DMesh().elements.count, 0);
      expectValidMesh(me2DMesh(), b.coverage, area);
      const MeshQuality q = triangleQuality(meshTriangles(me2DMesh()));
      std::printf("%-28s %-12s elements %5d  min angle %6.2f  max angle %6.2f  mean radius ratio %.4f\n",
                  c.name.c_str(), type == MESH_PAVE ? "paving" : "tessellation", q.elements, q.minAngle, q.maxAngle,
                  q.meanRadiusRatio);
    }
}

// The nodes off the mesh boundary inside the box.
int interiorNodesIn(const meshrec& mesh, const Box& box) {
  int count = 0;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (n->x > box[0] && n->y > box[1] && n->x < box[2] && n->y < box[3] && !elIsBoundaryNode(n)) ++count;
  return count;
}

// Rows from opposite sides meet in the middle of a long or thin polygon, pinch at a neck, run into a
// hole near the edge: every polygon still comes out valid, without thin angles, and no part of it is
// left empty.
TEST_F(MeshGenTest, RowsThatMeetLeaveValidMeshesWithNodesInEveryLobe) {
  for (int type : {MESH_PAVE, MESH_TESSELLATE})
    for (double spacing : {1.0, 0.5})
      for (const auto& [c, lobes] : frontMeetingCases()) {
        SCOPED_TRACE(c.name + (type == MESH_PAVE ? " paved" : " tessellated") + " at " + std::to_string(spacing));
        Fresh();
        refines = c.refines;
        const double area = buildCase(b, c, type, 1, spacing);
        ASSERT_GT(area, 0.0);
        ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
        expectValidMesh(me2DMesh(), b.coverage, area);
        const MeshQuality q = triangleQuality(meshTriangles(me2DMesh()));
        EXPECT_GE(q.minAngle, 10.0);
        std::printf("%-20s %-12s %.1f elements %5d  min angle %6.2f  mean radius ratio %.4f\n", c.name.c_str(),
                    type == MESH_PAVE ? "paving" : "tessellation", spacing, q.elements, q.minAngle, q.meanRadiusRatio);
        for (const Box& lobe : lobes)
          EXPECT_GT(interiorNodesIn(me2DMesh(), lobe), 0) << "the lobe from " << lobe[0] << " " << lobe[1];
        EXPECT_EQ(myiState().polygon, nullptr) << "no polygon is kept once it is meshed";
      }
}

bool shown(const RecordingUserInterface& ui, const std::string& text) {
  for (const auto& s : ui.statusTexts)
    if (s.text.find(text) != std::string::npos) return true;
  return false;
}

TEST_F(MeshGenTest, StepTextsBelowFivePolygonsAndACountFromFive) {
  SilentProgressBar bar;
  utSetProgressWindow(&bar);
  for (int count : {4, 5}) {
    SCOPED_TRACE(count);
    Fresh();
    ui.statusTexts.clear();
    MeshingCase row{"row", {}, {}, false};
    for (int k = 0; k < count; ++k) row.rings.push_back({{4.0 * k, 0}, {4.0 * k + 4, 0}, {4.0 * k + 4, 4}, {4.0 * k, 4}});
    ASSERT_DOUBLE_EQ(buildCase(b, row, MESH_PAVE, 1, 1.0), 16.0 * count);
    ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
    EXPECT_EQ(shown(ui, "Creating Mesh..."), count < 5);
    EXPECT_EQ(shown(ui, "Meshing polygon 1 of 5..."), count == 5);
    EXPECT_EQ(shown(ui, "Meshing polygon 5 of 5..."), count == 5);
    EXPECT_EQ(shown(ui, "Meshing polygon 2 of 5... (40%)"), count == 5);
    expectValidMesh(me2DMesh(), b.coverage, 16.0 * count);
  }
  utSetProgressWindow(nullptr);
}

// Only adaptive tessellation shows the forcing of the boundary points as a step of its own.
TEST_F(MeshGenTest, StepTextsFollowTheMeshingType) {
  SilentProgressBar bar;
  utSetProgressWindow(&bar);
  const struct {
    int type;
    bool forcing;
  } cases[] = {{MESH_PAVE, false}, {MESH_TESSELLATE, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Fresh();
    ui.statusTexts.clear();
    MeshingCase square{"square", {{{0, 0}, {6, 0}, {6, 6}, {0, 6}}}, {}, false};
    ASSERT_DOUBLE_EQ(buildCase(b, square, c.type, 1, 1.0), 36.0);
    ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
    EXPECT_TRUE(shown(ui, "Preparing for meshing..."));
    EXPECT_EQ(shown(ui, "Forcing boundary points into mesh..."), c.forcing);
    EXPECT_TRUE(shown(ui, "Relaxing mesh..."));
    expectValidMesh(me2DMesh(), b.coverage, 36.0);
  }
  utSetProgressWindow(nullptr);
}

// Paving shows its progress by the area paved: it starts at 0 %, rises with each pass that leaves
// less of the polygon to pave, and stays below 100 % until it ends.
TEST_F(MeshGenTest, PavingProgressRisesWithThePavedArea) {
  SilentProgressBar bar;
  utSetProgressWindow(&bar);
  ui.statusTexts.clear();
  MeshingCase square{"square", {{{0, 0}, {12, 0}, {12, 12}, {0, 12}}}, {}, false};
  ASSERT_DOUBLE_EQ(buildCase(b, square, MESH_PAVE, 1, 1.0), 144.0);
  ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
  utSetProgressWindow(nullptr);
  std::vector<int> percents;
  const std::string text = "Paving interior... (";
  for (const auto& s : ui.statusTexts)
    if (s.text.rfind(text, 0) == 0) percents.push_back(std::stoi(s.text.substr(text.size())));
  ASSERT_GE(percents.size(), 3u) << "the start and at least two passes";
  EXPECT_EQ(percents.front(), 0);
  for (size_t k = 1; k < percents.size(); ++k) {
    EXPECT_GT(percents[k], percents[k - 1]) << k;
    EXPECT_LT(percents[k], 100) << k;
  }
  expectValidMesh(me2DMesh(), b.coverage, 144.0);
}

TEST_F(MeshGenTest, MaterialsTypeNoneAndRefinePoints) {
  refines = {{5, 5, 1.0}, {5.5, 5, 1.0}};
  buildCase(b, meshingCases()[0], MESH_PAVE, 5, 1.0);
  seToggleFeaturePoint(seFeatureKind::Node, 1);
  ASSERT_TRUE(seIsFeatureSelected(seFeatureKind::Node, 1));
  ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
  EXPECT_FALSE(seIsFeatureSelected(seFeatureKind::Node, 1)) << "the run unselects the nodes";
  const meshrec& mesh = me2DMesh();
  for (const elementrec* e = mesh.elements.head; e; e = e->next) EXPECT_EQ(e->material, 5);
  EXPECT_NE(mlFindMaterialzone(mesh.materialZones, 5), nullptr);
  const auto nodeAt = [&](double x, double y) {
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
      if (std::fabs(n->x - x) < 1e-9 && std::fabs(n->y - y) < 1e-9) return true;
    return false;
  };
  EXPECT_TRUE(nodeAt(6.0, 5.0));
  EXPECT_TRUE(nodeAt(5.5, 5.0 - 0.866)) << "the ring's half-height is 0.866 r";
  EXPECT_TRUE(nodeAt(5.0, 5.0));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Refine point #2 is too close to the boundary or another refine point. The point will be ignored.");
  int arcs = 0;
  for (const farcrec* a = b.coverage->arcs.head; a; a = a->next) ++arcs;
  EXPECT_EQ(arcs, 4) << "the refine loops are gone again";

  for (fpolyrec* p = b.coverage->polygons.head; p; p = p->next) p->props.meshType = MESH_NONE;
  me2DMesh().Reset();
  ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
  EXPECT_EQ(me2DMesh().elements.count, 0) << "a polygon of type None adds nothing";
}

// With no polygon marked nothing is meshed and the run still succeeds; the merge tolerance keeps
// its value instead of one taken from an extent of nothing (infinite).
TEST_F(MeshGenTest, NoMarkedPolygonMeshesNothingAndKeepsTheMergeTolerance) {
  buildCase(b, meshingCases()[0], MESH_PAVE, 1, 1.0);
  for (fpolyrec* p = b.coverage->polygons.head; p; p = p->next) p->selected = 0;
  noSetMergeTolerance(0.0, 0.0, 1.0, 1.0);
  const double tolerance = noGetMergeTolerance();
  EXPECT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
  EXPECT_EQ(me2DMesh().elements.count, 0);
  EXPECT_EQ(me2DMesh().nodes.numNodes, 0);
  EXPECT_EQ(noGetMergeTolerance(), tolerance);
}

// The new mesh lies flat whatever the elevations of the arcs: the node elevations are built after.
TEST_F(MeshGenTest, NewNodesLieAtZeroWhateverTheArcElevations) {
  for (int type : {MESH_PAVE, MESH_TESSELLATE, MESH_PATCH}) {
    SCOPED_TRACE(type);
    Fresh();
    MeshingCase square{"square", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}}, {}, false};
    ASSERT_DOUBLE_EQ(buildCase(b, square, type, 1, 1.0), 16.0);
    for (farcrec* a = b.coverage->arcs.head; a; a = a->next) {
      a->startNode->z = a->endNode->z = 5.0;
      for (fvertexlink* v = a->vertices; v; v = v->next) v->vertex->z = 5.0;
    }
    ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
    ASSERT_GT(me2DMesh().elements.count, 0);
    for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) EXPECT_EQ(n->z, 0.0) << n->id;
  }
}

TEST_F(MeshGenTest, ACancelledPromptMeshesNothing) {
  buildCase(b, meshingCases()[0], MESH_PAVE, 1, 1.0);
  meiSetMapMeshOptionsDialog([] { return false; });
  EXPECT_FALSE(meiMapPolygonsToMesh(true, true, true, true, me2DMesh()));
  EXPECT_EQ(me2DMesh().nodes.numNodes, 0);
  meiSetMapMeshOptionsDialog([] { return true; });
  for (fpolyrec* p = b.coverage->polygons.head; p; p = p->next) p->selected = p->outside ? 1 : 0;
  EXPECT_TRUE(meiMapPolygonsToMesh(true, true, true, true, me2DMesh()));
  EXPECT_GT(me2DMesh().elements.count, 0);
  meiSetMapMeshOptionsDialog(nullptr);
}

TEST_F(MeshGenTest, AFailedRedistributionFailsTheRun) {
  buildCase(b, meshingCases()[0], MESH_PAVE_SIZED, 1, 1.0);
  EXPECT_FALSE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Problem redistributing polygon boundaries.  Try cleaning feature objects.");
  EXPECT_EQ(me2DMesh().nodes.numNodes, 0);
  for (const fpolyrec* p = b.coverage->polygons.head; p; p = p->next)
    if (p->outside) {
      EXPECT_EQ(p->selected, 1) << "the marks come back";
    }
}

// Two triangles over the square [0, 2] x [0, 1] split along x = 1 ... and a third beside them; the
// value is x + 10 y.
SampledSurface strip() {
  const auto p = [](double x, double y) { return Point3d{x, y, x + 10 * y}; };
  return {{{p(0, 0), p(1, 0), p(1, 1)}, {p(0, 0), p(1, 1), p(0, 1)}, {p(1, 0), p(2, 0), p(2, 1)},
           {p(1, 0), p(2, 1), p(1, 1)}}};
}

TEST_F(MeshGenTest, ArcsGainVerticesWhereTheyCrossTheSurfaceAndSampleItLinearly) {
  const struct {
    const char* name;
    std::vector<std::pair<double, double>> arc;
    std::vector<double> x;  // of the profile points, a gap as -9999
  } cases[] = {
      {"inside one triangle", {{0.5, 0.1}, {0.9, 0.2}}, {0.5, 0.9}},
      {"across three edges", {{0.1, 0.5}, {1.9, 0.5}}, {0.1, 0.5, 1.0, 1.5, 1.9}},
      {"leaving and coming back",
       {{0.5, 0.2}, {0.5, 1.5}, {1.5, 1.5}, {1.5, 0.2}},
       {0.5, 0.5, 0.5, kProfileGap, 0.5, 1.5, 1.5, 1.5, 1.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    fpointrec* start = b.Node(c.arc.front().first, c.arc.front().second);
    fpointrec* end = b.Node(c.arc.back().first, c.arc.back().second);
    farcrec* arc = b.Arc(start, end);
    fvertexlink* last = nullptr;
    for (size_t i = 1; i + 1 < c.arc.size(); ++i) {
      auto* link = new fvertexlink{b.Point('v', c.arc[i].first, c.arc[i].second), nullptr, last};
      (last ? last->next : arc->vertices) = link;
      last = link;
    }
    std::vector<Point3d> profile, again;
    bool gap = false;
    ASSERT_TRUE(meiSampleArcProfile(arc, profile, -1.0, &gap, strip()));
    ASSERT_EQ(profile.size(), c.x.size());
    for (size_t i = 0; i < profile.size(); ++i) {
      EXPECT_NEAR(profile[i].x, c.x[i], 1e-9) << i;
      if (profile[i].x != kProfileGap && profile[i].y <= 1.0) {
        EXPECT_NEAR(profile[i].z, profile[i].x + 10 * profile[i].y, 1e-9);
      }
    }
    EXPECT_EQ(gap, std::string(c.name) == "leaving and coming back");
    // A vertex put in at a crossing takes the surface's value there; the arc's own points are at z 0.
    for (const fvertexlink* v = arc->vertices; v; v = v->next) {
      bool own = false;
      for (const auto& [x, y] : c.arc) own = own || (v->vertex->x == x && v->vertex->y == y);
      if (!own) {
        EXPECT_NEAR(v->vertex->z, v->vertex->x + 10 * v->vertex->y, 1e-9) << v->vertex->x << " " << v->vertex->y;
      }
    }
    ASSERT_TRUE(meiSampleArcProfile(arc, again, -1.0, nullptr, strip()));
    EXPECT_EQ(again.size(), profile.size()) << "a second sampling adds no vertex";
  }
  std::vector<Point3d> none;
  EXPECT_FALSE(meiSampleArcProfile(b.coverage->arcs.head, none, 0.0, nullptr, SampledSurface{}));
}

// An arc of many vertices has small cells; an edge running thousands of kilometres on along the
// arc still reaches the cells of the arc it crosses.
TEST_F(MeshGenTest, ALongSurfaceEdgeCrossesAnArcOfManyVertices) {
  Fresh();
  farcrec* arc = b.Arc(b.Node(0, 0), b.Node(1, 0));
  fvertexlink* last = nullptr;
  for (int i = 1; i < 100; ++i) {
    auto* link = new fvertexlink{b.Point('v', 0.01 * i, 0), nullptr, last};
    (last ? last->next : arc->vertices) = link;
    last = link;
  }
  // The long edge crosses the arc near x 0.505; the short one at x 0.4 meets an existing vertex.
  const SampledSurface sliver{{{Point3d{0.4, -1.05e-7, 1.0}, Point3d{3e7, 30, 3.0}, Point3d{0.4, 50, 2.0}}}};
  meiInsertArcCrossings(arc, sliver);
  std::vector<double> added;
  for (const fvertexlink* v = arc->vertices; v; v = v->next)
    if (std::fabs(v->vertex->x * 100 - std::round(v->vertex->x * 100)) > 1e-9) added.push_back(v->vertex->x);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_NEAR(added[0], 0.505, 1e-6);
}

// Polygons sized by a scatter dataset: their arcs are respaced by the sampled sizes before meshing, and
// the mesh follows the dataset.
// Each arc counts its free vertices and its two nodes; a loop of one or two arcs that would not
// bound an area gets the fewest segments that do.
TEST_F(MeshGenTest, ArcPointCountsKeepEveryLoopAPolygon) {
  using Vertices = std::vector<std::pair<double, double>>;
  const struct {
    const char* loop;
    std::vector<Vertices> arcs;  // one entry: a closed arc; two: there and back between two nodes
    std::vector<double> counts;
  } cases[] = {
      {"one closed arc with one vertex", {{{10, 0}}}, {4}},
      {"one closed arc with three vertices", {{{10, 0}, {10, 10}, {0, 10}}}, {5}},
      {"two straight arcs", {{}, {}}, {3, 3}},
      {"a straight arc and a curved one", {{}, {{10, 10}, {5, 12}, {0, 10}}}, {2, 5}},
      {"two curved arcs", {{{5, -2}}, {{5, 2}}}, {3, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loop);
    Fresh();
    fpointrec* a = b.Node(0, 0);
    fpointrec* far = c.arcs.size() == 2 ? b.Node(10, 0) : a;
    std::vector<farcrec*> arcs;
    for (std::size_t n = 0; n < c.arcs.size(); ++n) {
      arcs.push_back(n == 0 ? b.Arc(a, far) : b.Arc(far, a));
      for (const auto& [x, y] : c.arcs[n]) {
        auto* link = new fvertexlink{b.Point('v', x, y), nullptr, nullptr};
        link->next = arcs.back()->vertices;
        arcs.back()->vertices = link;
      }
    }
    b.Polygon(CoverageBuilder::Along(arcs));
    myiSetArcPointCounts();
    for (std::size_t n = 0; n < arcs.size(); ++n) EXPECT_EQ(arcs[n]->props.values[0], c.counts[n]) << "arc " << n;
  }
}

// The old 2D mesh: unit squares over [0, n] x [0, n] at elevation z, each cut into two
// counter-clockwise triangles.
void makeGridMesh(meshrec& mesh, int n, double z = 0.0) {
  std::vector<noderec*> nodes;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      noderec* node = noNewListNode(&mesh.nodes, true, true);
      node->x = i, node->y = j, node->z = z;
      nodes.push_back(node);
    }
  const auto at = [&](int i, int j) { return nodes[static_cast<size_t>(j * (n + 1) + i)]; };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      for (const std::array<noderec*, 3>& corners : {std::array{at(i, j), at(i + 1, j), at(i + 1, j + 1)},
                                                     std::array{at(i, j), at(i + 1, j + 1), at(i, j + 1)}}) {
        elementrec* e = nullptr;
        elNewElement(&mesh.elements, &e, 1, 3, -1);
        for (int k = 0; k < 3; ++k) e->nodes[k] = corners[static_cast<size_t>(k)];
        noAddElementToNodes(e);
        elComputeCentroid(e);
      }
  meRenumberMesh(&mesh);
}

TEST_F(MeshGenTest, PolygonMeshesReplaceTheOldElementsTheyCoverAndShareTheirBoundaryNodes) {
  struct Case {
    const char* name;
    Ring ring;
    double spacing;
    double oldZ;  // the old mesh lies at this elevation, the polygon at 0: nodes are met in plan
  };
  // Boundary points on old nodes, and points on the sides of old triangles (the corners on their
  // diagonals), which must split both triangles of the side.
  const Case cases[] = {{"on old nodes", {{2, 2}, {6, 2}, {6, 6}, {2, 6}}, 1.0, 0.0},
                        {"on old sides", {{2.5, 2.5}, {6.5, 2.5}, {6.5, 5.5}, {2.5, 5.5}}, 0.75, 0.0},
                        {"on nodes of a raised old mesh", {{2, 2}, {6, 2}, {6, 6}, {2, 6}}, 1.0, 25.0}};
  for (const Case& c : cases)
    for (int type : {MESH_TESSELLATE, MESH_PAVE}) {
      SCOPED_TRACE(std::string(c.name) + (type == MESH_PAVE ? " paved" : " tessellated"));
      Fresh();
      meshrec& mesh = me2DMesh();
      makeGridMesh(mesh, 10, c.oldZ);
      buildCase(b, {c.name, {c.ring}, {}, false}, type, 7, c.spacing);
      meiSetInsertionMode(MESH_INSERT_REPLACE);
      const bool meshed = meiMapPolygonsToMesh(false, true, true, true, mesh);
      meiSetInsertionMode(MESH_INSERT_ADD);
      ASSERT_TRUE(meshed);
      const Ring& r = c.ring;
      const auto inPolygon = [&r](const Point3d& p) {
        return p.x > r[0].first && p.x < r[2].first && p.y > r[0].second && p.y < r[2].second;
      };
      double area = 0.0, newArea = 0.0;
      for (const elementrec* e = mesh.elements.head; e; e = e->next) {
        EXPECT_FALSE(elIsIllFormed(e)) << "element " << e->id;
        EXPECT_FALSE(elOverlapsNeighbors(e)) << "element " << e->id;
        area += elComputeArea2D(e);
        const bool inside = inPolygon(e->centroid);
        EXPECT_EQ(e->material, inside ? 7 : 1) << "element " << e->id << " at " << e->centroid.x << " " << e->centroid.y;
        if (inside) newArea += elComputeArea2D(e);
        for (int k = 0; k < 3; ++k)
          if (!elGetEdgeNeighbor(e, k)) {
            const noderec *a = e->nodes[k], *d = e->nodes[(k + 1) % 3];
            const auto onRim = [](double u, double v) { return (u == 0 && v == 0) || (u == 10 && v == 10); };
            EXPECT_TRUE(onRim(a->x, d->x) || onRim(a->y, d->y))
                << "a crack between old and new elements at " << a->x << " " << a->y << " - " << d->x << " " << d->y;
          }
      }
      EXPECT_NEAR(area, 100.0, 1e-9);
      const double polygonArea = (r[2].first - r[0].first) * (r[2].second - r[0].second);
      EXPECT_NEAR(newArea, polygonArea, 1e-9);
      std::set<std::pair<long long, long long>> places;
      for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
        EXPECT_NE(n->elementUses, nullptr) << "unused node at " << n->x << " " << n->y;
        EXPECT_TRUE(places.insert({std::llround(n->x * 1e6), std::llround(n->y * 1e6)}).second)
            << "two nodes at " << n->x << " " << n->y;
      }
    }
}

// The hole of an inserted polygon is no part of it: when only the polygon around it is meshed, the
// old elements of the hole stay as they were.
TEST_F(MeshGenTest, TheOldElementsInTheHoleOfAnInsertedPolygonStay) {
  for (int type : {MESH_TESSELLATE, MESH_PAVE}) {
    SCOPED_TRACE(type == MESH_PAVE ? "paved" : "tessellated");
    Fresh();
    meshrec& mesh = me2DMesh();
    makeGridMesh(mesh, 10);
    const Ring outside{{2, 2}, {8, 2}, {8, 8}, {2, 8}}, hole{{4, 4}, {6, 4}, {6, 6}, {4, 6}};
    buildCase(b, {"holed", {outside, hole}, {}, true}, type, 7, 1.0);
    for (fpolyrec* p = b.coverage->polygons.head; p; p = p->next)
      if (p->outside && !p->insideLoops) p->selected = 0;  // the polygon filling the hole
    meiSetInsertionMode(MESH_INSERT_REPLACE);
    const bool meshed = meiMapPolygonsToMesh(false, true, true, true, mesh);
    meiSetInsertionMode(MESH_INSERT_ADD);
    ASSERT_TRUE(meshed);
    double area = 0.0, newArea = 0.0, holeArea = 0.0;
    for (const elementrec* e = mesh.elements.head; e; e = e->next) {
      EXPECT_FALSE(elOverlapsNeighbors(e)) << "element " << e->id;
      area += elComputeArea2D(e);
      if (e->material == 7) newArea += elComputeArea2D(e);
      const Point3d& c = e->centroid;
      if (c.x > 4 && c.x < 6 && c.y > 4 && c.y < 6) {
        EXPECT_EQ(e->material, 1) << "element " << e->id << " at " << c.x << " " << c.y;
        holeArea += elComputeArea2D(e);
      }
    }
    EXPECT_NEAR(area, 100.0, 1e-9);
    EXPECT_NEAR(newArea, 36.0 - 4.0, 1e-9);
    EXPECT_NEAR(holeArea, 4.0, 1e-9) << "the old elements of the hole";
  }
}

TEST_F(MeshGenTest, ArcsGainAVertexWhereTheyCrossTheOldMeshBoundary) {
  // The old mesh's right side x = 10 runs through the polygon: its bottom and top arcs cross it
  // inside boundary segments, each of which spans several bucket cells.
  Fresh();
  meshrec& mesh = me2DMesh();
  makeGridMesh(mesh, 10);
  const Ring ring{{8.5, 2.5}, {12.5, 2.5}, {12.5, 6.5}, {8.5, 6.5}};
  ASSERT_GT(buildCase(b, {"across the rim", {ring}, {}, false}, MESH_PAVE, 7, 100.0), 0.0);
  fpolyrec* polygon = nullptr;
  for (fpolyrec* p = b.coverage->polygons.head; p; p = p->next)
    if (p->outside) polygon = p;
  ASSERT_NE(polygon, nullptr);
  meiCheckBoundaries(polygon, mesh);
  std::set<std::pair<double, double>> vertices;
  for (const farcrec* arc = b.coverage->arcs.head; arc; arc = arc->next)
    for (const fvertexlink* v = arc->vertices; v; v = v->next) vertices.insert({v->vertex->x, v->vertex->y});
  EXPECT_EQ(vertices, (std::set<std::pair<double, double>>{{10.0, 2.5}, {10.0, 6.5}}));
  EXPECT_EQ(mesh.nodes.numNodes, 121);
}

TEST_F(MeshGenTest, APolygonAcrossTheOldRimReplacesWhatItCoversAndExtendsTheMesh) {
  const Ring ring{{8.5, 2.5}, {12.5, 2.5}, {12.5, 6.5}, {8.5, 6.5}};
  for (int type : {MESH_TESSELLATE, MESH_PAVE}) {
    SCOPED_TRACE(type == MESH_PAVE ? "paved" : "tessellated");
    Fresh();
    meshrec& mesh = me2DMesh();
    makeGridMesh(mesh, 10);
    buildCase(b, {"across the rim", {ring}, {}, false}, type, 7, 0.5);
    meiSetInsertionMode(MESH_INSERT_REPLACE);
    const bool meshed = meiMapPolygonsToMesh(false, true, true, true, mesh);
    meiSetInsertionMode(MESH_INSERT_ADD);
    ASSERT_TRUE(meshed);
    double area = 0.0, newArea = 0.0;
    for (const elementrec* e = mesh.elements.head; e; e = e->next) {
      EXPECT_FALSE(elIsIllFormed(e)) << "element " << e->id;
      EXPECT_FALSE(elOverlapsNeighbors(e)) << "element " << e->id;
      area += elComputeArea2D(e);
      if (e->material == 7) newArea += elComputeArea2D(e);
    }
    EXPECT_NEAR(area, 100.0 + 2.5 * 4.0, 1e-9);
    EXPECT_NEAR(newArea, 4.0 * 4.0, 1e-9);
    std::set<std::pair<long long, long long>> places;
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
      EXPECT_NE(n->elementUses, nullptr) << "unused node at " << n->x << " " << n->y;
      EXPECT_TRUE(places.insert({std::llround(n->x * 1e6), std::llround(n->y * 1e6)}).second)
          << "two nodes at " << n->x << " " << n->y;
    }
  }
}

// A quiet run (no user interface) generates no interior points: the boundary points alone are
// triangulated, with no step texts.
TEST_F(MeshGenTest, AQuietRunTriangulatesTheBoundaryPointsAlone) {
  for (int type : {MESH_TESSELLATE, MESH_PAVE}) {
    SCOPED_TRACE(type);
    Fresh();
    ui.statusTexts.clear();
    ASSERT_DOUBLE_EQ(buildCase(b, {"square", {{{0, 0}, {6, 0}, {6, 6}, {0, 6}}}, {}, false}, type, 1, 1.0), 36.0);
    myiSetQuietFlag(true);
    const bool meshed = meiMapPolygonsToMesh(false, true, true, true, me2DMesh());
    myiSetQuietFlag(false);
    ASSERT_TRUE(meshed);
    expectValidMesh(me2DMesh(), b.coverage, 36.0);
    EXPECT_EQ(me2DMesh().nodes.numNodes, 24);
    for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
      EXPECT_TRUE(n->x == 0 || n->x == 6 || n->y == 0 || n->y == 6) << "interior node " << n->x << " " << n->y;
    EXPECT_TRUE(ui.statusTexts.empty());
  }
}

// The status bar as the user last saw it; Escape goes down once the given text has been shown.
class EscapeAtStatus : public RecordingUserInterface {
 public:
  explicit EscapeAtStatus(std::string trigger) : trigger_(std::move(trigger)) {}
  void setStatusBarMessage(const std::string& text, int kind) override {
    RecordingUserInterface::setStatusBarMessage(text, kind);
    shown_ = text;
    if (text == trigger_) escapeHeld = true;
  }
  void clearStatusBarMessage() override {
    RecordingUserInterface::clearStatusBarMessage();
    shown_.clear();
  }
  const std::string& shown() const { return shown_; }

 private:
  std::string trigger_, shown_;
};

TEST_F(MeshGenTest, EscapeDuringTheRunLeavesAnEmptyMeshAndNoStaleStatusText) {
  for (const char* trigger : {"Meshing...", "Creating Mesh...", "Inserting new mesh into old..."}) {
    SCOPED_TRACE(trigger);
    Fresh();
    meshrec& mesh = me2DMesh();
    makeGridMesh(mesh, 10);
    buildCase(b, {"inside", {{{2, 2}, {6, 2}, {6, 6}, {2, 6}}}, {}, false}, MESH_PAVE, 7, 1.0);
    EscapeAtStatus escape(trigger);
    meiSetInsertionMode(MESH_INSERT_REPLACE);
    const bool meshed = meiMapPolygonsToMesh(false, true, true, true, mesh);
    meiSetInsertionMode(MESH_INSERT_ADD);
    EXPECT_TRUE(escape.escapeHeld) << "the step was reached";
    EXPECT_FALSE(meshed);
    EXPECT_EQ(mesh.nodes.numNodes, 0);
    EXPECT_EQ(escape.shown(), "");
  }
}

// The loops of a polygon with a hole: each closed by a copy of its first point, the outside clockwise
// and the hole counter-clockwise; each point sized by its two segments, and the size function taking
// a boundary point's own size there.
TEST_F(MeshGenTest, MeshingPolygonsOfAPolygonWithAHoleAndTheirSizes) {
  ASSERT_GT(buildCase(b, meshingCases()[2], MESH_PAVE, 1, 2.5), 0.0);
  fpolyrec* polygon = nullptr;
  for (fpolyrec* p = b.coverage->polygons.head; p; p = p->next)
    if (p->outside && p->props.meshType == MESH_PAVE) polygon = p;
  ASSERT_NE(polygon, nullptr);
  ASSERT_TRUE(myiSetUpMeshingPolygons(polygon, 9, b.coverage));
  MeshingState& state = myiState();
  ASSERT_EQ(state.boundary.size(), 2u);
  EXPECT_TRUE(state.interior.empty());
  const struct {
    size_t points;  // with the closing copy
    bool clockwise;
    double size;
  } loops[] = {{17, true, 2.5}, {5, false, 2.0}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const std::vector<MeshingPoint>& points = state.boundary[i].points;
    ASSERT_EQ(points.size(), loops[i].points);
    EXPECT_EQ(points.front().x, points.back().x);
    EXPECT_EQ(points.front().y, points.back().y);
    std::vector<Point3d> ring;
    for (size_t k = 0; k + 1 < points.size(); ++k) ring.push_back({points[k].x, points[k].y, 0.0});
    EXPECT_EQ(gmPolygonArea(ring.data(), int(ring.size())) < 0.0, loops[i].clockwise);
  }
  state.bias = 1.0;
  myiSetMeshType(polygon);
  myiComputeBoundarySizes();
  for (size_t i = 0; i < 2; ++i)
    for (const MeshingPoint& p : state.boundary[i].points) EXPECT_DOUBLE_EQ(p.size, loops[i].size);
  EXPECT_DOUBLE_EQ(state.minSize, 2.0);
  EXPECT_DOUBLE_EQ(state.maxSize, 2.5);
  EXPECT_NEAR(myiSizeAt(0.0, 0.0), 2.5, 1e-6);
  EXPECT_NEAR(myiSizeAt(4.0, 4.0), 2.0, 1e-6);
  const double between = myiSizeAt(2.0, 2.0);
  EXPECT_GT(between, 2.0);
  EXPECT_LT(between, 2.5);
  myiResetMeshingState();
}

// The sizes of a size dataset lie within its own range, narrowed to the polygon's limits when its
// size-bound flag is on, and never below 1e-6.
TEST_F(MeshGenTest, DatasetSizesAreClampedToTheirLimits) {
  const struct {
    const char* what;
    std::vector<float> values;  // at (0, 0), (10, 0), (10, 10), (0, 10)
    bool bounded;
    double minimum, maximum, atFirstCorner;
  } cases[] = {
      {"the dataset's own range", {0.5f, 2.0f, 4.0f, 200.0f}, false, 0.5, 200.0, 0.5},
      {"the polygon's limits", {0.5f, 2.0f, 4.0f, 200.0f}, true, 1.0, 100.0, 1.0},
      {"sizes below the floor", {1e-8f, 1e-8f, 1e-8f, 1e-8f}, false, 1e-6, 1e-6, 1e-6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    const SizeSource sizes = sizeDataSet({{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}, c.values);
    ASSERT_NE(sizes.sizes, nullptr);
    ASSERT_GT(buildCase(b, meshingCases()[0], MESH_PAVE_SIZED, 1, 5.0), 0.0);
    fpolyrec* polygon = b.coverage->polygons.head->next;
    ASSERT_NE(polygon, nullptr);
    polygon->props.sources[0] = sizes.set;
    polygon->props.sources[2] = sizes.sizes;
    polygon->props.switches[0] = c.bounded ? 1 : 0;
    myiSetMeshType(polygon);
    myiSetSizeLimitsFromDataset(polygon);
    EXPECT_DOUBLE_EQ(myiState().minSize, c.minimum);
    EXPECT_NEAR(myiState().maxSize, c.maximum, 1e-4 * c.maximum);
    EXPECT_NEAR(myiSizeAt(0.0, 0.0), c.atFirstCorner, 1e-4 * c.atFirstCorner);
    EXPECT_NEAR(myiSizeAt(0.0, 10.0), c.maximum, 1e-4 * c.maximum);
    myiResetMeshingState();
    scResetScatterModule();
  }
}

// A polygon sized by a scatter dataset is bound to the active set: it keeps its dataset while the set
// still holds it, takes the set's active one otherwise, and without an active dataset it is meshed
// by adaptive tessellation from then on.
TEST_F(MeshGenTest, ASizedPolygonIsBoundToTheActiveScatterDataset) {
  enum Binding { kUnbound, kStillHeld, kTakenOut };
  enum Expected { kNoDataSet, kActiveDataSet, kBoundDataSet };
  const struct {
    const char* name;
    bool scatter;
    Binding binding;
    int type, expectedType;
    Expected dataSet;
  } cases[] = {
      {"no scatter set", false, kUnbound, MESH_PAVE_SIZED, MESH_TESSELLATE, kNoDataSet},
      {"unbound", true, kUnbound, MESH_TESSELLATE_SIZED, MESH_TESSELLATE_SIZED, kActiveDataSet},
      {"still held", true, kStillHeld, MESH_PAVE_SIZED, MESH_PAVE_SIZED, kBoundDataSet},
      {"taken out of its set", true, kTakenOut, MESH_TESSELLATE_SIZED, MESH_TESSELLATE_SIZED, kActiveDataSet},
      {"not sized", true, kUnbound, MESH_PAVE, MESH_PAVE, kNoDataSet},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scResetScatterModule();
    scatterrec* set = nullptr;
    functionrec *bound = nullptr, *active = nullptr;
    std::unique_ptr<functionrec> takenOut;
    if (c.scatter) {
      set = scNewScatteredDataSet(scGet2DScatterList(), SCATTER_KIND_2D);
      EDataSetList::ScalarSteps steps;
      steps.values = {{}};
      steps.minima = steps.maxima = {1.0f};
      steps.name = "bound";
      bound = fnNewFunctionToScalarList(&set->points.scalars, MK_SCAT2D, steps, nullptr, nullptr, nullptr);
      steps.name = "active";
      active = fnNewFunctionToScalarList(&set->points.scalars, MK_SCAT2D, steps, nullptr, nullptr, nullptr);
      ASSERT_TRUE(bound && active);
      set->points.scalars.SetActive(active);
    }
    fpolyproprec attributes;
    attributes.meshType = c.type;
    if (c.binding != kUnbound) {
      for (int i = 0; i < 2; ++i) attributes.sources[i] = set;
      for (int i = 2; i < 6; ++i) attributes.sources[i] = bound;
    }
    if (c.binding == kTakenOut) takenOut = set->points.scalars.Unlink(bound);
    meiBindSizeDataset(attributes);
    EXPECT_EQ(attributes.meshType, c.expectedType);
    const functionrec* expected = c.dataSet == kActiveDataSet ? active : c.dataSet == kBoundDataSet ? bound : nullptr;
    const scatterrec* expectedSet = expected ? set : nullptr;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(attributes.sources[i], expectedSet) << i;
    for (int i = 2; i < 6; ++i) EXPECT_EQ(attributes.sources[i], expected) << i;
  }
  scResetScatterModule();
}

TEST_F(MeshGenTest, SizedPolygonsFollowTheirScatterDataset) {
  SilentProgressBar bar;
  utSetProgressWindow(&bar);
  for (int type : {MESH_TESSELLATE_SIZED, MESH_PAVE_SIZED}) {
    SCOPED_TRACE(type);
    Fresh();
    ui.statusTexts.clear();
    const SizeSource sizes = sizeDataSet({{-5.0, -5.0}, {15.0, -5.0}, {15.0, 15.0}, {-5.0, 15.0}, {5.0, 5.0}},
                                             std::vector<float>(5, 2.0f));
    ASSERT_NE(sizes.sizes, nullptr);
    const double area = buildCase(b, meshingCases()[0], type, 1, 1.0);
    bindSizes(sizes);
    ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
    // The count names the loops there are, never one past the last.
    EXPECT_TRUE(shown(ui, "Redistributing polygon 1 of 1."));
    EXPECT_FALSE(shown(ui, "Redistributing polygon 2 of 1."));
    for (const farcrec* arc = b.coverage->arcs.head; arc; arc = arc->next) {
      EXPECT_EQ(CoverageBuilder::VertexCount(arc), 4) << "sides of 10 in pieces of 2";
      EXPECT_EQ(arc->props.values[0], 6) << "the point count";
    }
    expectValidMesh(me2DMesh(), b.coverage, area);
    const MeshQuality q = triangleQuality(meshTriangles(me2DMesh()));
    EXPECT_NEAR(q.elements, 2 * 100 / (0.866 * 4), 12) << "triangles of side about 2";
    scResetScatterModule();
    // The binding now names a deleted set: refused, not followed.
    me2DMesh().Reset();
    ui.messages.clear();
    EXPECT_FALSE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Problem redistributing polygon boundaries.  Try cleaning feature objects.");
  }
  utSetProgressWindow(nullptr);
}

// A size dataset on too few points to interpolate gives no sizes to follow: meshing is refused after
// the interpolation's warning, where the smallest size of all would have filled the polygon.
TEST_F(MeshGenTest, ASizeDatasetThatCannotBeInterpolatedIsRefused) {
  for (int type : {MESH_TESSELLATE_SIZED, MESH_PAVE_SIZED}) {
    SCOPED_TRACE(type);
    Fresh();
    const SizeSource sizes = sizeDataSet({{-5.0, -5.0}, {15.0, 15.0}}, {2.0f, 2.0f});
    ASSERT_NE(sizes.sizes, nullptr);
    buildCase(b, meshingCases()[0], type, 1, 1.0);
    bindSizes(sizes);
    // No size limits to fall back on.
    for (fpolyrec* p = b.coverage->polygons.head; p; p = p->next) p->props.switches[0] = 0;
    fpolyrec* polygon = b.coverage->polygons.head->next;
    ASSERT_NE(polygon, nullptr);
    meshrec scratch(3);
    EXPECT_FALSE(meiTessellatePolygon(polygon, -1.0, 9, scratch, b.coverage));
    EXPECT_EQ(scratch.elements.count, 0);
    std::vector<int> vertices;
    for (const farcrec* arc = b.coverage->arcs.head; arc; arc = arc->next)
      vertices.push_back(CoverageBuilder::VertexCount(arc));
    ui.messages.clear();
    EXPECT_FALSE(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
    EXPECT_EQ(me2DMesh().elements.count, 0);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.front().text.rfind("Sorry: At least ", 0), 0u) << "the interpolation says why";
    EXPECT_EQ(ui.messages.back().text, "Problem redistributing polygon boundaries.  Try cleaning feature objects.");
    std::vector<int> after;
    for (const farcrec* arc = b.coverage->arcs.head; arc; arc = arc->next)
      after.push_back(CoverageBuilder::VertexCount(arc));
    EXPECT_EQ(after, vertices) << "the arcs keep their vertices";
    scResetScatterModule();
  }
}

}  // namespace
