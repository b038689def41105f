#pragma once
// Fitting the current view to a box, setting its angles, the standard views, the default view and
// the whole view as one record. Every routine ends by recomputing the rotation, the screen scale and
// the screen translate (maSetViewBounds), so screen conversions and the OpenGL matrices agree.
#include "base/geom/Point3d.h"

// A whole view, as a graphics window keeps it and the view settings exchange it.
struct viewparamsrec {
  double zMagnification = 1.0;  // effective: 1 when off
  double bearing = 0.0, previousBearing = 0.0, obliqueBearing = 0.0;
  double dip = 0.0, previousDip = 0.0, obliqueDip = 0.0;
  double width = 0.0, previousWidth = 0.0, obliqueWidth = 0.0;
  double height = 0.0, previousHeight = 0.0, obliqueHeight = 0.0;
  double depth = 0.0, previousDepth = 0.0, obliqueDepth = 0.0;
  Point3d at, previousAt, obliqueAt, offset;
};

// Recomputes the view for the current window's size. fit 1 fits the world box (its centre becomes
// the rotation centre); fit 2 fits a box given in view coordinates around the current offset;
// fit 0 only recomputes. keepAspect widens width or height to the window's shape. Returns 1 when
// the offset moved, else 0. Without a current window of some size the fitted extents are kept but
// the aspect correction and the screen transform are skipped (they would divide by zero).
int maSetViewBounds(int fit, int keepAspect, double minX, double minY, double minZ, double maxX, double maxY,
                    double maxZ, int savePrevious);
// New angles, look-at point (world x, y and magnified z) and size; the other size follows from the
// window's shape. Depth is kept.
void maSetViewAngle(double bearing, double dip, double x, double y, double z, double size, int sizeIsHeight);
// 0 front, 1 side, 2 plan, 3 the remembered oblique view, 4 the previous view, 5 from below.
// Type 4 twice returns to the first view.
void maSetStandardView(int type, int unused = 0);
// The default plan view of a new project; z magnification and snapping are left alone.
void maResetView();

void maGetViewParametersRecord(viewparamsrec* params);
void maSetViewParametersRecord(const viewparamsrec& params);

// The groups of the view record that the commands write.
void maSavePreviousView();
void maRememberObliqueView();
// Height over width of the current window in pixels; 0 when there is no window of some size.
double maWindowAspect();
