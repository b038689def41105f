#pragma once
// Lines, polygons, rectangles, ellipses, clearing and flushing on the current window. Coordinates
// are pixels (top-left origin) unless world coordinates are said. In the screen projection mode
// the primitives send their coordinates as given and keep runs of lines and rectangles in one
// glBegin block; in the world modes the pixel primitives keep the rounding and output scaling of
// the layer's device drawing, and draw on the same surface through a temporary screen projection.
// The context and the open run belong to the UI thread: a primitive called on another thread runs
// there, its caller waiting for it (the moves only set the pen point, on the calling thread).
#include "base/geom/Point3d.h"

int drClearWindow(int unused);
int drClearCurrentWindow();
void drMoveTo(double x, double y);
void drMoveToFraction(const Point2d& fraction);
int drLineTo(double x, double y);
int drLineToFraction(const Point2d& fraction);
int drLineRel(int dx, int dy);
void drMoveRel(int dx, int dy);
int drClosedPolyline(int n, const Point2d* points);
// The 3D pen point, in offset space (z magnified, rotation centre subtracted).
void drMoveTo3D(double x, double y, double z);
int drLine3D(const Point3d& point);
// Filled, no outline; every call draws one separate polygon.
int drPolygon(int n, const Point2d* points);
void drFillRectangle(int x, int y, int width, int height);
void drFrameRectangle(int x, int y, int width, int height);
void drFillEllipse(int x, int y, int width, int height);
// A box in pixels, right and bottom exclusive.
struct drBox {
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
};
// A filled sector of the ellipse in the box (a partial disc of 40 slices), angles in radians
// counter-clockwise from +x; a whole ellipse when the angles coincide within 0.001 after an end
// beyond 2 pi is reduced by 2 pi.
void drFillSector(const drBox& box, double start, double end);
// The arc of the same ellipse, or its whole outline when the angles coincide.
void drOutlineArc(const drBox& box, double start, double end);
void drFillPie(int x, int y, int width, int height, int startDegrees, int sweepDegrees);
// The arc from the start to the end angle (degrees); on screen pixels always the whole outline.
void drArc(int x, int y, int width, int height, int startDegrees, int endDegrees);
// Ends a frame: closes the open primitive, flushes, and shows the picture.
void drFlush();
// Closes the open primitive and flushes; nothing off the UI thread.
void drFlushOpenGL();
