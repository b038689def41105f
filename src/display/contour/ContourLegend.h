#pragma once
// The contour legend: a column of coloured boxes, one per contour value, with the values beside it,
// for every object kind that shows contours. Drawn into the colour legends' column of the graphics
// window (see ColorLegend.h), from the current contour options.
#include <string>

struct dpLegendFrame;
class EDispAttFontKVX;

// Title and range of the current contour options' legend. The title is the data set shown by every
// contoured kind whose contours are on, "SCALAR" when two of them show different data sets; when
// none does, the current kind's own (the map's heads, the iso-surfaces), else "__NONE__". The range
// is the first and last value in use with a log interval (which also raises the logarithmic legend
// flag), else the options' range.
void cnGetContourLegendInfo(std::string& title, double& minimum, double& maximum);

// Draws the current contour options' legend at the frame's running position and moves it right.
// Skipped, without moving, when there are no values, the contours are not coloured, the window is
// smaller than the frame, or the range or the base box height is zero.
void cnDrawContourLegend(dpLegendFrame& frame);

// The contour legend list's body: one legend per kind that shows contours, in slot order TIN, 2D
// mesh, 2D grid, 3D mesh, 3D grid, map, iso-surfaces; the colour ramp of the colour options after.
void cnDrawContourLegends(dpLegendFrame& frame);

// The drawing colour of a value by the current contour options' colour rule.
void cnSetContourColorForValue(double value);

// One box of the contour legend, in the drawing colour: filled, optionally outlined in the legend
// contrast colour, and optionally labelled at (labelX, labelY).
struct cnLegendBox {
  int left = 0, top = 0, width = 0, height = 0;
  bool outline = false;
  const std::string* label = nullptr;
  int labelX = 0, labelY = 0;
};
void cnDrawLegendBox(const cnLegendBox& box, const EDispAttFontKVX& text);
