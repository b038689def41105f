/*
 * Fills a sample variogram's point lists and tracks the range of values and distances. The
 * constructor sizes the lists, Set stores one point, and Finish must follow the last Set, as the
 * ranges reach the variogram only there.
 */
#include "io/datafiles/variogram/VariogramPoints.h"

#include <algorithm>
#include <limits>

#include "geom/scatter/kriging/KrigingData.h"

// The limits start reversed, so the first point replaces both: after 0.2 and 0.5 they are 0.2 and
// 0.5.
VariogramPointRange::VariogramPointRange(EExpVariogram& variogram, int count)
    : variogram_(variogram),
      minValue_(std::numeric_limits<double>::max()),
      maxValue_(-std::numeric_limits<double>::max()),
      minDistance_(std::numeric_limits<double>::max()),
      maxDistance_(-std::numeric_limits<double>::max()) {
  // count must not be negative, as the cast would turn it into a huge size.
  variogram.gammaValues.assign(static_cast<std::size_t>(count), 0.0);
  variogram.distances.assign(static_cast<std::size_t>(count), 0.0);
  variogram.pointCount = count;
}

void VariogramPointRange::Set(int index, double value, double distance) {
  variogram_.gammaValues[static_cast<std::size_t>(index)] = value;
  variogram_.distances[static_cast<std::size_t>(index)] = distance;
  minValue_ = std::min(minValue_, value);
  maxValue_ = std::max(maxValue_, value);
  minDistance_ = std::min(minDistance_, distance);
  maxDistance_ = std::max(maxDistance_, distance);
}

void VariogramPointRange::Finish() {
  variogram_.minGamma = minValue_;
  variogram_.maxGamma = maxValue_;
  variogram_.minDistance = minDistance_;
  variogram_.maxDistance = maxDistance_;
}
