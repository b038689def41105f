/*
 * Holds the marker, feedback and erase routines of each tool by id and draws those of the tool
 * named by overlayTool. The scene steps installed here call the drawing in the overlay pass, and
 * the selection toggle calls the feedback directly. A tool switch has a fixed order: erase while
 * the old id is current, store the new id, then request the redraw that reads it.
 */
#include "display/ToolOverlays.h"

#include <atomic>
#include <map>

#include "display/HighlightDrawing.h"
#include "display/SceneSteps.h"
#include "display/SelectionHighlights.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Text.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kMainGraphicsWindow = 0;
constexpr FontHandle kMarkerFont = 2;

std::map<int, dpToolOverlays> overlaysByTool;
std::atomic<int> overlayTool{0};  // set by the tool switch on the application thread

const dpToolOverlays* overlaysOf(int tool) {
  const auto found = overlaysByTool.find(tool);
  return found == overlaysByTool.end() ? nullptr : &found->second;
}

bool hasMarkers(int tool) {
  const dpToolOverlays* overlays = overlaysOf(tool);
  return overlays && overlays->markers;
}

// Straight on the current window, on the UI thread, and shown.
void eraseMarkersOf(int tool) {
  const dpToolOverlays* overlays = overlaysOf(tool);
  if (!overlays || !overlays->erase) return;
  // Copied, so the call does not depend on the map entry staying in place.
  const std::function<void()> erase = overlays->erase;
  ouRunInGuiThread([&erase] {
    if (!drCurrentGLRecord()) return;
    drRetakeCurrentContext();
    drSetFont(kMarkerFont);
    erase();
    drFlush();
  });
}

}  // namespace

void dpSetToolOverlays(int tool, dpToolOverlays overlays) {
  if (!overlays.markers && !overlays.feedback)
    overlaysByTool.erase(tool);
  else
    overlaysByTool[tool] = std::move(overlays);
}

void dpSetToolMarkers(int tool, std::function<void()> markers, std::function<void()> erase) {
  // The copy carries the tool's other routines over. For an unknown tool the lookup creates an
  // empty entry, which dpSetToolOverlays then overwrites or removes.
  dpToolOverlays overlays = overlaysByTool[tool];
  overlays.markers = std::move(markers);
  overlays.erase = std::move(erase);
  dpSetToolOverlays(tool, std::move(overlays));
}

void dpSetToolFeedback(int tool, std::function<void()> feedback) {
  dpToolOverlays overlays = overlaysByTool[tool];
  overlays.feedback = std::move(feedback);
  dpSetToolOverlays(tool, std::move(overlays));
}

void dpSetOverlayTool(int tool) {
  if (tool == overlayTool) return;
  // Worked out while overlayTool still holds the old id. A switch between two tools without
  // markers requests no redraw.
  const bool markersChange = hasMarkers(overlayTool) || hasMarkers(tool);
  eraseMarkersOf(overlayTool);
  overlayTool = tool;
  if (markersChange) drRequestRedraw(kMainGraphicsWindow);
}

void dpDrawToolHandles() {
  const dpToolOverlays* overlays = overlaysOf(overlayTool);
  if (!overlays || !overlays->markers) return;
  drSetFont(kMarkerFont);
  overlays->markers();
}

void dpDrawDragFeedback() {
  const dpToolOverlays* overlays = overlaysOf(overlayTool);
  if (!overlays || !overlays->feedback || dpIsSelectionHighlightTakenOff()) return;
  // A named object, so it lives until the function returns and covers the feedback call.
  dpHighlightScope highlight(true);
  drSetPointSize(kSelectionPointSize);
  overlays->feedback();
}

void dpInstallHighlightSteps() {
  // Routines in a step add up: installed twice, the feedback would be drawn twice and exclusive-or
  // would erase it. The static initialiser runs once per process and prevents that.
  static const bool installed = [] {
    dpAddSceneStep(dpSceneStep::ToolHandles, [](unsigned char) { dpDrawToolHandles(); });
    dpAddSceneStep(dpSceneStep::ToolFeedback, [](unsigned char) { dpDrawDragFeedback(); });
    dpAddSceneStep(dpSceneStep::Selections, [](unsigned char) { dpDisplaySelections(); });
    return true;
  }();
  (void)installed;
}

void dpResetToolOverlays() {
  overlaysByTool.clear();
  overlayTool = 0;
}
