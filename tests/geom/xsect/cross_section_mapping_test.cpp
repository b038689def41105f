#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/geometry/TriList.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/tools/CrossSectionInterpolation.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/xsect/records/GridCrossSectionMapping.h"
#include "geom/xsect/records/MeshCrossSectionMapping.h"
#include "geom/xsect/records/XSection.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Node values of the fixtures: linear in the position relative to the object's corner, so that
// every face interpolates them exactly.
double linear(const Point3d& local) { return local.x + 2 * local.y + 3 * local.z; }

const Point3d FAR_AWAY{1.0e6, 2.0e6, 500.0};  // the mapping must cope with large coordinates

Point3d at(const Point3d& local) { return {FAR_AWAY.x + local.x, FAR_AWAY.y + local.y, FAR_AWAY.z + local.z}; }

// The unit-cube corners in hexahedron node order, scaled by 10.
const Point3d CUBE[8] = {{0, 0, 0},  {10, 0, 0},  {10, 10, 0},  {0, 10, 0},
                         {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}};

void addDataSet(functionlisttype& list) { list.Append(fnNewFunction()); }

// Element 1 a hexahedron on the cube's nodes 1..8; element 2 a tetrahedron on its nodes 1, 2, 4, 5.
class CubeMesh : public EXSectMesh {
 public:
  CubeMesh() {
    for (int i = 0; i < 8; ++i) {
      const Point3d& c = CUBE[i];
      nodes.push_back({i + 1,
                       at(c),
                       static_cast<float>(linear(c)),
                       {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z)}});
    }
    elements[1] = {1, 2, 3, 4, 5, 6, 7, 8};
    elements[2] = {1, 2, 4, 5};
  }
  ~CubeMesh() override {
    fnDeleteFunctionList(scalars);
    fnDeleteFunctionList(vectors);
  }
  functionlisttype& GetScalarDataSetList() override { return scalars; }
  functionlisttype& GetVectorDataSetList() override { return vectors; }
  std::vector<XSectMeshNode> GetNodes() const override { return nodes; }
  std::vector<int> GetElementNodes(int id) const override {
    auto found = elements.find(id);
    return found == elements.end() ? std::vector<int>{} : found->second;
  }

  functionlisttype scalars, vectors;
  std::vector<XSectMeshNode> nodes;
  std::map<int, std::vector<int>> elements;
};

// A 2 x 1 x 1 grid of cells 10 wide; node (i, j, k) has id 1 + i + 3 (j + 2 k). Faces 0..3 are the
// sides at x low, x high, y low, y high; 4 the top, 5 the bottom.
class TwoCellGrid : public EXSectGrid {
 public:
  ~TwoCellGrid() override {
    fnDeleteFunctionList(scalars);
    fnDeleteFunctionList(vectors);
  }
  functionlisttype& GetScalarDataSetList() override { return scalars; }
  functionlisttype& GetVectorDataSetList() override { return vectors; }
  int NumCells() const override { return 2; }
  int NumNodes() const override { return 12; }
  std::array<int, 3> GetDimensions() const override { return {2, 1, 1}; }
  Point3d GetCentre() const override { return at({10, 5, 5}); }
  Point3d GetExtent() const override { return {20, 10, 10}; }
  Point3d GetNodeLocation(int id) const override { return at(local(id)); }
  float GetNodeValue(int id) const override { return static_cast<float>(linear(local(id))); }
  EVector3f GetNodeVector(int id) const override {
    const Point3d p = local(id);
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
  }
  bool IsNodeActive(int id) const override { return id != inactiveNode; }
  std::array<int, 4> GetCellFaceNodes(int cell, int face) const override {
    const int i = cell - 1;
    switch (face) {
      case 0:
        return {node(i, 0, 0), node(i, 1, 0), node(i, 1, 1), node(i, 0, 1)};
      case 1:
        return {node(i + 1, 0, 0), node(i + 1, 1, 0), node(i + 1, 1, 1), node(i + 1, 0, 1)};
      case 2:
        return {node(i, 0, 0), node(i + 1, 0, 0), node(i + 1, 0, 1), node(i, 0, 1)};
      case 3:
        return {node(i, 1, 0), node(i + 1, 1, 0), node(i + 1, 1, 1), node(i, 1, 1)};
      case 4:
        return {node(i, 0, 1), node(i + 1, 0, 1), node(i + 1, 1, 1), node(i, 1, 1)};
      default:
        return {node(i, 0, 0), node(i + 1, 0, 0), node(i + 1, 1, 0), node(i, 1, 0)};
    }
  }
  bool IsFaceSplitMode() const override { return splitFaces; }

