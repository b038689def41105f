/*
 * Edits a copy of the lighting state for a dialog that is plugged in as a function pointer. The
 * runner gets the copy by reference, and the stored lighting is replaced only when the runner
 * returns 1.
 */
#include "wingui/draw/ShadingOptions.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kViewBox = 1.03;  // the preview shows the unit sphere in -1.03..1.03
int (*dialogRunner)(drShadingOptions&) = nullptr;
}  // namespace

drShadingOptions::drShadingOptions(const drLighting& state) : state_(state), useLight_(state.lightSource != 0) {}

void drShadingOptions::setUseLight(bool on) {
  useLight_ = on;
  state_.lightSource = on ? 1 : 0;
}

// Clamped first, then rounded: 0.456 becomes 0.46 and 1.7 becomes 1.
void drShadingOptions::setAmbient(double level) { state_.ambient = std::round(std::clamp(level, 0.0, 1.0) * 100.0) / 100.0; }

void drShadingOptions::clickAt(double x, double y, int width, int height) {
  // A preview without area would mean dividing by zero; the light stays where it was.
  if (width <= 0 || height <= 0) return;
  state_.lightX = static_cast<float>(x / width);
  state_.lightY = static_cast<float>(y / height);
}

drPixelPoint drShadingOptions::lightMark(int width, int height) const {
  // Preview pixels to the view box (y up), onto the circle, and back.
  double vx = (static_cast<double>(state_.lightX) * 2.0 - 1.0) * kViewBox;
  double vy = (1.0 - static_cast<double>(state_.lightY) * 2.0) * kViewBox;
  const double r = std::hypot(vx, vy);
  if (r > 1.0) {
    vx /= r;
    vy /= r;
  }
  // In a 100 x 100 preview a light at (1, 0.5) gives vx 1.03, pulled in to 1, so the mark is at
  // about (98.5, 50).
  return {(vx / kViewBox + 1.0) / 2.0 * width, (1.0 - vy / kViewBox) / 2.0 * height};
}

drLighting drShadingOptions::result() const { return state_; }

void drSetLightingDialogRunner(int (*runner)(drShadingOptions&)) { dialogRunner = runner; }

int drLightingDialog() {
  if (!dialogRunner) return 0;
  drShadingOptions options(drGetLightingState());
  if (dialogRunner(options) != 1) return 0;
  drApplyLighting(options.result());
  return 1;
}
