/*
 * Turns pixel coordinates with y pointing up into the window's, where y points down, and passes
 * moves, lines and polygons on to the drawing layer; colour numbers become red, green and blue on
 * the way. The height and the silenced flag are shared by these routines and must be set before
 * drawing. Silencing stops moves, lines, fills and colour changes, but not progress or messages.
 */
#include "display/CadKitCallbacks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/Primitives2D.h"

namespace {

int windowHeight = 0;
bool silenced = false;

// The named colours 1..9 and the greys 250..255.
constexpr std::array<std::array<unsigned char, 3>, 10> kNamed{{{0, 0, 0},
                                                               {255, 0, 0},
                                                               {255, 255, 0},
                                                               {0, 255, 0},
                                                               {0, 255, 255},
                                                               {0, 0, 255},
                                                               {255, 0, 255},
                                                               {255, 255, 255},
                                                               {128, 128, 128},
                                                               {192, 192, 192}}};
// Indexed by number - 250, so 250 gives 51 and 255 gives 255.
constexpr std::array<unsigned char, 6> kGreys{51, 91, 132, 173, 214, 255};
// Values and saturations of the ten shades of each hue of 10..249.
constexpr std::array<double, 5> kShadeValues{1.0, 0.8, 0.6, 0.5, 0.3};

}  // namespace

void dxiSetKitWindowHeight(int height) { windowHeight = height; }
void dxiSetKitDrawingSilenced(bool value) { silenced = value; }

void dxiKitMoveTo(double x, double y) {
  if (!silenced) drMoveTo(x, windowHeight - y);
}

void dxiKitLineTo(double x, double y) {
  if (!silenced) drLineTo(x, windowHeight - y);
}

void dxiKitFillPolygon(int first, int last, const Point2d* points) {
  // Fewer than three points make no area. An empty polygon arrives as first 0 and last -1 and is
  // also dropped here.
  if (silenced || last - first <= 1) return;
  std::vector<Point2d> flipped;
  for (int i = first; i <= last; ++i) flipped.push_back({points[i].x, windowHeight - points[i].y});
  drPolygon(static_cast<int>(flipped.size()), flipped.data());
}

void dxiKitSetColor(int n) {
  if (silenced) return;
  drColor color;
  dxAciColor(n, &color.red, &color.green, &color.blue);
  drSetColor(color);
}

void dxiKitMeter(int percent) { utShowProgress(percent / 100.0, "Reading CAD file", 1); }

int dxiKitCriticalError(int) {
  utMessage(MSG_WARNING, std::string("Critical error: ") + ". Aborting.");
  return 1;
}

void dxAciColor(int number, unsigned char* red, unsigned char* green, unsigned char* blue) {
  // A layer that is off carries its colour negated, so the sign is dropped. Zero and numbers above
  // 255 match no case below and stay white.
  number = std::abs(number);
  std::array<unsigned char, 3> rgb{255, 255, 255};
  if (number >= 1 && number <= 9) {
    rgb = kNamed[static_cast<std::size_t>(number)];
  } else if (number >= 250 && number <= 255) {
    const unsigned char grey = kGreys[static_cast<std::size_t>(number - 250)];
    rgb = {grey, grey, grey};
  } else if (number >= 10 && number <= 249) {
    const int shade = number % 10;
    drColor c;
    // The tens give the hue in steps of 15 degrees, an odd last digit halves the saturation, and
    // half the last digit picks the value. Number 34 gives hue 30, saturation 1.0 and value 0.6;
    // 249 gives hue 345, saturation 0.5 and value 0.3.
    drHSVToRGB((number / 10 - 1) * 15.0, shade % 2 == 0 ? 1.0 : 0.5, kShadeValues[static_cast<std::size_t>(shade / 2)], &c);
    rgb = {c.red, c.green, c.blue};
  }
  if (number == 7) {
    drColor background;
    drGetBackgroundColor(&background);
    // The sum of the three channels must exceed 384, so a background of exactly 128, 128, 128
    // still counts as dark and keeps 7 white.
    const bool light = background.red + background.green + background.blue > 3 * 128;
    if (light) rgb = {0, 0, 0};
  }
  *red = rgb[0];
  *green = rgb[1];
  *blue = rgb[2];
}
