/*
 * Turns the points of a scatter set into an experimental variogram, an average distance and value
 * per lag for one direction. computeVariogramPoints filters the points, checks the lag settings
 * and trims the lag count; krAccumulatePairs then sums the pairs into krLagSlots, and normalise
 * turns the sums into averages. The arrays of krLagSlots run in parallel, one index meaning the
 * same lag in each. Normalising comes last and once, since it divides in place.
 */
#include "geom/scatter/kriging/ExpVariogram.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>
#include <utility>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/KrigingOptions.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Unit vectors and cosine limits worked out once per run, so the pair loop needs no trigonometry.
// ux, uy point along the azimuth in plan; uh, uz are the horizontal and vertical parts of the dip
// direction.
struct Direction {
  double ux = 0, uy = 0, uz = 0, uh = 0, csA = 0, csD = 0;
  bool omni = false;
};

Direction directionOf(const krPairParameters& p) {
  Direction d;
  // Azimuth runs clockwise from +y and is turned into an angle from +x: azimuth 0 gives (0, 1),
  // azimuth 90 gives (1, 0).
  const double aa = (90.0 - p.azimuth) * kPi / 180.0;
  d.ux = std::cos(aa), d.uy = std::sin(aa);
  // A tolerance of zero or less falls back to 45 degrees. As a cosine it can be compared directly
  // with a dot product.
  d.csA = p.azimuthTolerance <= 0.0 ? std::cos(kPi / 4.0) : std::cos(p.azimuthTolerance * kPi / 180.0);
  const double ad = (90.0 - p.dip) * kPi / 180.0;
  d.uz = std::cos(ad), d.uh = std::sin(ad);
  d.csD = p.dipTolerance <= 0.0 ? std::cos(kPi / 4.0) : std::cos(p.dipTolerance * kPi / 180.0);
  d.omni = p.azimuthTolerance >= 90.0;
  return d;
}

// Adds one pair to the slot by kind; false when the kind does not count it.
bool accumulate(int type, double head, double tail, double h, krLagSlots& s, std::size_t slot) {
  double gam = 0.0;
  switch (type) {
    case KR_SEMIVARIOGRAM:
    case KR_GENERAL_RELATIVE:
      gam = (head - tail) * (head - tail);
      break;
    case KR_COVARIANCE:
    case KR_CORRELOGRAM:
      gam = head * tail;
      break;
    case KR_PAIRWISE_RELATIVE: {
      // The relative difference divides by the sum, so a pair whose values cancel, such as 2 and
      // -2, is left out of every sum, np included.
      if (std::fabs(head + tail) <= 0.00001) return false;
      const double q = 2.0 * (tail - head) / (tail + head);
      gam = q * q;
      break;
    }
    case KR_LOG_SEMIVARIOGRAM: {
      if (head <= 0.00001 || tail <= 0.00001) return false;
      const double q = std::log(tail) - std::log(head);
      gam = q * q;
      break;
    }
    case KR_SEMIRODOGRAM:
      gam = std::sqrt(std::fabs(head - tail));
      break;
    case KR_SEMIMADOGRAM:
      gam = std::fabs(head - tail);
      break;
    default:
      return false;
  }
  s.np[slot] += 1.0;
  s.dis[slot] += h;
  s.gam[slot] += gam;
  s.hm[slot] += head;
  s.tm[slot] += tail;
  if (type == KR_CORRELOGRAM) {
    s.hv[slot] += head * head;
    s.tv[slot] += tail * tail;
  }
  return true;
}

// Slot 0 and the last slot are skipped because the pair loop never fills them; slots without pairs
// stay zero.
void normalise(int type, krLagSlots& s) {
  for (std::size_t slot = 1; slot + 1 < s.np.size(); ++slot) {
    const double n = s.np[slot];
    if (n <= 0.0) continue;
    for (auto* field : {&s.dis, &s.gam, &s.hm, &s.tm, &s.hv, &s.tv}) (*field)[slot] /= n;
    double& gam = s.gam[slot];
    const double hm = s.hm[slot], tm = s.tm[slot];
    switch (type) {
      case KR_COVARIANCE:
        gam -= hm * tm;
        break;
      case KR_CORRELOGRAM: {
        // Rounding can push the variance of equal values slightly below zero; the clamp keeps the
        // square root from giving NaN.
        const double sh = std::sqrt(std::max(s.hv[slot] - hm * hm, 0.0));
        const double st = std::sqrt(std::max(s.tv[slot] - tm * tm, 0.0));
        gam = sh * st < 0.00001 ? 0.0 : (gam - hm * tm) / (sh * st);
        break;
      }
      case KR_GENERAL_RELATIVE: {
        const double m = ((hm + tm) / 2.0) * ((hm + tm) / 2.0);
        gam = m < 0.00001 ? 0.0 : gam / m;
        break;
      }
      default:
        // The remaining kinds are half the mean: a semivariogram pair of 3 and 7 adds 16 and,
        // alone in its slot, yields 8.
        gam *= 0.5;
        break;
    }
  }
}

