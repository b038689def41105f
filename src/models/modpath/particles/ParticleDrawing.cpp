// The drawing of one particle: its pathline, its direction arrows and its highlight.
#include <cmath>

#include "core/drawing/ArrowHeads.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "geom/grid/GridDisplayOptions.h"
#include "models/modpath/particles/Particle.h"
#include "models/modpath/particles/ParticleSet.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DisplayLists.h"

namespace {

// The tolerance is relative, since sameTime scales it by the size of the two times added together.
// Near 1000 the allowed gap is about 2000 * 1.19e-7, or 0.00024, and two zeros still match because
// the test is <=.
constexpr double kTimeTolerance = 1.1920929e-7;

bool sameTime(double a, double b) { return std::fabs(a - b) <= std::fabs(a + b) * kTimeTolerance; }
bool notAfter(double t, double limit) { return t < limit || sameTime(t, limit); }
bool notBefore(double t, double limit) { return t > limit || sameTime(t, limit); }

// Interpolates linearly in time: between times 10 and 20, a request for 15 gives a fraction of
// 0.5. Two points with the same time would divide by zero, so the fraction becomes 1 and the place
// of b is returned.
mpPathPoint between(const mpPathPoint& a, const mpPathPoint& b, double t) {
  const double f = b.t == a.t ? 1.0 : (t - a.t) / (b.t - a.t);
  return {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z), t};
}

void setZoneColor(const EParticle& p, const std::vector<int32_t>* zones) {
  const int option = gdParticleDisp.pathlineColorOption;
  if (!zones || !(p.flags & kParticleModflow) || (option != 1 && option != 2)) return;
  const int cell = option == 1 ? p.cell : p.endCell;
  // Cell numbers count from 1, and one outside the array leaves the current colour in force.
  if (cell < 1 || cell > static_cast<int>(zones->size())) return;
  dpSetColor(gdParticleDisp.GetZoneCodeColor(std::abs((*zones)[static_cast<size_t>(cell - 1)])));
}

void drawArrow(const Point3d& tail, const Point3d& tip, int length) {
  dpDrawLine(tail, tip);
  const Point3d nodes[2] = {tail, tip};
  Point3d head[kArrowHeadPoints];
  const double headLength = length / 3;
  if (mwBuildArrowHead(nodes, 2, nullptr, head, 1, headLength / 2.0, headLength)) mwDrawArrowHead(head);
}

}  // namespace

int EParticle::DrawPath(const std::vector<int32_t>* zones, double displayTime) const {
  if (numPoints < 2) return 2;
  setZoneColor(*this, zones);
  dpMoveTo(path[0].x, path[0].y, path[0].z);
  for (int i = 1; i < numPoints; ++i) {
    const mpPathPoint& point = path[i];
    // With points at times 0, 10 and 20 and a display time of 15, the line runs to the second
    // point, then halfway along the next segment, and stops there.
    if (displayTime != kWholePathlines && !notAfter(point.t, displayTime)) {
      const mpPathPoint end = between(path[i - 1], point, displayTime);
      dpDrawTo(end.x, end.y, end.z);
      break;
    }
    dpDrawTo(point.x, point.y, point.z);
  }
  return 0;
}

void EParticle::DrawArrows(int direction, double interval, int length, double displayTime) const {
  if (numPoints < 2 || interval <= 0.0) return;
  // An interval too short for the path draws no arrows at all: a last time of 5000 with an
  // interval of 4 gives 1250, which is over the limit.
  if (path[numPoints - 1].t / interval > 1000.0) return;
  // Runs on across segments instead of restarting in each. With an interval of 10 and points at
  // times 0, 25 and 30, the first segment gets arrows at 10 and 20 and the second gets one at 30.
  double arrowTime = interval;
  for (int i = 1; i < numPoints; ++i) {
    while (notBefore(path[i].t, arrowTime) && (displayTime == kWholePathlines || notAfter(path[i].t, displayTime))) {
      const mpPathPoint at = between(path[i - 1], path[i], arrowTime);
      Point3d tail{path[i - 1].x, path[i - 1].y, path[i - 1].z}, tip{at.x, at.y, at.z};
      if (direction == 1) std::swap(tail, tip);
      drawArrow(tail, tip, length);
      arrowTime += interval;
    }
  }
}

void EParticle::DrawHighlight(bool exclusive, int direction) const {
  const ptdisprec& opts = gdParticleDisp;
  int oldMode = 0;
  if (exclusive) {
    drColor highlight;
    dpGetHighlightColor(&highlight);
    dpSetColor(highlight);
    oldMode = drSetDrawMode(1);
    drSetDepthWriteOff(1);
    drSetPolygonOffsetUnits(1);
  }
  drSetPointSize(2.0 * opts.startingLocations.size);
  const Point3d start = GetLocation(false);
  dpDrawPoint(start.x, start.y, start.z, 0);
  if (opts.pathlines.IsOn() || opts.directionArrows.IsOn()) {
    // This is a reference to a shared attribute, so its style and width are borrowed for
    // dpSetDispAtt and put back before the path is drawn.
    EDispAttLine& edit = dpGetEditLineAtt();
    const int oldStyle = edit.style, oldWidth = edit.width;
    edit.style = opts.pathlines.style;
    edit.width = opts.pathlines.width + 2;
    dpSetDispAtt(edit);
    edit.style = oldStyle;
    edit.width = oldWidth;
    // Without zones setZoneColor returns at once, so the path keeps the colour that is already
    // set.
    if (opts.pathlines.IsOn()) DrawPath(nullptr, kWholePathlines);
    if (opts.directionArrows.IsOn()) DrawArrows(direction, opts.arrowTimeInterval, opts.arrowLength, kWholePathlines);
  }
  if (exclusive) {
    drSetDepthWriteOff(0);
    drSetDrawMode(oldMode);
    drSetPolygonOffsetUnits(0);
  }
}
