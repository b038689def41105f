#pragma once
// The plan-view background grid: lines, points or both, in screen pixels behind the data, at
// multiples of the view's snap spacing. The display settings hand their grid options here.
#include <utility>
#include <vector>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"

struct maBackgroundGrid {
  unsigned char linesOn = 0;
  drColor lineColor;
  int lineWidth = 1;
  int lineStyle = 1;
  int lineMultiple = 5;  // a line every so many snap steps
  unsigned char pointsOn = 0;
  drColor pointColor;
  int pointSize = 1;
  int pointMultiple = 1;
};

// Stores the options; the grid counts as shown while its lines or its points are on.
void SetBackgroundGridOptions(const maBackgroundGrid& options);
const maBackgroundGrid& GetBackgroundGridOptions();
bool IsBackgroundGridShown();
void ResetBackgroundGrid();

// The grid lines of spacing d over the current window: first and last are world coordinates on
// multiples of d at or beyond the window's edges; the counts are the lines strictly between them.
void GetBackgroundGridRange(double spacing, double* firstX, int* countX, int* countY, double* lastX, double* lastY,
                            double* firstY);

// What DrawBackgroundGrid puts on the screen, in window pixels. A layer whose spacing comes out
// under 2 pixels fills the window with its colour instead.
struct maGridPlan {
  bool fillWithLineColor = false;
  bool fillWithPointColor = false;
  std::vector<std::pair<Point2d, Point2d>> lines;
  std::vector<Point2d> points;
};
maGridPlan PlanBackgroundGrid(const maBackgroundGrid& options, double snapSpacing);

// Draws the grid lines and then the grid points into the current window; nothing outside plan view.
void DrawBackgroundGrid();