// Lags past the widest pair of points can hold no pair: the count that the points' extent reaches,
// one more so the reach of the last lag still covers the widest pair, or the count asked for when
// that is smaller.
int reachableLags(const std::vector<Point3d>& points, double lagDistance, int numLags) {
  Point3d lo = points.front(), hi = points.front();
  for (const Point3d& q : points) {
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
  }
  const double dx = hi.x - lo.x, dy = hi.y - lo.y, dz = hi.z - lo.z;
  // With a diagonal of 50 and a lag distance of 10 this is floor(5.5) + 1 = 6, so a request for
  // 1000 lags becomes 6.
  const double reach = std::floor(std::sqrt(dx * dx + dy * dy + dz * dz) / lagDistance + 0.5) + 1.0;
  return reach < numLags ? static_cast<int>(reach) : numLags;
}

}  // namespace

void krAccumulatePairs(bool is2D, const std::vector<Point3d>& points, const std::vector<double>& values,
                       const krPairParameters& p, int type, krLagSlots& s) {
  const std::size_t slots = static_cast<std::size_t>(p.numLags) + 4;
  for (auto* field : {&s.np, &s.dis, &s.gam, &s.hm, &s.tm, &s.hv, &s.tv}) field->assign(slots, 0.0);
  const long long lastSlot = static_cast<long long>(p.numLags) + 2;
  const Direction d = directionOf(p);
  // Half a lag past the last one, just short of where rounding would pick the next: 10 lags of 10
  // reach to 104.9999.
  const double reach = (p.numLags + 0.5 - 0.00001) * p.xlag;
  const double dmax2 = reach * reach;
  const std::size_t n = points.size();
  const double pairs = n * (n - 1) / 2.0;
  const long long every = static_cast<long long>(pairs / 20.0) + 1;
  // The loop pairs every point with itself as well, so the fraction counts those pairs too.
  const double visits = n * (n + 1) / 2.0;
  long long visited = 0;
  EProgress progress;
  progress.Begin("Performing Kriging calculation...", 0.01, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i; j < n; ++j) {
      if (++visited % every == 0) progress.Update(visited / visits);
      const double dx = points[j].x - points[i].x, dy = points[j].y - points[i].y;
      const double dz = is2D ? 0.0 : points[j].z - points[i].z;
      const double h2 = dx * dx + dy * dy + dz * dz;
      if (h2 > dmax2) continue;
      const double h = std::sqrt(h2);
      long long slot = 1;
      if (h > 0.00001) {
        // Rounds to the nearest lag: with xlag 10, h = 14 gives lag 1 and slot 3, and the pair
        // stays only if its 4 units off the lag centre are within xltol.
        const long long lag = static_cast<long long>(h / p.xlag + 0.5);
        slot = lag + 2;
        if (slot > lastSlot || std::fabs(h - static_cast<double>(lag) * p.xlag) > p.xltol) continue;
      }
      double c = 0.0;
      double dxy = std::sqrt(dx * dx + dy * dy);
      if (is2D) {
        if (slot != 1) {
          // Cosine of the angle to the direction. Its absolute value is tested, so pairs pointing
          // the opposite way count too; coincident pairs have no direction and keep c = 0.
          c = (dx / h) * d.ux + (dy / h) * d.uy;
          if (std::fabs(c) < d.csA) continue;
        }
      } else {
        // A pair lying one above the other has no azimuth; c = 1 lets it through to the dip test.
        c = dxy < 0.00001 ? 1.0 : (dx * d.ux + dy * d.uy) / dxy;
        if (std::fabs(c) < d.csA) continue;
      }
      // The cross product with a unit vector is the pair's sideways distance from the direction
      // line in plan.
      if (std::fabs(d.ux * dy - d.uy * dx) > p.azimuthBandwidth) continue;
      if (!is2D) {
        if (c < 0.0) dxy = -dxy;
        if (slot != 1 && std::fabs((dxy * d.uh + dz * d.uz) / h) < d.csD) continue;
        if (std::fabs(d.uh * dz - d.uz * dxy) > p.dipBandwidth) continue;
      }
      // A negative c swaps the ends, so a pair running against the direction is read as if listed
      // the other way round.
      const double head = c >= 0.0 ? values[i] : values[j];
      const double tail = c >= 0.0 ? values[j] : values[i];
      if (head < p.lowerLimit || head >= p.upperLimit || tail < p.lowerLimit || tail >= p.upperLimit) continue;
      const auto at = static_cast<std::size_t>(slot);
      // Without a preferred azimuth a pair counts both ways, which makes the head and tail means
      // equal. The doubled np cancels in the averages.
      if (accumulate(type, head, tail, h, s, at) && d.omni) accumulate(type, tail, head, h, s, at);
    }
  }
  progress.Update(1.0);
  normalise(type, s);
}

