/*
 * Draws the CAD drawing's strokes into the current graphics window and keeps their bounding box. A
 * draw tests whether the view allows it, takes over the window size, then filters the strokes by
 * layer and turns each point into pixels for the kit routines. The extents come from the same
 * stroke list but with a looser layer test. Both are made lazily: strokesDirty and extentsDirty in
 * ECADData say when the list or the box must be made again.
 */
#include "display/CadDrawing.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "base/Messages.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/CadData.h"
#include "display/CadKitCallbacks.h"
#include "display/DxfStrokes.h"
#include "platform/UserInterface.h"
#include "wingui/draw/DrawState.h"

namespace {

constexpr int kPlanView = 2;
// Larger than the coordinates expected, so the first counted point replaces both ends of the box.
constexpr double kFar = 3.4028234663852886e38;

struct ViewState {
  int width = 0, height = 0;  // the viewport rectangle (0, 0, width, height)
  bool regenerate = false;
};
ViewState view;

bool displayable(const ECADData* data) {
  return data && data->display && (maGetViewMode() == kPlanView || maGetZMagnification() == 1.0);
}

bool visibleLayer(const dxRecord* layer) { return !layer || (dxLayerIsOn(*layer) && !dxLayerIsFrozen(*layer)); }

// Gives pixels with y pointing up, as the kit routines expect; they turn y back with their own
// copy of the height. The two heights must agree: at height 600 a screen y of 150 becomes 450 here
// and 150 again there.
Point2d kitPixel(const Point3d& world) {
  double x = 0.0, y = 0.0;
  maWorldToScreen(world, &x, &y);
  return {x, view.height - y};
}

// The strokes of all layers are kept, shown or not, so drawing and extents can each apply their
// own filter and a change of visibility needs no new list. Each stroke points to its layer record,
// so the list must be marked dirty when the layer table changes.
const std::vector<dxStroke>& strokesOf(ECADData& data) {
  if (data.strokesDirty) {
    data.strokes.clear();
    dxForEachStroke(
        data.drawing, [](const dxRecord*) { return true; },
        [&data](const dxStroke& stroke) { data.strokes.push_back(stroke); });
    data.strokesDirty = false;
  }
  return data.strokes;
}

// The filter's answer for the stroke's layer; strokes come in runs on one layer.
class LayerFilter {
 public:
  explicit LayerFilter(bool (*accept)(const dxRecord*)) : accept_(accept) {}
  bool operator()(const dxRecord* layer) {
    // Null is a valid layer, so known_ is needed to tell "nothing asked yet" from a first stroke
    // without a layer. The answer is remembered without watching the record; a filter should
    // therefore live for one pass only.
    if (!known_ || layer != last_) known_ = true, last_ = layer, answer_ = accept_(layer);
    return answer_;
  }

 private:
  bool (*accept_)(const dxRecord*);
  bool known_ = false;
  const dxRecord* last_ = nullptr;
  bool answer_ = false;
};

bool notFrozen(const dxRecord* layer) { return !layer || !dxLayerIsFrozen(*layer); }

void render(const dxStroke& stroke, int& color, std::vector<Point2d>& pixels) {
  // The caller keeps color from stroke to stroke, so the drawing colour is set only when it
  // changes.
  if (stroke.color != color) dxiKitSetColor(color = stroke.color);
  if (stroke.kind == dxStroke::Fill) {
    pixels.clear();
    for (const Point3d& p : stroke.points) pixels.push_back(kitPixel(p));
    dxiKitFillPolygon(0, static_cast<int>(pixels.size()) - 1, pixels.data());
    return;
  }
  const Point2d first = kitPixel(stroke.points.front());
  dxiKitMoveTo(first.x, first.y);
  if (stroke.kind == dxStroke::Point) {
    // A point becomes a line one pixel long.
    dxiKitLineTo(first.x + 1.0, first.y);
    return;
  }
  for (std::size_t i = 1; i < stroke.points.size(); ++i) {
    const Point2d next = kitPixel(stroke.points[i]);
    dxiKitLineTo(next.x, next.y);
  }
  if (stroke.closed) dxiKitLineTo(first.x, first.y);
}

}  // namespace

