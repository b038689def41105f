/*
 * Draws a parameter's run values between its limits, either over the whole range or segment by
 * segment. With a log transform the limits and mean are converted first, the drawing is done in
 * log10 space, and each draw is raised back.
 */
#include "models/modflow/simulation/StochasticValues.h"

#include <algorithm>
#include <cmath>

#include "base/numerics/Random.h"
#include "base/numerics/SpecialFunctions.h"
#include "models/modflow/simulation/Mf2kParam.h"

namespace {

constexpr double kSegmentTolerance = 1e-7;
constexpr double kGeneratorRange = 32767.0;

double uniform(gnRandomGenerator& generator, double low, double high) {
  // A generator value of 0 gives low and 32767 gives high.
  return low + generator.Next() * (high - low) / kGeneratorRange;
}

}  // namespace

void mfEqualProbabilitySegments(double mean, double deviation, double low, double high, int segments,
                                std::vector<double>& bounds) {
  segments = std::max(segments, 1);
  bounds.assign(static_cast<size_t>(segments) + 1, low);
  bounds.back() = high;
  auto below = [&](double x) { return gnNormalProbability(x, low, mean, deviation); };
  const double total = below(high);
  for (int k = 1; k < segments; ++k) {
    // The targets are shares of the probability inside [low, high], not of 1. With four segments
    // and a total of 0.8, the inner bounds lie where 0.2, 0.4 and 0.6 are reached.
    const double target = k * total / segments;
    bounds[static_cast<size_t>(k)] =
        gnZBrent([&](double x) { return below(x) - target; }, low, high, kSegmentTolerance);
  }
}

void EMf2kParam::GenerateRunValues(int option, int count, std::vector<double>& values,
                                   gnRandomGenerator& generator) const {
  values.assign(static_cast<size_t>(std::max(count, 0)), 0.0);
  // A parameter that is not randomized still gets its count of values, all 0.
  if (!randomize || count <= 0) return;
  double low = min, high = max, mean = startValue;
  // stdDev is used as it stands, so for a log-transformed parameter it is in log10 units.
  if (logTransform) low = std::log10(low), high = std::log10(high), mean = std::log10(mean);
  const bool normal = distribution == 0;
  auto draw = [&](double a, double b) {
    const double v = normal ? gnTruncatedNormal(generator, mean, stdDev, a, b) : uniform(generator, a, b);
    return logTransform ? std::pow(10.0, v) : v;
  };
  if (option == kSamplingRandom) {
    for (double& v : values) v = draw(low, high);
    return;
  }
  const int segments = std::max(numSegments, 1);
  const int perSegment = count / segments;
  std::vector<double> bounds;
  mfEqualProbabilitySegments(mean, stdDev, low, high, segments, bounds);
  for (int j = 0; j < segments; ++j)
    for (int n = 0; n < perSegment; ++n)
      values[static_cast<size_t>(j * perSegment + n)] = draw(bounds[static_cast<size_t>(j)], bounds[static_cast<size_t>(j) + 1]);
}
