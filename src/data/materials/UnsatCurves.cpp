/*
 * Computes the three soil curves against pressure head. The linear front writes two points per
 * curve directly; the van Genuchten paths first sample all three functions at the same heads, then
 * thin each curve by itself, by turning angle for a total number of points or by value levels for
 * a percent change. Because of the separate thinning, the finished curves need not share their
 * heads. The thinning and sorting helpers for point arrays stand at the end.
 */
#include "data/materials/UnsatCurves.h"

#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/filter/SampleFilter.h"
#include "base/geom/PolylineReduction.h"

namespace {

constexpr int kTotalPointsSamples = 3000;     // heads -H .. 0 for the total-points rule
constexpr int kPercentChangeSegments = 5000;  // segments -H .. 0 for the percent-change rule

// For n above 1, m lies between 0 and 1: n = 2.68 gives about 0.627.
double exponentM(const VanGenuchtenParams& p) { return 1.0 - 1.0 / p.n; }

struct Samples {
  std::vector<double> head, moisture, relCond, capacity;
};

// Appends to all four arrays together, so one index means the same head in each.
void sampleAt(const VanGenuchtenParams& p, double h, Samples& s) {
  s.head.push_back(h);
  s.moisture.push_back(p.thetaR + (p.thetaS - p.thetaR) * mlVgEffectiveSaturation(p, h));
  s.relCond.push_back(mlVgRelativeConductivity(p, h));
  s.capacity.push_back(mlVgWaterCapacity(p, h));
}

void reserve(Samples& s, int n) {
  s.head.reserve(n);
  s.moisture.reserve(n);
  s.relCond.reserve(n);
  s.capacity.reserve(n);
}

void linearFront(const curvegenparams& params, UnsatCurves& curves) {
  const double hMin = params.minHead;
  double thetaS = params.thetaS, thetaR = params.thetaR, minKr = params.alphaOrMinKr;
  // The third parameter is a minimum conductivity only for typed values, so a preset derives it
  // from the soil's curve at the dry end.
  if (params.source == PARAMS_PRESET) {
    const VanGenuchtenParams soil = mlResolveVanGenuchten(params);
    thetaS = soil.thetaS;
    thetaR = soil.thetaR;
    minKr = mlVgRelativeConductivity(soil, hMin);
  }
  // The slope of the straight moisture line, constant over the front: 0.43 and 0.045 over a head
  // of -10 give 0.385 / 10 = 0.0385. hMin must not be 0.
  const double capacity = (thetaS - thetaR) / std::fabs(hMin);
  curves.moisture = {{hMin, 0.0}, {thetaR, thetaS}};
  curves.relativeConductivity = {{hMin, 0.0}, {minKr, 1.0}};
  curves.waterCapacity = {{hMin, 0.0}, {capacity, capacity}};
}

UnsatCurve reduced(const std::vector<double>& head, const std::vector<double>& value, int points) {
  UnsatCurve curve;
  gmReducePolylineByAngle(head, value, points, curve.head, curve.value);
  return curve;
}

bool totalPoints(const curvegenparams& params, UnsatCurves& curves) {
  const VanGenuchtenParams p = mlResolveVanGenuchten(params);
  const double height = params.maxHeight;
  Samples s;
  try {
    // Room for all samples is taken here, so the sampling loop does not allocate, and a failure
    // comes before curves is touched.
    reserve(s, kTotalPointsSamples);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("ComputeCurves2");
    return false;
  }
  // Dividing by one less than the count puts both ends in: i = 0 gives -height and i = 2999 gives
  // 0.
  for (int i = 0; i < kTotalPointsSamples; ++i) sampleAt(p, -height + i * height / (kTotalPointsSamples - 1), s);
  curves.moisture = reduced(s.head, s.moisture, params.maxPoints);
  curves.relativeConductivity = reduced(s.head, s.relCond, params.maxPoints);
  curves.waterCapacity = reduced(s.head, s.capacity, params.maxPoints);
  return true;
}

// One point where the level crosses segment i (lower head when the segment is flat at the level).
void addCrossing(const std::vector<double>& h, const std::vector<double>& y, int i, double level, UnsatCurve& out) {
  out.value.push_back(level);
  // A flat segment would divide by zero below.
  if (y[i + 1] == y[i]) {
    out.head.push_back(h[i]);
    return;
  }
  // w is the weight of the lower end: from 0.2 at head -4 to 0.4 at -3, level 0.25 gives w = 0.75
  // and head -3.75.
  const double w = (y[i + 1] - level) / (y[i + 1] - y[i]);
  out.head.push_back((1.0 - w) * h[i + 1] + w * h[i]);
}

// Lays evenly spaced levels over the value range and keeps the points where the curve crosses
// them, so points gather where the value changes fast. The top of the range is not a level itself.
UnsatCurve byPercentChange(const std::vector<double>& h, const std::vector<double>& y, int levels) {
  UnsatCurve out;
  double low = y[0], high = y[0];
  for (double v : y) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  const double step = (high - low) / levels;
  for (int k = 0; k < levels; ++k) {
    const double level = low + k * step;
    bool up = false, down = false;
    // A level yields at most one rising and one falling crossing, which covers a curve with a
    // single peak such as water capacity.
    for (int i = 0; i + 1 < static_cast<int>(y.size()) && !(up && down); ++i) {
      if (!up && y[i] <= level && level <= y[i + 1]) {
        addCrossing(h, y, i, level, out);
        up = true;
      } else if (!down && y[i] > level && level >= y[i + 1]) {
        addCrossing(h, y, i, level, out);
        down = true;
      }
    }
  }
  if (!out.head.empty()) {
    // The first and last points found are overwritten with the ends of the sampled curve, so that
    // it spans the full range of heads.
    out.head.front() = h.front();
    out.value.front() = y.front();
    out.head.back() = h.back();
    out.value.back() = y.back();
  }
  // Points were collected level by level, so a curve that rises and falls has its heads out of
  // order until this sort.
  mlSortCurvePoints(out.value, out.head);
  return out;
}

void percentChange(const curvegenparams& params, UnsatCurves& curves) {
  const VanGenuchtenParams p = mlResolveVanGenuchten(params);
  const double step = params.maxHeight / kPercentChangeSegments;
  Samples s;
  reserve(s, kPercentChangeSegments + 1);
  // The height steps down from H; one that rounds below zero is saturated ground.
  double height = params.maxHeight;
  for (int i = 0; i <= kPercentChangeSegments; ++i, height -= step) {
    if (height >= 0.0) {
      sampleAt(p, -height, s);
      continue;
    }
    // The formulas take the absolute head and would read this slightly positive one as suction, so
    // the saturated values are written directly.
    s.head.push_back(-height);
    s.moisture.push_back(p.thetaS);
    s.relCond.push_back(1.0);
    s.capacity.push_back(0.0);
  }
  // 5 percent gives 20 - 1 = 19 levels, spaced 1/19 of the value range apart.
  const int levels = static_cast<int>(std::round(100.0 / params.maxPercentChange)) - 1;
  curves.moisture = byPercentChange(s.head, s.moisture, levels);
  curves.relativeConductivity = byPercentChange(s.head, s.relCond, levels);
  curves.waterCapacity = byPercentChange(s.head, s.capacity, levels);
}

}  // namespace

