#pragma once
// Inverse distance weighting in 3D: as in 2D with distances in x, y and z, octants for quadrants, and
// every subset found by exhaustive search. Anisotropy and the z scale are applied to the points and
// targets before the run. Each returns the value, or 0 with failed set when the selection store
// cannot be allocated.
struct vertexlistrec;

double iniIdw3D(double x, double y, double z, vertexlistrec& vertices, bool& failed);
double iniIdwGradient3D(double x, double y, double z, vertexlistrec& vertices, bool& failed);
double iniIdwQuadratic3D(double x, double y, double z, vertexlistrec& vertices, bool& failed);
