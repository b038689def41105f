// Values and containment inside single elements: corner weights, linear fields, the boundaries of
// each shape and the refusal of unsupported 2D shapes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "geom/mesh/ElementInterpolation.h"
#include "geom/mesh/MeshFixture.h"
#include "platform/RecordingUserInterface.h"

namespace {

// The corner count tells the shapes apart: 4, 5, 6 and 8 nodes. Corners stand in the element's own
// node order, bottom ring first and then the top ring or apex.
struct ShapeCase {
  const char* name;
  std::vector<Point3d> corners;
  Point3d inside;   // a point well inside
  // The margins are small on purpose. The tetrahedron's slanted face is x + y + z = 3 and its
  // point sums to 3.01; the wedge's is x + y = 2 and its point sums to 2.0001. A loose containment
  // tolerance would fail here.
  Point3d outside;  // a point just beyond one face
};

// Bottoms at z 0, tops at z 2; the pyramid's apex stands off-centre and the hexahedron is skewed.
const ShapeCase kShapes[] = {
    {"tetrahedron", {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {0, 0, 3}}, {0.5, 0.7, 0.9}, {1.5, 1.5, 0.01}},
    {"pyramid", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0.7, 1.2, 2}}, {1.0, 1.1, 0.8}, {1.0, 1.0, -1e-4}},
    {"wedge", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 2}, {0, 2, 2}}, {0.5, 0.6, 1.3}, {1.0, 1.0001, 1.0}},
    {"hexahedron",
     {{0, 0, 0}, {2, 0, 0}, {2.4, 2, 0}, {0.2, 2.1, 0}, {0, 0, 2}, {2, 0, 2.3}, {2.2, 2, 2.2}, {0.1, 2, 2}},
     {1.1, 0.9, 1.2},
     {1.0, -1e-4, 1.0}},
};

// Weights that sum to 1 and reproduce a point's coordinates also reproduce this field, so the
// expected value anywhere is the field itself. At (0.5, 0.7, 0.9) it is 1 + 1 - 2.1 + 0.45 = 0.35.
// Corner values are floats, hence the tolerances in the comparisons.
float linearField(const Point3d& p) { return static_cast<float>(1.0 + 2.0 * p.x - 3.0 * p.y + 0.5 * p.z); }

class ElementInterpolationTest : public ::testing::TestWithParam<ShapeCase> {
 protected:
  // Appends one value per corner in corner order, so values must come in empty. The fixture's mesh
  // is new for each test and numbers its nodes from 1, which puts the value of node id in slot id
  // - 1, where the interpolation looks for it.
  elementrec* build(std::vector<float>& values) {
    const ShapeCase& shape = GetParam();
    elementrec* e = mesh.elementOf(mesh.nodesAt(shape.corners));
    for (const Point3d& p : shape.corners) values.push_back(linearField(p));
    return e;
  }
  MeshFixture mesh;
};

// A corner lies on several faces at once, so this also requires that the boundary counts as
// inside.
TEST_P(ElementInterpolationTest, ACornerWeighsOneThereAndTheCornerValueComesBack) {
  std::vector<float> values;
  const elementrec* e = build(values);
  for (int k = 0; k < e->numNodes; ++k) {
    const noderec* corner = e->nodes[static_cast<std::size_t>(k)];
    // Declared inside the loop so that weights of the previous corner cannot mix with this one's.
    std::map<int, double> weights;
    double value = 0.0;
    ASSERT_TRUE(meInterpolateIn3DElement(corner->x, corner->y, corner->z, e, values.data(), &value, &weights))
        << "corner " << k;
    EXPECT_NEAR(value, values[static_cast<std::size_t>(corner->id - 1)], 1e-4) << "corner " << k;
    for (const auto& [id, w] : weights) EXPECT_NEAR(w, id == corner->id ? 1.0 : 0.0, 1e-5) << "corner " << k;
  }
}

// Runs the same inside and outside points through the full call, the containment-only call and the
// weights-only call, which have to agree.
TEST_P(ElementInterpolationTest, ALinearFieldIsReproducedInsideAndAPointBeyondAFaceIsOutside) {
  std::vector<float> values;
  const elementrec* e = build(values);
  const Point3d p = GetParam().inside;
  double value = 0.0;
  std::map<int, double> weights;
  ASSERT_TRUE(meInterpolateIn3DElement(p.x, p.y, p.z, e, values.data(), &value, &weights));
  EXPECT_NEAR(value, linearField(p), 1e-4);
  double sum = 0.0;
  for (const auto& entry : weights) sum += entry.second;
  EXPECT_NEAR(sum, 1.0, 1e-6);
  const Point3d q = GetParam().outside;
  EXPECT_FALSE(meInterpolateIn3DElement(q.x, q.y, q.z, e, values.data(), &value, nullptr));
  // Without values the routine only tests containment.
  EXPECT_TRUE(meInterpolateIn3DElement(p.x, p.y, p.z, e, nullptr, nullptr, nullptr));
  // The weights alone, by node id; none for a point outside.
  std::map<int, double> alone{{99, 1.0}};
  // The map starts with a stale entry for id 99, so equality with the earlier weights also shows
  // that the call replaces the old contents. The comparison is exact: both routes must give the
  // same doubles.
  ASSERT_TRUE(elGetInterpolationWeights3D(e, p.x, p.y, p.z, alone));
  EXPECT_EQ(alone, weights);
  EXPECT_FALSE(elGetInterpolationWeights3D(e, q.x, q.y, q.z, alone));
  EXPECT_TRUE(alone.empty());
}

