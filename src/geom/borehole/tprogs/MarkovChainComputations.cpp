/*
 * Prepares one direction's chain for the chain library, calls it and spreads the answer back over
 * the chain record. The lateral defaults are derived from the simulation's vertical chain, so the
 * vertical values have to exist first. A computation copies the given matrix into the library's
 * column-by-column layout, nudges equal diagonal entries apart, makes the call, takes the nudge
 * back, stores the completed matrix and then derives lens lengths or ratios. Material count,
 * background and vertical lens lengths come from the shared simulation record, not from the chain
 * passed in.
 */
#include "geom/borehole/tprogs/MarkovChainComputations.h"

#include <cmath>

#include "base/Messages.h"
#include "geom/borehole/tprogs/MarkovChainLibrary.h"

namespace {

constexpr int kLd = 5;

double separationStep(int direction, int mode) {
  const bool vertical = direction == TP_VERTICAL;
  if (mode == TP_MODE_RATES) return vertical ? 0.0001 : 0.00001;
  if (mode == TP_MODE_RATIO) return vertical ? 0.0 : 0.00001;
  return vertical ? 0.001 : 0.0001;
}

// With the vertical fit to a measured lag the library builds its rates from the measured
// probabilities, so the diagonal passed in is no input; lowering it after the call would shift the
// fitted rates.
bool nudges(int direction, int mode) { return !(direction == TP_VERTICAL && mode == TP_MODE_RATIO); }

}  // namespace

int tpLagCount(const markovchainrec& chain) { return static_cast<int>(chain.maxLag / chain.lagSpacing); }

// Lateral ratio mode goes out as plain rates because its matrix already holds rates; in the
// vertical direction the same mode number asks for a fit to one measured lag.
int tpOptionCode(int direction, int mode) {
  switch (mode) {
    case TP_MODE_RATES:
      return MC_OPTION_RATES;
    case TP_MODE_EMBEDDED_TPS:
      return MC_OPTION_EMBEDDED_TPS;
    case TP_MODE_EMBEDDED_FREQS:
      return MC_OPTION_EMBEDDED_FREQS;
    case TP_MODE_ENTROPY:
      return MC_OPTION_ENTROPY;
    case TP_MODE_RATIO:
      return direction == TP_VERTICAL ? MC_OPTION_FIT_TO_LAG : MC_OPTION_RATES;
    default:
      return mode;
  }
}

// The two calls bracket the library call and must share state, direction and mode, or the second
// would not take back what the first added. Vertical lens lengths 1, 1, 1 in an embedded mode
// become 1.001, 1.002, 1: the step grows with the position and the last entry stays, so the raised
// entries differ from one another too.
void tpSeparateEqualRates(double* A, int& state, int direction, int mode) {
  const tprogsrec& tp = tpGetTprogs();
  const int n = tp.MaterialCount();
  const int bg = tp.MaterialPosition(tp.background) + 1;
  const double k = separationStep(direction, mode);
  auto diagonal = [A](int i) -> double& { return A[i + kLd * i]; };
  if (state == -1) {
    state = 0;
    // The last two entries are never the first of a pair, so two materials are never nudged.
    for (int i = 0; i <= n - 3; ++i)
      for (int j = 0; j < n; ++j)
        if (j != i && std::fabs(diagonal(j) - diagonal(i)) <= 1e-6 * std::fabs(diagonal(i) + diagonal(j))) state = 1;
    if (state == 1 && nudges(direction, mode))
      for (int i = 0; i <= n - 2; ++i) diagonal(i) += (i + 1) * k;
    return;
  }
  if (state != 1 || !nudges(direction, mode)) return;
  for (int i = 0; i <= n - 2; ++i)
    if (i != bg - 1 || mode == TP_MODE_ENTROPY) diagonal(i) -= (i + 1) * k;
}

int tpInitVerticalDefaults(markovchainrec& chain) {
  tprogsrec& tp = tpGetTprogs();
  const int n = tp.MaterialCount();
  for (int i = 0; i < n; ++i) {
    chain.proportions[i] = 1.0 / n;
    chain.lensLengths[i] = 1.0;
    chain.lensRatios[i] = 1.0;
    chain.transitionRates[i][i] = -1.0;
  }
  for (int i = 0; i < n; ++i) {
    // With the defaults s is 1 and q is 1 / n. Four materials give a rate of 1/3, an embedded
    // probability of 1/3 and an embedded frequency of 1/12, and the twelve off-diagonal
    // frequencies sum to 1.
    const double s = n * chain.proportions[i] / chain.lensLengths[i];
    const double q = chain.proportions[i] / (s * chain.lensLengths[i]);
    for (int j = 0; j < n; ++j) {
      chain.ratioRates[i][j] = 1.0;
      if (i == j) {
        chain.embeddedTPs[i][i] = chain.embeddedFreqs[i][i] = chain.entropyFactors[i][i] = chain.lensLengths[i];
        continue;
      }
      const double rate = -chain.transitionRates[i][i] / (n - 1);
      chain.transitionRates[i][j] = rate;
      chain.embeddedTPs[i][j] = rate * chain.lensLengths[i];
      chain.embeddedFreqs[i][j] = rate * chain.lensLengths[i] * q;
      chain.entropyFactors[i][j] = 1.0;
    }
  }
  for (markovchainrec* lateral : {&tp.strike, &tp.dip}) {
    lateral->lagSpacing = 1.0;
    lateral->maxLag = 100.0;
  }
  return TP_MODE_ENTROPY;
}