namespace {

// The computation; a work array that cannot be had leaves it by an exception before the variogram
// has changed.
void computeVariogramPoints(scatterrec* set, bool is2D, EExpVariogram& variogram) {
  const krigingrec& k = krGetKrigingOptions();
  std::vector<Point3d> points;
  std::vector<double> values;
  for (vertexrec* v = set->points.head; v; v = v->next) {
    if (!(v->flags & VERTEX_ACTIVE) || v->scalarValue < k.minCutoff || v->scalarValue > k.maxCutoff) continue;
    points.push_back({v->x, v->y, is2D ? 0.0 : v->z});
    values.push_back(v->scalarValue);
  }
  if (points.size() < 2) {
    utMessage(MSG_WARNING, "There are no points; bad cutoff parameters!");
    return;
  }
  // A negative count would leave too few slots for the coincident pairs.
  if (variogram.numLags <= 0) {
    utMessage(MSG_WARNING, "There are no lags defined!");
    return;
  }
  if (variogram.lagDistance <= 0.0) {
    utMessage(MSG_WARNING, "The lag distance is defined as zero or less!");
    return;
  }
  if (variogram.lagTolerance <= 0.0) {
    utMessage(MSG_WARNING, "The lag tolerance is defined as zero or less!");
    return;
  }
  krPairParameters p;
  // The work arrays take one slot per lag: a count far beyond the points' spread would only ask
  // for empty slots, up to more memory than there is.
  p.numLags = reachableLags(points, variogram.lagDistance, variogram.numLags);
  p.xlag = variogram.lagDistance, p.xltol = variogram.lagTolerance;
  p.azimuth = variogram.azimuth, p.azimuthTolerance = variogram.azimuthTolerance;
  p.azimuthBandwidth = variogram.azimuthBandwidth;
  p.dip = variogram.dip, p.dipTolerance = variogram.dipTolerance, p.dipBandwidth = variogram.dipBandwidth;
  krLagSlots s;
  krAccumulatePairs(is2D, points, values, p, variogram.variogramType, s);
  std::vector<std::size_t> retained;
  // Coincident pairs have a mean distance of at most 0.00001, so slot 1 never passes and the first
  // retained slot is 2 or higher.
  for (std::size_t slot = 1; slot < s.dis.size(); ++slot)
    if (s.dis[slot] > 0.0001) retained.push_back(slot);
  if (retained.empty()) {
    variogram.pointCount = 0;
    utMessage(MSG_WARNING, "There were no points calculated; bad lag parameters!");
    return;
  }
  // Puts the slot before the first retained one in front: {3, 4} becomes {2, 3, 4}. The index is
  // at least 1, and pointCount ends up one more than the slots that passed.
  retained.insert(retained.begin(), retained.front() - 1);
  std::vector<double> gammas, distances;
  for (std::size_t slot : retained) {
    gammas.push_back(s.gam[slot]);
    distances.push_back(s.dis[slot]);
  }
  variogram.gammaValues = std::move(gammas);
  variogram.distances = std::move(distances);
  variogram.pointCount = static_cast<int>(retained.size());
  const auto [gLow, gHigh] = std::minmax_element(variogram.gammaValues.begin(), variogram.gammaValues.end());
  const auto [dLow, dHigh] = std::minmax_element(variogram.distances.begin(), variogram.distances.end());
  variogram.minGamma = *gLow, variogram.maxGamma = *gHigh;
  variogram.minDistance = *dLow, variogram.maxDistance = *dHigh;
}

}  // namespace

void krComputeExpVariogram(scatterrec* set, bool is2D, EExpVariogram& variogram) {
  if (!set) return;
  // Out of memory the computation ends without a word and the variogram keeps its points.
  try {
    computeVariogramPoints(set, is2D, variogram);
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
}
