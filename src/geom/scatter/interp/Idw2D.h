#pragma once
// Inverse distance weighting in 2D: a weighted mean, over a subset of the scatter points, of each
// point's nodal function at the target (its value, gradient plane or quadratic), or a blend of the
// nodal functions of the enclosing triangle's corners.
struct vertexlistrec;
struct trianglelistrec;
struct tintrianglerec;

// Each returns the value, or 0 with failed set when the closest-vertex array cannot be sized.
double iniIdw2DConstant(trianglelistrec& triangles, vertexlistrec& vertices, double x, double y, bool& failed);
double iniIdw2DGradient(trianglelistrec& triangles, vertexlistrec& vertices, double x, double y, bool& failed);
double iniIdw2DQuadratic(trianglelistrec& triangles, vertexlistrec& vertices, double x, double y, bool& failed);

// 1e10 for a coincident point, else ((R - h) / (R h))^2: the farthest selected point weighs 0.
double iniFrankeNielsonWeight(double R2, double d2);
// The classic 1 / d^p (exactly 1 / d^2 for p = 2); 1e10 for a coincident point.
double iniClassicWeight(double d2, double p);

// The triangle blend: load the corners, then evaluate (at a corner, that corner's nodal function).
void iniLoadTriangle(const tintrianglerec* triangle);
double iniTriangleBlendGradient(const tintrianglerec* triangle, double x, double y);
double iniTriangleBlendQuadratic(const tintrianglerec* triangle, double x, double y);

// A vertex's gradient-plane or quadratic nodal function at (x, y), from the nodal-coefficient array.
double iniGradientNodalValue(const struct vertexrec& vertex, double x, double y);
double iniQuadraticNodalValue(const struct vertexrec& vertex, double x, double y);
