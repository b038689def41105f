/*
 * Gives a data set's values at a time that need not be one of its steps. Both public functions run
 * the same template: bracket picks one or two steps and a weight, readStep loads them, and mix
 * blends them value by value. The overloads of readStep and mix are what tie the template to
 * scalars or vectors.
 */
#include "geom/animation/DataSetInterpolation.h"

#include <algorithm>
#include <cmath>

#include "data/DataSet.h"

namespace {

constexpr double kSameTime = 1e-20;

// The steps enclosing the time: one step when the time is one's own or lies beyond the ends.
struct Bracket {
  int lower = -1, upper = -1;
  double weight = 0.0;  // of the upper step
};

// With steps at 0, 10 and 20, time 12.5 gives steps 1 and 2 with weight 0.25, time -3 gives step 0
// alone and time 30 step 2 alone. Without steps both indices stay -1. The scan stops at the first
// later step, so it relies on ascending times.
Bracket bracket(double time, EDataSet& d) {
  const int n = d.GetNumTimesteps();
  Bracket b;
  for (int i = 0; i < n; ++i) {
    const double t = d.GetTime(i);
    if (std::fabs(t - time) < kSameTime) return {i, i, 0.0};
    if (t > time) {
      if (b.lower < 0) return {i, i, 0.0};
      b.upper = i;
      // The lower step lies before the time and the upper one after it, so the divisor is
      // positive.
      b.weight = (time - d.GetTime(b.lower)) / (t - d.GetTime(b.lower));
      return b;
    }
    b.lower = i;
  }
  return {b.lower, b.lower, 0.0};
}

// An empty list means no flags, so the other list decides alone.
std::vector<unsigned char> bothActive(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  std::vector<unsigned char> out(std::min(a.size(), b.size()));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = a[i] && b[i] ? 1 : 0;
  return out;
}

float mix(float a, float b, double w) { return static_cast<float>(a * (1.0 - w) + b * w); }
EVector3f mix(const EVector3f& a, const EVector3f& b, double w) { return {mix(a.x, b.x, w), mix(a.y, b.y, w), mix(a.z, b.z, w)}; }

bool readStep(EDataSet& d, int step, std::vector<float>& v, std::vector<unsigned char>& a) {
  return d.GetScalarValues(step, v, a);
}
bool readStep(EDataSet& d, int step, std::vector<EVector3f>& v, std::vector<unsigned char>& a) {
  return d.GetVectorValues(step, v, a);
}

template <class Value>
bool interpolate(double time, EDataSet& d, std::vector<Value>& values, std::vector<unsigned char>& active) {
  values.clear();
  active.clear();
  const Bracket b = bracket(time, d);
  if (b.lower < 0) return false;
  if (!readStep(d, b.lower, values, active)) return false;
  if (b.upper == b.lower) return true;
  std::vector<Value> upper;
  std::vector<unsigned char> upperActive;
  if (!readStep(d, b.upper, upper, upperActive)) {
    values.clear();
    active.clear();
    return false;
  }
  // Steps of different length are cut to the shorter, which keeps upper[i] in range below.
  if (upper.size() < values.size()) values.resize(upper.size());
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = mix(values[i], upper[i], b.weight);
  active = bothActive(active, upperActive);
  return true;
}

}  // namespace

bool fliInterpolateScalarDataSet(double time, EDataSet& dataSet, std::vector<float>& values,
                                 std::vector<unsigned char>& active) {
  return interpolate(time, dataSet, values, active);
}

bool fliInterpolateVectorDataSet(double time, EDataSet& dataSet, std::vector<EVector3f>& vectors,
                                 std::vector<unsigned char>& active) {
  return interpolate(time, dataSet, vectors, active);
}
