#include "models/observations/CalibrationTargets.h"

#include "base/numerics/SpecialFunctions.h"

namespace {

// z has a root in the search interval only for levels 0 to 99; any other level stands for the one
// the feature-property table falls back on, so both directions stay each other's inverse.
int levelWithQuantile(int confidence) {
  return confidence < 0 || confidence > 99 ? kTargetDefaultConfidence : confidence;
}

}  // namespace

double TargetIntervalFromStdDev(int confidence, double stdDev) {
  return ZForConfidence(levelWithQuantile(confidence)) * stdDev;
}

double TargetStdDevFromInterval(int& confidence, double interval) {
  confidence = levelWithQuantile(confidence);
  if (confidence == 0) return 0.0;
  return interval / ZForConfidence(confidence);
}
