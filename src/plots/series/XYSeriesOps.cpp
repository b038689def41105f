// The xy operations that make curves from curves: interpolation, combination, unique addition,
// and the time average of a curve.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>

#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeries.h"

namespace {

// The negated test also catches NaN, which fails every comparison and so becomes 0.
double clampFraction(double f) {
  if (!(f >= 0.0)) return 0.0;
  return f >= 1.0 ? 1.0 : f;
}

// Curve names longer than 20 characters enter a made name as their first 17 and "...".
std::string shortName(const std::string& name) { return name.size() > 20 ? name.substr(0, 17) + "..." : name; }

// Takes a share of 1, not a percentage: 0.25 gives "(25.00%)".
std::string percent(double share) {
  char text[64];
  std::snprintf(text, sizeof text, "(%2.2f%%)", share * 100.0);
  return text;
}

int addCurve(const std::string& listName, const std::vector<double>& x, const std::vector<double>& y,
             const std::string& name) {
  return xyNewSeries(listName, x.data(), y.data(), static_cast<int>(x.size()), name);
}

// The tolerance is relative for references of at least 1e-4 in size and absolute below that, where
// a division would blow up. A reference of 200 accepts differences under 0.02, a reference of 0
// differences under 0.0001.
bool withinTolerance(double value, double reference) {
  const double difference = std::fabs(value - reference);
  return std::fabs(reference) >= 1e-4 ? difference / std::fabs(reference) < 1e-4 : difference < 1e-4;
}

// One coordinate near zero switches both to the absolute test; otherwise each is compared relative
// to its own size.
bool sameSinglePoint(const CTimeSeriesCurve& candidate, double x, double y) {
  if (candidate.NumPoints() != 1) return false;
  const double cx = candidate.xValues[0], cy = candidate.yValues[0];
  if (std::fabs(x) < 1e-4 || std::fabs(y) < 1e-4) return std::fabs(cx - x) < 1e-4 && std::fabs(cy - y) < 1e-4;
  return withinTolerance(cx, x) && withinTolerance(cy, y);
}

// Each curve's value at the other's points passes the tolerance test against the other's y.
bool sameCurve(const CTimeSeriesCurve& candidate, const CTimeSeriesCurve& added) {
  // Both directions are needed. A candidate with an extra peak between the added curve's points
  // would pass this first loop, and the second one finds it.
  for (int i = 0; i < added.NumPoints(); ++i)
    if (!withinTolerance(candidate.GetYAtX(added.xValues[i]), added.yValues[i])) return false;
  for (int i = 0; i < candidate.NumPoints(); ++i)
    if (!withinTolerance(added.GetYAtX(candidate.xValues[i]), candidate.yValues[i])) return false;
  return true;
}

}  // namespace

// Blends two curves over the union of their x values and returns the new curve's id, or -1 when
// one is missing. Equal ids come straight back without a lookup or a new curve.
int xyInterpolateSeries(int idA, int idB, const std::string& listName, double fraction) {
  if (idA == idB) return idA;
  CTimeSeriesDatabase& database = xyGlobalDatabase();
  const CTimeSeriesCurve* a = database.FindCurve(idA);
  const CTimeSeriesCurve* b = database.FindCurve(idB);
  if (!a || !b) return -1;
  std::vector<double> x;
  // The merge relies on both x arrays being in ascending order. Its sorted result puts equal
  // values side by side, which unique needs: {0, 2} and {1, 2} give {0, 1, 2}.
  std::merge(a->xValues.begin(), a->xValues.end(), b->xValues.begin(), b->xValues.end(), std::back_inserter(x));
  x.erase(std::unique(x.begin(), x.end()), x.end());
  std::vector<double> yA, yB;
  a->GetYAtXs(x, yA);
  b->GetYAtXs(x, yB);
  const double f = clampFraction(fraction);
  std::vector<double> y(x.size());
  // The fraction is the share of the second curve: with f = 0.25, values 10 and 20 give 0.75 * 10
  // + 0.25 * 20 = 12.5.
  for (std::size_t i = 0; i < x.size(); ++i) y[i] = (1.0 - f) * yA[i] + f * yB[i];
  const std::string name = "Interp--" + shortName(a->name) + percent(1.0 - f) + "," + shortName(b->name) + percent(f);
  return addCurve(listName, x, y, name);
}

// Moves the y values towards the constant and keeps the source's x values: a fraction of 0 repeats
// the curve, 1 makes it flat at the constant.
int xyInterpolateToConstant(int id, double constant, const std::string& listName, double fraction) {
  const CTimeSeriesCurve* source = xyGlobalDatabase().FindCurve(id);
  if (!source) return -1;
  const double f = clampFraction(fraction);
  std::vector<double> y = source->yValues;
  for (double& value : y) value = (1.0 - f) * value + f * constant;
  const std::string name = "Interp--" + shortName(source->name) + percent(1.0 - f) + "," + percent(f);
  return addCurve(listName, source->xValues, y, name);
}

