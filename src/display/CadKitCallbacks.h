#pragma once
// What the drawing's renderer and file services call back: the four drawing routines (window pixels
// with y pointing up), the progress of a read or write, and the critical-error report.
#include "base/geom/Point3d.h"

// The pixel height the drawing routines turn y with; kept when the view is set up.
void dxiSetKitWindowHeight(int height);
// While extents are computed the drawing routines draw nothing.
void dxiSetKitDrawingSilenced(bool silenced);

void dxiKitMoveTo(double x, double y);
void dxiKitLineTo(double x, double y);
// A filled polygon of points first..last when last - first is more than 1.
void dxiKitFillPolygon(int first, int last, const Point2d* points);
// The colour of number n (the AutoCAD colour index) becomes the drawing colour.
void dxiKitSetColor(int n);
// "Reading CAD file" at percent / 100.
void dxiKitMeter(int percent);
// "Critical error: . Aborting." as a warning; gives 1.
int dxiKitCriticalError(int code);

// Red, green, blue of an AutoCAD colour index 1..255; 7 is the colour that stands out on the
// window's background (white on dark, black on light).
void dxAciColor(int number, unsigned char* red, unsigned char* green, unsigned char* blue);
