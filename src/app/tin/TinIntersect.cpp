#include "app/tin/TinIntersect.h"

#include "app/tin/TinCommands.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/TinIntersection.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"

namespace {

constexpr int kLineColorIndex = 6;
constexpr int kLineWidth = 2;

void intersectPairs(const std::vector<tntinboxrec>& table, contourvalueentry* segments) {
  bool abort = false;
  const int n = static_cast<int>(table.size());
  for (int i = 0; i < n && !abort; ++i)
    for (int j = i + 1; j < n && !abort; ++j) tniIntersectTinPair(table, i, j, segments, abort);
}

}  // namespace

bool tnIntersectTins(const std::vector<tinrec*>& tins, contourvalueentry* segments) {
  if (tins.size() < 2) {
    utMessage(MSG_WARNING, "You must select at least two tins.");
    return true;
  }
  bool error = false;
  if (segments) {
    const std::vector<tntinboxrec> table = tniSetUpTinArray(tins, error);
    if (!error) intersectPairs(table, segments);
    return !error;
  }
  // Held as a scope, so the title shows the busy marker while the pairs are searched.
  EWaitCursor wait;
  wait.Begin();
  dpToggleSelectionHighlight();
  const std::vector<tntinboxrec> table = tniSetUpTinArray(tins, error);
  if (!error) {
    drSetColorIndex(kLineColorIndex);
    drSetLineAttributes(0, kLineWidth);
    {
      drPixelModeScope screen;
      intersectPairs(table, nullptr);
    }
    drSetLineAttributes(0, 1);
    drFlush();
  }
  // No redraw: it would take the lines away at once.
  seUnselectAll(true);
  return !error;
}

void tnIntersectTinsCommand() {
  // The lines go onto the main graphics window.
  drSetCurrentGraphicsWindow(0, -1);
  tnIntersectTins(tnGetSelectedTins(), nullptr);
}
