/*
 * Keeps one drawing routine per selectable kind and runs them in enum order, either into the list
 * "selections" or straight on the window. Both ways go through dpDrawSelectedEntities, so in
 * exclusive-or a direct drawing cancels the recorded one. Where logic operations are lacking, the
 * flag takenOff replaces that effect: it remembers that the scene was redrawn without highlights,
 * so that the next toggle draws them.
 */
#include "display/SelectionHighlights.h"

#include <array>

#include "core/drawing/DrawCallbacks.h"
#include "display/DrawScene.h"
#include "display/HighlightDrawing.h"
#include "display/ToolOverlays.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DisplayListChain.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

std::array<std::function<void()>, static_cast<size_t>(dpSelectionKind::Count)> drawings;
bool takenOff = false;

void drawHighlightsOnWindow() {
  drRetakeCurrentContext();
  dpDrawSelectedEntities();
  dpDrawDragFeedback();
  drFlush();
}

// Without logic operations a second drawing would not erase: the window is drawn again from its lists
// and overlays with "selections" left out.
void redrawSceneWithoutHighlights() {
  const bool wasShown = drHideDisplayList(kSelectionsListName) == 0;
  // Set before the redraw, because the overlay pass asks for it and must leave the drag feedback
  // out too.
  takenOff = true;
  dpRedrawDisplayLists();
  if (wasShown) drShowDisplayList(kSelectionsListName, 1);
}

}  // namespace

void dpSetSelectionDrawing(dpSelectionKind kind, std::function<void()> draw) {
  drawings[static_cast<size_t>(kind)] = std::move(draw);
}

void dpDrawSelectedEntities() {
  drSetDrawMode(1);
  drColor selection;
  dpGetHighlightColor(&selection);
  dpSetColor(selection);
  drSetPointSize(kSelectionPointSize);
  for (const auto& draw : drawings)
    if (draw) draw();
  drSetDrawMode(0);
}

void dpDisplaySelections() {
  // A new recording puts the highlight back, so the next toggle without logic operations takes it
  // off.
  takenOff = false;
  if (drCurrentGLRecord() && !dpIsDrawingToCad() && drBeginDisplayList(kSelectionsListName, 1)) {
    drSetDepthWriteOff(1);
    dpDrawSelectedEntities();
    drSetDepthWriteOff(0);
    drEndDisplayList();
  }
  drShowDisplayList(kSelectionsListName, 1);
}

void dpToggleSelectionHighlight() {
  if (!drCurrentGLRecord()) return;
  // One drawing serves both directions with logic operations; without them it can only add, so it
  // is used just when the highlight is off.
  if (drHasLogicOps() || takenOff) {
    takenOff = false;
    drawHighlightsOnWindow();
    return;
  }
  redrawSceneWithoutHighlights();
}

void dpDrawHighlightOnWindow(const std::function<void()>& draw) {
  ouRunInGuiThread([&draw] {
    if (!drCurrentGLRecord()) return;
    if (!drHasLogicOps()) {
      dpDisplaySelections();
      dpRedrawDisplayLists();
      return;
    }
    drRetakeCurrentContext();
    draw();
    drFlush();
  });
}

bool dpIsSelectionHighlightTakenOff() { return takenOff; }

void dpResetSelectionHighlights() {
  drawings = {};
  takenOff = false;
}
