#pragma once
// One small x-y plot's layout and style: its rectangle in a graphics window, titles, the axes of
// its four sides with their ticks, numbers and grid lines, and each axis's range and scale mode.
// Copying copies every field.
#include <cstdint>
#include <string>

#include "core/drawing/DispAtt.h"

// Bits of a side's flags.
enum : int { PLOT_SIDE_AXIS = 1, PLOT_SIDE_TICKS = 2, PLOT_SIDE_NUMBERS = 4, PLOT_SIDE_ALL = 7 };
// Scale modes of an axis.
enum : int { PLOT_SCALE_MANUAL = 0, PLOT_SCALE_AUTO = 1, PLOT_SCALE_AUTO_TICKS = 2 };

struct plotrec {
  int windowId = 0;  // graphics window to draw into; 0 keeps the current one
  int subWindow = -1;
  int boxLeft = 0, boxTop = 0, boxRight = 0, boxBottom = 0;  // window pixels, y down
  std::string title1, title2;                                // at most 79 characters each
  EDispAttFontKVX title1Font, title2Font;
  uint32_t background = 0xFFFFFF;  // fill of the box when asked
  EDispAttLine axisLine;           // axis lines and ticks
  EDispAttFontKVX numberFont;
  int tickSize = 3;  // pixels on each side of the axis line
  std::string xTitle, yTitle;
  EDispAttFontKVX xTitleFont, yTitleFont;
  int leftSide = PLOT_SIDE_ALL, rightSide = 0, topSide = PLOT_SIDE_ALL, bottomSide = 0;
  EDispAttLine xGrid, yGrid;  // drawn only while on
  bool xLog = false, yLog = false;
  int xScaleMode = PLOT_SCALE_AUTO, yScaleMode = PLOT_SCALE_AUTO;
  double xMin = 0.0, xMax = 10.0, yMin = 0.0, yMax = 10.0;  // a maximum below the minimum reverses the axis
  double xTick = 1.0, yTick = 1.0;
  int xLabelStep = 1, yLabelStep = 1;  // numbers at every n-th tick (0: none)
  int xGridStep = 1, yGridStep = 1;    // grid line at every n-th tick (0: none)
  bool fixedArea = false;              // the box is the data area; ticks and numbers fall outside
};

// Titles longer than 79 characters are cut there.
std::string plClipTitle(const std::string& text);
