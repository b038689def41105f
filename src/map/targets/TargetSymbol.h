#pragma once
// The calibration target symbol: an I-beam as tall as the observation's interval (divided by the
// coverage's mean target size), a bar from its centre as long as the error in intervals (at most
// two, with an arrow beyond), coloured by how far the error lies, drawn in pixels left of the point.
#include <vector>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"

// What the calibration-target options hold ("Observation Tools").
struct obTargetOptions {
  bool show = true;
  int statistic = 0;        // "ObTarget Stat": 0 the interval, else twice the standard deviation
  double scale = 1.0;       // size of every symbol
  double normaliser = 1.0;  // the mean target size every interval is divided by
};
obTargetOptions& obTargetSettings();

struct obTargetLine {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int width = 1;
};

// The symbol in window pixels (y down).
struct obTargetShape {
  drColor beamColour, barColour;
  std::vector<obTargetLine> beam;  // the two ends and the stem
  double error = 0.0;              // in intervals, clamped to [-2, 2]
  bool bar = false;                // no bar when the values are equal
  Point2d barCorners[4];           // centre, far end, far end, centre
  std::vector<obTargetLine> barOutline;
  bool arrow = false;
  obTargetLine arrowStem;
  Point2d arrowHead[3];
  obTargetLine centre;  // width 2
};

// The shape at pixel (px, py) for the two values and the interval; sx and sy the output scale.
obTargetShape BuildTargetSymbol(double px, double py, double first, double second, double interval, bool light,
                                const drColor* colour, double sx, double sy);

// Where a target symbol is drawn: the current graphics window, or a recorder in the tests.
class ETargetCanvas {
 public:
  virtual ~ETargetCanvas() = default;
  virtual void ToScreen(const Point3d& world, double* px, double* py) = 0;
  virtual void Draw(const obTargetShape& shape) = 0;
  virtual double ScaleX() { return 1.0; }
  virtual double ScaleY() { return 1.0; }
  // The projection mode (0 world, 1 screen pixels).
  virtual void SetProjectionMode(int mode) = 0;
};
ETargetCanvas& obWindowCanvas();

// One symbol beside the world point, in screen pixels.
void DrawTargetSymbol(const Point3d& world, double first, double second, double interval, bool light,
                      const drColor* colour, ETargetCanvas& canvas = obWindowCanvas());
// The symbol of a feature's target: the computed against the observed value, in light colours when
// the current time lies outside the observation's times.
void DrawCalibrationTarget(const Point3d& world, double computed, double observed, double interval, bool outsideTimes,
                           const drColor* colour, ETargetCanvas& canvas = obWindowCanvas());
