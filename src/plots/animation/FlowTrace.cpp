/*
 * Keeps the flow trace's shared state and produces one frame image from it. flGenFlowData projects
 * the list's points to the screen, sizes the intensity buffer and texture coordinates from their
 * extent, seeds particles on frame 0 only, then draws the trails and reduces the buffer to the
 * image. It also raises a flag that flSetFrame takes down again, so the two calls have to
 * alternate for a frame number to be accepted.
 */
#include "plots/animation/FlowTrace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "core/view/ViewTransform.h"
#include "plots/animation/FlowTraceSteps.h"

namespace {

constexpr int kEndAnimation = -999;
constexpr int kMinFrames = 3;
// The frame image is screen sized up to this many pixels a side; a list zoomed larger gets a coarser one.
constexpr double kMaxImageSide = 4096;

}  // namespace

// The single state behind the options, the frame counter and the particle tracing, made on the
// first call.
FlowTraceState& fliState() {
  static FlowTraceState state;
  return state;
}

void EFlowTraceOpts::Exchange(bool toRecord) {
  if (toRecord) {
    particleDensity = flGetParticleDensity();
    decayRate = flGetDecayRate();
    maxDMagnitude = flGetMaxDMagnitude();
    velocityScale = flGetVelocityScale();
  } else {
    flSetParticleDensity(particleDensity);
    flSetDecayRate(decayRate);
    flSetMaxDMagnitude(maxDMagnitude);
    flSetVelocityScale(velocityScale);
  }
}

bool flGenFlowData(trilistrec* list, flFrameImage* image) {
  FlowTraceState& s = fliState();
  s.numFrames = std::max(s.numFrames, kMinFrames);
  // Set ahead of the early returns, so flSetFrame is accepted even after a call that drew nothing.
  s.generated = true;
  if (!list || list->numPoints <= 0) return false;
  std::vector<Point2d> screen(static_cast<std::size_t>(list->numPoints));
  double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
  for (int i = 0; i < list->numPoints; ++i) {
    Point2d& p = screen[static_cast<std::size_t>(i)];
    maWorldToScreen(list->points[static_cast<std::size_t>(i)], &p.x, &p.y);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  const double width = maxX - minX, height = maxY - minY;
  // An extent of 0.9 truncates to 0 and would give an image without pixels; the negated comparison
  // also refuses NaN.
  if (!(std::trunc(width) >= 1.0) || !(std::trunc(height) >= 1.0)) return false;
  const int w = static_cast<int>(std::min(width, kMaxImageSide)), h = static_cast<int>(std::min(height, kMaxImageSide));
  try {
    // The buffer is twice the image size each way, hence the factor 4: a 600 x 400 image needs
    // 960000 cells.
    s.intensity.assign(static_cast<std::size_t>(4) * static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    s.imageWidth = 2 * w;
    s.imageHeight = 2 * h;
    list->textureCoords.resize(static_cast<std::size_t>(list->numPoints));
    // Divides by the full extent, not the capped w and h, so the coordinates run from 0 to 1 at
    // any image size: 2500 pixels into an extent of 5000 gives 0.5.
    for (std::size_t i = 0; i < screen.size(); ++i)
      list->textureCoords[i] = {(screen[i].x - minX) / width, (screen[i].y - minY) / height};
    if (s.frame == 0) fliInitParticles(*list);
    fliDrawTrails(*list, width, height);
    fliDownsampleImage(w, h, image->rgb);
  } catch (const std::bad_alloc&) {
    s.intensity.clear();
    list->textureCoords.clear();
    utOutOfMemory("flGenFlowData");
    return false;
  }
  image->width = w;
  image->height = h;
  return true;
}

void flSetFrame(int frame) {
  FlowTraceState& s = fliState();
  if (!s.generated) return;
  s.generated = false;
  if (frame != kEndAnimation) {
    s.frame = frame;
    return;
  }
  // The trails stay with their lists (freed with them, replaced by the next seeding), so a list
  // freed during the animation is never reached from here.
  s.intensity.clear();
  s.intensity.shrink_to_fit();
  // Frame 0 is what makes the next flGenFlowData call fliInitParticles again.
  s.frame = 0;
}

int flGetFrame() { return fliState().frame; }

double flGetParticleDensity() { return fliState().particleDensity; }
void flSetParticleDensity(double density) { fliState().particleDensity = density; }
double flGetDecayRate() { return fliState().decayRate; }
void flSetDecayRate(double rate) { fliState().decayRate = rate; }
double flGetMaxDMagnitude() { return fliState().maxDMagnitude; }
void flSetMaxDMagnitude(double magnitude) { fliState().maxDMagnitude = magnitude; }
double flGetVelocityScale() { return fliState().velocityScale; }
void flSetVelocityScale(double scale) { fliState().velocityScale = scale; }
int flGetNumFrames() { return fliState().numFrames; }
void flSetNumFrames(int frames) { fliState().numFrames = frames; }

void flResetFlowTraceOptions() {
  EFlowTraceOpts defaults;
  defaults.Exchange(false);
  // The frame count is not part of the option record, so it is set on its own.
  fliState().numFrames = kMinFrames;
}
