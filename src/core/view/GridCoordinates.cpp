/*
 * Shifts and turns points between world coordinates and those of a placed grid. Each conversion
 * asks the installed source for the frame again, so nothing is cached here, and without a frame
 * the point passes through unchanged. The list and vector helpers rest on the same lookup and
 * rotation.
 */
#include "core/view/GridCoordinates.h"

#include <cmath>
#include <numbers>

#include "core/geometry/TriList.h"

namespace {

maGridFrameSource g_source;

std::optional<maGridFrame> frameOf(int which) {
  if (!g_source) return std::nullopt;
  return g_source(which);
}

// (x, y) turned counter-clockwise by the angle in degrees.
void rotate(double angle, double* x, double* y) {
  if (angle == 0.0) return;
  const double radians = angle * std::numbers::pi / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  // Both results are worked out before either is stored, because ry still needs the old x.
  const double rx = c * *x - s * *y, ry = s * *x + c * *y;
  *x = rx;
  *y = ry;
}

}  // namespace

void maSetGridFrameSource(maGridFrameSource source) { g_source = std::move(source); }

void WorldToGridCoordinates(double x, double y, double z, double* gx, double* gy, double* gz, int which) {
  *gx = x;
  *gy = y;
  *gz = z;
  const std::optional<maGridFrame> frame = frameOf(which);
  if (!frame) return;
  *gx = x - frame->origin.x;
  *gy = y - frame->origin.y;
  // Shift first, then turn: with origin (100, 200) and angle 90, world (100, 210) becomes (0, 10)
  // and then grid (10, 0).
  rotate(-frame->angle, gx, gy);
  // The 2D grid has no height of its own: z stays a world elevation both ways.
  if (which == kGrid3d) *gz = z - frame->origin.z;
}

void WorldToGridPoint(const Point3d& point, Point3d* grid, int which) {
  WorldToGridCoordinates(point.x, point.y, point.z, &grid->x, &grid->y, &grid->z, which);
}

void GridToWorldCoordinates(double x, double y, double z, double* wx, double* wy, double* wz, int which) {
  *wx = x;
  *wy = y;
  *wz = z;
  const std::optional<maGridFrame> frame = frameOf(which);
  if (!frame) return;
  // The inverse must turn before it shifts, since the rotation is about the grid's origin.
  rotate(frame->angle, wx, wy);
  *wx += frame->origin.x;
  *wy += frame->origin.y;
  if (which == kGrid3d) *wz = z + frame->origin.z;
}

void GridToWorldTriList(trilistrec* list, int which) {
  if (!list) return;
  // The coordinates go in by value, so a point can be its own output.
  const auto toWorld = [which](Point3d& p) { GridToWorldCoordinates(p.x, p.y, p.z, &p.x, &p.y, &p.z, which); };
  for (Point3d& p : list->points) toWorld(p);
  toWorld(list->min);
  toWorld(list->max);
}

void RotateGridVector(double x, double y, double z, Point3d* vector) {
  *vector = {x, y, z};
  if (const std::optional<maGridFrame> frame = frameOf(kGrid3d)) rotate(frame->angle, &vector->x, &vector->y);
}
