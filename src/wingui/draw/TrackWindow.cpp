#include "wingui/draw/TrackWindow.h"

#include <cstdlib>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"

namespace {

drTrackWindowFactory factory;

constexpr int kNearColourDistance = 96;

// The pen whose exclusive-or over the background shows the wanted colour there. A colour at or near
// the background (the rubber bands' own pen) would vanish: it becomes black on a light background
// and white on a dark one, so that every figure stands out where nothing else is drawn.
drColor exclusiveOrPen(const drColor& wanted, const drColor& background) {
  const int distance = std::abs(wanted.red - background.red) + std::abs(wanted.green - background.green) +
                       std::abs(wanted.blue - background.blue);
  drColor shown = wanted;
  if (distance < kNearColourDistance) {
    const int lightness = background.red + background.green + background.blue;
    const unsigned char level = lightness >= 3 * 128 ? 0 : 255;
    shown = {level, level, level, 0};
  }
  return {static_cast<unsigned char>(shown.red ^ background.red),
          static_cast<unsigned char>(shown.green ^ background.green),
          static_cast<unsigned char>(shown.blue ^ background.blue), 0};
}

}  // namespace

void drLayerTrackWindow::beginXor(int width, const drColor& color) {
  // A pass opened inside another (a figure redrawn whole within a move) keeps the outer pass's pen and
  // leaves the restoring of the draw mode to it.
  if (depth_++ > 0) return;
  // The figure goes over the current window's cached picture; drawing it twice restores the picture.
  if (drState().current != record_) return;
  drRetakeCurrentContext();
  previousMode_ = drSetDrawMode(1);
  drSetLineAttributes(0, width);
  drSetColor(exclusiveOrPen(color, drState().background));
}

void drLayerTrackWindow::xorLine(int x0, int y0, int x1, int y1) {
  if (drState().current != record_) return;
  drPixelModeScope pixels;
  drMoveTo(x0, y0);
  drLineTo(x1, y1);
}

void drLayerTrackWindow::endXor() {
  if (depth_ == 0 || --depth_ > 0) return;
  if (drState().current != record_) return;
  drFlush();
  drSetDrawMode(previousMode_);
}

void drSetTrackWindowFactory(drTrackWindowFactory f) { factory = std::move(f); }

std::unique_ptr<drTrackWindow> drMakeTrackWindow(drDrawingRecord* record) {
  if (!record || !factory) return nullptr;
  return factory(record);
}
