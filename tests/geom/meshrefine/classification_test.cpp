/*
 * Marks element corners, runs the classifiers and checks the case code and the corner permutation
 * they give. Marks are a bit mask, bit i for corner i, and entry j of a permutation names the
 * element corner that takes the place of canonical corner j. Hexahedra are swept over their mark
 * patterns for types 1 and 2, then checked against fixed rows; wedges, pyramids and tetrahedra
 * have rows of their own. The refinement type is a global, so it is set before each
 * classification.
 */
#include <array>
#include <map>
#include <vector>

#include "geom/mesh/NodeGeometry.h"
#include "geom/meshrefine/HexClassifier.h"
#include "geom/meshrefine/PyramidTemplates.h"
#include "geom/meshrefine/RefineFixture.h"
#include "geom/meshrefine/TetrahedronTemplates.h"
#include "geom/meshrefine/WedgeTemplates.h"

namespace {

using Permutation = std::array<int, 8>;

class ClassificationTest : public RefineTest {
 protected:
  int classify(elementrec* e, int marked, int type, Permutation& p, int& code) {
    markCorners(e, marked);
    mrRefinementType = type;
    // A classifier that leaves the code unwritten is seen as -1.
    code = -1;
    return mriClassifyHexahedron(e, p.data(), &code);
  }
  elementrec* cube() { return mesh.element(mesh.nodes(unitCubeCorners()), 1); }
};

// A rotation of the cube maps every edge to an edge and keeps the handedness.
bool isRotation(const Permutation& p) {
  const std::vector<Point3d> c = unitCubeCorners();
  auto adjacent = [&](int a, int b) {
    const Point3d d = elMinus(c[a], c[b]);
    // Corners joined by an edge differ by 1 along one axis; a face diagonal gives 2 and a space
    // diagonal 3.
    return std::abs(d.x) + std::abs(d.y) + std::abs(d.z) == 1.0;
  };
  for (int a = 0; a < 8; ++a)
    for (int b = 0; b < 8; ++b)
      if (adjacent(a, b) != adjacent(p[a], p[b])) return false;
  // Mirror images keep the edges too. The triple product of the three edges leaving the image of
  // corner 0 is positive for a rotation and negative for a mirror image.
  const Point3d u = elMinus(c[p[1]], c[p[0]]), v = elMinus(c[p[3]], c[p[0]]), w = elMinus(c[p[4]], c[p[0]]);
  const Point3d n = elCross(u, v);
  return n.x * w.x + n.y * w.y + n.z * w.z > 0;
}

TEST_F(ClassificationTest, EveryHexahedronPatternTurnsItsCaseCornersOntoTheMarkedOnes) {
  // The marked canonical corners of each case (16: one of k6, k7 besides k2 to k5).
  const std::map<int, std::vector<int>> canonical = {
      {1, {0x01}},  {2, {0x09}},        {3, {0x81}},  {4, {0x41}},  {5, {0x0E}},  {6, {0x86}},
      {7, {0x52}},  {8, {0x0F}},        {9, {0x72}},  {10, {0x55}}, {11, {0x4D}}, {12, {0x1E}},
      {14, {0x8E}}, {16, {0x7C, 0xBC}}, {17, {0x1F}}, {19, {0xDE}}, {20, {0xFC}}, {21, {0xFE}}};
  elementrec* e = cube();
  for (int type : {1, 2})
    for (int marked = 1; marked < 255; ++marked) {
      SCOPED_TRACE("marks " + std::to_string(marked) + " type " + std::to_string(type));
      Permutation p{};
      int code = -1;
      ASSERT_EQ(classify(e, marked, type, p, code), 0);
      ASSERT_NE(code, -1);
      // Code 0 has no canonical pattern to compare with.
      if (code == 0) continue;
      // Cases 19 and 21 may come up for type 2 alone; the table below has 0xDE as code 0 for type
      // 1 and 19 for type 2.
      EXPECT_TRUE(type == 2 || (code != 19 && code != 21));
      EXPECT_TRUE(isRotation(p));
      int onCanonical = 0;
      // Bit j is the mark of the corner put at place j. With corner 1 marked (0x02) and p[0] = 1,
      // bit 0 is set, giving 0x01, the pattern of case 1.
      for (int j = 0; j < 8; ++j) onCanonical |= ((marked >> p[j]) & 1) << j;
      const std::vector<int>& wanted = canonical.at(code);
      EXPECT_NE(std::find(wanted.begin(), wanted.end(), onCanonical), wanted.end());
    }
}

// Row 0x42 marks corners 1 and 6; its permutation has 1 at place 0 and 6 at place 7, which gives
// 0x81, the pattern of case 3. An empty permutation stands for eight zeros, the value p starts
// with.
TEST_F(ClassificationTest, HexahedronCasesOfTheTable) {
  struct Case {
    int marked, type, code;
    Permutation permutation;
  } cases[] = {{0x03, 0, 1, {7, 4, 0, 3, 6, 5, 1, 2}},
               {0x42, 1, 3, {1, 0, 4, 5, 2, 3, 7, 6}},
               {0xFF, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
               {0xFF, 1, 0, {}},
               {0xFF, 2, -2, {}},
               {0x1F, 1, 17, {0, 1, 2, 3, 4, 5, 6, 7}},
               {0x69, 1, 10, {3, 2, 6, 7, 0, 1, 5, 4}},
               {0xDE, 1, 0, {}},
               {0xDE, 2, 19, {0, 1, 2, 3, 4, 5, 6, 7}},
               {0xFE, 1, 0, {}},
               {0x00, 1, -1, {}}};
  elementrec* e = cube();
  for (const Case& c : cases) {
    SCOPED_TRACE("marks " + std::to_string(c.marked) + " type " + std::to_string(c.type));
    Permutation p{};
    int code = -1;
    ASSERT_EQ(classify(e, c.marked, c.type, p, code), 0);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(p, c.permutation);
  }
}

TEST_F(ClassificationTest, AColumnTakesItsVerticalFromTheTopFace) {
  // The cube turned on its side: its face 3 (c1 c2 c6 c5) faces up.
  std::vector<Point3d> corners = unitCubeCorners();
  // Sends (x, y, z) to (1 - z, y, x), so the side x = 1 becomes the top z = 1. This is a rotation,
  // not a mirroring, so the element is not inverted.
  for (Point3d& p : corners) p = {1 - p.z, p.y, p.x};
  elementrec* e = mesh.element(mesh.nodes(corners), 1);
  Permutation p{};
  int code = -1;
  ASSERT_EQ(classify(e, 0x55, 0, p, code), 0);
  EXPECT_EQ(code, 0);
  // The last four places hold 1, 2, 6, 5, the face now on top, and the first four the face below
  // it.
  EXPECT_EQ(p, (Permutation{0, 3, 7, 4, 1, 2, 6, 5}));
}

TEST_F(ClassificationTest, UntreatedPatternsAreReportedWithTheMarks) {
  elementrec* hex = cube();
  Permutation p{};
  int code = -1;
  // A single marked corner has no case for type 0: the call returns 1, the message lists the marks
  // in corner order and the code stays at -1.
  EXPECT_EQ(classify(hex, 0x02, 0, p, code), 1);
  EXPECT_EQ(ui.messages.back().text,
            "Un-treated case for Hexahedron Vertical Column: 0, 1, 0, 0, 0, 0, 0, 0.  Please report to TORB.");
  EXPECT_EQ(code, -1);

  elementrec* wedge = shapeOf(6, {5, 0, 0});
  // The wedge's corners have not been marked yet, hence the six zeros in the message.
  mrRefinementType = 1;
  int wp[6] = {};
  EXPECT_EQ(mriClassifyWedge(wedge, wp, &code), 1);
  EXPECT_EQ(ui.messages.back().text, "Un-treated case for Wedge : 0, 0, 0, 0, 0, 0.  Please report to TORB.");
  mrRefinementType = 0;
  markCorners(wedge, 0x01);
  EXPECT_EQ(mriClassifyWedge(wedge, wp, &code), 1);
  EXPECT_EQ(ui.messages.back().text,
            "Un-treated case for Wedge Vertical Column: 1, 0, 0, 0, 0, 0.  Please report to TORB.");
}

// In the pyramid row 0x05, corners 0 and 2 are marked and go to places 3 and 1. That is the
// pattern 0x0A, whose own row therefore has the identity. Wedge row 0x38 marks the top triangle
// and turns it to the bottom, places 0 to 2.
TEST_F(ClassificationTest, WedgePyramidAndTetrahedronCases) {
  struct Case {
    int numNodes, marked, type, code;
    std::vector<int> permutation;  // empty: none written
  } cases[] = {{6, 0x36, 1, 11, {0, 1, 2, 3, 4, 5}},
               {6, 0x0F, 2, 10, {0, 1, 2, 3, 4, 5}},
               {6, 0x38, 1, 6, {5, 4, 3, 2, 1, 0}},
               {6, 0x1D, 1, 0, {}},
               {6, 0x1D, 2, 0, {}},
               {6, 0x1F, 1, 0, {}},
               {6, 0x1F, 2, 14, {2, 0, 1, 5, 3, 4}},
               {6, 0x3F, 2, -2, {}},
               {6, 0x12, 0, 1, {1, 2, 0, 4, 5, 3}},
               {6, 0x1B, 0, 0, {}},
               {5, 0x00, 1, -1, {}},
               {5, 0x05, 1, 4, {1, 2, 3, 0, 4}},
               {5, 0x0A, 2, 4, {0, 1, 2, 3, 4}},
               {5, 0x10, 1, 2, {}},
               {5, 0x1F, 1, 0, {}},
               {5, 0x1F, 2, -2, {}},
               {4, 0x08, 1, 1, {3, 0, 2, 1}},
               {4, 0x0A, 1, 2, {3, 2, 1, 0}},
               {4, 0x0E, 1, 0, {}},
               {4, 0x00, 1, -1, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.numNodes) + " nodes, marks " + std::to_string(c.marked));
    mesh->Reset();
    elementrec* e = shapeOf(c.numNodes);
    markCorners(e, c.marked);
    mrRefinementType = c.type;
    // No corner has the number -7, so entries never written can be told from a written 0.
    std::vector<int> p(static_cast<std::size_t>(c.numNodes), -7);
    int code = -1;
    const int result = c.numNodes == 6   ? mriClassifyWedge(e, p.data(), &code)
                       : c.numNodes == 5 ? mriClassifyPyramid(e, p.data(), &code)
                                         : mriClassifyTetrahedron(e, p.data(), &code);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(code, c.code);
    if (c.permutation.empty())
      EXPECT_EQ(p, std::vector<int>(static_cast<std::size_t>(c.numNodes), -7));
    else
      EXPECT_EQ(p, c.permutation);
  }
}

}  // namespace
