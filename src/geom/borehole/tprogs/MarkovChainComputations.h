#pragma once
// The computations behind the Markov chain dialog: first-use defaults, the call of the chain library
// with its diagonal entries kept apart, the model curves it returns, and rates to entropy factors.
// They work on the dialog's copy of one direction's chain.
#include <vector>

#include "geom/borehole/tprogs/TprogsRecord.h"

// Model transition probabilities: one n x n matrix per lag distance, the first at 0.0.
struct tpModelCurves {
  std::vector<double> lags;
  std::vector<tpMatrix> probabilities;
};

// The number of model lags, trunc(maxLag / lagSpacing).
int tpLagCount(const markovchainrec& chain);
// The library's option code of a mode in a direction (a mode outside 0..4 is passed unchanged).
int tpOptionCode(int direction, int mode);
// Keeps coinciding diagonal entries of the column-by-column matrix A apart for the library, which
// cannot take them equal: the first call (state -1) raises them, the second (state as the first
// left it) lowers them again except the background's, which the library recomputed.
void tpSeparateEqualRates(double* A, int& state, int direction, int mode);

// Uniform vertical defaults; returns the mode they describe (entropy factors). Also gives the strike
// and dip chains of the simulation their lag settings.
int tpInitVerticalDefaults(markovchainrec& chain);
// Lateral defaults from the simulation's vertical chain, lens lengths ten times longer; returns the
// mode they describe (lens length ratios).
int tpInitLateralDefaults(markovchainrec& chain);

// Computes the chain in the mode from the matrix given (row by row, the mode's form): completes it,
// stores it as the mode's matrix, updates the lens lengths or ratios and fills the curves. Refuses,
// with a message and nothing changed, a lag spacing that is not positive and, in vertical mode 4, a
// lag number beyond the measured lags.
bool tpComputeTransitionProbabilities(markovchainrec& chain, int direction, int mode, const tpMatrix& given,
                                      tpModelCurves& curves);
// The entropy factors of the chain's transition rates, lens lengths on the diagonal.
void tpComputeEntropyFactors(markovchainrec& chain);
