/*
 * Thins a profile held as parallel x and y vectors. bhNewFilter chooses the route: averaging
 * builds new points, while skipping and the deviation filters return the indexes of the points
 * kept, which then pick both coordinates alike. The deviation route runs an angle pass first and
 * then a step-length pass over its survivors. bhiFilterDataset can then bring a further column of
 * values to the thinned positions. Running out of memory is reported to the user and returned as
 * false.
 */
#include "base/filter/SampleFilter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>
#include <utility>

#include "base/Messages.h"

namespace {

constexpr double kDegrees = 57.29577951308232;

// A zero-length step stays (0, 0) instead of being divided by zero. Its dot product with any
// direction is 0, so angleBetween gives 90 degrees for it.
void normalize(double& dx, double& dy) {
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length > 0.0) dx /= length, dy /= length;
}

// The angle in degrees between the steps a->b and c->d.
double angleBetween(const std::vector<double>& x, const std::vector<double>& y, int a, int b, int c, int d) {
  double ux = x[b] - x[a], uy = y[b] - y[a], vx = x[d] - x[c], vy = y[d] - y[c];
  normalize(ux, uy);
  normalize(vx, vy);
  double dot = ux * vx + uy * vy;
  // A dot product within rounding distance of 1 becomes exactly 1, so a straight continuation
  // gives 0 degrees. The clamp on the next line keeps acos inside its domain, where rounding could
  // otherwise yield NaN.
  if (DBL_EPSILON * std::fabs(1.0 + dot) >= 1.0 - dot) dot = 1.0;
  return std::acos(std::fmax(-1.0, std::fmin(1.0, dot))) * kDegrees;
}

// Method 0 on one coordinate.
std::vector<double> average(const std::vector<double>& in, int groupSize, bool keepEnds) {
  // With the values 1 to 7, groups of 2 and the ends kept, the result is 1, 2.5, 4.5, 6, 7: the
  // interior 2 to 6 forms two pairs and a single. Keeping the ends reads in[0], so the input must
  // not be empty; bhNewFilter returns early in that case.
  const int n = static_cast<int>(in.size());
  std::vector<double> out;
  int begin = 0, end = n;
  if (keepEnds) {
    out.push_back(in[0]);
    begin = 1, end = n - 1;
  }
  for (int i = begin; i < end; i += groupSize) {
    // The last group may be short, so the sum is divided by the number of values really added.
    const int last = std::min(end, i + groupSize);
    double sum = 0.0;
    for (int k = i; k < last; ++k) sum += in[k];
    out.push_back(sum / (last - i));
  }
  // The test on n stops a single point from being written twice, once as first and once as last.
  if (keepEnds && n >= 2) out.push_back(in[n - 1]);
  return out;
}

// Method 1: the indexes kept.
std::vector<int> skip(int n, int step, bool keepEnds) {
  std::vector<int> kept;
  // Ten points with a step of 2 keep indexes 2, 5 and 8, since the first kept point comes after
  // two skipped ones. With the ends kept they are 0, 3, 6 and 9.
  int i = step, end = n;
  if (keepEnds) {
    kept.push_back(0);
    i = step + 1, end = n - 1;
  }
  for (; i < end; i += step + 1) kept.push_back(i);
  if (keepEnds && n >= 2) kept.push_back(n - 1);
  return kept;
}

// A ranking node: one per input point, linked in point order while the point is kept, and placed in
// an ordering by key (its deflection angle; the two end points sort last).
struct bhfilternoderec {
  double key = 0.0;
  int index = 0;     // the point
  int position = 0;  // in the ordering
  // The links join the points still kept; only the first point lacks a previous one and only the
  // last lacks a next one.
  bhfilternoderec* previous = nullptr;
  bhfilternoderec* next = nullptr;
};

int bhiCompareFilterNodes(const bhfilternoderec* a, const bhfilternoderec* b) {
  if (a->key == b->key) return 0;
  return a->key < b->key ? -1 : 1;
}

