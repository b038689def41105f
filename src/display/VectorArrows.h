#pragma once
// Vector arrows as triangle lists. Each arrow is 11 points and 8 triangles: a flat stem of two
// triangles (type 1, so its diagonal is no outline edge) and a six-sided head open at its base.
// Arrow k of a list owns points 11k..11k+10: 0 foot + s, 1 tip, 2..7 the head's base corners,
// 8 foot - s, 9 head base - s, 10 head base + s (s the stem's half-width vector).
#include <array>
#include <optional>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"

struct trilistrec;

constexpr int kArrowPoints = 11;
constexpr int kArrowTriangles = 8;

struct ariArrow {
  std::array<Point3d, kArrowPoints> points;
  std::array<Point3d, kArrowPoints> normals;
  float magnitude = 0.0f;
};

// The up vector of the arrows being built (stem normals, and the stem's width along a diagonal);
// builders set it before they build.
void arSetArrowUpVector(const Point3d& up);
// Sets the length (0.05 of the plan diagonal of the data extents) and the scaling ratio (length
// over the time step's range, 1 for a range of 0) in the global options where they are automatic.
void ariComputeAutoSizes(const Point3d& extentMin, const Point3d& extentMax, double stepMin, double stepMax);
// The arrow at position for vector, by the global options and the z magnification; nothing for a
// vector shorter than 1e-20.
std::optional<ariArrow> ariComputeArrowPoints(const Point3d& position, const float vector[3]);
// Appends the arrows of count points (vectors: three floats each, positions: three doubles each);
// with every nth on, only inputs whose arrow number in the list is a multiple of n. False after an
// out-of-memory report, the list's arrays then freed.
bool ariCreateArrowTrilist(int count, trilistrec* list, const float* vectors, const double* positions);
// Outlines every arrow of the list in the colour, or in ramp colours by magnitude.
void arDrawArrows(const trilistrec* list, const drColor& color);
