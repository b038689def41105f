#pragma once
// Fixed 3 x 3 and 4 x 4 systems stored row-major in flat arrays (element (i, j) at i * n + j). The
// factorisations fail for singular matrices (a zero row or a pivot vanishing at the matrix's scale).

bool mxLUDecompose3x3(double a[9], int perm[3], double& parity);
void mxLUBackSubstitute3x3(const int perm[3], const double a[9], double b[3]);
// out = b = solution; a is overwritten. False when singular.
bool mxSolve3x3(double a[9], double out[3], double b[3]);

bool mxLUDecompose4x4(double a[16], int perm[4], double& parity);
void mxLUBackSubstitute4x4(const double a[16], const int perm[4], double b[4]);
bool mxSolve4x4(double a[16], double out[4], double b[4]);
// Determinant (a is overwritten by its factors); 0 for a singular matrix.
double mxDeterminant4x4(double a[16]);
// dst = src^-1 by Gauss-Jordan elimination with full pivoting: 0, or 1 for a singular matrix (dst
// untouched, "(mxInvert4x4) Singular Matrix!" on standard error).
int mxInvert4x4(const double src[16], double dst[16]);
