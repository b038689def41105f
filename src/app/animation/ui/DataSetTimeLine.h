#pragma once
// The Data Sets page's picture of the driving data set's time steps: a base line, a tick per step, a
// shorter tick between steps, and the film's time range highlighted over them.
#include <QLine>
#include <QRect>
#include <vector>

class QPainter;
class EAnimationOpts;

struct flTimeLinePicture {
  QLine baseLine;
  std::vector<QLine> stepTicks;
  std::vector<QLine> midTicks;
  QRect range;  // empty when its width is not positive
};

// False when there is nothing to draw: no driving data set, one time step, or (after the warning)
// the first and last step at the same time.
bool fliDataSetTimeLinePicture(const EAnimationOpts& options, int width, int height, flTimeLinePicture& picture);
// The range of [begin, end] over steps t0 .. tN.
QRect fliTimeRangeRect(double begin, double end, double t0, double tN, int width, int height);
// Clears the canvas and draws the picture, the range in exclusive-or mode.
void fliDrawDataSetTimeLine(QPainter& painter, const EAnimationOpts& options, int width, int height);
void fliDrawTimeRange(QPainter& painter, const QRect& range);