int xyCombineSeries(std::vector<int> ids, std::vector<double> weights, const std::string& listName) {
  if (ids.empty() || ids.size() != weights.size()) return -1;
  // A single curve, or one id repeated, is returned as it is; the weights play no part and no
  // curve is made.
  if (std::all_of(ids.begin(), ids.end(), [&](int id) { return id == ids.front(); })) return ids.front();
  std::vector<const CTimeSeriesCurve*> curves;
  // The set sorts the x values and drops exact duplicates; values that differ by rounding stay as
  // separate points.
  std::set<double> xs;
  for (int id : ids) {
    const CTimeSeriesCurve* curve = xyGlobalDatabase().FindCurve(id);
    if (!curve) return -1;
    curves.push_back(curve);
    xs.insert(curve->xValues.begin(), curve->xValues.end());
  }
  const std::vector<double> x(xs.begin(), xs.end());
  std::vector<double> y(x.size(), 0.0);
  // The weights are used as given, without scaling them to a sum of 1: values 10 and 20 give 15
  // with weights 0.5 and 0.5, but 30 with 1 and 1.
  for (std::size_t c = 0; c < curves.size(); ++c)
    for (std::size_t i = 0; i < x.size(); ++i) y[i] += weights[c] * curves[c]->GetYAtX(x[i]);
  return addCurve(listName, x, y, "Interp.");
}

int xyAddUniqueSeries(const std::string& listName, const double* x, const double* y, int count,
                      const std::string& name, int options, bool* added) {
  if (count <= 0 || !x || !y) return -1;
  CTimeSeriesDatabase& database = xyGlobalDatabase();
  std::vector<int> candidates;
  // The candidates are listed before the new curve is made; otherwise it would be found in the
  // list and match itself.
  database.GetCrvsInList(listName, candidates);
  // The new curve takes an id even when an equal one is found and it is dropped again.
  const int id = xyNewSeries(listName, x, y, count, name);
  const CTimeSeriesCurve* made = database.FindCurve(id);
  if (!made) return -1;
  for (int candidateId : candidates) {
    const CTimeSeriesCurve* candidate = database.FindCurve(candidateId);
    if (!candidate || ((options & XY_UNIQUE_SAME_NAME) && candidate->name != name)) continue;
    // Single points are compared by their coordinates, and the test already demands a one-point
    // candidate. Longer curves are compared by shape, so without XY_UNIQUE_SAME_COUNT two curves
    // with different numbers of points can count as equal.
    const bool same = count == 1 ? sameSinglePoint(*candidate, x[0], y[0])
                                 : (!(options & XY_UNIQUE_SAME_COUNT) || candidate->NumPoints() == count) &&
                                       sameCurve(*candidate, *made);
    if (!same) continue;
    // The made curve must not be used after this; the caller gets the id of the first candidate
    // that matched.
    database.DeleteCurve(made);
    if (added) *added = false;
    return candidateId;
  }
  if (added) *added = true;
  return id;
}

// Integrates the curve by trapezoids from t1 to t2 and divides by the length, holding the first
// and last y beyond the ends. For points (0, 0) and (10, 10) with t1 = 5 and t2 = 15, the segment
// gives 37.5 and the held end 50, so the average is 87.5 / 10 = 8.75.
double xyGetAverage(int id, double t1, double t2, bool& outside) {
  outside = false;
  const CTimeSeriesCurve* curve = xyGlobalDatabase().FindCurve(id);
  if (!curve) {
    outside = true;
    return -1.0;
  }
  const std::vector<double>& x = curve->xValues;
  const std::vector<double>& y = curve->yValues;
  const std::size_t n = x.size();
  if (n == 0) {
    outside = true;
    return 0.0;
  }
  // An interval without length, or a reversed one, has nothing to divide by, so the value at its
  // middle is returned.
  if (!(t1 < t2)) return curve->GetYAtX((t1 + t2) / 2.0);
  double sum = 0.0;
  if (t1 <= x[0]) {
    outside = t1 < x[0];
    if (t2 <= x[0]) return y[0];
    sum = (x[0] - t1) * y[0];
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // Segments that end at or before t1 add nothing.
    if (x[i + 1] <= t1) continue;
    double startX = x[i], startY = y[i];
    // The segment that contains t1 is cut there, with the starting y taken from the line between
    // its two points.
    if (x[i] < t1) {
      startX = t1;
      startY = xyLerpSegment(x[i], y[i], x[i + 1], y[i + 1], t1);
    }
    // A segment that t2 passes counts up to its end; the one that holds t2 is cut there and ends
    // the sum.
    if (t2 > x[i + 1]) {
      sum += (startY + y[i + 1]) / 2.0 * (x[i + 1] - startX);
    } else {
      sum += (startY + xyLerpSegment(x[i], y[i], x[i + 1], y[i + 1], t2)) / 2.0 * (t2 - startX);
      break;
    }
  }
  if (t2 >= x[n - 1]) {
    outside = true;
    if (t1 >= x[n - 1]) return y[n - 1];
    sum += (t2 - x[n - 1]) * y[n - 1];
  }
  return sum / (t2 - t1);
}

// Splits a magnitude curve and a direction curve in degrees into x and y components. Points are
// paired by index and the times come from the magnitudes, so both curves need the same points.
void gmPolarSeriesToComponents(int& idX, int& idY, int magnitudes, int directions, const std::string& listName) {
  const int n = std::max(xyGetNumPoints(magnitudes), 0);
  std::vector<double> times(n), vx(n), vy(n);
  // Removes the rounding left by the trigonometry: magnitude 2 at 90 degrees gives about 1e-16 for
  // x, which becomes 0.
  const auto snapped = [](double v) { return std::fabs(v) < 1e-6 ? 0.0 : v; };
  for (int i = 0; i < n; ++i) {
    double m = 0.0, direction = 0.0, unused = 0.0;
    xyGetPoint(magnitudes, i, &times[i], &m);
    xyGetPoint(directions, i, &unused, &direction);
    const double radians = direction * std::numbers::pi / 180.0;
    vx[i] = snapped(m * std::cos(radians));
    vy[i] = snapped(m * std::sin(radians));
  }
  idX = xyNewSeries(listName, times, vx, "Vx");
  idY = xyNewSeries(listName, times, vy, "Vy");
}
