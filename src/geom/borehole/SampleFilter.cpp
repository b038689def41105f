/*
 * Thins a curve given as parallel x and y vectors and carries other values over to the positions
 * that remain. bhNewFilter picks the method: averaging makes new points from groups, while
 * skipping and the deviation filters return indexes of input points, which are then copied from
 * both coordinates so that x and y stay paired. The deviation filters work in two stages, first by
 * angle and then by step length among the points left. bhiFilterDataset needs its two position
 * lists in descending order.
 */
#include "geom/borehole/SampleFilter.h"

#include <cfloat>
#include <cmath>
#include <new>
#include <set>
#include <utility>

#include "base/Messages.h"

namespace {

constexpr double kDegrees = 57.29577951308232;

void normalize(double& dx, double& dy) {
  const double length = std::sqrt(dx * dx + dy * dy);
  // A zero-length step stays zero, which makes the dot product 0, so angleBetween gives 90 degrees
  // for coincident points.
  if (length > 0.0) dx /= length, dy /= length;
}

// The angle in degrees between the steps a->b and c->d.
double angleBetween(const std::vector<double>& x, const std::vector<double>& y, int a, int b, int c, int d) {
  double ux = x[b] - x[a], uy = y[b] - y[a], vx = x[d] - x[c], vy = y[d] - y[c];
  normalize(ux, uy);
  normalize(vx, vy);
  double dot = ux * vx + uy * vy;
  // Rounding can leave parallel steps a hair off 1, so such values snap to exactly 1 and an angle
  // of 0. The clamp below keeps acos within its domain.
  if (DBL_EPSILON * std::fabs(1.0 + dot) >= 1.0 - dot) dot = 1.0;
  return std::acos(std::fmax(-1.0, std::fmin(1.0, dot))) * kDegrees;
}

// Method 0 on one coordinate.
std::vector<double> average(const std::vector<double>& in, int groupSize, bool keepEnds) {
  const int n = static_cast<int>(in.size());
  std::vector<double> out;
  int begin = 0, end = n;
  if (keepEnds) {
    out.push_back(in[0]);
    begin = 1, end = n - 1;
  }
  for (int i = begin; i < end; i += groupSize) {
    // The last group may be short and is divided by its own size. Seven values in groups of 3 with
    // the ends kept average positions 1 to 3 and then 4 to 5.
    const int last = std::min(end, i + groupSize);
    double sum = 0.0;
    for (int k = i; k < last; ++k) sum += in[k];
    out.push_back(sum / (last - i));
  }
  if (keepEnds && n >= 2) out.push_back(in[n - 1]);
  return out;
}

// Method 1: the indexes kept.
std::vector<int> skip(int n, int step, bool keepEnds) {
  std::vector<int> kept;
  // Each point kept follows step points left out. For 10 points and a step of 2 this keeps 2, 5
  // and 8, or 0, 3, 6 and 9 with the ends kept.
  int i = step, end = n;
  if (keepEnds) {
    kept.push_back(0);
    i = step + 1, end = n - 1;
  }
  for (; i < end; i += step + 1) kept.push_back(i);
  if (keepEnds && n >= 2) kept.push_back(n - 1);
  return kept;
}

// Ranking: interior points with the smallest deflection go first until target points remain.
std::vector<int> rank(const std::vector<double>& x, const std::vector<double>& y, double target) {
  const int n = static_cast<int>(x.size());
  // These form a linked list of the points still present, so removing one needs no shifting and
  // its neighbours' angles can be taken across the gap.
  std::vector<int> previous(n), next(n);
  std::vector<double> key(n);
  std::set<std::pair<double, int>> order;
  for (int i = 0; i < n; ++i) {
    previous[i] = i - 1, next[i] = i + 1;
    // An angle is at most 180, so 400 and 401 sort the two ends behind the interior points.
    key[i] = i == 0 ? 400.0 : i == n - 1 ? 401.0 : bhiDeflectionAngle(i, x, y, i + 1, i - 1);
    order.insert({key[i], i});
  }
  auto rekey = [&](int i) {
    if (i <= 0 || i >= n - 1) return;
    // The set finds the entry by its old key, so it must be erased before the key changes.
    order.erase({key[i], i});
    key[i] = bhiDeflectionAngle(i, x, y, next[i], previous[i]);
    order.insert({key[i], i});
  };
  // The target counts the two ends: a target of 4 out of 6 points removes two interior points.
  // Reaching an end in the order means no interior point is left.
  for (int remaining = n; remaining > target && !order.empty(); --remaining) {
    const int i = order.begin()->second;
    if (i == 0 || i == n - 1) break;
    order.erase(order.begin());
    next[previous[i]] = next[i];
    previous[next[i]] = previous[i];
    rekey(previous[i]);
    rekey(next[i]);
  }
  std::vector<int> kept;
  // Gives interior points only; the caller adds both ends around them.
  for (int i = next[0]; i < n - 1; i = next[i]) kept.push_back(i);
  return kept;
}

// The deviation filters; the indexes kept.
std::vector<int> deviations(const std::vector<double>& x, const std::vector<double>& y,
                            const bhfilteroptsrec& options) {
  const int n = static_cast<int>(x.size());
  std::vector<int> kept;
  if ((options.angleMode == 0 && !options.valueFilter) || n < 3) {
    for (int i = 0; i < n; ++i) kept.push_back(i);
    return kept;
  }
  if (options.angleMode == 0) {
    for (int i = 0; i < n; ++i) kept.push_back(i);
  } else {
    kept.push_back(0);
    if (options.angleMode == 1) {
      // Compares the steps on either side of a point among the original points, whether or not
      // those neighbours are kept.
      for (int u = 1; u <= n - 2; ++u)
        if (angleBetween(x, y, u - 1, u, u, u + 1) >= options.angle) kept.push_back(u);
    } else if (options.angleMode == 2) {
      // The reference step starts at the last kept point and stays fixed, while the other runs
      // from that point to u + 1. A slow bend thus adds up until it reaches the angle, even when
      // each single turn is too small for mode 1.
      int r0 = 0, r1 = 1, last = 0;
      for (int u = 1; u <= n - 3; ++u) {
        if (angleBetween(x, y, r0, r1, last, u + 1) >= options.angle) {
          kept.push_back(u);
          r0 = u, r1 = u + 1, last = u;
        }
      }
    } else {
      // In this mode the angle option holds the number of points to leave, not degrees.
      for (int i : rank(x, y, options.angle)) kept.push_back(i);
    }
    kept.push_back(n - 1);
  }
  if (!options.valueFilter) return kept;

  const int m = static_cast<int>(kept.size());
  auto step = [&](int a, int b) { return std::hypot(x[kept[b]] - x[kept[a]], y[kept[b]] - y[kept[a]]); };
  double longest = -DBL_MAX;
  for (int i = 0; i + 1 < m; ++i) longest = std::fmax(longest, step(i, i + 1));
  // With a longest step of 8 and 25 percent the threshold is 2. An interior point stays when the
  // longer of its two steps exceeds that, so a point goes only when it lies close to both
  // neighbours.
  const double threshold = options.percent * longest / 100.0;
  std::vector<int> filtered{kept[0]};
  for (int i = 1; i <= m - 2; ++i)
    if (std::fmax(step(i - 1, i), step(i, i + 1)) > threshold) filtered.push_back(kept[i]);
  filtered.push_back(n - 1);
  return filtered;
}

}  // namespace

