#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../conmod/SimulatorCoverage.h"
#include "display/SceneSteps.h"
#include "map/display/MapDisplaySettings.h"
#include "map/display/features/CoverageDrawing.h"
#include "map/features/CoverageList.h"
#include "map/targets/CoverageTargets.h"

namespace {

// The observation results stand-in: a point at x = 5 has an observed value; every question is counted.
class ObservedAtFive : public EObservationTargets {
 public:
  obTargetValues PointTarget(const fpointrec* p) const override {
    ++asked;
    return p->x == 5 ? obTargetValues{true, 10.0, 11.0, 1.0, false, "MODFLOW"} : obTargetValues{};
  }
  // Mutable because PointTarget is const but still has to count. The scene test sets it back to 0
  // before each run.
  mutable int asked = 0;
};

// World coordinates pass through as pixels, so no view has to be set up.
struct Canvas : ETargetCanvas {
  void ToScreen(const Point3d& world, double* px, double* py) override { *px = world.x, *py = world.y; }
  void Draw(const obTargetShape&) override { ++drawn; }
  void SetProjectionMode(int) override {}
  int drawn = 0;
};

class CalibrationTargetsTest : public SimulatorCoverageTest {
 protected:
  void SetUp() override {
    SimulatorCoverageTest::SetUp();
    // Ownership goes to the program's observation targets. The raw pointer kept for counting is
    // valid until TearDown installs null.
    auto fake = std::make_unique<ObservedAtFive>();
    targets = fake.get();
    obSetObservationTargets(std::move(fake));
    feExchangeMapDisplayOptions(2);
  }
  void TearDown() override {
    obSetObservationTargets(nullptr);
    SimulatorCoverageTest::TearDown();
    feExchangeMapDisplayOptions(2);
  }
  // A coverage of the model with one point without and one with an observed value.
  coveragerec* Observed(const std::string& model) {
    MakeCoverage(model);
    Point(1, 1);
    Point(5, 5);
    feSetActiveCoverage(coverage, false);
    return coverage;
  }
  ObservedAtFive* targets = nullptr;
};

TEST_F(CalibrationTargetsTest, OnlyTheActiveModflowOrModaemCoverageShowsTargets) {
  const struct {
    const char* model;
    bool active;
    int drawn;
  } cases[] = {{"MODFLOW", true, 1}, {"MODAEM", true, 1}, {"FEMWATER", true, 0}, {"MODFLOW", false, 0}};
  for (const auto& c : cases) {
    coveragerec* observed = Observed(c.model);
    // For the inactive case a second MODFLOW coverage is made active, so that the first has the
    // right model and lacks only the activity.
    if (!c.active) {
      MakeCoverage("MODFLOW");
      feSetActiveCoverage(coverage, false);
    }
    ASSERT_EQ(feGetActiveCoverage() == observed, c.active) << c.model;
    Canvas canvas;
    bool stopped = false;
    dpDrawCalibrationTargets(observed, stopped, canvas);
    EXPECT_EQ(canvas.drawn, c.drawn) << c.model << " " << c.active;
    EXPECT_FALSE(stopped);
  }
}

// The scene's target step asks each visible coverage once: the observed point is drawn once.
TEST_F(CalibrationTargetsTest, TheSceneDrawsTheTargetsOnceThroughTheirStep) {
  feInstallCoverageDrawing();
  // Installed twice on purpose: a step registered twice would ask 4 times for the two points, not
  // 2.
  feInstallCoverageDrawing();
  Observed("MODFLOW");
  for (const bool on : {false, true}) {
    feMapDisplayOptions().calibrationTargets.SetOn(on);
    targets->asked = 0;
    dpRunSceneSteps(dpSceneStep::ObservationTargets, dpSceneStep::ObservationTargets, 0, false);
    EXPECT_EQ(targets->asked, on ? 2 : 0) << "each of the two points once, with the switch on";
  }
}

}  // namespace
