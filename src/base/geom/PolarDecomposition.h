#pragma once
// Polar decomposition of the upper-left 3 x 3 block of a 4 x 4 matrix into an orthogonal part q and a
// symmetric stretch s with block(m) = q s: Higham's scaled Newton iteration, with Householder
// reflections to finish rank-deficient blocks. The helpers work on 3 x 3 blocks of 4 x 4 matrices.

void mxPolarDecompose(const double m[16], double s[16], double q[16]);

// out = alpha a + beta b on the 3 x 3 block.
void mxCombine3x3(double alpha, const double a[16], double beta, const double b[16], double out[16]);
// Largest column sum of absolute values (which = 1) or largest row sum (which = 0).
double mxNorm3x3(const double m[16], int which);
// The cofactor matrix (the transpose of the adjoint).
void mxAdjointTranspose3x3(const double m[16], double out[16]);
// Column holding the element of largest magnitude (scanning row by row, first on ties); -1 when all 0.
int mxLargestColumn3x3(const double m[16]);
// u with I - u u^T the reflection taking v onto the z axis.
void mxHouseholderVector(const double v[3], double u[3]);
void mxReflectColumns(double m[16], const double u[3]);
void mxReflectRows(double m[16], const double u[3]);
void mxRank1Orthogonal(double m[16], double q[16]);
void mxRank2Orthogonal(double m[16], const double mAdjT[16], double q[16]);
