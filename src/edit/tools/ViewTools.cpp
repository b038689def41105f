// The three view tools of the tool palette: "Pan" and "Rotate" follow the pointer while the button is
// held, drawing the scene again at every move; "Zoom" zooms at a click or to a dragged box, out with
// Shift or the right button. Each ends by asking for a normal redraw, which rebuilds what changed.
#include <memory>

#include "core/shell/CurrentModule.h"
#include "core/view/ViewDrag.h"
#include "core/view/ViewNavigate.h"
#include "display/ContourLabels.h"
#include "display/DrawScene.h"
#include "display/PlotAxes.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/tools/ToolDispatch.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/RubberBands.h"
#include "wingui/draw/TrackWindow.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kLeftButton = 1, kRightButton = 3;

// Only a left press moves the view; the loop ends when that button is let go.
void followPointer(ViewDragKind kind, const MouseToolEvent& event, int x, int y) {
  if (event.button != kLeftButton) return;
  std::unique_ptr<drTrackWindow> track = drMakeTrackWindow(drGetDrawingRecord(0, -1));
  if (!track) return;
  ViewDrag drag;
  drag.Begin(kind, x, y);
  track->capture();
  drTrackInput input;
  while (track->next(input) && input.kind != kTrackLeftUp && input.kind != kTrackFocusLost)
    if (input.kind == kTrackMove && drag.MoveTo(input.x, input.y)) dpRedrawDisplayLists();
  track->release();
}

// With Control the view moves once, by a rubber line from the press to the release; Escape cancels.
void panByLine(int x, int y) {
  IntPoint2d start{x, y}, end{x, y};
  if (drTrackRubberLine(&start, &end, 1) != 1) return;
  maPan(end.x - start.x, end.y - start.y, 1);
  dpRedrawDisplayLists();
}

void zoom(const MouseToolEvent& event, int x, int y) {
  const bool out = event.shift || event.button == kRightButton;
  if (inWaitForMouseDrag(0, -1, x, y, event.button)) {
    ScreenRect rect;
    inDragRectangle(x, y, rect);
    if (out)
      maZoomOutToRectangle(rect.left, rect.top, rect.right, rect.bottom);
    else
      maZoomToRectangle(rect.left, rect.top, rect.right, rect.bottom);
  } else if (out) {
    maZoomOutAt(x, y);
  } else {
    maZoomInAt(x, y);
  }
}

}  // namespace

void edViewTurned() {
  mdSet3DMeshDispAttsChanged(true);
  cnSetLabelAnglesValid(false);
  // The axes drawn and the side their ticks and texts face depend on the view.
  dpGetPlotAxes().SetDirty(1);
}

void edViewToolEvent(MouseToolEvent event, int x, int y) {
  switch (tnGetCurrentTool()) {
    case kToolPan:
      if (event.control && event.button == kLeftButton)
        panByLine(x, y);
      else
        followPointer(ViewDragKind::Pan, event, x, y);
      break;
    case kToolZoom:
      zoom(event, x, y);
      break;
    case kToolRotate:
      followPointer(ViewDragKind::Rotate, event, x, y);
      edViewTurned();
      break;
    default:
      return;
  }
  drRequestRedraw(0);
}
