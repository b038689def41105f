#include "edit/selection/ScatterSetSelection.h"

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "display/HighlightDrawing.h"
#include "display/ObjectMarkers.h"
#include "display/SelectionHighlights.h"
#include "display/ToolOverlays.h"
#include "edit/selection/SelectionState.h"
#include "geom/mesh/display/DrawingHelpers.h"
#include "geom/scatter/ScatterSet.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Projection.h"

namespace {

constexpr int kPentagonLineWidth = 3;

void markSet(scatterrec& set, bool selected) {
  set.selected = selected ? 1 : 0;
  set.selectFlags = static_cast<unsigned char>(selected ? set.selectFlags | 0x1 : set.selectFlags & ~0x1);
}

void drawSelectedSets(const scatterlisttype& list) {
  for (const scatterrec* s = list.head; s; s = s->next)
    if (s->selected) dpHighlightScatterSetMarker(*s, false);
}

}  // namespace

void seToggleScatterSet(scatterrec* set, bool mayUnselect) {
  if (!set) return;
  if (!set->selected || mayUnselect) {
    markSet(*set, !set->selected);
    dpDrawHighlightOnWindow([set] { dpHighlightScatterSetMarker(*set, true); });
  }
  seSetSelectionChanged(1);
}

void seClearSelectedScatterSets(scatterlisttype& list) {
  for (scatterrec* s = list.head; s; s = s->next)
    if (s->selected) seToggleScatterSet(s, true);
}

void seSelectAllScatterSets(scatterlisttype& list) {
  for (scatterrec* s = list.head; s; s = s->next) seToggleScatterSet(s, false);
}

int seCountSelectedScatterSets(const scatterlisttype& list) {
  int count = 0;
  for (const scatterrec* s = list.head; s; s = s->next) count += (s->selectFlags & 0x1) ? 1 : 0;
  return count;
}

void dpDrawScatterSetPentagon(const scatterrec& set) {
  drSetLineAttributes(0, kPentagonLineWidth);
  dpDrawPentagonMarker(set.center);
  drSetLineAttributes(0, 1);
}

void dpHighlightScatterSetMarker(const scatterrec& set, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  dpDrawScatterSetPentagon(set);
  drPixelModeScope screen;
  double x = 0.0, y = 0.0;
  maWorldToScreen(set.center, &x, &y);
  dpDrawMarkerNameOnly(set.name, x, y, kScatterSetLabelDrop);
}

void seInstallScatterSetSelectionHighlights() {
  // A scatter point is highlighted at its set's symbol size; without an active set, at the map's.
  for (const int kind : {MODULE_2DSCAT, MODULE_3DSCAT})
    dpSetModulePointSize(kind, [kind] {
      const scatterrec* active = scGetActiveScatterSet(scGetScatterList(kind));
      return active ? active->symbolAtt.size : dpGetModulePointSize(MODULE_MAP);
    });
  dpSetToolFeedback(kToolSelectScatterSet2D, [] { drawSelectedSets(scGet2DScatterList()); });
  dpSetToolFeedback(kToolSelectScatterSets3D, [] { drawSelectedSets(scGet3DScatterList()); });
}
