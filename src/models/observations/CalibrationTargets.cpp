#include "models/observations/CalibrationTargets.h"

#include "base/numerics/SpecialFunctions.h"

double TargetIntervalFromStdDev(int confidence, double stdDev) { return ZForConfidence(confidence) * stdDev; }

double TargetStdDevFromInterval(int& confidence, double interval) {
  if (confidence >= 100) confidence = kTargetDefaultConfidence;
  if (confidence == 0) return 0.0;
  return interval / ZForConfidence(confidence);
}
