/*
 * Places points along segments and polylines and regrades lists of values. The arc-length transfer
 * turns each interior source vertex into a fraction of the source's plan length, then walks dst to
 * the same fraction of its own. The regrading samples a Hermite curve into a table and reads it at
 * the running sums of geometric gaps.
 */
#include "base/geom/PolylineSampling.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/geom/Distances.h"
#include "base/geom/Tolerance.h"

namespace {

constexpr int kHermiteStepsPerInterval = 20;  // steps of 0.05 of each input interval

double polylineLength2D(const std::vector<Point3d>& line) {
  double total = 0.0;
  for (std::size_t i = 1; i < line.size(); ++i) total += gmDistance2D(line[i - 1], line[i]);
  return total;
}

Point3d lerp(const Point3d& a, const Point3d& b, double f) {
  return {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z)};
}

// The point at plan arc length `target` along line.
Point3d pointAtLength(const std::vector<Point3d>& line, double target) {
  double walked = 0.0;
  for (std::size_t i = 1; i < line.size(); ++i) {
    double seg = gmDistance2D(line[i - 1], line[i]);
    // The test on seg keeps the division defined where vertices coincide in plan. z follows the
    // plan fraction.
    if (walked + seg >= target && seg > 0.0) return lerp(line[i - 1], line[i], (target - walked) / seg);
    walked += seg;
  }
  // Reached when rounding puts target just past the summed length or when line has no plan length;
  // line must not be empty.
  return line.back();
}

// Cubic Hermite curve through values at the integer parameters 0 .. n - 1, tangents by central
// differences and one-sided ones at the ends.
double hermite(const std::vector<double>& v, double s) {
  int n = static_cast<int>(v.size());
  if (n == 1) return v[0];
  // The clamp to n - 2 lets s = n - 1 use the last interval with t = 1, which yields v[n - 1]
  // without reading past the end.
  int i = std::clamp(static_cast<int>(std::floor(s)), 0, n - 2);
  double t = s - i;
  auto tangent = [&](int k) {
    if (k == 0) return v[1] - v[0];
    if (k == n - 1) return v[n - 1] - v[n - 2];
    return (v[k + 1] - v[k - 1]) / 2.0;
  };
  double t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * v[i] + (t3 - 2 * t2 + t) * tangent(i) + (-2 * t3 + 3 * t2) * v[i + 1] +
         (t3 - t2) * tangent(i + 1);
}

}  // namespace

std::vector<Point3d> gmLinearSubdivideLine(const Point3d& a, const Point3d& b, int n) {
  std::vector<Point3d> points;
  if (n < 2) return points;
  try {
    points.reserve(static_cast<std::size_t>(n - 1));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("gmLinearSubdivideLine");
    return points;
  }
  Point3d step{(b.x - a.x) / n, (b.y - a.y) / n, (b.z - a.z) / n};
  Point3d p = a;
  for (int i = 1; i < n; ++i) {
    p = {p.x + step.x, p.y + step.y, p.z + step.z};
    points.push_back(p);
  }
  return points;
}

void gmTransferArcLengthPositions(const std::vector<Point3d>& src, const std::vector<Point3d>& dst,
                                  std::vector<Point3d>& out, std::vector<double>& params, double tol) {
  std::size_t n = src.size();
  // out is overwritten before dst is read, so it must be a different vector from src and dst.
  out.assign(n, Point3d{});
  params.assign(n, 0.0);
  if (n == 0 || dst.empty()) return;
  double srcLength = polylineLength2D(src), dstLength = polylineLength2D(dst);
  out[0] = dst.front();
  double walked = 0.0;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    double seg = gmDistance2D(src[i - 1], src[i]);
    walked += seg;
    // walked already includes the short segment, so later vertices keep their true fraction. The
    // test on srcLength prevents a division by zero when tol is 0.
    if (seg < tol || srcLength == 0.0) {
      out[i] = out[i - 1];
      params[i] = params[i - 1];
      continue;
    }
    // With 3 of 10 units walked and a dst of length 20, the fraction is 0.3 and the target length
    // 6.
    params[i] = walked / srcLength;
    out[i] = pointAtLength(dst, params[i] * dstLength);
  }
  if (n > 1) {
    out[n - 1] = dst.back();
    params[n - 1] = 1.0;
  }
}

void gmTransferArcLengthPositionsG(const std::vector<Point3d>& src, const std::vector<Point3d>& dst,
                                   std::vector<Point3d>& out, std::vector<double>& params) {
  gmTransferArcLengthPositions(src, dst, out, params, gmTolerance);
}

std::vector<double> gmBiasedRedistribution(const std::vector<double>& values, int m, double ratio) {
  std::vector<double> result;
  if (m < 2 || values.empty()) return result;
  if (!(ratio > 0.0)) ratio = 1.0;
  try {
    int intervals = static_cast<int>(values.size()) - 1;
    // Sampled curve: parameter s = k * 0.05 along the input index.
    int samples = intervals * kHermiteStepsPerInterval + 1;
    std::vector<double> curve(static_cast<std::size_t>(samples));
    for (int k = 0; k < samples; ++k) curve[k] = hermite(values, static_cast<double>(k) / kHermiteStepsPerInterval);

    // Gap k is r^k with r the (m - 2)-th root of ratio; fractions are their running sums.
    double r = m > 2 ? std::pow(10.0, std::log10(ratio) / (m - 2)) : 1.0;
    // For m = 4 and ratio 4, r is 2, the gaps are 1, 2, 4 and the sums 0, 1, 3, 7; input values 0
    // and 7 then give 0, 1, 3, 7.
    std::vector<double> fractions(static_cast<std::size_t>(m), 0.0);
    double gap = 1.0;
    for (int k = 1; k < m; ++k, gap *= r) fractions[k] = fractions[k - 1] + gap;
    result.resize(static_cast<std::size_t>(m));
    for (int k = 0; k < m; ++k) {
      double s = fractions[k] / fractions[m - 1] * intervals * kHermiteStepsPerInterval;
      // j stops one short of the last sample so that curve[j + 1] exists. A single input value has
      // just one sample, which fills all m entries.
      int j = std::clamp(static_cast<int>(std::floor(s)), 0, std::max(samples - 2, 0));
      result[k] = samples == 1 ? curve[0] : curve[j] + (s - j) * (curve[j + 1] - curve[j]);
    }
    result.front() = values.front();
    result.back() = values.back();
  } catch (const std::bad_alloc&) {
    result.clear();
  }
  return result;
}
