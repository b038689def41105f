#include "models/observations/CalibrationTargets.h"

#include "base/numerics/SpecialFunctions.h"

double TargetIntervalFromStdDev(int confidence, double stdDev) { return ZForConfidence(confidence) * stdDev; }

double TargetStdDevFromInterval(int confidence, double interval) { return interval / ZForConfidence(confidence); }
