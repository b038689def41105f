// Calibration targets: interval = z(confidence) x standard deviation, and the confidences that have
// no finite z.
#include <gtest/gtest.h>

#include "base/numerics/SpecialFunctions.h"
#include "models/observations/CalibrationTargets.h"

namespace {

TEST(CalibrationTargets, ConversionsFollowTheTwoSidedNormalQuantile) {
  const struct {
    int confidence;
    double z;
  } quantiles[] = {{68, 0.99446}, {90, 1.64485}, {95, 1.95996}, {99, 2.57583}};
  for (const auto& q : quantiles) {
    SCOPED_TRACE(q.confidence);
    EXPECT_NEAR(ZForConfidence(q.confidence), q.z, 5e-6);
    int confidence = q.confidence;
    const double interval = TargetIntervalFromStdDev(confidence, 0.37);
    EXPECT_NEAR(TargetStdDevFromInterval(confidence, interval), 0.37, 1.1920928955078125e-07) << "round trip";
    EXPECT_EQ(confidence, q.confidence);
  }
  EXPECT_NEAR(TargetIntervalFromStdDev(95, 0.5), 0.97998, 5e-6);
  int confidence = 95;
  EXPECT_NEAR(TargetStdDevFromInterval(confidence, 1.0), 0.51021, 5e-6);
}

TEST(CalibrationTargets, ConfidencesWithoutAFiniteQuantileGiveDefinedAnswers) {
  EXPECT_DOUBLE_EQ(TargetIntervalFromStdDev(0, 3.0), 0.0);
  int confidence = 0;
  EXPECT_DOUBLE_EQ(TargetStdDevFromInterval(confidence, 2.0), 0.0) << "z is 0: no division by it";
  // Both directions take a level the table would not keep as 95, so the pair stays each other's inverse.
  for (int given : {100, 150, -5}) {
    SCOPED_TRACE(given);
    confidence = given;
    const double deviation = TargetStdDevFromInterval(confidence, 1.0);
    EXPECT_EQ(confidence, 95) << "written back as the table does";
    EXPECT_NEAR(deviation, 0.51021, 5e-6);
    EXPECT_NEAR(TargetIntervalFromStdDev(given, 0.5), 0.97998, 5e-6);
  }
}

}  // namespace
