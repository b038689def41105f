/*
 * Carries out the build decision for one display list: compile it if stale or forced, then show or
 * hide it. Failure and Escape both leave as a DispException, which ends the whole pass. The
 * in-progress flag decides whether a list that cannot be begun is an error.
 */
#include "display/DisplayListBuild.h"

#include "core/drawing/DrawCallbacks.h"
#include "core/drawing/DispAtt.h"
#include "display/DispException.h"
#include "platform/BusyState.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/Text.h"
#include "wingui/events/EventQueue.h"

namespace {

bool drawingInProgress = false;

void showOrHide(const dpListBuild& build) {
  if (build.optionOn && build.objectShown && build.shownExtra) {
    drShowDisplayList(build.name, 1);
    if (build.onShown) build.onShown();
  } else {
    drHideDisplayList(build.name);
  }
}

}  // namespace

int dpBeginDisplayList(const std::string& name, const std::string& layer, unsigned char shown) {
  const std::string& target = dpIsDrawingToCad() && !layer.empty() ? layer : name;
  if (dpBeginDisplayList(target, shown) == 0 && drawingInProgress && !wnIsClosing())
    throw DispException(kDispGLFailed);
  return 1;
}

void dpCheckEscape() {
  if (ouEscapePressed()) throw DispException(kDispEscape);
}

bool dpIsDrawingInProgress() { return drawingInProgress; }
void dpSetDrawingInProgress(bool on) { drawingInProgress = on; }

std::optional<FontHandle> dpTextFont(const EDispAtt& att) {
  if (att.GetKind() != kAttFont) return std::nullopt;
  return static_cast<const EDispAttFont&>(att).font;
}

void dpBuildList(const dpListBuild& build, unsigned char force) {
  bool aborted = false;
  // Force overrides the option and visibility tests for compiling, but showOrHide still applies
  // them, so a forced list can be compiled and stay hidden.
  const bool compile = force || (build.needsRebuild && build.optionOn && build.objectShown);
  if (!force && build.needsRebuild && !build.optionOn) {
    drHideDisplayList(build.name);
    if (build.checkEscape) dpCheckEscape();
    return;
  }
  if (compile) {
    if (build.font) drSetFont(*build.font);
    dpBeginDisplayList(build.name, build.layer, 0);
    if (build.font) drSetFont(*build.font);
    if (build.body) aborted = build.body();
    // The list is closed before the throw below, so an abort reported by the body leaves no list
    // open.
    dpEndDisplayList();
    // A list cut short stays hidden with its flags set, so the next pass builds it again.
    if (aborted) throw DispException(kDispEscape);
    if (build.markBuilt) build.markBuilt();
  }
  // Also reached without compiling: an up-to-date list whose object was hidden or shown again
  // needs only this step.
  showOrHide(build);
  if (build.checkEscape) dpCheckEscape();
}
