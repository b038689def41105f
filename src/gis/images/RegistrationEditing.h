#pragma once
// What the registration dialog works on, without its windows: the displayed frame in which the image
// lies while it is registered (one world unit a pixel, y up from the bottom row), the canvas's view
// of it, and the two or three control points placed in it.
#include <string>

#include "gis/images/RegistrationMaps.h"

// Points at 10 % and 90 % of an image of W x H pixels, each placed one unit a pixel with y up from
// the image's bottom row: the registration under which the displayed frame is the pixel grid.
EImageRegistration imDefaultDialogRegistration(int width, int height);

// The world rectangle shown on a canvas of width x height pixels (screen y down).
struct imCanvasView {
  double minX = 0.0, maxX = 1.0, minY = 0.0, maxY = 1.0;
  int width = 1, height = 1;

  void ToScreen(double x, double y, double& sx, double& sy) const;
  void ToWorld(double sx, double sy, double& x, double& y) const;
  // The rectangle showing a bw x bh image at (x0, y0) whole, its shorter side grown on both sides to
  // the canvas's shape.
  void Fit(double x0, double y0, double bw, double bh);
  // Centres the screen point, then halves (in) or doubles (out) the rectangle.
  void ZoomAt(int x, int y, bool in);
  // The dragged box fills the canvas (in), or the canvas's picture shrinks into the box (out).
  void ZoomBox(int x1, int y1, int x2, int y2, bool in);
  // Moves the picture by dx, dy pixels.
  void Pan(int dx, int dy);
};

// The control points of the dialog in the displayed frame of an image of W x H pixels whose displayed
// bounds are minX .. maxX, minY .. maxY.
struct imRegistrationEdit {
  int width = 0, height = 0;
  double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
  bool threePoints = false;
  double shownX[3] = {}, shownY[3] = {}, worldX[3] = {}, worldY[3] = {};

  // The points of the registration (a two-point one repeats point 1 as point 3).
  void Start(const EImageRegistration& registration);
  int PointsInUse() const { return threePoints ? 3 : 2; }
  // The point in use nearest the screen position within 5 pixels; -1 for none.
  int PointNear(const imCanvasView& view, int x, int y) const;
  // The point to the canvas position (clamped to the canvas), rounded to whole units and clamped to the
  // displayed bounds; point 3 stays in two-point mode.
  void MoveToScreen(int point, const imCanvasView& view, int x, int y);
  // The point to a typed displayed position, clamped to the displayed bounds.
  void MoveTo(int point, double x, double y);
  // A typed column and row (from the bottom edge) as the point's displayed position, clamped.
  void MoveToPixel(int point, double column, double rowFromBottom);
  // The "Pixels" cells: the column and the row from the bottom edge, rounded half away from zero.
  int PixelX(int point) const;
  int PixelY(int point) const;
  // The three points at 10 % and 90 % of the image placed by a world file; false after "Error reading
  // world file" when its sixth line does not read, false quietly when it does not open.
  bool ImportWorldFile(const std::string& path);
  // The registration OK applies: the displayed positions back to image pixels, the typed world values.
  EImageRegistration Registration() const;
};
