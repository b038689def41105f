/*
 * Turns the grid options and the view's snap spacing into screen positions and draws them in plan
 * view. PlanBackgroundGrid does the arithmetic without drawing, and DrawBackgroundGrid then puts
 * the plan out, lines before points. Both layers take their positions from GetBackgroundGridRange,
 * each with its own multiple of the snap spacing.
 */
#include "core/view/BackgroundGrid.h"

#include <cmath>

#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Markers.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"

namespace {

maBackgroundGrid options;
bool shown = false;

Point2d toScreen(double x, double y) {
  Point2d s;
  maWorldToScreenXYZ(x, y, 0.0, &s.x, &s.y);
  return s;
}

// True when lines d apart lie at least 2 pixels apart on the screen both ways.
bool wideEnough(double d) {
  // The distance is rounded before the test, so 1.6 pixels counts as 2 and passes, while 1.4
  // counts as 1 and fails.
  const long px = std::lround(d * std::fabs(maGetScaleX()));
  const long py = std::lround(d * std::fabs(maGetScaleY()));
  return px >= 2 && py >= 2;
}

}  // namespace

void SetBackgroundGridOptions(const maBackgroundGrid& o) {
  options = o;
  shown = o.linesOn || o.pointsOn;
}

const maBackgroundGrid& GetBackgroundGridOptions() { return options; }

bool IsBackgroundGridShown() { return shown; }

void ResetBackgroundGrid() { SetBackgroundGridOptions(maBackgroundGrid{}); }

// For d = 10 and a window from x = 12 to x = 47, firstX is 10, lastX is 50 and countX is 40 / 10 -
// 1 = 3, for the lines at 20, 30 and 40. The spacing is a divisor and must be above zero.
void GetBackgroundGridRange(double d, double* firstX, int* countX, int* countY, double* lastX, double* lastY,
                            double* firstY) {
  int width, height;
  drGetWindowSize(&width, &height);
  // Window y grows downwards, so the low corner is taken at the window's height and the high
  // corner at 0.
  Point3d low{maScreenToViewX(0.0), maScreenToViewY(height), 0.0};
  Point3d high{maScreenToViewX(width), maScreenToViewY(0.0), 0.0};
  // Rounded in world coordinates, so that the lines fall on the points snapping gives whatever the
  // rotation centre.
  maViewToWorld(low);
  maViewToWorld(high);
  *firstX = std::floor(low.x / d) * d;
  *firstY = std::floor(low.y / d) * d;
  *lastX = std::ceil(high.x / d) * d;
  *lastY = std::ceil(high.y / d) * d;
  *countX = static_cast<int>(std::lround((*lastX - *firstX) / d)) - 1;
  *countY = static_cast<int>(std::lround((*lastY - *firstY) / d)) - 1;
}

maGridPlan PlanBackgroundGrid(const maBackgroundGrid& o, double s) {
  maGridPlan plan;
  double x0, y0, x1, y1;
  int nx, ny;
  // A spacing of zero or less would never leave the window.
  if (o.linesOn && o.lineMultiple > 0 && s > 0.0) {
    const double d = o.lineMultiple * s;
    if (!wideEnough(d)) {
      plan.fillWithLineColor = true;
    } else {
      // The range function returns lastY before firstY, hence y1 ahead of y0.
      GetBackgroundGridRange(d, &x0, &nx, &ny, &x1, &y1, &y0);
      for (int i = 1; i <= nx; ++i) plan.lines.push_back({toScreen(x0 + i * d, y0), toScreen(x0 + i * d, y1)});
      for (int j = 1; j <= ny; ++j) plan.lines.push_back({toScreen(x0, y0 + j * d), toScreen(x1, y0 + j * d)});
    }
  }
  if (o.pointsOn && o.pointMultiple > 0 && s > 0.0) {
    const double d = o.pointMultiple * s;
    if (!wideEnough(d)) {
      plan.fillWithPointColor = true;
    } else {
      GetBackgroundGridRange(d, &x0, &nx, &ny, &x1, &y1, &y0);
      for (int i = 1; i <= ny; ++i)
        for (int j = 1; j <= nx; ++j) plan.points.push_back(toScreen(x0 + j * d, y0 + i * d));
    }
  }
  return plan;
}

void DrawBackgroundGrid() {
  if (maGetViewMode() != kViewPlan || !drCurrentGLRecord()) return;
  const maGridPlan plan = PlanBackgroundGrid(options, maGetView().snapSpacing);
  int width, height;
  drGetWindowSize(&width, &height);
  drPixelModeScope pixels;
  if (plan.fillWithLineColor) {
    drSetColor(options.lineColor);
    drFillRectangle(0, 0, width, height);
  } else if (!plan.lines.empty()) {
    drSetColor(options.lineColor);
    drSetLineAttributes(options.lineStyle, options.lineWidth);
    for (const auto& [from, to] : plan.lines) {
      drMoveTo(from.x, from.y);
      drLineTo(to.x, to.y);
    }
    // Leaves style 0 and width 1 in force, so that later lines do not take on the grid's own.
    drSetLineAttributes(0, 1);
  }
  if (plan.fillWithPointColor) {
    drSetColor(options.pointColor);
    drFillRectangle(0, 0, width, height);
  } else if (!plan.points.empty()) {
    drSetColor(options.pointColor);
    drSetPointSize(options.pointSize);
    for (const Point2d& p : plan.points) drPoint(p.x, p.y, 0);
  }
}
