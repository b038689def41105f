/*
 * Turns the driving data set's time steps into pixel geometry and paints it.
 * fliDrawDataSetTimeLine asks fliDataSetTimeLinePicture for the lines and the range rectangle,
 * then draws them. Steps and range use the same margin and scale, so they line up. That scale
 * divides by the span between the first and last step, so the span is checked for zero first.
 */
#include "app/animation/ui/DataSetTimeLine.h"

#include <QPainter>
#include <cmath>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "geom/animation/AnimationOpts.h"
#include "wingui/draw/DisplayPalette.h"

namespace {

constexpr int kLineColour = 1;
constexpr int kRangeColour = 15;

int rounded(double value) { return static_cast<int>(std::floor(value + 0.5)); }

int margin(int width) { return rounded(0.05 * width); }

// Maps a time to a pixel column inside a margin of 5% on each side: with width 200, time 5 of 0 to
// 10 gives 10 + 180 * 0.5 = 100. tN must differ from t0.
int xOf(double t, double t0, double tN, int width) {
  const int m = margin(width);
  return rounded(m + (width - 2 * m) * (t - t0) / (tN - t0));
}

QColor paletteColour(int index) {
  const drColor c = drGetPaletteEntry(index);
  return QColor(c.red, c.green, c.blue);
}

EDataSet* driver(const EAnimationOpts& o) { return o.drivingDataSet == 0 ? o.scalarDataSet : o.vectorDataSet; }

}  // namespace

QRect fliTimeRangeRect(double begin, double end, double t0, double tN, int width, int height) {
  const int m = margin(width), usable = width - 2 * m;
  const int x0 = rounded(m + usable * (begin - t0) / (tN - t0));
  // Adding 1.5 rather than 0.5 counts the end column too: width 200 and the range 2.5 to 7.5 of 0
  // to 10 give x0 = 55 and w = 146 - 55 = 91. Equal begin and end times still leave one column.
  const int w = static_cast<int>(std::floor(m + usable * (end - t0) / (tN - t0) + 1.5)) - x0;
  const int y = rounded(height / 3.0);
  if (w <= 0) return {};
  return QRect(x0, y, w, height + 1 - 2 * y);
}

bool fliDataSetTimeLinePicture(const EAnimationOpts& o, int width, int height, flTimeLinePicture& picture) {
  EDataSet* d = driver(o);
  const int n = d ? d->GetNumTimesteps() : 0;
  if (n <= 1) return false;
  const double t0 = d->GetTime(0), tN = d->GetTime(n - 1);
  if (tN - t0 == 0) {
    // The warning's box repaints the canvas beneath it; that paint does not warn again.
    static bool warning = false;
    if (!warning) {
      warning = true;
      utMessage(MSG_WARNING, "There is no difference between your beginning time and ending time.");
      warning = false;
    }
    return false;
  }
  // Cleared only after the checks, so a false result leaves the caller's picture as it was.
  picture = {};
  const int m = margin(width);
  const int middle = (height + 1) / 2;
  picture.baseLine = QLine(m, middle, width - m, middle);
  const int third = rounded(height / 3.0), fifth = rounded(0.4 * height);
  for (int i = 0; i < n; ++i) {
    const int x = xOf(d->GetTime(i), t0, tN, width);
    picture.stepTicks.emplace_back(x, height - third, x, third);
    // The last step has no successor, so n steps give n - 1 ticks between them.
    if (i + 1 == n) break;
    const int mid = xOf((d->GetTime(i) + d->GetTime(i + 1)) / 2, t0, tN, width);
    picture.midTicks.emplace_back(mid, height - fifth, mid, fifth);
  }
  picture.range = fliTimeRangeRect(o.beginTime, o.endTime, t0, tN, width, height);
  return true;
}

void fliDrawTimeRange(QPainter& painter, const QRect& range) {
  if (range.isEmpty()) return;
  painter.save();
  // Exclusive-or keeps the ticks visible under the highlight, and a second call with the same
  // rectangle restores the pixels.
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.fillRect(range, paletteColour(kRangeColour));
  painter.restore();
}

void fliDrawDataSetTimeLine(QPainter& painter, const EAnimationOpts& o, int width, int height) {
  EDataSet* d = driver(o);
  if (!d || d->GetNumTimesteps() <= 1) return;
  painter.fillRect(0, 0, width, height, Qt::white);
  flTimeLinePicture picture;
  if (!fliDataSetTimeLinePicture(o, width, height, picture)) return;
  painter.setPen(paletteColour(kLineColour));
  painter.drawLine(picture.baseLine);
  for (const QLine& tick : picture.stepTicks) painter.drawLine(tick);
  for (const QLine& tick : picture.midTicks) painter.drawLine(tick);
  fliDrawTimeRange(painter, picture.range);
}
