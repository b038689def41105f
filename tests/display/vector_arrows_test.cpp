/*
 * Checks vector arrows from the geometry of a single one, through triangle lists and automatic
 * sizes, to the calls that drawing them makes. The options, up vector, z magnification, settings
 * store and callback table are shared by the whole program, so every test starts from the
 * fixture's known state. The argument of arExchangeVectorOptions selects the direction: 0 takes
 * the options from the settings store, 1 writes them to it, and 2 restores the defaults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "core/settings/SettingsStore.h"
#include "core/view/ViewRecord.h"
#include "display/ArrowListBuild.h"
#include "display/RecordingBackEnd.h"
#include "display/VectorArrows.h"
#include "display/VectorOptions.h"

namespace {

void expectPoint(const Point3d& p, double x, double y, double z, const char* what) {
  EXPECT_NEAR(p.x, x, 1e-12) << what;
  EXPECT_NEAR(p.y, y, 1e-12) << what;
  EXPECT_NEAR(p.z, z, 1e-12) << what;
}

// Resets the shared state on both sides of a test, so changed options or stored settings do not
// reach the next one. Removing the callback table in TearDown also detaches the recorder that the
// drawing tests install.
class VectorArrowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    arExchangeVectorOptions(2);
    arSetArrowUpVector({0, 0, 1});
    maSetZMagnification(1.0);
    stClearSettings();
  }
  void TearDown() override {
    arExchangeVectorOptions(2);
    stClearSettings();
    dpSetDrawingCallbacks(nullptr);
  }
};

TEST_F(VectorArrowsTest, DefaultArrowAlongX) {
  const float v[3] = {2, 0, 0};
  const auto arrow = ariComputeArrowPoints({0, 0, 0}, v);
  ASSERT_TRUE(arrow);
  EXPECT_FLOAT_EQ(arrow->magnitude, 2.0f);
  // The vector is 2 long, yet the tip lies at 1: unless length varies with magnitude, the default
  // length of 1 applies and the vector gives only the direction.
  expectPoint(arrow->points[1], 1, 0, 0, "tip");
  // Head base at 0.8 with half-width 0.075: corners 2 and 5 lie across the shaft.
  expectPoint(arrow->points[2], 0.8, 0, -0.075, "corner at 0 degrees");
  expectPoint(arrow->points[5], 0.8, 0, 0.075, "corner at 180 degrees");
  // Stem half-width vector 0.01 (0, -1, 1).
  expectPoint(arrow->points[0], 0, -0.01, 0.01, "foot + s");
  expectPoint(arrow->points[8], 0, 0.01, -0.01, "foot - s");
  expectPoint(arrow->points[9], 0.8, 0.01, -0.01, "head base - s");
  expectPoint(arrow->points[10], 0.8, -0.01, 0.01, "head base + s");
  expectPoint(arrow->normals[1], 1, 0, 0, "tip normal");
  expectPoint(arrow->normals[0], 0, 0, 1, "stem normal");
}

TEST_F(VectorArrowsTest, DiagonalStemTakesItsWidthFromTheUpVector) {
  arSetArrowUpVector({0, 1, 0});
  const float v[3] = {1, 1, 1};
  const auto arrow = ariComputeArrowPoints({0, 0, 0}, v);
  ASSERT_TRUE(arrow);
  // q = (Uy, Uz, Ux) = (1, 0, 0); s = 2 x 1 x 0.005 q.
  expectPoint(arrow->points[0], 0.01, 0, 0, "foot + s");
}

TEST_F(VectorArrowsTest, ZMagnificationShrinksOffsetsInZ) {
  maSetZMagnification(10.0);
  const float v[3] = {0, 0, 1};
  const auto arrow = ariComputeArrowPoints({0, 0, 5}, v);
  ASSERT_TRUE(arrow);
  // The unit offset along z is divided by the magnification, 1 / 10 = 0.1, and added to the foot
  // at 5, giving 5.1. The normal is a direction and keeps its unit length.
  expectPoint(arrow->points[1], 0, 0, 5.1, "tip");
  expectPoint(arrow->normals[1], 0, 0, 1, "tip normal is not shrunk");
}

TEST_F(VectorArrowsTest, EveryNthCountsArrowsNotInputsWithoutLength) {
  vectoroptionsrec& o = arGetVectorOptions();
  o.displayEveryNth = true;
  o.nthValue = 3;
  std::vector<float> vectors;
  std::vector<double> positions;
  for (int i = 0; i < 8; ++i) {
    const float length = i == 3 ? 0.0f : 1.0f;
    vectors.insert(vectors.end(), {length, 0, 0});
    positions.insert(positions.end(), {static_cast<double>(i), 0, 0});
  }
  trilistrec* list = soInitTriList();
  ASSERT_TRUE(ariCreateArrowTrilist(8, list, vectors.data(), positions.data()));
  // With a step of 3, inputs 0, 3 and 6 are the candidates. Input 3 has no length and yields
  // nothing, and input 4 does not take its place, so two arrows remain.
  ASSERT_EQ(list->numPoints, 2 * kArrowPoints);
  EXPECT_EQ(list->numTriangles, 2 * kArrowTriangles);
  EXPECT_EQ(list->numNormals, list->numPoints);
  EXPECT_EQ(list->points[1].x, 1.0) << "input 0";
  // Point 1 of each arrow is its tip, so input 6, with its foot at x = 6 and a length of 1, shows
  // up as 7.
  EXPECT_EQ(list->points[kArrowPoints + 1].x, 7.0) << "input 6, though input 3 had no arrow";
  // Corner numbers index the whole list, so those of the second arrow are shifted by the points of
  // the first.
  EXPECT_EQ(list->triangles[kArrowTriangles].corner[0], kArrowPoints) << "second arrow's stem";
  EXPECT_EQ(list->triangles[2].type, 0);
  EXPECT_EQ(list->triangles[1].type, 1);
  soFreeTriList(list);
}

TEST_F(VectorArrowsTest, ArrowListsGiveEveryTriangleItsFlatNormal) {
  trilistrec* slot = nullptr;
  // The slot starts out null and receives a newly built list, which the test then has to free.
  arFinishArrowList(slot, ArrowPoints{{1, 0, 0}, {0, 0, 0}}, false);
  ASSERT_TRUE(slot);
  ASSERT_EQ(slot->numTriangles, kArrowTriangles);
  for (int t = 0; t < slot->numTriangles; ++t) {
    const trianglerec& tri = slot->triangles[t];
    ASSERT_GE(tri.faceNormal, kArrowPoints) << "flat normals follow the point normals, triangle " << t;
    ASSERT_LT(tri.faceNormal, slot->numNormals) << t;
    const Point3d& n = slot->normals[tri.faceNormal];
    EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1.0, 1e-9) << t;
    // Triangles 0 and 1 form the flat stem, whose normal is perpendicular to x, so only the head
    // faces from 2 on can lean forward.
    if (t >= 2) {
      EXPECT_GT(n.x, 0.0) << "a head face leans towards the tip, triangle " << t;
    }
  }
  // The stem spans the shaft and s = 0.01 (0, -1, 1); it faces the up vector's side.
  expectPoint(slot->normals[slot->triangles[0].faceNormal], 0, std::sqrt(0.5), std::sqrt(0.5), "stem");
  soFreeTriList(slot);
}

TEST_F(VectorArrowsTest, AutoSizesUseThePlanExtentsAndTheStepRange) {
  vectoroptionsrec& o = arGetVectorOptions();
  o.varyLengthWithMagnitude = true;
  ariComputeAutoSizes({0, 0, -1000}, {30, 40, 1000}, 2, 12);
  // The plan diagonal of 30 by 40 is 50, and a twentieth of it is 2.5. The z range of 2000 plays
  // no part.
  EXPECT_DOUBLE_EQ(o.length, 2.5);
  // The ratio is the length over the magnitude range: 2.5 / (12 - 2) = 0.25.
  EXPECT_DOUBLE_EQ(o.scalingRatio, 0.25);
  // An arrow whose magnitude equals the range has the full length.
  const float v[3] = {10, 0, 0};
  EXPECT_DOUBLE_EQ(ariComputeArrowPoints({0, 0, 0}, v)->points[1].x, 2.5);
  ariComputeAutoSizes({0, 0, 0}, {30, 40, 0}, 5, 5);
  // Equal limits leave a range of zero to divide by, so the ratio falls back to 1.
  EXPECT_DOUBLE_EQ(o.scalingRatio, 1.0);
}

TEST_F(VectorArrowsTest, ReadingRepairsOutOfRangeValues) {
  const std::string path = ::testing::TempDir() + "/vectors.txt";
  FILE* f = std::fopen(path.c_str(), "w");
  std::fputs("[Vector Options]\nnth Value=0\nRange Min=-5\nVector Head Width=-1\nLength=-2\n"
             "Auto Compute Length=0\nDisplay Every nth Vector=1\nRange Max=7\n", f);
  std::fclose(f);
  ASSERT_TRUE(stReadSettingsFile(path));
  // Reading the file only fills the settings store; this call moves the values into the options
  // and repairs them. Unusable numbers become the defaults, such as 3 for a step of 0, while valid
  // ones like the maximum of 7 pass unchanged.
  arExchangeVectorOptions(0);
  const vectoroptionsrec& o = arGetVectorOptions();
  EXPECT_EQ(o.nthValue, 3);
  EXPECT_EQ(o.rangeMin, 0.0);
  EXPECT_EQ(o.headWidth, 15.0);
  EXPECT_EQ(o.length, 1.0);
  EXPECT_FALSE(o.autoComputeLength);
  EXPECT_TRUE(o.displayEveryNth);
  EXPECT_EQ(o.rangeMax, 7.0);
}

TEST_F(VectorArrowsTest, WrittenOptionsReadBack) {
  vectoroptionsrec& o = arGetVectorOptions();
  o.varyColorWithMagnitude = true;
  o.nthValue = 12;
  o.stemWidth = 4.5;
  const std::string path = ::testing::TempDir() + "/vectors-out.txt";
  ASSERT_TRUE(stOpenTextExport(path));
  arExchangeVectorOptions(1);
  stCloseSettings();
  // Restoring the defaults wipes the three edited values, so the checks below can only pass with
  // what came from the file. The reference o stays bound to the live options throughout.
  arExchangeVectorOptions(2);
  ASSERT_TRUE(stReadSettingsFile(path));
  arExchangeVectorOptions(0);
  EXPECT_TRUE(o.varyColorWithMagnitude);
  EXPECT_EQ(o.nthValue, 12);
  EXPECT_EQ(o.stemWidth, 4.5);
}

TEST_F(VectorArrowsTest, OrdinalTextFollowsTheWholeNumber) {
  const struct {
    int n;
    const char* text;
  } cases[] = {{1, "st vector"},  {21, "st vector"}, {11, "th vector"}, {12, "th vector"},  {22, "nd vector"},
               {102, "nd vector"}, {3, "rd vector"}, {20, "th vector"}, {111, "st vector"}, {4, "th vector"}};
  for (const auto& c : cases) EXPECT_EQ(arVectorOrdinalText(c.n), c.text) << c.n;
}

// The calls that drawing two arrows, coloured by magnitude, sends through the callback table.
const std::vector<std::string>& drawTwoArrows(const float vectors[6], const double positions[6], const drColor& color) {
  arGetVectorOptions().varyColorWithMagnitude = true;
  trilistrec* list = soInitTriList();
  EXPECT_TRUE(ariCreateArrowTrilist(2, list, vectors, positions));
  // The log is shared and the function returns a reference to it, so a later call replaces what an
  // earlier caller still refers to. The list can be freed before returning because the log holds
  // strings of its own.
  recordedCalls().clear();
  dpSetDrawingCallbacks(&recordingCallbacks());
  arDrawArrows(list, color);
  soFreeTriList(list);
  return recordedCalls();
}

TEST_F(VectorArrowsTest, ArrowsAreOutlinedAndColouredByMagnitude) {
  const float vectors[6] = {1, 0, 0, 3, 0, 0};
  const double positions[6] = {0, 0, 0, 0, 5, 0};
  const std::vector<std::string>& calls = drawTwoArrows(vectors, positions, {1, 2, 3, 0});
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], "color 1,2,3");
  // Magnitudes 1 and 3 are the ends of the range, so the first arrow gets fraction 0 and the
  // second (3 - 1) / (3 - 1) = 1.
  EXPECT_EQ(calls[1], "fraction 0");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "fraction 1"), 1);
  // Per arrow: 4 lines (4 moves) and 16 drawn edges.
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("move", 0) == 0; }), 8);
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("draw", 0) == 0; }),
            2 * 16);
}

TEST_F(VectorArrowsTest, OneMagnitudeTakesTheRampsEnd) {
  const float vectors[6] = {2, 0, 0, 0, 2, 0};
  const double positions[6] = {0, 0, 0, 1, 1, 0};
  const std::vector<std::string>& calls = drawTwoArrows(vectors, positions, {0, 0, 0, 0});
  // Both vectors have length 2 despite their different directions, so the range is zero and each
  // arrow takes fraction 1 instead of a quotient.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "fraction 1"), 2);
}

}  // namespace
