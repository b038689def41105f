#pragma once
// Dense linear solvers on row-pointer matrices. Singular matrices (a zero row, or a best scaled pivot
// that vanishes at the matrix's own scale) are reported as failures; the factors are then not usable.
#include <vector>

#include "base/numerics/MatrixAlloc.h"

// LU factors of the n x n matrix in place; perm[j] is the row swapped with row j at step j and parity
// the sign of the permutation. 0 on success, 1 for a singular matrix. Equal pivots: the first row wins.
int mxLUDecompose(DoubleMatrix& a, int n, std::vector<int>& perm, double& parity);
// Solves with the factors: b becomes the solution.
void mxLUBackSubstitute(const DoubleMatrix& a, int n, const std::vector<int>& perm, std::vector<double>& b);
// x = solution of a x = b; false when singular. a is overwritten for n >= 3.
bool mxSolveLinearSystem(DoubleMatrix& a, std::vector<double>& x, const std::vector<double>& b, int n);
// The factorisation behind mxInvertMatrix (equal pivots: the last row wins); false when singular.
bool mxLUFactor(DoubleMatrix& a, int n, std::vector<int>& perm, double& parity);
void mxLUSolve(std::vector<double>& b, const DoubleMatrix& a, int n, const std::vector<int>& perm);
// One step of iterative refinement of x for a x = b, given the factors lu of a.
void mxImproveSolution(int n, const DoubleMatrix& a, const DoubleMatrix& lu, const std::vector<int>& perm,
                       const std::vector<double>& b, std::vector<double>& x);
// inverse = a^-1 (resized to n x n), a overwritten by its factors; false when singular or out of memory.
bool mxInvertMatrix(DoubleMatrix& a, DoubleMatrix& inverse, int n);
// Symmetric band matrix: row i holds a(i, i), a(i, i + 1), ..., m entries. Square-root-free Cholesky
// without pivoting; false when a pivot falls below 1e-20 in size. a and b are overwritten.
bool mxSolveBandSymmetric(DoubleMatrix& a, std::vector<double>& x, std::vector<double>& b, int n, int m);
// R = P Q for P (n x k) and Q (k x m); R is resized. Returns n.
int mxMultiply(const DoubleMatrix& P, const DoubleMatrix& Q, DoubleMatrix& R, int n, int k, int m);
