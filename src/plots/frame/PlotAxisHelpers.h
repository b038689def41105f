#pragma once
// The axis helpers under the names the borehole sample-data plot, the scene axes and the colour
// legend call them by: the plot record, the mapping of the plot drawn last, the tick step and the
// range and decimal shift rules. One implementation each lives in the plot frame and tick modules.
#include "plots/frame/PlotFrameDrawing.h"
#include "plots/frame/PlotMapping.h"
#include "plots/frame/PlotRecord.h"
#include "plots/widget/TickInterval.h"

using EPlotOptions = plotrec;
using PlotTransformState = plPlotState;

inline double pltXToScreen(double x) { return plXToScreen(x); }
inline double pltYToScreen(double y) { return plYToScreen(y); }
// The data point of a pixel and its outcode against the plot area (0 inside or on the border; 1
// left, 2 right, 8 above, 4 below, summed).
inline int pltScreenToWorld(int sx, int sy, double* x, double* y) { return plScreenToXY(sx, sy, x, y); }
inline void pltNiceTickInterval(int exponent, double range, int fewest, int most, double* step, int* count) {
  plNiceTickInterval(exponent, range, fewest, most, step, count);
}
inline void pltSnapRangeToStep(double* minimum, double* maximum, double step) {
  plRoundRangeToTicks(minimum, maximum, step);
}
inline int pltDecimalShift(double value) { return plDecimalDigits(value); }
inline bool pltDrawPlot(EPlotOptions& options, int flags, int* left, int* right, int* top, int* bottom) {
  return plDrawPlot(options, flags, left, right, top, bottom);
}
