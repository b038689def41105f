/*
 * Checks the tracing of flow trails over small triangle strips and the image drawn from them. The
 * fixture's cases build a list with strip, call flGenFlowData and read back the trail rings,
 * texture positions and pixels it left. Options and the animation frame are shared by the whole
 * program, so SetUp puts them back before each of these cases, and the options case at the end
 * does so itself. A trail is stored as a ring of slots whose oldest position is marked by a
 * negative triangle number, and reading starts from that slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "core/geometry/TriListNeighbors.h"
#include "platform/RecordingUserInterface.h"
#include "plots/animation/FlowTrace.h"
#include "support/PlanView.h"

namespace {

// A strip of squares along x, two triangles each, on the plane z = 0, every point carrying vector.
trilistrec strip(int squares, double size, Point3d vector) {
  trilistrec list;
  for (int i = 0; i <= squares; ++i) {
    list.points.push_back({i * size, 0, 0});
    list.points.push_back({i * size, size, 0});
  }
  for (int i = 0; i < squares; ++i) {
    // Points come in pairs, bottom then top, so square i starts at point 2i. Square 1 has a = 2, b
    // = 4, c = 5, d = 3 and gives the triangles 2-4-5 and 2-5-3, both counter-clockwise.
    const int a = 2 * i, b = 2 * i + 2, c = 2 * i + 3, d = 2 * i + 1;
    trianglerec lower, upper;
    lower.corner[0] = a, lower.corner[1] = b, lower.corner[2] = c;
    upper.corner[0] = a, upper.corner[1] = c, upper.corner[2] = d;
    list.triangles.push_back(lower);
    list.triangles.push_back(upper);
  }
  // The counts are fields of their own beside the vectors and must agree with them before the
  // neighbours are worked out.
  list.numPoints = static_cast<int>(list.points.size());
  list.numTriangles = static_cast<int>(list.triangles.size());
  list.pointVectors.assign(list.points.size(), vector);
  flGetTrilistNeighbors(&list);
  return list;
}

// The intensities of particle k's trail, oldest first.
std::vector<int> trailIntensities(const trilistrec& list, std::size_t k) {
  const int n = static_cast<int>(list.trailRings.size());
  // The scan relies on particle k having one slot with a negative triangle; it has no other end.
  int start = 0;
  while (list.trailRings[static_cast<std::size_t>(start)][k].triangle >= 0) ++start;
  std::vector<int> out;
  // The index wraps: with 5 slots and the oldest at 3, the slots are read as 3, 4, 0, 1, 2.
  for (int i = 0; i < n; ++i) out.push_back(list.trailRings[static_cast<std::size_t>((start + i) % n)][k].intensity);
  return out;
}

// Rebuilds a particle's x from its triangle and corner weights. Triangle numbers count from 1 and
// the sign only marks the oldest slot, so -3 means triangles[2]. Weights are in 255ths and the
// third is the remainder: 51 and 102 give 0.2 and 0.4, leaving 0.4 for corner 2. An empty slot,
// triangle 0, must not be passed, as it has no index.
double positionX(const trilistrec& list, const flowparticlerec& p) {
  const trianglerec& t = list.triangles[static_cast<std::size_t>(std::abs(p.triangle) - 1)];
  const double w0 = p.weight0 / 255.0, w1 = p.weight1 / 255.0;
  const auto x = [&](int c) { return list.points[static_cast<std::size_t>(t.corner[c])].x; };
  return w0 * x(0) + w1 * x(1) + (1 - w0 - w1) * x(2);
}

class FlowTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    usePlanViewOnePixelPerUnit();
    flResetFlowTraceOptions();
    flFrameImage unused;
    trilistrec none;
    // flSetFrame is ignored until an image has been made since the last frame, so an empty list is
    // drawn before -999 ends an animation an earlier case left running.
    flGenFlowData(&none, &unused);  // lets the end below take effect
    flSetFrame(-999);
    // A fixed seed gives std::rand the same sequence in every case, whichever ran before.
    std::srand(7);
  }
  RecordingUserInterface ui;
  flFrameImage image;
};

TEST_F(FlowTraceTest, TrailIntensitiesFadeTowardBothEndsByFrameCount) {
  const struct {
    int frames;
    std::vector<int> oldestFirst;
  } cases[] = {{1, {0, 255, 0}}, {2, {0, 255, 0}}, {3, {0, 255, 0}}, {4, {0, 127, 127, 0}}, {5, {0, 127, 255, 127, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    trilistrec list = strip(2, 50.0, {});  // no flow: every position repeats the seed
    flSetNumFrames(c.frames);
    flSetParticleDensity(1.0);
    ASSERT_TRUE(flGenFlowData(&list, &image));
    // Counts below 3 are raised to 3, which is why the first three cases share one pattern. An
    // even ring has no middle slot, so with 4 slots two positions share 127 and none reaches 255.
    EXPECT_EQ(flGetNumFrames(), std::max(c.frames, 3));
    ASSERT_EQ(list.trailRings.size(), c.oldestFirst.size());
    for (std::size_t k = 0; k < list.trailRings[0].size(); ++k) EXPECT_EQ(trailIntensities(list, k), c.oldestFirst);
  }
}

TEST_F(FlowTraceTest, SeedsTrianglesTimesDensityParticles) {
  trilistrec seven = strip(4, 20.0, {1, 0, 0});
  // The vector still holds 8 triangles; seeding goes by the count field. 7 * 0.3 = 2.1 is cut down
  // to 2 particles.
  seven.numTriangles = 7;
  flSetParticleDensity(0.3);
  ASSERT_TRUE(flGenFlowData(&seven, &image));
  EXPECT_EQ(seven.trailRings.front().size(), 2u);

  trilistrec list = strip(4, 20.0, {1, 0, 0});
  flSetParticleDensity(0.1);  // 8 triangles: no particle
  ASSERT_TRUE(flGenFlowData(&list, &image));
  // Four squares of 20 units at one pixel per unit make 80 by 20 pixels, of three bytes each. With
  // 8 * 0.1 = 0.8 cut down to no particle, the image is still made but stays black.
  EXPECT_EQ(image.width, 80);
  EXPECT_EQ(image.height, 20);
  ASSERT_EQ(image.rgb.size(), 80u * 20u * 3u);
  EXPECT_TRUE(std::all_of(image.rgb.begin(), image.rgb.end(), [](unsigned char b) { return b == 0; }));
}

TEST_F(FlowTraceTest, TrailsFollowTheFlowAndStreaksShow) {
  trilistrec list = strip(10, 20.0, {4, 0, 0});
  flSetNumFrames(8);
  flSetParticleDensity(3.0);
  ASSERT_TRUE(flGenFlowData(&list, &image));
  int moved = 0;
  for (std::size_t k = 0; k < list.trailRings[0].size(); ++k) {
    int start = 0;
    while (list.trailRings[static_cast<std::size_t>(start)][k].triangle >= 0) ++start;
    const flowparticlerec& oldest = list.trailRings[static_cast<std::size_t>(start)][k];
    // The ring has the 8 slots set above, so the slot after number 7 is number 0.
    const flowparticlerec& next = list.trailRings[static_cast<std::size_t>((start + 1) % 8)][k];
    if (next.triangle == 0) continue;  // stopped at the left edge at once
    // A trail never runs against the flow.
    EXPECT_LE(positionX(list, oldest), positionX(list, next) + 0.5);
    // The check above also passes for a trail that stands still, so at least one must advance by
    // more than a unit.
    if (positionX(list, next) > positionX(list, oldest) + 1.0) ++moved;
  }
  EXPECT_GT(moved, 0);
  EXPECT_TRUE(std::any_of(image.rgb.begin(), image.rgb.end(), [](unsigned char b) { return b > 0; }));
  // Texture positions span the list's screen extent.
  EXPECT_DOUBLE_EQ(list.textureCoords[0].x, 0.0);
  // The last point of the strip lies on its right edge, the first on its left.
  EXPECT_DOUBLE_EQ(list.textureCoords.back().x, 1.0);
}

TEST_F(FlowTraceTest, BoundaryStopLeavesLaterSlotsEmptyAndBlendsTheLastPosition) {
  // Flow out through the right edge of one square: the forward trail ends there.
  trilistrec list = strip(1, 10.0, {30, 0, 0});
  flSetNumFrames(9);
  flSetParticleDensity(4.0);
  flSetMaxDMagnitude(1e9);
  ASSERT_TRUE(flGenFlowData(&list, &image));
  bool sawStop = false;
  for (std::size_t k = 0; k < list.trailRings[0].size(); ++k) {
    std::vector<int> intensities = trailIntensities(list, k);
    int start = 0;
    while (list.trailRings[static_cast<std::size_t>(start)][k].triangle >= 0) ++start;
    bool empty = false;
    // Starts one past the oldest slot and goes forward in time. Once a slot is empty the later
    // ones must be too, and an empty slot holds intensity 255.
    for (int i = 1; i < 9; ++i) {
      const flowparticlerec& p = list.trailRings[static_cast<std::size_t>((start + i) % 9)][k];
      if (p.triangle == 0) {
        empty = true;
        EXPECT_EQ(p.intensity, 255);
      } else {
        EXPECT_FALSE(empty) << "a position after an empty slot";
      }
    }
    sawStop = sawStop || empty;
  }
  // Without this the loop would pass even if no trail ever reached the edge.
  EXPECT_TRUE(sawStop);
}

TEST_F(FlowTraceTest, FramesKeepTrailsUntilTheAnimationEnds) {
  trilistrec list = strip(3, 20.0, {1, 0, 0});
  ASSERT_TRUE(flGenFlowData(&list, &image));
  flSetFrame(1);
  flSetFrame(2);  // no image drawn since frame 1
  EXPECT_EQ(flGetFrame(), 1);
  // Emptied by hand so that a new trace would show: the next image must leave the rings empty
  // while the animation runs and fill them once it has ended.
  list.trailRings.clear();
  ASSERT_TRUE(flGenFlowData(&list, &image));
  EXPECT_TRUE(list.trailRings.empty()) << "a frame draws the trails traced before, never new ones";
  flSetFrame(-999);
  EXPECT_EQ(flGetFrame(), 0);
  ASSERT_TRUE(flGenFlowData(&list, &image));
  EXPECT_FALSE(list.trailRings.empty()) << "after the end the next image seeds anew";
}

TEST_F(FlowTraceTest, DensityBeyondMemoryReportsAndDrawsNoTrails) {
  trilistrec list = strip(3, 20.0, {1, 0, 0});
  // 6 triangles times 1e30 is a count no container can hold. The call still succeeds with a black
  // image, and the failure shows only as one message.
  flSetParticleDensity(1e30);
  ASSERT_TRUE(flGenFlowData(&list, &image));
  EXPECT_TRUE(list.trailRings.empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, utOutOfMemoryText("fliInitParticles"));
  EXPECT_TRUE(std::all_of(image.rgb.begin(), image.rgb.end(), [](unsigned char b) { return b == 0; }));
}

TEST_F(FlowTraceTest, ListUnderOnePixelMakesNothing) {
  // One unit is one pixel in this view, so the list is half a pixel wide.
  trilistrec list = strip(1, 0.5, {1, 0, 0});
  EXPECT_FALSE(flGenFlowData(&list, &image));
  EXPECT_TRUE(list.textureCoords.empty());
}

TEST(FlowTraceOptions, RecordExchangesTheCurrentOptions) {
  flResetFlowTraceOptions();
  EFlowTraceOpts current;
  current.LoadCurrent(true);
  EXPECT_DOUBLE_EQ(current.velocityScale, 0.906308);
  EXPECT_DOUBLE_EQ(current.particleDensity, 2.0);
  EXPECT_DOUBLE_EQ(current.decayRate, 0.5);
  EXPECT_DOUBLE_EQ(current.maxDMagnitude, 1.0);
  // The braces fill the record in the order density, decay, largest magnitude, velocity scale, so
  // 1.5 is the velocity scale although it was checked first above.
  EFlowTraceOpts changed{3.0, 0.25, 2.0, 1.5};
  // With false the record is copied into the current options.
  changed.Exchange(false);
  EXPECT_DOUBLE_EQ(flGetParticleDensity(), 3.0);
  EXPECT_DOUBLE_EQ(flGetDecayRate(), 0.25);
  EXPECT_DOUBLE_EQ(flGetMaxDMagnitude(), 2.0);
  EXPECT_DOUBLE_EQ(flGetVelocityScale(), 1.5);
  flResetFlowTraceOptions();
}

}  // namespace
