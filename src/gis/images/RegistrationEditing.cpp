/*
 * Does the arithmetic behind registering an image by hand: changing the view, moving control
 * points and turning them into a registration. imCanvasView converts between screen and world;
 * imRegistrationEdit holds each point twice, as a position in the displayed frame and as the world
 * value it stands for. The image size and displayed bounds must be set before Start, which fills
 * the points. Dragging then changes only the shown positions, ImportWorldFile replaces both, and
 * Registration converts the result back to pixel columns and rows.
 */
#include "gis/images/RegistrationEditing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Messages.h"
#include "gis/images/WorldFiles.h"

namespace {

constexpr double kPickPixels = 5.0;

}  // namespace

EImageRegistration imDefaultDialogRegistration(int width, int height) {
  // For 1000 x 500 pixels the columns are 100 and 900 and the rows 50 and 450; the first point, at
  // row 50 from the top, gets y 450, since y runs up.
  const int c1 = static_cast<int>(0.1 * width + 0.5), r1 = static_cast<int>(0.1 * height + 0.5);
  const int c2 = static_cast<int>(0.9 * width + 0.5), r2 = static_cast<int>(0.9 * height + 0.5);
  EImageRegistration registration;
  registration.Clear();
  registration.points[0] = {c1, r1, static_cast<double>(c1), static_cast<double>(r2)};
  registration.points[1] = {c1, r2, static_cast<double>(c1), static_cast<double>(r1)};
  registration.points[2] = {c2, r2, static_cast<double>(c2), static_cast<double>(r1)};
  registration.pointMode = 2;
  return registration;
}

void imCanvasView::ToScreen(double x, double y, double& sx, double& sy) const {
  sx = (x - minX) / (maxX - minX) * width;
  sy = (maxY - y) / (maxY - minY) * height;
}

void imCanvasView::ToWorld(double sx, double sy, double& x, double& y) const {
  x = minX + sx / width * (maxX - minX);
  y = maxY - sy / height * (maxY - minY);
}

void imCanvasView::Fit(double x0, double y0, double bw, double bh) {
  minX = x0, maxX = x0 + bw, minY = y0, maxY = y0 + bh;
  if (bw <= 0.0 || bh <= 0.0) return;
  // On a 200 x 100 canvas the shape is 0.5; a 100 x 100 image is taller than that, so grow is (100
  // / 0.5 - 100) / 2 = 50, added on the left and on the right.
  const double canvasShape = static_cast<double>(height) / width;
  if (bh / bw < canvasShape) {
    const double grow = (bw * canvasShape - bh) / 2.0;
    minY -= grow, maxY += grow;
  } else {
    const double grow = (bh / canvasShape - bw) / 2.0;
    minX -= grow, maxX += grow;
  }
}

void imCanvasView::ZoomAt(int x, int y, bool in) {
  double cx, cy;
  ToWorld(x, y, cx, cy);
  // The factor gives half the new side from the whole old one: a width of 100 becomes 2 x 25 = 50
  // going in and 2 x 100 = 200 going out.
  const double factor = in ? 0.25 : 1.0;
  const double hw = (maxX - minX) * factor, hh = (maxY - minY) * factor;
  minX = cx - hw, maxX = cx + hw, minY = cy - hh, maxY = cy + hh;
}

void imCanvasView::ZoomBox(int x1, int y1, int x2, int y2, bool in) {
  const int bw = std::abs(x2 - x1), bh = std::abs(y2 - y1);
  if (bw == 0 || bh == 0) return;
  double ax, ay, bx, by;
  ToWorld(std::min(x1, x2), std::max(y1, y2), ax, ay);
  ToWorld(std::max(x1, x2), std::min(y1, y2), bx, by);
  // The box's shape is kept by the canvas's: the longer of its sides, against the canvas, decides.
  const double scale = std::max(static_cast<double>(bw) / width, static_cast<double>(bh) / height);
  const double cx = (ax + bx) / 2.0, cy = (ay + by) / 2.0;
  double hw = (maxX - minX) / 2.0, hh = (maxY - minY) / 2.0;
  // A box of 50 x 20 on a 200 x 100 canvas gives scale 0.25: going in, the view shrinks to a
  // quarter; going out, it grows fourfold.
  hw = in ? hw * scale : hw / scale;
  hh = in ? hh * scale : hh / scale;
  minX = cx - hw, maxX = cx + hw, minY = cy - hh, maxY = cy + hh;
}

