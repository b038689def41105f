#pragma once
// Small x-y plots drawn straight into a graphics window in pixels (y down) through the display's
// drawing routines: the layout of a plot record (area, ranges, tick intervals), its titles and the
// axes of its four sides with ticks, numbers and grid lines. The layout becomes the current
// mapping (PlotMapping.h) through which the caller then draws its curves and symbols.
#include <string>

struct plotrec;

// Bits of plDrawPlot's flags: draw (without it only the layout is computed), and fill the box with
// the background colour first.
constexpr int PLOT_FRAME_DRAW = 1;
constexpr int PLOT_FRAME_FILL = 2;

// Lays out (and with PLOT_FRAME_DRAW draws) the plot and makes it current. A degenerate range is
// widened, and the automatic ranges, tick intervals and label and grid steps are written back
// into the record. False, after the log error, when a log axis has a bound at or below 0.
bool plDrawPlot(plotrec& record, int flags, int* left, int* right, int* top, int* bottom);

// The printf format of an axis's numbers for bounds lo and hi: "%.2e" for large or tiny ranges,
// otherwise fixed with the decimals the range needs.
std::string plAxisNumberFormat(double lo, double hi);
