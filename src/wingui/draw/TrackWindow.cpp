#include "wingui/draw/TrackWindow.h"

#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"

namespace {
drTrackWindowFactory factory;
}

void drLayerTrackWindow::beginXor(int width, const drColor& color) {
  // The figure goes over the current window's cached picture; drawing it twice restores the picture.
  if (drState().current != record_) return;
  drRetakeCurrentContext();
  previousMode_ = drSetDrawMode(1);
  drSetLineAttributes(0, width);
  drSetColor(color);
}

void drLayerTrackWindow::xorLine(int x0, int y0, int x1, int y1) {
  if (drState().current != record_) return;
  drPixelModeScope pixels;
  drMoveTo(x0, y0);
  drLineTo(x1, y1);
}

void drLayerTrackWindow::endXor() {
  if (drState().current != record_) return;
  drFlush();
  drSetDrawMode(previousMode_);
}

void drSetTrackWindowFactory(drTrackWindowFactory f) { factory = std::move(f); }

std::unique_ptr<drTrackWindow> drMakeTrackWindow(drDrawingRecord* record) {
  if (!record || !factory) return nullptr;
  return factory(record);
}