  static int node(int i, int j, int k) { return 1 + i + 3 * (j + 2 * k); }
  Point3d local(int id) const {
    const int n = id - 1;
    Point3d p{10.0 * (n % 3), 10.0 * (n / 3 % 2), 10.0 * (n / 6)};
    if (id == raisedNode) p.z += 4;
    return p;
  }

  functionlisttype scalars, vectors;
  int inactiveNode = 0;
  int raisedNode = 0;
  bool splitFaces = false;
};

// A section of one layer in the program's list.
xsectrec* section(int type, std::vector<Point3d> localVertices, std::vector<int> cells, std::vector<int> hints) {
  xsectrec* s = xsNewXSection(0, type);
  s->layers = xsNewXLayer(nullptr);
  trilistrec* list = s->layers->sectionList = soInitTriList();
  for (const Point3d& p : localVertices) list->points.push_back(at(p));
  list->numPoints = static_cast<int>(list->points.size());
  list->elementIds = std::move(cells);
  list->pointFlags = std::move(hints);
  return s;
}

class CrossSectionMappingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    ptGetOrCreateRootItem(ptGetRootIndex(MK_GRID3D));
  }
  void TearDown() override {
    xsResetXSectionModule();
    ptResetTree();
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& m : ui.messages) texts.push_back(m.text);
    return texts;
  }
  RecordingUserInterface ui;
};

