#pragma once
// The colour legends of the graphics window's left-hand column: a frame record that every colour
// legend of one redraw shares, the continuous colour bar with value labels, and the sizes both kinds
// of colour legend share. Legends draw in screen pixels (y down); every designed pixel length is
// multiplied by the output scale, so printed and exported pictures keep the screen's proportions.
#include <string>

#include "core/drawing/DispAtt.h"

struct dpLegendFrame {
  int left = 0;  // where the next legend starts, pixels; each legend moves it right past itself
  int top = 0;
  int barWidth = 0;  // already at the output scale
  int barHeight = 0;
  double minimum = 0.0;
  double maximum = 0.0;
  std::string title;
  EDispAttFontKVX text;     // colour and font of the title and the labels
  bool scientific = false;  // value labels in exponent form
};

// A length designed in screen pixels at the output scale in x or y, rounded half away from zero.
int dpScaledX(double pixels);
int dpScaledY(double pixels);

// Data legends switch to exponent form for tiny (non-zero) or huge values: |minimum| below 0.0001
// without being 0, or |maximum| above 1e6.
bool dpLegendNeedsScientific(double minimum, double maximum);

// Draws one colour bar of the frame's range at its running position and moves the position right
// by the legend's width and the gap. Nothing happens for an empty range. With the logarithmic
// legend flag raised (dpSetLegendLogScale) the labels are decades; the flag is cleared afterwards.
void dpiDrawColorLegend(dpLegendFrame& frame);

// The parts the contour legend shares with the colour bar: the title at the running position (its
// width and the y where the bar starts come back), and the move past a legend whose labels are at
// most labelWidth wide.
struct dpLegendTitle {
  int width = 0;
  int barTop = 0;
};
dpLegendTitle dpiDrawLegendTitle(const dpLegendFrame& frame);
void dpiAdvanceLegend(dpLegendFrame& frame, int titleWidth, int labelWidth);
// Height and descent of the frame's text font.
int dpLegendTextHeight(const dpLegendFrame& frame);
