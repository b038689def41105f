#pragma once
// Axis arithmetic of the program's charts: round tick steps, axis ranges that start and end on a
// tick, the tick labels, and the mapping between data values and pixels. No drawing here.
#include <string>
#include <vector>

struct plAxisScale {
  double min = 0.0;
  double max = 1.0;
  double step = 0.5;  // distance between two labelled ticks
};

// The smallest step of the form 1, 2 or 5 times a power of ten that divides the span into at most
// maxTicks intervals (at least 1 interval).
double plNiceStep(double span, int maxTicks);
// A range holding [dataMin, dataMax] whose ends are multiples of the step. A single value gets
// one unit (or a tenth of its size) on either side; no finite data gives 0..1.
plAxisScale plAutoAxis(double dataMin, double dataMax, int maxTicks);
// A range the caller fixed: kept as it is, with a step fitted to it; reversed ends are swapped.
plAxisScale plFixedAxis(double min, double max, int maxTicks);
// The tick values from the first multiple of the step at or above min up to max.
std::vector<double> plTickValues(const plAxisScale& axis);
// A tick value as text with just the decimals the step needs ("0.25", "1500", "-2.5").
std::string plTickLabel(double value, double step);

// Linear mapping of [min, max] onto the pixels [from, to]; to may be below from (y axes grow up).
struct plAxisMapping {
  double min = 0.0, max = 1.0;
  int from = 0, to = 1;
  double toPixel(double value) const;
  double toValue(double pixel) const;
};