int tpInitLateralDefaults(markovchainrec& chain) {
  const tprogsrec& tp = tpGetTprogs();
  const markovchainrec& v = tp.vertical;
  const int n = tp.MaterialCount();
  for (int i = 0; i < n; ++i) {
    chain.proportions[i] = v.proportions[i];
    chain.lensRatios[i] = 10.0;
    chain.lensLengths[i] = 10.0 * v.lensLengths[i];
    chain.transitionRates[i][i] = -1.0 / chain.lensLengths[i];
    for (int j = 0; j < n; ++j) {
      if (i == j) {
        chain.embeddedTPs[i][i] = chain.embeddedFreqs[i][i] = chain.entropyFactors[i][i] = chain.lensLengths[i];
        chain.ratioRates[i][i] = -1.0 / (chain.lensRatios[i] * v.lensLengths[i]);
        continue;
      }
      // Rates fall tenfold while lens lengths grow tenfold, so their product is unchanged and the
      // embedded probabilities and frequencies are copied from the vertical chain unscaled.
      chain.transitionRates[i][j] = v.transitionRates[i][j] / 10.0;
      chain.embeddedTPs[i][j] = v.embeddedTPs[i][j];
      chain.embeddedFreqs[i][j] = v.embeddedFreqs[i][j];
      chain.entropyFactors[i][j] = 1.0;
    }
  }
  // The mean of r_ji and r_ij p_i / p_j, divided by the default ratio 10.
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      // The pair is set so that p_i r_ij equals p_j r_ji. With p_i 0.2, p_j 0.4, r_ij 0.6 and r_ji
      // 0.1, c is (0.3 + 0.1) / 20 = 0.02 and the opposite entry 0.04; both weighted values are
      // 0.008.
      const double c = (v.transitionRates[i][j] * v.proportions[i] / v.proportions[j] + v.transitionRates[j][i]) / 20.0;
      chain.ratioRates[j][i] = c;
      chain.ratioRates[i][j] = c * v.proportions[j] / v.proportions[i];
    }
  return TP_MODE_RATIO;
}

bool tpComputeTransitionProbabilities(markovchainrec& chain, int direction, int mode, const tpMatrix& given,
                                      tpModelCurves& curves) {
  const tprogsrec& tp = tpGetTprogs();
  const int n = tp.MaterialCount();
  // Written as a negated comparison so that NaN is refused as well; the check has to precede
  // tpLagCount, which divides by the spacing and casts to int.
  if (!(chain.lagSpacing > 0.0)) {
    utMessage(MSG_WARNING, "The lag spacing must be greater than 0.");
    return false;
  }
  const bool fitsToLag = direction == TP_VERTICAL && mode == TP_MODE_RATIO;
  const int measuredCount = static_cast<int>(std::min(chain.measuredLags.size(), chain.measuredTPs.size()));
  if (fitsToLag && (chain.discreteLag < 0 || chain.discreteLag >= measuredCount)) {
    utMessage(MSG_WARNING, "The lag number lies beyond the measured lags.");
    return false;
  }
  const int lags = std::max(tpLagCount(chain), 0);
  // Slot 0 stays unused and the last value written lies at lags * n * n, so 25 values per lag
  // suffice for up to five materials.
  std::vector<double> result(static_cast<std::size_t>(lags) * 25 + 26, 0.0);
  double a[kLd * kLd] = {}, measured[kLd * kLd] = {};
  double measuredLag = 0.0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i + kLd * j] = given[i][j];
  if (fitsToLag) {
    measuredLag = chain.measuredLags[chain.discreteLag];
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) measured[i + kLd * j] = chain.measuredTPs[chain.discreteLag][i][j];
  }
  const int bg = tp.MaterialPosition(tp.background) + 1;
  int state = -1;
  tpSeparateEqualRates(a, state, direction, mode);
  mcComputeTPs(a, lags, chain.lagSpacing, n, chain.proportions.data(), bg, tpOptionCode(direction, mode), result.data(),
               measured, measuredLag);
  tpSeparateEqualRates(a, state, direction, mode);
  if (tpMatrix* matrix = chain.ModeMatrix(mode))
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) (*matrix)[i][j] = a[i + kLd * j];
  curves = {};
  double lag = 0.0;
  for (int m = 0; m < lags; ++m, lag += chain.lagSpacing) {
    tpMatrix t{};
    // The result is packed by n, row by row, unlike a with its fixed stride of 5: for three
    // materials entry (1, 2) at lag number 2 is at 1 + 18 + 3 + 2 = 24.
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) t[i][j] = result[1 + m * n * n + i * n + j];
    curves.lags.push_back(lag);
    curves.probabilities.push_back(t);
  }
  // Has to follow the storing of the matrix, since the rate and ratio modes read the completed
  // diagonal from the chain. A lateral rate of -0.02 is a lens length of 50, and over a vertical
  // length of 5 the ratio is 10.
  for (int j = 0; j < n; ++j) {
    switch (mode) {
      case TP_MODE_RATES:
        chain.lensLengths[j] = -1.0 / chain.transitionRates[j][j];
        break;
      case TP_MODE_RATIO:
        chain.lensRatios[j] = -1.0 / chain.ratioRates[j][j];
        if (direction != TP_VERTICAL) chain.lensRatios[j] /= tp.vertical.lensLengths[j];
        break;
      default:
        chain.lensLengths[j] = a[j + kLd * j];
        break;
    }
  }
  return true;
}

void tpComputeEntropyFactors(markovchainrec& chain) {
  const int n = tpGetTprogs().MaterialCount();
  double r[kLd * kLd] = {}, e[kLd * kLd] = {};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) r[i + kLd * j] = chain.transitionRates[i][j];
  mcRatesToEntropyCoeffs(r, e, n, chain.proportions.data());
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) chain.entropyFactors[i][j] = e[i + kLd * j];
}
