/*
 * Turns print settings into a scale bar job, computes the bar's geometry and text from that job,
 * and draws both. Layout and text depend only on the job, apart from the units, which are fetched
 * from the installed source when the job is built. Drawing switches to screen projection for the
 * pixel coordinates and ends in world projection, whatever mode was set before.
 */
#include "wingui/output/ScaleBar.h"

#include <charconv>
#include <cmath>

#include "base/geom/Point3d.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/Text.h"

namespace {

std::string fixed(double value, int decimals) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

int rounded(double v) { return static_cast<int>(std::lround(v)); }

std::function<drScaleBarUnits()>& unitsSource() {
  static std::function<drScaleBarUnits()> source;
  return source;
}

}  // namespace

void drSetScaleBarUnitsSource(std::function<drScaleBarUnits()> source) { unitsSource() = std::move(source); }

drScaleBarJob drScaleBarJobFromSettings(const drPrintSettings& settings, int windowWidth, int windowHeight) {
  drScaleBarJob job;
  job.centimetres = settings.units > 0;
  job.pageWidth = windowWidth;
  job.pageHeight = windowHeight;
  job.pixelsPerInch = settings.resolution;
  job.font = settings.legendFont;
  job.scaleValue = settings.scale;
  // The source is asked anew for each job, so a changed coordinate system shows in the next one.
  const drScaleBarUnits units = unitsSource() ? unitsSource()() : drScaleBarUnits{};
  job.geographic = units.geographic;
  job.unitsLabel = units.label;
  return job;
}

std::string drScaleBarText(const drScaleBarJob& job) {
  const std::string unit = job.centimetres ? "(1 cm = " : "(1 inch = ";
  if (job.geographic) return unit + fixed(job.scaleValue, 5) + " deg)";
  return unit + fixed(job.scaleValue, 3) + " " + job.unitsLabel + ")";
}

// The bar ends at the page's horizontal centre and the text starts just right of it. For inches at
// 96 pixels per inch on an 800 x 600 page with factors of 1: u = 96, ax = 400 and ay = 599.9, so
// the boxes are 48 x 5 at x 304 and 352, with tops at 590 and 595, and the text starts at (410,
// 595).
drScaleBarLayout drLayoutScaleBar(const drScaleBarJob& job) {
  const double u = job.centimetres ? job.pixelsPerInch / 2.54 : job.pixelsPerInch;
  // Doubles the height factor for centimetres, since a centimetre bar is much shorter: at 96
  // pixels per inch the rows are about 3.8 pixels high instead of 1.9.
  const double k = job.centimetres ? 2.0 : 1.0;
  const double ax = job.outputScaleX * job.pageWidth / 2.0;
  const double ay = job.outputScaleY * (job.pageHeight - 0.1);
  const double w = u * 0.5, h = u * k * 0.05;
  const int left = rounded(ax - u), right = rounded(ax - u + w);
  const int width = rounded(w), height = rounded(h);
  const int lowerTop = rounded(ay - h), upperTop = rounded(ay - 2 * h);
  drScaleBarLayout layout;
  layout.boxes = {{{left, upperTop, width, height, true},
                   {right, upperTop, width, height, false},
                   {left, lowerTop, width, height, false},
                   {right, lowerTop, width, height, true}}};
  layout.textX = rounded(u * 0.1) + rounded(ax);
  layout.textY = lowerTop;
  return layout;
}

void drDrawScaleBar(const drScaleBarJob& job) {
  drSetProjectionMode(kProjectScreen);
  drSetLineAttributes(0, 1);
  drSetFillMode(0);
  drSetColorIndex(1);
  const drScaleBarLayout layout = drLayoutScaleBar(job);
  for (const drScaleBarBox& box : layout.boxes) {
    if (box.filled) drFillRectangle(box.x, box.y, box.width, box.height);
    // Filled boxes are framed too, so all four share the same outline.
    drFrameRectangle(box.x, box.y, box.width, box.height);
  }
  drSetFont(job.font == 1 || job.font == 2 ? 0 : job.font);
  drText3D(drScaleBarText(job), Point3d{static_cast<double>(layout.textX), static_cast<double>(layout.textY), 0.0},
           0, 0);
  drFlush();
  drSetColorIndex(1);
  drSetProjectionMode(kProjectWorld);
}
