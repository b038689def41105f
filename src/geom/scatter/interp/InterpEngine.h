#pragma once
// The front of the interpolation engine: a driver interpolates the active values of a vertex list at
// a series of targets with the method of the current-option variables.
//   2D: inInitializeInterpolate2D once; per step inCheckInterpolate2D, inSetUpInterpolate2D,
//       inInterpolate2D per target, inFinishStep2D; inEndInterpolate2D once. 3D alike.
// The engine reads each vertex's coordinates and scalarValue; it knows nothing of datasets or files.
#include <functional>
#include <string>

struct vertexlistrec;
struct trianglelistrec;
struct tetralistrec;

bool inInitializeInterpolate2D();
void inEndInterpolate2D();
bool inInitializeInterpolate3D();
void inEndInterpolate3D();

// Point-count checks: a warning and false when the method needs more points. context names what is
// interpolated (may be empty).
bool inCheckInterpolate2D(vertexlistrec& vertices, const std::string& context);
bool inCheckInterpolate3D(vertexlistrec& vertices);

// Per-step set-up: the triangulation (into triangles) and the nodal functions. targetKind names the
// object interpolated to, for the natural-neighbour bounding window.
bool inSetUpInterpolate2D(vertexlistrec& vertices, trianglelistrec& triangles, int targetCount, int targetKind);
bool inSetUpInterpolate3D(vertexlistrec& vertices, tetralistrec* tetrahedra, int targetCount, int targetKind);

// The value at a target; failed is set when memory ran out, variance receives kriging's estimate.
double inInterpolate2D(double x, double y, vertexlistrec& vertices, trianglelistrec& triangles, bool& failed,
                       double* variance);
double inInterpolate3D(double x, double y, double z, vertexlistrec& vertices, tetralistrec* tetrahedra, bool& failed,
                       double* variance);

struct inInterpolate2DArgs {
  double x = 0.0, y = 0.0;
  vertexlistrec* vertices = nullptr;
  trianglelistrec* triangles = nullptr;
  int* failed = nullptr;
  double* variance = nullptr;
};
double inInterpolate2DRecord(inInterpolate2DArgs& args);

void inFinishStep2D(vertexlistrec* vertices, trianglelistrec& triangles);
void inFinishStep3D(vertexlistrec* vertices, tetralistrec* tetrahedra);

// The natural-neighbour and kriging schemes join the dispatch through hooks, installed at start-up by
// their own modules. Without a hook their set-up fails with "Unrecognized interpolation scheme".
struct inSchemeHooks {
  std::function<bool(vertexlistrec&, const std::string& context)> check2D;  // empty: the count table
  std::function<bool(vertexlistrec&, trianglelistrec&, int targetKind)> setUp2D;
  std::function<double(double x, double y, vertexlistrec&, trianglelistrec&, double* variance)> value2D;
  std::function<void(vertexlistrec*)> finish2D;
  std::function<bool(vertexlistrec&)> check3D;
  std::function<bool(vertexlistrec&, tetralistrec*, int targetKind)> setUp3D;
  std::function<double(double x, double y, double z, vertexlistrec&, tetralistrec*, double* variance)> value3D;
  std::function<void(vertexlistrec*, tetralistrec*)> finish3D;
};
// method: IN_NATURAL_NEIGHBOR or IN_KRIGING (record codes).
void inSetSchemeHooks(int method, inSchemeHooks hooks);
bool inHasScheme(int method);