// Moves a node whose key changed to its place in the ordering by adjacent exchanges.
void bhiRepositionFilterNode(std::vector<bhfilternoderec*>& order, bhfilternoderec* node) {
  // Expects the rest of the ordering to be sorted already. At most one of the two loops moves the
  // node, and equal keys do not change places. Each exchange also updates both stored positions,
  // which later calls start from.
  int p = node->position;
  auto exchange = [&order](int a, int b) {
    std::swap(order[a], order[b]);
    order[a]->position = a;
    order[b]->position = b;
  };
  for (; p > 0 && bhiCompareFilterNodes(node, order[p - 1]) < 0; --p) exchange(p, p - 1);
  for (; p + 1 < static_cast<int>(order.size()) && bhiCompareFilterNodes(node, order[p + 1]) > 0; ++p)
    exchange(p, p + 1);
}

// Ranking (angle modes 3 and 4): the interior point with the smallest deflection goes first, its
// neighbours' deflections are taken again, until target points remain. Mode 3 moves the two changed
// nodes into place; mode 4 sorts the whole ordering again after every removal. The interior points
// kept, in point order.
std::vector<int> rank(const std::vector<double>& x, const std::vector<double>& y, double target, int mode) {
  const int n = static_cast<int>(x.size());
  std::vector<bhfilternoderec> nodes(n);
  std::vector<bhfilternoderec*> order(n);
  for (int i = 0; i < n; ++i) {
    nodes[i].index = i;
    // Deflections run from 0 to 180, so the keys 400 and 401 hold the two end points at the tail
    // of the ordering.
    nodes[i].key = i == 0 ? 400.0 : i == n - 1 ? 401.0 : bhiDeflectionAngle(i, x, y, i + 1, i - 1);
    nodes[i].previous = i > 0 ? &nodes[i - 1] : nullptr;
    nodes[i].next = i + 1 < n ? &nodes[i + 1] : nullptr;
    order[i] = &nodes[i];
  }
  auto sortOrder = [&order] {
    std::stable_sort(order.begin(), order.end(), [](const bhfilternoderec* a, const bhfilternoderec* b) {
      return bhiCompareFilterNodes(a, b) < 0;
    });
    for (int p = 0; p < static_cast<int>(order.size()); ++p) order[p]->position = p;
  };
  sortOrder();
  auto rekey = [&](bhfilternoderec* node) {
    // The end points keep their fixed keys, and each lacks a neighbour on one side, so no
    // deflection can be taken there.
    if (node->index == 0 || node->index == n - 1) return;
    node->key = bhiDeflectionAngle(node->index, x, y, node->next->index, node->previous->index);
    if (mode == 3) bhiRepositionFilterNode(order, node);
  };
  // Both remaining and target count the end points too. Five points with a target of 3 lose two:
  // order[0] goes first, then order[1] after the neighbours have been ranked again, and the loop
  // stops at 3.
  for (int remaining = n, taken = 0; remaining > target && taken < n; --remaining, ++taken) {
    bhfilternoderec* node = order[taken];
    // Reaching an end point means no interior point is left, so both ends survive even a target
    // below 2.
    if (node->index == 0 || node->index == n - 1) break;
    // Removed nodes sort before every kept one, so the next node to take is always the one after.
    node->key = -1.0;
    // The node is unlinked before its neighbours are rekeyed, so each new deflection is measured
    // across the gap to the next point still kept.
    node->previous->next = node->next;
    node->next->previous = node->previous;
    rekey(node->previous);
    rekey(node->next);
    if (mode != 3) sortOrder();
  }
  std::vector<int> kept;
  // Following the links skips the removed points. The walk leaves out both ends because the caller
  // adds them itself.
  for (const bhfilternoderec* node = nodes[0].next; node && node->index < n - 1; node = node->next)
    kept.push_back(node->index);
  return kept;
}