// The shape name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores and wants each name to be unique.
INSTANTIATE_TEST_SUITE_P(Shapes, ElementInterpolationTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// Depends on the wedge being entry 2 of kShapes. Its triangle (0,0), (2,0), (0,2) has its centroid
// at (2/3, 2/3), and z = 1 is halfway between 0 and 2.
TEST(ElementInterpolation, AWedgeCentroidAtMidHeightConvergesToEqualThirdsAndHalfHeight) {
  MeshFixture mesh;
  const elementrec* e = mesh.elementOf(mesh.nodesAt(kShapes[2].corners));
  std::map<int, double> weights;
  ASSERT_TRUE(meInterpolateInWedge(2.0 / 3.0, 2.0 / 3.0, 1.0, e, nullptr, nullptr, &weights));
  ASSERT_EQ(weights.size(), 6u);
  // L1 = L2 = L3 = 1/3 and t = 1/2 give every corner a sixth.
  for (const auto& entry : weights) EXPECT_NEAR(entry.second, 1.0 / 6.0, 1e-5);
}

// This variant takes bare corners and ids instead of an element. With ids 11 to 18 the corner
// values fill slots 10 to 17 and the first ten stay 0, so a lookup by corner position would give 0
// instead of 1 + 1 - 0.9 + 1.5 = 2.6.
TEST(ElementInterpolation, HexahedronPointsUseTheGivenIdsAndStoreSinglePrecisionWeights) {
  const Point3d corners[8] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {0, 0, 4}, {2, 0, 4}, {2, 1, 4}, {0, 1, 4}};
  const int ids[8] = {11, 12, 13, 14, 15, 16, 17, 18};
  std::vector<float> values(18, 0.0f);
  for (int c = 0; c < 8; ++c) values[static_cast<std::size_t>(ids[c] - 1)] = linearField(corners[c]);
  double value = 0.0;
  std::map<int, double> weights;
  ASSERT_TRUE(meInterpolateInHexahedronPoints(0.5, 0.3, 3.0, corners, ids, values.data(), &value, &weights));
  EXPECT_NEAR(value, linearField({0.5, 0.3, 3.0}), 1e-5);
  ASSERT_EQ(weights.size(), 8u);
  // A double survives the round trip through float unchanged only if it was already rounded to
  // single precision.
  for (const auto& [id, w] : weights) EXPECT_EQ(w, static_cast<double>(static_cast<float>(w))) << id;
  EXPECT_FALSE(meInterpolateInHexahedronPoints(2.5, 0.3, 3.0, corners, ids, values.data(), &value, nullptr));
}

TEST(ElementInterpolation, TrianglesAndQuadrilateralsAppendTheirWeightsAndReproduceLinearFields) {
  MeshFixture mesh;
  const std::vector<Point3d> triangle = {{0, 0, 0}, {4, 0, 0}, {0, 2, 0}};
  const std::vector<Point3d> quad = {{0, 0, 0}, {3, 0, 0}, {3.5, 2, 0}, {-0.5, 2.5, 0}};
  const elementrec* t = mesh.elementOf(mesh.nodesAt(triangle));
  const elementrec* q = mesh.elementOf(mesh.nodesAt(quad));
  std::vector<float> values;
  for (const Point3d& p : triangle) values.push_back(linearField({p.x, p.y, 0}));
  // Both elements share one value array: the triangle's nodes have ids 1 to 3 and the
  // quadrilateral's 4 to 7, so its values must be pushed second.
  for (const Point3d& p : quad) values.push_back(linearField({p.x, p.y, 0}));
  std::vector<double> weights;
  EXPECT_NEAR(meInterpolateIn2DElement(1, 0.5, 0, t, values.data(), weights), linearField({1, 0.5, 0}), 1e-5);
  // A second call appends its own three weights; its value comes from them alone.
  EXPECT_NEAR(meInterpolateIn2DElement(0, 2, 0, t, values.data(), weights), values[2], 1e-5);
  ASSERT_EQ(weights.size(), 6u);
  EXPECT_NEAR(weights[0] + weights[1] + weights[2], 1.0, 1e-12);
  // The second call's point is the triangle's third corner, so the last of the six weights is the
  // one equal to 1.
  EXPECT_NEAR(weights[5], 1.0, 1e-12);
  // A bilinear map reproduces fields linear in x and y.
  weights.clear();
  EXPECT_NEAR(meInterpolateIn2DElement(1.2, 1.1, 0, q, values.data(), weights), linearField({1.2, 1.1, 0}), 1e-4);
  ASSERT_EQ(weights.size(), 4u);
  double xi = 0, eta = 0;
  // (3.5, 2) is the quadrilateral's third corner, which the natural coordinates place at (1, 1).
  ASSERT_TRUE(meQuadNaturalCoordinates(3.5, 2, 0, &xi, &eta, q));
  EXPECT_NEAR(xi, 1.0, 1e-9);
  EXPECT_NEAR(eta, 1.0, 1e-9);
}

TEST(ElementInterpolation, QuadraticTwoDimensionalElementsAreRefusedWithAWarning) {
  RecordingUserInterface ui;
  MeshFixture mesh;
  const elementrec* e =
      mesh.elementOf(mesh.nodesAt({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {0, 2, 0}, {0, 1, 0}}));
  const std::vector<float> values(6, 5.0f);
  std::vector<double> weights;
  // All values are 5, so a returned 0 cannot be an interpolated result; it marks the refusal.
  EXPECT_EQ(meInterpolateIn2DElement(0.5, 0.5, 0, e, values.data(), weights), 0.0);
  EXPECT_TRUE(weights.empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Trying to interpolate to unsupported type of element. Aborting.");
  EXPECT_FALSE(meInterpolateIn3DElement(0.5, 0.5, 0, e, values.data(), nullptr, nullptr));
}

}  // namespace