void imCanvasView::Pan(int dx, int dy) {
  // The rectangle moves opposite to the picture; dy keeps its sign because screen y and world y
  // already run opposite ways.
  const double wx = -dx * (maxX - minX) / width, wy = dy * (maxY - minY) / height;
  minX += wx, maxX += wx, minY += wy, maxY += wy;
}

void imRegistrationEdit::Start(const EImageRegistration& registration) {
  threePoints = registration.pointMode == 2;
  const double w = maxX - minX, h = maxY - minY;
  for (int i = 0; i < 3; ++i) {
    const imageregpoint& p = registration.points[i < PointsInUse() ? i : 0];
    shownX[i] = width > 0 ? static_cast<double>(p.column) / width * w + minX : minX;
    shownY[i] = height > 0 ? static_cast<double>(height - p.row) / height * h + minY : minY;
    worldX[i] = p.x, worldY[i] = p.y;
  }
}

int imRegistrationEdit::PointNear(const imCanvasView& view, int x, int y) const {
  int nearest = -1;
  double best = kPickPixels;
  for (int i = 0; i < PointsInUse(); ++i) {
    double sx, sy;
    view.ToScreen(shownX[i], shownY[i], sx, sy);
    const double distance = std::hypot(sx - x, sy - y);
    // Strictly less, so exactly 5 pixels away is a miss, and of two equally near points the lower
    // index wins.
    if (distance < best) best = distance, nearest = i;
  }
  return nearest;
}

void imRegistrationEdit::MoveToScreen(int point, const imCanvasView& view, int x, int y) {
  x = std::clamp(x, 0, view.width), y = std::clamp(y, 0, view.height);
  double wx, wy;
  view.ToWorld(x, y, wx, wy);
  // Whole pixels of the image, counted from its lower-left edge.
  MoveTo(point, minX + std::trunc(wx - minX + 0.5), minY + std::trunc(wy - minY + 0.5));
}

void imRegistrationEdit::MoveTo(int point, double x, double y) {
  if (point < 0 || point >= PointsInUse()) return;
  shownX[point] = std::clamp(x, minX, maxX);
  shownY[point] = std::clamp(y, minY, maxY);
}

int imRegistrationEdit::PixelX(int point) const {
  return maxX > minX ? static_cast<int>(std::lround((shownX[point] - minX) / (maxX - minX) * width)) : 0;
}

int imRegistrationEdit::PixelY(int point) const {
  return maxY > minY ? static_cast<int>(std::lround((shownY[point] - minY) / (maxY - minY) * height)) : 0;
}

void imRegistrationEdit::MoveToPixel(int point, double column, double rowFromBottom) {
  MoveTo(point, width > 0 ? minX + column / width * (maxX - minX) : minX,
         height > 0 ? minY + rowFromBottom / height * (maxY - minY) : minY);
}

bool imRegistrationEdit::ImportWorldFile(const std::string& path) {
  imWorldFileValues file;
  const int read = imReadWorldFileLines(path, file);
  if (read == 0) utMessage(MSG_ERROR, "Error reading world file");
  if (read != 1) return false;
  threePoints = true;
  // Rows count from the top here and shown y from the bottom, so pixel row 0.1 of the height goes
  // with shown 0.9; both tables must describe the same three places.
  const double pixel[3][2] = {{0.1 * width, 0.1 * height}, {0.1 * width, 0.9 * height}, {0.9 * width, 0.9 * height}};
  const double shown[3][2] = {{0.1, 0.9}, {0.1, 0.1}, {0.9, 0.1}};
  for (int i = 0; i < 3; ++i) {
    worldX[i] = file.a * pixel[i][0] + file.b * pixel[i][1] + file.x0;
    worldY[i] = file.d * pixel[i][0] + file.e * pixel[i][1] + file.y0;
    shownX[i] = minX + shown[i][0] * (maxX - minX);
    shownY[i] = minY + shown[i][1] * (maxY - minY);
  }
  return true;
}

EImageRegistration imRegistrationEdit::Registration() const {
  EImageRegistration registration;
  registration.Clear();
  registration.pointMode = threePoints ? 2 : 1;
  const double w = maxX - minX, h = maxY - minY;
  for (int i = 0; i < PointsInUse(); ++i) {
    registration.points[i].column = static_cast<int>((shownX[i] - minX) / w * width + 0.5);
    // Flips back to rows from the top, adding 0.5 to round: a point a quarter of the way up a 400
    // pixel image gives row 300.
    registration.points[i].row = static_cast<int>(height - height * (shownY[i] - minY) / h + 0.5);
    registration.points[i].x = worldX[i];
    registration.points[i].y = worldY[i];
  }
  return registration;
}
