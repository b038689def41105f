#pragma once
// Small x-y plots drawn straight into the graphics window in pixels (y down) through the display's
// drawing routines: the frame of a plot record (axes, ticks, numbers, grid lines, titles), which also
// fixes the data-to-pixel mapping, then curves drawn with that mapping and clipped to the data area.
#include "wingui/draw/Colors.h"

struct plotrec;

// Bit of plDrawPlotFrame's flags: fill the record's box with its background colour first.
constexpr int PLOT_FRAME_FILL = 2;
// A y value that breaks a curve.
constexpr double PLOT_BREAK_VALUE = -9999999.0;

struct plPlotArea {
  int left = 0, top = 0, right = 0, bottom = 0;  // the data area in pixels
};

// Draws the record's frame and makes its mapping current. A degenerate axis range is widened
// (-20..20 around zero, else to zero and twice the value); scale mode 1 widens the range to
// multiples of a chosen tick interval and stores it in the record, 2 picks the interval only, 0
// keeps range and interval. With fixedArea the box is the data area and ticks, numbers and titles
// lie outside; otherwise margins for them are taken inside the box.
plPlotArea plDrawPlotFrame(plotrec& record, int flags);
// The polyline through the n points in the current mapping, clipped to the data area; a y of
// PLOT_BREAK_VALUE breaks it, and on a log axis a value of zero or below ends it.
void plDrawPlotCurve(const double* x, const double* y, int n, const drColor& color, int pattern, int width);