void expectNear(const Point3d& actual, const Point3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST(CrossSectionInterpolationTest, TrianglesAndQuadsHoldThePointsOnThemWithinTheTolerance) {
  const Point3d tri[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const double values[3] = {1, 3, 5};
  const double tol = 1e-3;
  struct Case {
    const char* what;
    Point3d point;
    bool holds;
    double value;
  };
  const std::vector<Case> cases = {
      {"a corner", {1, 0, 0}, true, 3},
      {"inside", {0.25, 0.5, 0}, true, 1 + 2 * 0.25 + 4 * 0.5},
      {"half the tolerance outside", {-tol / 2, 0.5, 0}, true, 1 - tol + 2},
      {"twice the tolerance outside", {-2 * tol, 0.5, 0}, false, 0},
      {"off the plane", {0.25, 0.25, 2 * tol}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double value = 0;
    EXPECT_EQ(fniTriangleInterp(tri, values, c.point, tol, value), c.holds);
    if (c.holds) { EXPECT_NEAR(value, c.value, 1e-12); }
  }
  const Point3d collinear[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  double untouched = 7;
  EXPECT_FALSE(fniTriangleInterp(collinear, values, {1, 0, 0}, tol, untouched));
  EXPECT_EQ(untouched, 7);

  // The centre of a quadrilateral takes the mean of its corners, however unevenly they are valued.
  const Point3d quad[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  const double corners[4] = {0, 0, 0, 8};
  double centre = 0;
  ASSERT_TRUE(fniQuadInterp(quad, corners, {1, 1, 0}, tol, centre));
  EXPECT_DOUBLE_EQ(centre, 2);
  const Point3d vectors[4] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
  Point3d v;
  ASSERT_TRUE(fniQuadInterp(quad, vectors, {0.5, 1.5, 0}, tol, v));
  expectNear(v, {1, 3, 0});
  EXPECT_FALSE(fniQuadInterp(quad, corners, {3, 1, 0}, tol, centre));
}

TEST_F(CrossSectionMappingTest, MeshVerticesTakeTheirFacesValuesAndVectors) {
  CubeMesh mesh;
  addDataSet(mesh.scalars);
  addDataSet(mesh.vectors);
  // Vertex 0 lies on hexahedron face 3 (x high): faces 0, 1 and 2 fail first, and a hexahedron keeps
  // its hint. Vertex 1 lies on the tetrahedron's face 2 (y = 0), which it remembers. Vertex 2 carries
  // a hint that names the wrong face.
  std::vector<xsectrec*> sections = {
      section(XSECT_MESH, {{10, 3, 6}, {3, 0, 2}, {0, 4, 7}}, {1, 2, 1}, {-1, -1, 0}),
      section(XSECT_GRID, {{10, 3, 6}}, {1}, {-1}),
  };
  fnMapFunctionToMeshXSections(mesh, xsGetFirstXSection());

  const trilistrec& part = (*sections[0]->layers->sectionList);
  ASSERT_EQ(part.pointValues.size(), 3u);
  EXPECT_NEAR(part.pointValues[0], linear({10, 3, 6}), 1e-6);
  EXPECT_NEAR(part.pointValues[1], linear({3, 0, 2}), 1e-6);
  EXPECT_NEAR(part.pointValues[2], linear({0, 4, 7}), 1e-6);
  EXPECT_EQ(part.pointFlags, (std::vector<int>{-1, 2, 0}));
  ASSERT_EQ(part.pointVectors.size(), 3u);
  expectNear(part.pointVectors[0], {10, 3, 6});
  expectNear(part.pointVectors[1], {3, 0, 2});
  EXPECT_TRUE((*sections[1]->layers->sectionList).pointValues.empty());
  EXPECT_TRUE(ui.messages.empty());

  // The vertex is now found on its hinted face, and keeps that hint.
  fnMapFunctionToMeshXSections(mesh, xsGetFirstXSection());
  EXPECT_EQ(part.pointFlags[1], 2);
  EXPECT_NEAR(part.pointValues[1], linear({3, 0, 2}), 1e-6);
}

TEST_F(CrossSectionMappingTest, AMeshVertexOffItsElementIsReportedEachTime) {
  CubeMesh mesh;
  addDataSet(mesh.scalars);
  std::vector<xsectrec*> sections = {
      section(XSECT_MESH, {{5, 5, 5}, {10, 3, 6}, {5, 5, 5}, {1, 1, 1}}, {1, 1, 1, 7}, {-1, -1, -1, -1})};
  (*sections[0]->layers->sectionList).pointValues = {9, 9, 9, 9};
  fnMapFunctionToMeshXSections(mesh, xsGetFirstXSection());
  const trilistrec& part = (*sections[0]->layers->sectionList);
  EXPECT_EQ(part.pointValues, (std::vector<double>{0, linear({10, 3, 6}), 0, 0}));
  // An unknown element (7) gives 0 without a message.
  EXPECT_EQ(messages(), (std::vector<std::string>(2, "Error: Cross section vertex does not correspond to element")));
  EXPECT_TRUE(part.pointVectors.empty());  // the mesh has no vector datasets
}

TEST_F(CrossSectionMappingTest, GridScalarsInterpolateOnCellFacesUntilOneVertexMisses) {
  TwoCellGrid grid;
  EDataSetNodePool pool;
  EDataSetList::ScalarSteps steps;
  steps.values = {std::vector<float>(12, 1.0f)};
  functionrec* first = grid.scalars.NewScalarDataSet(MK_GRID3D, steps, ptGetModuleRoot(MK_GRID3D), pool.Make(false));
  grid.scalars.SetActive(nullptr);

  // A vertex on face 1 of cell 2 given hint 1; one on face 2 of cell 1 with no hint; one whose hint
  // lies beyond its face (faces below the hint are not tried); then one that would be found.
  // The list runs newest first: the section made last is mapped first.
  xsectrec* later = section(XSECT_GRID, {{0, 5, 5}, {5, 5, 10}}, {1, 1}, {5, 4});
  xsectrec* earlier = section(XSECT_GRID, {{20, 4, 3}, {7, 0, 2}, {5, 5, 10}}, {2, 1, 1}, {1, -1, -1});
  std::vector<xsectrec*> sections = {earlier, later};
  fnMapFunctionToGridXSections(grid, xsGetFirstXSection());
  EXPECT_EQ(grid.scalars.GetActive(false), first);
  const trilistrec& part = (*sections[0]->layers->sectionList);
  EXPECT_NEAR(part.pointValues[0], linear({20, 4, 3}), 1e-6);
  EXPECT_NEAR(part.pointValues[1], linear({7, 0, 2}), 1e-6);
  EXPECT_NEAR(part.pointValues[2], linear({5, 5, 10}), 1e-6);
  EXPECT_EQ(part.pointFlags, (std::vector<int>{1, -1, -1}));
  EXPECT_EQ((*sections[1]->layers->sectionList).pointValues, (std::vector<double>{0, 0}));
  EXPECT_EQ(messages(),
            (std::vector<std::string>{"Error: Grid elevations do not match those on the cross section. "
                                      "You will need to recreate the cross sections with the current grid."}));
  EXPECT_TRUE(part.pointVectors.empty());
}

TEST_F(CrossSectionMappingTest, GridVectorsAreTheDistanceWeightedMeanOfFourActiveCorners) {
  TwoCellGrid grid;
  addDataSet(grid.vectors);
  std::vector<xsectrec*> sections = {
      section(XSECT_GRID, {{5, 5, 10}, {20, 10, 10}, {12, 0, 7}, {5, 5, 12}}, {1, 2, 2, 1}, {4, 4, -1, -1})};
  fnMapFunctionToGridXSections(grid, xsGetFirstXSection());
  const trilistrec& part = (*sections[0]->layers->sectionList);
  expectNear(part.pointVectors[0], {5, 5, 10});    // the face centre: the plain mean
  expectNear(part.pointVectors[1], {20, 10, 10});  // on a corner: that corner's vector
  // Face 2 of cell 2: corners (10, 0, 0), (20, 0, 0), (20, 0, 10), (10, 0, 10).
  const Point3d corners[4] = {{10, 0, 0}, {20, 0, 0}, {20, 0, 10}, {10, 0, 10}};
  Point3d expected;
  double sum = 0;
  for (const Point3d& c : corners) {
    const double w = 1 / ((c.x - 12) * (c.x - 12) + (c.z - 7) * (c.z - 7));
    expected = {expected.x + w * c.x, expected.y, expected.z + w * c.z};
    sum += w;
  }
  expectNear(part.pointVectors[2], {expected.x / sum, 0, expected.z / sum});
  expectNear(part.pointVectors[3], {});
  EXPECT_EQ(messages(), (std::vector<std::string>{"Error: Cross section vertex does not correspond to cell"}));
  EXPECT_TRUE(part.pointValues.empty());

  grid.inactiveNode = TwoCellGrid::node(1, 0, 1);
  fnMapFunctionToGridXSections(grid, xsGetFirstXSection());
  expectNear(part.pointVectors[0], {});
  expectNear(part.pointVectors[1], {});
  expectNear(part.pointVectors[2], {});
  // A vertex on a corner takes no vector either when a corner listed after its own is inactive.
  grid.inactiveNode = TwoCellGrid::node(1, 1, 1);
  fnMapFunctionToGridXSections(grid, xsGetFirstXSection());
  expectNear(part.pointVectors[1], {});
}

TEST_F(CrossSectionMappingTest, SplitModeFindsPointsOnAWarpedTop) {
  // Node (0, 1, 1) of cell 1 is raised by 4: the middle of its top edge towards node (0, 0, 1) lies
  // off the plane of the top's first three corners, but on the triangle of that edge and the centre.
  TwoCellGrid grid;
  grid.raisedNode = TwoCellGrid::node(0, 1, 1);
  addDataSet(grid.scalars);
  std::vector<xsectrec*> sections = {section(XSECT_GRID, {{0, 5, 12}}, {1}, {4})};
  fnMapFunctionToGridXSections(grid, xsGetFirstXSection());
  EXPECT_EQ(ui.messages.size(), 1u);

  grid.splitFaces = true;
  ui.messages.clear();
  fnMapFunctionToGridXSections(grid, xsGetFirstXSection());
  EXPECT_TRUE(ui.messages.empty());
  const double edgeMean = (grid.GetNodeValue(TwoCellGrid::node(0, 0, 1)) + grid.GetNodeValue(grid.raisedNode)) / 2;
  EXPECT_NEAR((*sections[0]->layers->sectionList).pointValues[0], edgeMean, 1e-6);
}

}  // namespace
