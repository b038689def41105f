/*
 * Edits and reads one curve kept as two parallel arrays, where index i in both is the same point.
 * The editing methods add, remove or replace in both arrays together, so their lengths stay equal
 * even when memory runs out halfway. The reading methods hold the end values beyond the ends and
 * take inner values from xyLerpSegment.
 */
#include "plots/series/TimeSeriesCurve.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Messages.h"
#include "plots/series/TimeSeriesDatabase.h"

double xyLerpSegment(double x0, double y0, double x1, double y1, double x) {
  const double width = x1 - x0;
  // Avoids a division by zero at a vertical jump. Otherwise x = 2.5 on (2, 10) to (4, 20) gives u
  // = 0.25 and y = 0.25 * 20 + 0.75 * 10 = 12.5.
  if (!(width != 0.0)) return y1;
  const double u = (x - x0) / width;
  return u * y1 + (1.0 - u) * y0;
}

bool CTimeSeriesCurve::ReplaceValues(int count, const double* x, const double* y) {
  try {
    // Both copies are complete before a member changes, so a failed allocation leaves the old
    // points, and x and y may point into this curve's own arrays. A count of 0 or less, or a null
    // array, empties the curve and still returns true.
    std::vector<double> xs, ys;
    if (count > 0 && x && y) {
      xs.assign(x, x + count);
      ys.assign(y, y + count);
    }
    xValues = std::move(xs);
    yValues = std::move(ys);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("CTimeSeriesCurve::ReplaceValues");
    return false;
  }
  return true;
}

bool CTimeSeriesCurve::InsertValues(double x, double y) {
  // The points need not be sorted: the new one goes before the first greater x.
  const auto first = std::find_if(xValues.begin(), xValues.end(), [x](double v) { return v > x; });
  // Inserting 2 into x values 1, 2, 2, 3 gives index 3; with no greater x the index is the size
  // and the point is appended.
  const auto index = first - xValues.begin();
  try {
    xValues.insert(xValues.begin() + index, x);
    try {
      yValues.insert(yValues.begin() + index, y);
    } catch (...) {
      // Takes the new x out again when y could not grow, since the readers index both arrays by
      // the size of xValues.
      xValues.erase(xValues.begin() + index);
      throw;
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("CTimeSeriesCurve::InsertValues");
    return false;
  }
  return true;
}

void CTimeSeriesCurve::DeleteSinglePoint(int index) {
  if (index < 0 || index >= NumPoints()) return;
  xValues.erase(xValues.begin() + index);
  yValues.erase(yValues.begin() + index);
}

double CTimeSeriesCurve::GetYAtX(double x, bool* outside) const {
  bool out = false;
  double result = 0.0;
  const std::size_t n = xValues.size();
  if (n == 0) {
    out = true;
  } else if (x >= xValues[n - 1]) {
    // A single point is settled by the two end tests, so the interpolation below has at least two
    // points.
    out = x > xValues[n - 1];
    result = yValues[n - 1];
  } else if (x <= xValues[0]) {
    out = x < xValues[0];
    result = yValues[0];
  } else {
    // Stops at the first point not below x: for x values 0, 5, 5, 10 and x = 5 that is index 1,
    // the first y of the jump.
    std::size_t i = 1;
    while (i < n - 1 && x > xValues[i]) ++i;
    result = xyLerpSegment(xValues[i - 1], yValues[i - 1], xValues[i], yValues[i], x);
  }
  if (outside) *outside = out;
  return result;
}

std::vector<double> CTimeSeriesCurve::GetYValuesAtX(double x, bool* outside) const {
  // The relative tolerance of single precision: the owners compare times stored as floats.
  constexpr double kTolerance = 1.1920929e-7;
  // The tolerance scales with the sum of both values: around 100 it is about 200 * 1.19e-7 =
  // 2.4e-5, and at 0 only an exact match counts.
  const auto liesAt = [&](std::size_t i) { return std::fabs(xValues[i] - x) <= std::fabs(x + xValues[i]) * kTolerance; };
  std::vector<double> values;
  for (std::size_t i = 0; i < xValues.size(); ++i) {
    if (!liesAt(i)) continue;
    for (std::size_t j = i; j < xValues.size() && liesAt(j); ++j) values.push_back(yValues[j]);
    if (outside) *outside = false;
    return values;
  }
  values.push_back(GetYAtX(x, outside));
  return values;
}

void CTimeSeriesCurve::GetYAtXs(const std::vector<double>& xs, std::vector<double>& y, bool* outside) const {
  if (y.size() != xs.size()) y.assign(xs.size(), 0.0);
  const std::size_t n = xValues.size();
  if (n == 0) return;
  bool out = false;
  // Carried over from one x to the next, so both lists are walked once. It never moves back, which
  // is why xs must ascend, and it stops at n - 2 so that segment + 1 is a valid point.
  std::size_t segment = 0;
  for (std::size_t k = 0; k < xs.size(); ++k) {
    const double x = xs[k];
    if (x < xValues[0]) {
      y[k] = yValues[0];
      out = true;
    } else if (x > xValues[n - 1]) {
      y[k] = yValues[n - 1];
      out = true;
    } else if (n == 1) {
      y[k] = yValues[0];
    } else {
      while (segment + 2 < n && x > xValues[segment + 1]) ++segment;
      y[k] = xyLerpSegment(xValues[segment], yValues[segment], xValues[segment + 1], yValues[segment + 1], x);
    }
  }
  if (outside) *outside = out;
}

std::unique_ptr<CTimeSeriesCurve> CTimeSeriesCurve::Duplicate() const {
  auto copy = std::make_unique<CTimeSeriesCurve>(*this);
  copy->fileId = 0;
  return copy;
}

CTimeSeriesCurve* CTimeSeriesCurve::Duplicate(CTimeSeriesDatabase& database) const {
  // This curve may belong to the same database: the store holds curves by pointer, so its growth
  // moves neither this curve nor its arrays.
  CTimeSeriesCurve* copy = database.AddCurve(listName, NumPoints(), xValues.data(), yValues.data());
  if (!copy) return nullptr;
  copy->name = name;
  copy->isDateTime = isDateTime;
  copy->flags = flags;
  return copy;
}
