#pragma once
// Gradient-plane and quadratic nodal functions: once per time step every scatter point's function is
// fitted by weighted least squares over its nearest neighbours and stored in the nodal-coefficient
// array (2D gradient: df/dx, df/dy; 2D quadratic: a1..a5 of dx, dy, dx^2, dx dy, dy^2; 3D gradient:
// three partials; 3D quadratic: b1..b9 of dx, dy, dz, dx dy, dx dz, dy dz, dx^2, dy^2, dz^2).
#include "base/numerics/MatrixAlloc.h"

struct closestrec;
struct vertexlistrec;
struct trianglelistrec;

// searchScheme 1 finds the neighbours over the triangles, 0 by exhaustive search.
bool iniComputePartialsUsingQuadratics(vertexlistrec& vertices, int searchScheme);
bool iniComputeQuadraticsUsingLeastSquares(vertexlistrec& vertices, int searchScheme);
// The 5 x 5 band-stored normal equations of one vertex from k closest entries, the farthest (last)
// left out. matrix and rhs are resized.
void iniBuildQuadraticSystem(double x, double y, double f, const closestrec* neighbours, int k, DoubleMatrix& matrix,
                             std::vector<double>& rhs);
// Used below five points: area-weighted plane slopes of each vertex's triangles; (0, 0) without any.
void iniComputeGradientsFromTriangles(vertexlistrec& vertices, trianglelistrec& triangles);

bool iniComputeGlobal3DGradientsAtVertices(vertexlistrec& vertices);
bool iniCompute3DQuadraticsUsingLeastSquares(vertexlistrec& vertices);
void iniBuild3DQuadraticSystem(double x, double y, double z, double f, const closestrec* selection, int k,
                               DoubleMatrix& matrix, std::vector<double>& rhs);
