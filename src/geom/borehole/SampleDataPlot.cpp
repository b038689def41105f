/*
 * Places a plot frame beside a borehole from the screen points of its first and last samples, then
 * draws the sample values as a curve in it. DisplaySamplePlot decides whether a hole has a plot
 * and wraps the drawing in a switch of projection mode. The curve uses the borehole's
 * sampleValues, which bhFillCurrentSampleDataScalarArrays must have filled beforehand.
 */
#include "geom/borehole/SampleDataPlot.h"

#include <cmath>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "display/DisplayListBuild.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/SampleData.h"
#include "plots/frame/PlotFrameDrawing.h"
#include "plots/frame/PlotMapping.h"
#include "plots/frame/PlotRecord.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Projection.h"
#include "wingui/os/NumberHelpers.h"

void bhiDrawSampleDataPlot(boreholerec* borehole) {
  const std::vector<Point3d>& points = borehole->samplePoints;
  const std::size_t n = points.size();
  functionrec* active = bhGetSampleDataSets().GetActive(true);
  if (maGetViewMode() == kViewPlan || !active || n < 2 || borehole->sampleValues.size() < n) return;
  const Point3d& first = points.front();
  const Point3d& last = points.back();
  // Equal elevations would make the division for pixelsPerUnit below one by zero.
  if (first.z == last.z) return;
  double xa = 0.0, ya = 0.0, xb = 0.0, yb = 0.0;
  maWorldToScreen(first, &xa, &ya);
  maWorldToScreen(last, &xb, &yb);
  const double pixelsPerUnit = std::fabs(yb - ya) / std::fabs(first.z - last.z);
  const bhdispoptsrec& o = bhGetDisplayOptions();
  // The plot scale is a width in elevation units: 200 pixels over 50 units give 4 pixels per unit,
  // so a scale of 20 makes the plot 80 pixels wide.
  const double width = pixelsPerUnit * o.plotScale;

  // This is a reference to the shared plot options, so the box, ranges and colors set here stay in
  // them after the call.
  plotrec& r = bhGetSamplePlotOptions();
  r.windowId = 0, r.subWindow = -1;
  r.boxLeft = static_cast<int>(ouRoundDouble(xa));
  r.boxRight = static_cast<int>(ouRoundDouble(xa + width));
  r.boxTop = static_cast<int>(ouRoundDouble(ya));
  r.boxBottom = static_cast<int>(ouRoundDouble(yb));
  if (r.xScaleMode != PLOT_SCALE_MANUAL) {
    const int step = std::max(0, active->GetCurrentTimestep());
    r.xMin = active->GetTimestepMin(step), r.xMax = active->GetTimestepMax(step);
  }
  if (r.yScaleMode != PLOT_SCALE_MANUAL) {
    // The elevations are the range itself: the curve's points stay level with their samples.
    r.yScaleMode = PLOT_SCALE_AUTO_TICKS;
    r.yMin = last.z, r.yMax = first.z;
  }
  drColor background;
  drGetBackgroundColor(&background);
  // Packs the color with red in the lowest byte: red 255, green 128 and blue 0 give 33023.
  r.background = background.red | (background.green << 8) | (background.blue << 16);
  r.fixedArea = true;

  std::vector<double> x(n), y(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = borehole->sampleValues[i], y[i] = points[i].z;
  int left = 0, right = 0, top = 0, bottom = 0;
  if (!plDrawPlot(r, PLOT_FRAME_DRAW, &left, &right, &top, &bottom)) return;
  dpSetDispAtt(o.samplePlot);
  plDrawPolyline(x.data(), y.data(), static_cast<int>(n), o.samplePlot.GetColor(), 0, 1);
}

void boreholerec::DisplaySamplePlot(unsigned char) {
  // Holes without a plot leave the projection alone.
  if (bhGetDisplayOptions().samplePlot.IsOn() && visible && bhGetSampleDataSets().GetActive(true) &&
      !samplePoints.empty()) {
    // The frame and curve are placed in pixels, so the mode is switched for the plot and set back
    // to 0 after it, also when the plot returns early.
    drSetProjectionMode(1);
    bhiDrawSampleDataPlot(this);
    drSetProjectionMode(0);
  }
  dpCheckEscape();
}