void dxiSetUpCADView() {
  int width = 0, height = 0;
  drGetWindowSize(&width, &height);
  dxiSetKitWindowHeight(height);
  // The kit's height is refreshed even when the size is unchanged; the rest is done only for a new
  // size.
  if (view.width == width && view.height == height) return;
  view.width = width;
  view.height = height;
  if (ECADData* data = dxGetCADDataObject()) {
    data->drawing.setHeaderVariable("$TILEMODE", 70, "1");
    dxiComputeCADExtents();
  }
}

bool dxDrawCADData() {
  ECADData* data = dxGetCADDataObject();
  // Display switched off ends quietly; only a view that does not suit the drawing puts a message
  // in the status bar.
  if (!data || !data->display) return false;
  // A drawing has no heights to exaggerate: off plan view it is drawn only at z magnification 1.
  if (!displayable(data)) {
    userInterface().setStatusBarMessage("CAD data can't be displayed.", 1);
    return false;
  }
  userInterface().clearStatusBarMessage();
  dxiSetUpCADView();
  view.regenerate = false;
  LayerFilter shown(visibleLayer);
  int color = -1;
  std::vector<Point2d> pixels;
  for (const dxStroke& stroke : strokesOf(*data))
    if (shown(stroke.layer)) render(stroke, color, pixels);
  return true;
}

void dxiComputeCADExtents() {
  ECADData* data = dxGetCADDataObject();
  if (!data) return;
  utWaitCursor(1);
  // Until this is lifted below, the kit routines draw nothing, so a return in between would leave
  // later drawing blank.
  dxiSetKitDrawingSilenced(true);
  double low[3] = {kFar, kFar, kFar}, high[3] = {-kFar, -kFar, -kFar};
  // Layers that are off count; frozen ones do not.
  LayerFilter counted(notFrozen);
  for (const dxStroke& stroke : strokesOf(*data)) {
    if (!counted(stroke.layer)) continue;
    for (const Point3d& p : stroke.points) {
      const double c[3] = {p.x, p.y, p.z};
      for (int k = 0; k < 3; ++k) {
        low[k] = std::min(low[k], c[k]);
        high[k] = std::max(high[k], c[k]);
      }
    }
  }
  // The box starts inside out and stays so only when no point was counted. Testing x is enough,
  // because the three axes are updated together.
  if (low[0] > high[0]) std::fill(low, low + 3, 0.0), std::fill(high, high + 3, 0.0);
  data->xmin = low[0], data->ymin = low[1], data->zmin = low[2];
  data->xmax = high[0], data->ymax = high[1], data->zmax = high[2];
  dxiSetKitDrawingSilenced(false);
  data->extentsDirty = false;
  utWaitCursor(0);
}

bool dxGetCADExtents(double* xmin, double* xmax, double* ymin, double* ymax, double* zmin, double* zmax) {
  ECADData* data = dxGetCADDataObject();
  if (!data) return false;
  const std::vector<const dxRecord*> layers = std::as_const(data->drawing).tableRecords("LAYER");
  if (!layers.empty() && std::none_of(layers.begin(), layers.end(), visibleLayer)) return false;
  if (data->extentsDirty) dxiComputeCADExtents();
  // Tested after the box is computed, so the box is kept for later calls even when this one fails.
  // The outputs are untouched on false.
  if (!displayable(data)) return false;
  *xmin = data->xmin, *xmax = data->xmax;
  *ymin = data->ymin, *ymax = data->ymax;
  *zmin = data->zmin, *zmax = data->zmax;
  return true;
}

void dxRequestCADRegen() { view.regenerate = true; }

void dxiResetCADView() {
  // With the size back at zero, the next set-up in a real window counts as a new size and computes
  // the extents again.
  view = ViewState{};
  dxiSetKitWindowHeight(0);
}