bool samplefilterrec::operator==(const samplefilterrec& other) const {
  return reductionMethod == other.reductionMethod && pointsToAverage == other.pointsToAverage &&
         pointsToSkip == other.pointsToSkip && removeAngleDeviations == other.removeAngleDeviations &&
         minimumAngleDeviation == other.minimumAngleDeviation &&
         removeValueDeviations == other.removeValueDeviations &&
         maximumDeviationPercent == other.maximumDeviationPercent && useFiltering == other.useFiltering;
}

// Measures the turn at i from the step arriving from previous to the step leaving for next: 0 is
// straight on, 180 a full reversal.
double bhiDeflectionAngle(int i, const std::vector<double>& x, const std::vector<double>& y, int next, int previous) {
  return angleBetween(x, y, previous, i, i, next);
}

bool bhNewFilter(const std::vector<double>& xIn, const std::vector<double>& yIn, std::vector<double>& xOut,
                 std::vector<double>& yOut, int& count, bhfilteroptsrec options, bool keepEnds) {
  const int n = static_cast<int>(std::min(xIn.size(), yIn.size()));
  try {
    if (n == 0) {
      xOut.clear(), yOut.clear();
      count = 0;
      return true;
    }
    if (!options.enabled) {
      xOut = xIn, yOut = yIn;
      return true;
    }
    if (options.method == 0) {
      // A group of fewer than one point would never advance.
      const int groupSize = std::max(1, options.pointsToAverage);
      xOut = average(xIn, groupSize, keepEnds);
      yOut = average(yIn, groupSize, keepEnds);
      count = static_cast<int>(xOut.size());
      return true;
    }
    const std::vector<int> kept = options.method == 1 ? skip(n, std::max(0, options.pointsToSkip), keepEnds)
                                                      : deviations(xIn, yIn, options);
    xOut.clear(), yOut.clear();
    for (int i : kept) xOut.push_back(xIn[i]), yOut.push_back(yIn[i]);
    count = static_cast<int>(kept.size());
  } catch (const std::bad_alloc&) {
    utOutOfMemory("bhNewFilter");
    return false;
  }
  return true;
}

bool bhiFilterDataset(const std::vector<double>& keptPositions, const std::vector<double>& sourcePositions,
                      const std::vector<double>& sourceValues, std::vector<double>& values) {
  const std::size_t m = keptPositions.size();
  const std::size_t n = std::min(sourcePositions.size(), sourceValues.size());
  try {
    values.clear();
    values.reserve(m);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("bhiFilterDataset");
    return false;
  }
  std::size_t k = 0;
  for (std::size_t i = 0; i < n && k < m; ++i) {
    const double kept = keptPositions[k];
    if (std::fabs(kept - sourcePositions[i]) < 1e-7) {
      values.push_back(sourceValues[i]);
      ++k;
    } else if (i + 1 < n && sourcePositions[i + 1] < kept) {
      // Interpolates between the source positions around the kept one. Positions 10 and 5 with
      // values 1 and 6 give a kept position of 8 the fraction 0.4 and the value 3.
      const double fraction = (sourcePositions[i] - kept) / (sourcePositions[i] - sourcePositions[i + 1]);
      values.push_back(sourceValues[i] + (sourceValues[i + 1] - sourceValues[i]) * fraction);
      ++k;
    }
  }
  return true;
}
