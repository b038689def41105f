/*
 * Scales each axis on its own, then maps the curve's points to pixels in their stored order.
 */
#include "data/series/SeriesPicture.h"

#include <algorithm>

#include "plots/series/TimeSeriesCurve.h"

namespace {

struct Axis {
  double low = 0.0, range = 0.0;
};

// Values from 0 to 10 give a margin of 1, so low is -1 and range 12. The list must not be empty,
// since both iterators are dereferenced.
Axis widened(const std::vector<double>& values) {
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const double margin = (*high - *low) * 0.1;
  return {*low - margin, *high - *low + 2.0 * margin};
}

}  // namespace

std::vector<SeriesPixel> xySeriesPicture(const CTimeSeriesCurve& curve, double left, double top, double width,
                                         double height) {
  std::vector<SeriesPixel> line;
  if (curve.NumPoints() == 0) return line;
  const Axis ax = widened(curve.xValues), ay = widened(curve.yValues);
  // A flat axis is decided before px and py divide by its range; the negated test also counts a
  // NaN range as flat.
  const bool flatX = !(ax.range > 1e-6), flatY = !(ay.range > 1e-6);
  const auto px = [&](double x) { return flatX ? left + width / 2.0 : left + width * (x - ax.low) / ax.range; };
  const auto py = [&](double y) { return flatY ? top + height / 2.0 : top + height - height * (y - ay.low) / ay.range; };
  const bool step = curve.flags & XY_STEP_CURVE;
  for (int i = 0; i < curve.NumPoints(); ++i) {
    const double x = px(curve.xValues[i]), y = py(curve.yValues[i]);
    if (step && i > 0 && !flatY) line.push_back({x, line.back().y});
    line.push_back({x, y});
  }
  return line;
}
