#pragma once
// Values of node datasets inside one mesh element, and whether a point lies in a 3D element. Each
// shape interpolates with its own shape functions: plan-area weights for triangles, bilinear for
// quadrilaterals, linear for tetrahedra, and the isoparametric functions of pyramids, wedges and
// hexahedra, whose natural coordinates come from Newton steps (a few tens at most). Besides the value
// a routine can hand back every corner's weight, so that callers build interpolation tables once and
// apply them to every time step. Nothing allocates except the growth of a caller's weight list.
//
// Node values are one time step of a node dataset, indexed by node id - 1. The 2D routines read x and
// y only; z is accepted so that the 2D and 3D calls look alike.
#include <map>
#include <vector>

#include "base/geom/Point3d.h"

struct elementrec;

// Replaces b with the solution of m x = b (m row-major) through the adjugate; a singular m gives
// non-finite values. Always true.
bool meSolve3x3(const double m[9], double b[3]);

// Triangles and quadrilaterals; any other shape warns "Trying to interpolate to unsupported type of
// element. Aborting." and gives 0. One weight per corner is appended to weights, in corner order.
// There is no containment test: the caller has located the element.
double meInterpolateIn2DElement(double x, double y, double z, const elementrec* element, const float* values,
                                std::vector<double>& weights);
double meInterpolateInTriangle(double x, double y, double z, const elementrec* element, const float* values,
                               std::vector<double>& weights);
// 0, with no weights appended, when the natural coordinates cannot be found (a degenerate element).
double meInterpolateInQuad(double x, double y, double z, const elementrec* element, const float* values,
                           std::vector<double>& weights);
// The bilinear coordinates (each -1 to 1 inside) of a quadrilateral's point; false when the element
// is degenerate and the coordinates are not finite.
bool meQuadNaturalCoordinates(double x, double y, double z, double* xi, double* eta, const elementrec* element);

// The 3D shapes: true when the point lies in the element (faces and edges included). When it does,
// value receives the interpolated value if both values and value are given, and weights receives
// each corner's weight under the corner node's id if given. Other node counts give false.
bool meInterpolateIn3DElement(double x, double y, double z, const elementrec* element, const float* values,
                              double* value, std::map<int, double>* weights);
bool meInterpolateInTetrahedron(double x, double y, double z, const elementrec* element, const float* values,
                                double* value, std::map<int, double>* weights);
bool meInterpolateInPyramid(double x, double y, double z, const elementrec* element, const float* values, double* value,
                            std::map<int, double>* weights);
bool meInterpolateInWedge(double x, double y, double z, const elementrec* element, const float* values, double* value,
                          std::map<int, double>* weights);
bool meInterpolateInHexahedron(double x, double y, double z, const elementrec* element, const float* values,
                               double* value, std::map<int, double>* weights);
// A hexahedron given as eight corner points (bottom face, then the top face above it) with the ids
// under which their values lie in values; grid cells use this form. Weights are stored rounded to
// single precision.
bool meInterpolateInHexahedronPoints(double x, double y, double z, const Point3d corners[8], const int ids[8],
                                     const float* values, double* value, std::map<int, double>* weights);

// The weights of a 3D shape's corners (4, 5, 6 or 8 points in shape order) at a point, also a little
// outside the shape, where they extrapolate; true when the point lies in the shape. Other counts
// give false with nothing written.
bool meCornerWeights3D(int count, const Point3d* corners, const Point3d& p, double weights[8]);

// The corners' weights (node id -> weight, ascending by id) of a point in a 3D element; false, with
// the weights left empty, when the element does not hold the point.
bool elGetInterpolationWeights3D(const elementrec* element, double x, double y, double z,
                                 std::map<int, double>& weights);
