/*
 * Wraps legend drawing in display lists that switch to screen projection, and connects the contour
 * and vector legends to the layout. The layout calls a builder, which names its list and decides
 * whether it shows; the list's body then draws into the shared frame and so moves it on for the
 * next legend.
 */
#include "display/LegendLists.h"

#include <string>

#include "core/drawing/DrawCallbacks.h"
#include "display/ColorLegend.h"
#include "display/ColorRampSettings.h"
#include "display/LegendLayout.h"
#include "display/SceneSteps.h"
#include "display/VectorLegend.h"
#include "display/VectorOptions.h"
#include "display/contour/ContourLegend.h"
#include "wingui/draw/Projection.h"

namespace {

// Draws nothing unless arrows are coloured by magnitude and a value range is available; that call
// fills in the frame's range and title.
void drawVectorLegend(dpLegendFrame& frame) {
  if (!arGetVectorOptions().varyColorWithMagnitude) return;
  if (!arGetVectorLegendInfo(frame.minimum, frame.maximum, frame.title)) return;
  dpDrawValueColorLegend(frame);
}

void buildContourLegend(dpLegendFrame& frame, unsigned char force) {
  dpBuildColorLegendList("Legend_ContourOrIso", dpGetContourLegendFlag() || dpGetIsoLegendFlag(), frame, force,
                       cnDrawContourLegends);
}

void buildVectorLegend(dpLegendFrame& frame, unsigned char force) {
  dpBuildColorLegendList("Legend_VectorArrows", dpGetVectorLegendFlag() != 0, frame, force, drawVectorLegend);
}

}  // namespace

void dpBuildColorLegendList(const char* name, bool kindShown, dpLegendFrame& frame, unsigned char force,
                            const std::function<void(dpLegendFrame&)>& draw) {
  const bool on = paGetColorRampSettings().displayLegend && kindShown;
  dpListBuild b;
  b.name = name;
  b.needsRebuild = on;
  b.optionOn = on;
  b.objectShown = true;
  // The body refers to the caller's frame and draw function, so it must not run after this call
  // has returned.
  b.body = [on, &frame, &draw] {
    if (on) draw(frame);
    return false;
  };
  dpBuildLegendList(std::move(b), frame.text.font, force);
}

void dpDrawValueColorLegend(dpLegendFrame& frame) {
  frame.scientific = dpLegendNeedsScientific(frame.minimum, frame.maximum);
  dpSetColorRamp(0);
  dpiDrawColorLegend(frame);
  // The frame goes on to the next legend, which must not inherit exponent form.
  frame.scientific = false;
}

void dpBuildLegendList(dpListBuild build, FontHandle font, unsigned char force) {
  build.font = font;
  // The original body is moved into the wrapper; world projection is restored whether or not it
  // reports a stop, and an empty body counts as not stopped.
  build.body = [body = std::move(build.body)] {
    drSetProjectionMode(kProjectScreen);
    const bool stopped = body && body();
    drSetProjectionMode(kProjectWorld);
    return stopped;
  };
  dpBuildList(build, force);
}

void dpInstallLegendLists() {
  // The scene step is added once per run, while the builders are installed on every call, so
  // calling again after a layout reset brings them back without a second step.
  static const bool stepAdded = [] {
    dpAddSceneStep(dpSceneStep::Legends, dpDisplayLegends);
    return true;
  }();
  (void)stepAdded;
  dpSetColorLegend(dpColorLegend::ContourOrIso, buildContourLegend);
  dpSetColorLegend(dpColorLegend::VectorArrows, buildVectorLegend);
}
