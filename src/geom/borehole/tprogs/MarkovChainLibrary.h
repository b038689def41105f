#pragma once
// Our own Markov-chain library behind the two entry points the T-PROGS dialogs call: model
// transition probabilities T(h) = exp(R h) of a continuous-lag Markov chain whose rate matrix R
// follows from the parameter form given, and the conversion of rates to maximum-entropy factors.
//
// Arrays are 5 x 5 column by column (entry (i, j) at i + 5 j); only the first n rows and columns
// are used. The background material's row and column are not taken from the input: they follow
// from the constraints of a chain, rows of R summing to 0 and proportion-weighted columns summing
// to 0. Maximum-entropy frequencies are the symmetric embedded frequencies f_ij = a_i a_j (i != j)
// whose rows carry each material's share of all transitions, (p_i / L_i) / sum_k (p_k / L_k).
// Cost: O(n^3) per lag. Nothing is reported; degenerate input (a lens length of 0, a proportion of
// 0) gives infinite or NaN values, which the callers' checks keep out.

// Option codes of the parameter matrix.
enum mcOption {
  MC_OPTION_RATES = 1,           // transition rates
  MC_OPTION_FIT_TO_LAG = 2,      // rates fitted to the measured probabilities at one lag
  MC_OPTION_EMBEDDED_TPS = 3,    // embedded transition probabilities, lens lengths on the diagonal
  MC_OPTION_EMBEDDED_FREQS = 4,  // embedded transition frequencies, lens lengths on the diagonal
  MC_OPTION_ENTROPY = 5,         // maximum-entropy factors, lens lengths on the diagonal
};

// A is the parameter matrix in and the completed matrix of the same form out (lens lengths on the
// diagonal for options 3 to 5). background is the 1-based position of the background material (none
// outside 1..n). result (lags * 25 + 26 values) gets T at lag m * spacing, entry (i, j), at
// 1 + m n n + i n + j. measured and measuredLag are read for option 2 only.
void mcComputeTPs(double* A, int lags, double spacing, int n, const double* proportions, int background, int option,
                  double* result, const double* measured, double measuredLag);
// E gets the maximum-entropy factors of the rates R, the lens lengths -1 / r_ii on its diagonal.
void mcRatesToEntropyCoeffs(const double* R, double* E, int n, const double* proportions);