double mlVgEffectiveSaturation(const VanGenuchtenParams& p, double h) {
  // The sign of h is dropped, so callers must handle positive heads themselves; h = 0 gives 1.
  return std::pow(1.0 + std::pow(std::fabs(p.alpha * h), p.n), -exponentM(p));
}

double mlVgRelativeConductivity(const VanGenuchtenParams& p, double h) {
  const double m = exponentM(p);
  const double se = mlVgEffectiveSaturation(p, h);
  const double inner = 1.0 - std::pow(1.0 - std::pow(se, 1.0 / m), m);
  return std::sqrt(se) * inner * inner;
}

double mlVgWaterCapacity(const VanGenuchtenParams& p, double h) {
  // Saturated soil no longer changes its moisture with head, and h = 0 would divide by zero below.
  if (h >= 0.0) return 0.0;
  const double m = exponentM(p);
  const double ah = std::pow(std::fabs(p.alpha * h), p.n);
  // The derivative of moisture by head. Both thetaR - thetaS and h are negative in normal use, so
  // the result is positive.
  return p.n * m * (p.thetaR - p.thetaS) * ah * std::pow(1.0 + ah, -m - 1.0) / h;
}

bool mlComputeUnsatCurves(const curvegenparams& params, UnsatCurves& curves) {
  if (params.curveType == CURVE_LINEAR_FRONT) {
    linearFront(params, curves);
    return true;
  }
  if (params.pointRule == POINTS_PERCENT_CHANGE) {
    percentChange(params, curves);
    return true;
  }
  return totalPoints(params, curves);
}

bool mlFilterCurvePoints(std::vector<double>& x, std::vector<double>& y, int parameter, unsigned char method) {
  bhfilteroptsrec options;
  options.method = 2;  // neither averaging nor skipping: only the turns decide
  options.angleMode = method;
  options.angle = parameter;
  options.valueFilter = 0;
  std::vector<double> keptX, keptY;
  int count = static_cast<int>(x.size());
  // The new points replace the old ones only once all of them are had.
  if (!bhNewFilter(x, y, keptX, keptY, count, options, true)) return false;
  x.swap(keptX);
  y.swap(keptY);
  return true;
}

void mlSortCurvePoints(std::vector<double>& payload, std::vector<double>& keys) {
  const size_t n = keys.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    size_t least = i;
    for (size_t j = i + 1; j < n; ++j)
      if (keys[j] <= keys[least]) least = j;
    // Payloads follow their keys: keys 3, 1, 1 with payloads a, b, c end as 1, 1, 3 with c, b, a.
    std::swap(keys[i], keys[least]);
    std::swap(payload[i], payload[least]);
  }
}
