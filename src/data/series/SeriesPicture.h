#pragma once
// The small picture of a curve on a curve button: the curve's points in the pixels of an area,
// its ranges widened by a tenth on each side; a range that is flat puts every point in the middle.
#include <vector>

class CTimeSeriesCurve;

struct SeriesPixel {
  double x = 0.0, y = 0.0;
};

// The line through the points in order, y growing upwards; a step curve reaches each point by a
// horizontal run at the previous y (left out when the y range is flat) and a vertical one.
std::vector<SeriesPixel> xySeriesPicture(const CTimeSeriesCurve& curve, double left, double top, double width,
                                         double height);
