/*
 * Supplies colour helpers, the round-robin pastel defaults and range fractions. The only state
 * held here is the pastel index, which both default-colour functions advance and
 * cnResetDefaultColors rewinds.
 */
#include "display/contour/ColorHelpers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "display/ColorRampSettings.h"

namespace {

constexpr std::array<drColor, 17> kPastels{{{210, 215, 252, 0},
                                            {190, 252, 184, 0},
                                            {252, 224, 187, 0},
                                            {252, 182, 248, 0},
                                            {210, 252, 240, 0},
                                            {252, 184, 192, 0},
                                            {240, 252, 202, 0},
                                            {210, 184, 252, 0},
                                            {252, 212, 242, 0},
                                            {252, 216, 212, 0},
                                            {179, 226, 252, 0},
                                            {179, 252, 211, 0},
                                            {187, 193, 252, 0},
                                            {222, 252, 179, 0},
                                            {252, 187, 222, 0},
                                            {210, 242, 252, 0},
                                            {219, 202, 252, 0}}};

// Kept in a function so that taking a colour and resetting share one index, which stays below the
// table size.
size_t& nextPastel() {
  static size_t index = 0;
  return index;
}

}  // namespace

void cnSetContourColorRamp(int, int kind) { dpSetColorRamp(kind); }

// Squaring makes the order of the two colours irrelevant. The first two pastels differ by 20, -37
// and 68, a distance of about 80.
double cnColorDistance(const drColor& a, const drColor& b) {
  const double dr = a.red - b.red, dg = a.green - b.green, db = a.blue - b.blue;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

int cnNearestStandardColor(const drColor& color) { return drNearestStandardColor(color); }

drColor cnNextDefaultColor() {
  const drColor color = kPastels[nextPastel()];
  // After index 16 the remainder brings the index back to 0.
  nextPastel() = (nextPastel() + 1) % kPastels.size();
  return color;
}

uint32_t GetNextDefaultColor() { return drColorToRGB(cnNextDefaultColor()); }

void cnResetDefaultColors() { nextPastel() = 0; }

double cnRangeFraction(double value, double upper, double lower) {
  // Equal limits would divide by zero. Otherwise 15 in 10..30 gives 0.25, and swapped limits
  // measure from the other end, giving 0.75.
  if (upper == lower) return 0.0;
  return std::clamp((value - lower) / (upper - lower), 0.0, 1.0);
}
