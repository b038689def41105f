#pragma once
// Weighted least-squares normal equations stored for mxSolveBandSymmetric: row k of the matrix holds
// the upper triangle from the diagonal on, a(k, k), a(k, k + 1), ...
#include <vector>

#include "base/numerics/MatrixAlloc.h"

// A zero size x size system.
void mxClearBandSystem(DoubleMatrix& matrix, std::vector<double>& rhs, int size);
// Adds w phi phi^T to the matrix and w phi df to the right-hand side.
void mxAddWeightedRow(DoubleMatrix& matrix, std::vector<double>& rhs, const double* phi, int size, double w, double df);
