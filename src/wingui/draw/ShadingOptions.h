#pragma once
// The model behind the lighting options dialog: the edited light, which controls are enabled, the
// light placed by a click on the preview, and where the preview marks the light. The dialog itself
// belongs to the dialog kit; it runs this model on the stored lighting and applies it on OK.
#include "wingui/draw/Lighting.h"

struct drPixelPoint {
  double x = 0.0;
  double y = 0.0;
};

class drShadingOptions {
 public:
  explicit drShadingOptions(const drLighting& state);

  // "Use light source" checked: the smooth check, the ambient group and the click hint are enabled.
  void setUseLight(bool on);
  bool useLight() const { return useLight_; }
  void setSmooth(bool on) { state_.smooth = on ? 1 : 0; }
  // Kept in 0..1 in steps of 0.01, as the slider and its two-decimal edit show it.
  void setAmbient(double level);
  // A click (or drag) at pixel (x, y) of a width x height preview places the light.
  void clickAt(double x, double y, int width, int height);
  // The light's mark on the preview: its point pulled onto the unit circle of the sphere's view box
  // (-1.03..1.03) when it lies outside, in preview pixels.
  drPixelPoint lightMark(int width, int height) const;
  // The state the preview draws with and OK applies.
  drLighting result() const;

 private:
  drLighting state_;
  bool useLight_;
};

// Runs the lighting dialog on the stored state: the kit installs it; 1 after OK, 0 after Cancel.
void drSetLightingDialogRunner(int (*runner)(drShadingOptions& options));
int drLightingDialog();
