/*
 * Accumulates a symmetric system one weighted observation at a time, after mxClearBandSystem has
 * sized and zeroed it.
 */
#include "base/numerics/BandNormalEquations.h"

void mxClearBandSystem(DoubleMatrix& matrix, std::vector<double>& rhs, int size) {
  matrix.assign(size, std::vector<double>(size, 0.0));
  rhs.assign(size, 0.0);
}

void mxAddWeightedRow(DoubleMatrix& matrix, std::vector<double>& rhs, const double* phi, int size, double w, double df) {
  for (int k = 0; k < size; ++k) {
    // Element a(k, l) is kept in column l - k: a(1, 2) goes to matrix[1][1].
    for (int l = k; l < size; ++l) matrix[k][l - k] += w * phi[k] * phi[l];
    rhs[k] += w * phi[k] * df;
  }
}
