#pragma once
// The scale bar printed and exported under a view: two rows of two boxes (one unit wide in all,
// the upper-left and lower-right filled) at the bottom centre of the page, and the scale text.
#include <array>
#include <functional>
#include <string>

#include "wingui/draw/Fonts.h"
#include "wingui/output/PrintLayout.h"

// What the scale bar reads of a print or export job.
struct drScaleBarJob {
  bool centimetres = false;
  int pageWidth = 0;       // the window's picture, pixels
  int pageHeight = 0;
  double pixelsPerInch = 96.0;  // of the output
  double outputScaleX = 1.0;    // output pixels per window pixel
  double outputScaleY = 1.0;
  FontHandle font = 0;    // 1 and 2 mean 0, the default font
  double scaleValue = 0.0;  // world units per inch, or per centimetre
  bool geographic = false;  // the project's coordinate system
  std::string unitsLabel;   // its horizontal units
};

struct drScaleBarBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool filled = false;
};

struct drScaleBarLayout {
  std::array<drScaleBarBox, 4> boxes;  // upper-left, upper-right, lower-left, lower-right
  int textX = 0, textY = 0;            // where the text starts (screen pixels)
};

// The project's coordinate system as the scale text names it, read for every job from the source the
// coordinate-system code installs; without one the text names no units.
struct drScaleBarUnits {
  bool geographic = false;
  std::string label;  // the horizontal units
};
void drSetScaleBarUnitsSource(std::function<drScaleBarUnits()> source);
// A print job's scale bar: the layout's units, scale, legend font and resolution, the window's
// size as the page, and the coordinate system set above. Output factors are left at 1.
drScaleBarJob drScaleBarJobFromSettings(const drPrintSettings& settings, int windowWidth, int windowHeight);

// "(1 inch = %1.3lf %s)", "(1 cm = %1.3lf %s)", or with 5 decimals and "deg" on a geographic system.
std::string drScaleBarText(const drScaleBarJob& job);
drScaleBarLayout drLayoutScaleBar(const drScaleBarJob& job);
// Draws the bar and text on the current window in screen pixels with standard colour 1.
void drDrawScaleBar(const drScaleBarJob& job);