// The deviation filters; the indexes kept.
std::vector<int> deviations(const std::vector<double>& x, const std::vector<double>& y,
                            const bhfilteroptsrec& options) {
  const int n = static_cast<int>(x.size());
  std::vector<int> kept;
  // With both filters off, or without an interior point to judge, every index is kept.
  if ((options.angleMode == 0 && !options.valueFilter) || n < 3) {
    for (int i = 0; i < n; ++i) kept.push_back(i);
    return kept;
  }
  if (options.angleMode == 0) {
    for (int i = 0; i < n; ++i) kept.push_back(i);
  } else {
    kept.push_back(0);
    if (options.angleMode == 1) {
      // Each angle is taken between the original neighbours, kept or not. A curve turning 1 degree
      // at every point therefore loses all its interior points under a 5 degree limit.
      for (int u = 1; u <= n - 2; ++u)
        if (angleBetween(x, y, u - 1, u, u, u + 1) >= options.angle) kept.push_back(u);
    } else if (options.angleMode == 2) {
      // The reference is the step that leaves the last kept point, r0 to r1, compared with the
      // chord from that point to u + 1. Small turns in one direction add up this way until they
      // reach the limit, and the reference then restarts at the point just kept.
      int r0 = 0, r1 = 1, last = 0;
      for (int u = 1; u <= n - 3; ++u) {
        if (angleBetween(x, y, r0, r1, last, u + 1) >= options.angle) {
          kept.push_back(u);
          r0 = u, r1 = u + 1, last = u;
        }
      }
    } else {
      for (int i : rank(x, y, options.angle, options.angleMode)) kept.push_back(i);
    }
    kept.push_back(n - 1);
  }
  if (!options.valueFilter) return kept;

  const int m = static_cast<int>(kept.size());
  // Takes positions in kept, not point indexes, so lengths are measured between the survivors of
  // the angle pass.
  auto step = [&](int a, int b) { return std::hypot(x[kept[b]] - x[kept[a]], y[kept[b]] - y[kept[a]]); };
  double longest = -DBL_MAX;
  for (int i = 0; i + 1 < m; ++i) longest = std::fmax(longest, step(i, i + 1));
  // With steps of 10, 2 and 3 and 30 percent, the threshold is 3. The first interior point stays
  // because its longer step is 10; the second goes because its longer step, 3, is not above the
  // threshold. Steps are not measured again after a drop, so the result does not depend on the
  // order of the tests.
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
         minimumAngleDeviation == other.minimumAngleDeviation && removeValueDeviations == other.removeValueDeviations &&
         maximumDeviationPercent == other.maximumDeviationPercent && useFiltering == other.useFiltering;
}

double bhiDeflectionAngle(int i, const std::vector<double>& x, const std::vector<double>& y, int next, int previous) {
  // The parameters name the next point before the previous one, while the angle runs from previous
  // through i to next; callers must keep that order.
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
    // Both routes give indexes, so x and y stay paired. The deviation route takes no keepEnds
    // because it keeps the first and last point in any case.
    const std::vector<int> kept =
        options.method == 1 ? skip(n, std::max(0, options.pointsToSkip), keepEnds) : deviations(xIn, yIn, options);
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
    // At most m values are added below, so reserving here makes this the only allocation, and the
    // loop needs no handler of its own.
    values.reserve(m);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("bhiFilterDataset");
    return false;
  }
  // One pass moves two cursors down the hole, k over the kept positions and i over the source.
  // With source positions 10, 8, 6, values 1, 3, 7 and kept positions 9 and 6, the first lies
  // halfway between 10 and 8 and gives 2, and the second matches and gives 7. A kept position
  // below the last source position adds nothing, so the result can be shorter than the list of
  // kept positions.
  std::size_t k = 0;
  for (std::size_t i = 0; i < n && k < m; ++i) {
    const double kept = keptPositions[k];
    if (std::fabs(kept - sourcePositions[i]) < 1e-7) {
      values.push_back(sourceValues[i]);
      ++k;
    } else if (i + 1 < n && sourcePositions[i + 1] < kept) {
      const double fraction = (sourcePositions[i] - kept) / (sourcePositions[i] - sourcePositions[i + 1]);
      values.push_back(sourceValues[i] + (sourceValues[i + 1] - sourceValues[i]) * fraction);
      ++k;
    }
  }
  return true;
}
