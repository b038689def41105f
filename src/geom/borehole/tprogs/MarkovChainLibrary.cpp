/*
 * Turns a parameter matrix in one of five forms into a rate matrix R, hands the completed matrix
 * back in the same form and tabulates exp(R h) at evenly spaced lags. Input passes from the
 * column-by-column arrays into row-ordered Mat values, then through the builder of its form to R,
 * which is the common ground of the conversions. From R one branch goes back to the caller's form
 * and the other through a single matrix exponential to the probabilities. The second entry point
 * uses the way back alone. No state is kept between calls.
 */
#include "geom/borehole/tprogs/MarkovChainLibrary.h"

#include <array>
#include <cmath>

namespace {

constexpr int kMarkovChainLibraryLd = 5;

// ---------------------------------------------------------------- small dense matrices

struct Mat {
  // Starts at zero, which multiply relies on when it accumulates into a fresh matrix; entries
  // beyond the first n rows and columns carry no meaning.
  std::array<double, kMarkovChainLibraryLd * kMarkovChainLibraryLd> v{};  // row by row
  double& operator()(int i, int j) { return v[i * kMarkovChainLibraryLd + j]; }
  double operator()(int i, int j) const { return v[i * kMarkovChainLibraryLd + j]; }
};

Mat identity(int n) {
  Mat m;
  for (int i = 0; i < n; ++i) m(i, i) = 1.0;
  return m;
}

Mat multiply(const Mat& a, const Mat& b, int n) {
  Mat c;
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k)
      for (int j = 0; j < n; ++j) c(i, j) += a(i, k) * b(k, j);
  return c;
}

// Doubles as plain scaling when wb is 0. b is still read then, so callers pass a matrix already at
// hand.
Mat combine(const Mat& a, double wa, const Mat& b, double wb, int n) {
  Mat c;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) c(i, j) = wa * a(i, j) + wb * b(i, j);
  return c;
}

double norm1(const Mat& a, int n) {
  double best = 0.0;
  for (int j = 0; j < n; ++j) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += std::fabs(a(i, j));
    best = std::max(best, sum);
  }
  return best;
}

// Gauss-Jordan with partial pivoting; false for a singular matrix.
bool invert(const Mat& a, Mat& inverse, int n) {
  Mat m = a;
  inverse = identity(n);
  for (int c = 0; c < n; ++c) {
    int pivot = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(m(r, c)) > std::fabs(m(pivot, c))) pivot = r;
    if (m(pivot, c) == 0.0) return false;
    for (int j = 0; j < n; ++j) {
      std::swap(m(c, j), m(pivot, j));
      std::swap(inverse(c, j), inverse(pivot, j));
    }
    // The pivot is copied before the row is divided, because the loop overwrites m(c, c) with 1 on
    // the way; f below is copied for the same reason.
    const double d = m(c, c);
    for (int j = 0; j < n; ++j) m(c, j) /= d, inverse(c, j) /= d;
    for (int r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = m(r, c);
      for (int j = 0; j < n; ++j) m(r, j) -= f * m(c, j), inverse(r, j) -= f * inverse(c, j);
    }
  }
  return true;
}

// exp(a) by scaling and squaring of a Taylor series.
Mat expm(const Mat& a, int n) {
  // Halves the matrix until its norm is at most 0.5, where 20 Taylor terms are ample, then squares
  // the sum once per halving. A norm of 3 goes to 1.5, 0.75, 0.375: three squarings and a scale of
  // 1/8.
  int squarings = 0;
  double scale = 1.0;
  for (double size = norm1(a, n); size > 0.5; size /= 2.0) ++squarings, scale /= 2.0;
  const Mat x = combine(a, scale, a, 0.0, n);
  Mat sum = identity(n), term = identity(n);
  for (int k = 1; k <= 20; ++k) {
    term = combine(multiply(term, x, n), 1.0 / k, term, 0.0, n);
    sum = combine(sum, 1.0, term, 1.0, n);
  }
  for (int s = 0; s < squarings; ++s) sum = multiply(sum, sum, n);
  return sum;
}

// The principal square root by the Denman-Beavers iteration; false when it breaks down.
bool sqrtm(const Mat& a, Mat& root, int n) {
  // y converges to the root and z to its inverse. Both updates use the inverses of the old pair,
  // so these are taken before either matrix changes, and next is kept apart until the change
  // against the old y is measured.
  Mat y = a, z = identity(n);
  for (int it = 0; it < 60; ++it) {
    Mat yi, zi;
    if (!invert(y, yi, n) || !invert(z, zi, n)) return false;
    const Mat next = combine(y, 0.5, zi, 0.5, n);
    z = combine(z, 0.5, yi, 0.5, n);
    const double change = norm1(combine(next, 1.0, y, -1.0, n), n);
    y = next;
    if (change < 1e-14 * std::max(1.0, norm1(y, n))) break;
  }
  root = y;
  return std::isfinite(norm1(y, n));
}

// log(a) by inverse scaling and squaring; false when a has no usable principal logarithm.
bool logm(const Mat& a, Mat& log, int n) {
  Mat x = a;
  int roots = 0;
  const Mat one = identity(n);
  // Roots are taken until x is near enough to the identity for the series of log(1 + d); each root
  // halves the logarithm, which ldexp restores. For rows 0.8 0.2 and 0.2 0.8 the distance is 0.4,
  // one root brings it to about 0.225, and the sum is doubled.
  while (norm1(combine(x, 1.0, one, -1.0, n), n) > 0.25) {
    // x may be both argument and result because sqrtm copies its input first and writes the root
    // last.
    if (++roots > 40 || !sqrtm(x, x, n)) return false;
  }
  const Mat d = combine(x, 1.0, one, -1.0, n);
  Mat power = d, sum;
  for (int k = 1; k <= 40; ++k) {
    sum = combine(sum, 1.0, power, (k % 2 ? 1.0 : -1.0) / k, n);
    power = multiply(power, d, n);
  }
  log = combine(sum, std::ldexp(1.0, roots), sum, 0.0, n);
  return std::isfinite(norm1(log, n));
}

// ---------------------------------------------------------------- chain forms

struct Chain {
  int n;
  int bg;  // 0-based background, -1 for none
  const double* p;
};

// The background's row and column from the other rows: rows sum to 0, proportion-weighted columns too.
void completeBackground(Mat& r, const Chain& c) {
  // Without a background the matrix is taken as given and neither constraint is imposed.
  if (c.bg < 0) return;
  for (int k = 0; k < c.n; ++k) {
    if (k == c.bg) continue;
    double sum = 0.0;
    for (int j = 0; j < c.n; ++j)
      if (j != c.bg) sum += r(k, j);
    r(k, c.bg) = -sum;
  }
  double rowSum = 0.0;
  for (int j = 0; j < c.n; ++j) {
    if (j == c.bg) continue;
    double weighted = 0.0;
    for (int i = 0; i < c.n; ++i)
      if (i != c.bg) weighted += c.p[i] * r(i, j);
    // Needs a background proportion other than 0. With proportions 0.25 and 0.75, the second
    // material as background and a first rate of -0.5, the first row becomes -0.5 0.5 and the
    // background row 0.167 -0.167. The background column then meets the weighted constraint by
    // itself.
    r(c.bg, j) = -weighted / c.p[c.bg];
    rowSum += r(c.bg, j);
  }
  r(c.bg, c.bg) = -rowSum;
}

// Each material's share of all transitions, (p_i / L_i) / sum (p_k / L_k).
std::array<double, kMarkovChainLibraryLd> transitionShares(const std::array<double, kMarkovChainLibraryLd>& lens, const Chain& c) {
  std::array<double, kMarkovChainLibraryLd> share{};
  double total = 0.0;
  for (int i = 0; i < c.n; ++i) total += c.p[i] / lens[i];
  for (int i = 0; i < c.n; ++i) share[i] = c.p[i] / lens[i] / total;
  return share;
}

// The symmetric frequencies a_i a_j whose rows sum to the shares.
Mat maximumEntropyFrequencies(const std::array<double, kMarkovChainLibraryLd>& share, int n) {
  std::array<double, kMarkovChainLibraryLd> a{};
  for (int i = 0; i < n; ++i) a[i] = std::sqrt(share[i]);
  // Solves a_i (total - a_i) = share_i by fixed-point rounds. The total is taken once per round,
  // so the order of materials does not matter. Three equal shares of 1/3 settle at a_i = 0.408 and
  // frequencies of 1/6.
  for (int it = 0; it < 500; ++it) {
    double total = 0.0;
    for (int i = 0; i < n; ++i) total += a[i];
    double change = 0.0;
    for (int i = 0; i < n; ++i) {
      const double rest = total - a[i];
      // Averaging the old value with the new estimate damps the iteration; a single material
      // leaves no rest and keeps its value instead of dividing by 0.
      const double next = rest > 0.0 ? 0.5 * a[i] + 0.5 * share[i] / rest : a[i];
      change = std::max(change, std::fabs(next - a[i]));
      a[i] = next;
    }
    if (change < 1e-15) break;
  }
  Mat f;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) f(i, j) = i == j ? 0.0 : a[i] * a[j];
  return f;
}

std::array<double, kMarkovChainLibraryLd> lensLengthsOf(const Mat& r, int n) {
  std::array<double, kMarkovChainLibraryLd> lens{};
  for (int i = 0; i < n; ++i) lens[i] = -1.0 / r(i, i);
  return lens;
}

// Rates from embedded probabilities (scaled == false) or from embedded frequencies (scaled ==
// true: entry times s / p_k, s taken from the rows other than the background's).
Mat ratesFromEmbedded(const Mat& a, const std::array<double, kMarkovChainLibraryLd>& lens, const Chain& c, bool frequencies) {
  // s recovers the sum of p_k / L_k over the materials, by which the shares were divided. It is
  // the ratio of two sums over the same rows, so a common factor in the given frequencies cancels.
  // The background is left out because its lens length is not an input to rely on.
  double s = 1.0;
  if (frequencies) {
    double shares = 0.0, given = 0.0;
    for (int k = 0; k < c.n; ++k) {
      if (k == c.bg) continue;
      shares += c.p[k] / lens[k];
      for (int j = 0; j < c.n; ++j)
        if (j != k) given += a(k, j);
    }
    s = given > 0.0 ? shares / given : 1.0;
  }
  Mat r;
  for (int k = 0; k < c.n; ++k) {
    r(k, k) = -1.0 / lens[k];
    for (int j = 0; j < c.n; ++j)
      if (j != k) r(k, j) = frequencies ? a(k, j) * s / c.p[k] : a(k, j) / lens[k];
  }
  // Replaces the background entries the loop has just filled from the input, the column in the
  // other rows included.
  completeBackground(r, c);
  return r;
}

Mat embeddedProbabilities(const Mat& r, int n) {
  Mat pi;
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j) pi(k, j) = k == j ? 0.0 : -r(k, j) / r(k, k);
  return pi;
}

Mat embeddedFrequencies(const Mat& r, const Chain& c) {
  const std::array<double, kMarkovChainLibraryLd> share = transitionShares(lensLengthsOf(r, c.n), c);
  Mat f = embeddedProbabilities(r, c.n);
  for (int k = 0; k < c.n; ++k)
    for (int j = 0; j < c.n; ++j) f(k, j) *= share[k];
  return f;
}

Mat entropyFactors(const Mat& r, const Chain& c) {
  const Mat f = embeddedFrequencies(r, c);
  const Mat me = maximumEntropyFrequencies(transitionShares(lensLengthsOf(r, c.n), c), c.n);
  Mat e;
  for (int k = 0; k < c.n; ++k)
    for (int j = 0; j < c.n; ++j) e(k, j) = k == j ? 0.0 : f(k, j) / me(k, j);
  return e;
}

// Rates from entropy factors: the background's lens length is not given, so it is found by a few
// rounds of taking it from the rates it leads to.
Mat ratesFromEntropy(const Mat& a, std::array<double, kMarkovChainLibraryLd> lens, const Chain& c) {
  Mat r;
  // The diagonal entry given for the background serves as the starting guess. Each round computes
  // frequencies from the current lengths, derives rates and reads the background's length back
  // from them; with no background one round is enough.
  for (int round = 0; round < (c.bg >= 0 ? 30 : 1); ++round) {
    const Mat me = maximumEntropyFrequencies(transitionShares(lens, c), c.n);
    Mat f;
    for (int k = 0; k < c.n; ++k)
      for (int j = 0; j < c.n; ++j) f(k, j) = k == j ? 0.0 : a(k, j) * me(k, j);
    r = ratesFromEmbedded(f, lens, c, true);
    if (c.bg < 0) break;
    const double next = -1.0 / r(c.bg, c.bg);
    // The negated test also stops on NaN, before a useless length could be fed into the next
    // round.
    if (!(next > 0.0) || std::fabs(next - lens[c.bg]) < 1e-13 * next) break;
    lens[c.bg] = next;
  }
  return r;
}

Mat fromColumns(const double* a, int n) {
  Mat m;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) m(i, j) = a[i + kMarkovChainLibraryLd * j];
  return m;
}

void toColumns(const Mat& m, double* a, int n) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i + kMarkovChainLibraryLd * j] = m(i, j);
}

// The completed matrix of the option's form, lens lengths on the diagonal for options 3 to 5.
Mat inForm(const Mat& r, int option, const Chain& c) {
  Mat out;
  switch (option) {
    case MC_OPTION_EMBEDDED_TPS:
      out = embeddedProbabilities(r, c.n);
      break;
    case MC_OPTION_EMBEDDED_FREQS:
      out = embeddedFrequencies(r, c);
      break;
    case MC_OPTION_ENTROPY:
      out = entropyFactors(r, c);
      break;
    default:
      return r;
  }
  // The embedded and entropy builders leave the diagonal at 0, so the lens lengths are filled in
  // here; rate forms have returned above with their own diagonal.
  for (int i = 0; i < c.n; ++i) out(i, i) = -1.0 / r(i, i);
  return out;
}

}  // namespace

void mcComputeTPs(double* A, int lags, double spacing, int n, const double* proportions, int background, int option,
                  double* result, const double* measured, double measuredLag) {
  // An unsupported material count leaves A and result untouched, so a caller sees its own initial
  // values.
  if (n < 1 || n > kMarkovChainLibraryLd) return;
  const Chain c{n, background >= 1 && background <= n ? background - 1 : -1, proportions};
  const Mat a = fromColumns(A, n);
  std::array<double, kMarkovChainLibraryLd> lens{};
  for (int i = 0; i < n; ++i) lens[i] = a(i, i);
  Mat r;
  switch (option) {
    case MC_OPTION_FIT_TO_LAG: {
      const Mat t = fromColumns(measured, n);
      Mat log;
      // When the logarithm cannot be had, the first-order estimate (T - I) / h stands in: a
      // measured 0.9 on the diagonal at lag 0.5 gives -0.2. The measured matrix is used whole on
      // either path, without completing a background, and measuredLag must not be 0.
      r = logm(t, log, n) ? combine(log, 1.0 / measuredLag, log, 0.0, n)
                          : combine(t, 1.0 / measuredLag, identity(n), -1.0 / measuredLag, n);
      break;
    }
    case MC_OPTION_EMBEDDED_TPS:
      r = ratesFromEmbedded(a, lens, c, false);
      break;
    case MC_OPTION_EMBEDDED_FREQS:
      r = ratesFromEmbedded(a, lens, c, true);
      break;
    case MC_OPTION_ENTROPY:
      r = ratesFromEntropy(a, lens, c);
      break;
    default:
      r = a;
      completeBackground(r, c);
      break;
  }
  toColumns(inForm(r, option, c), A, n);
  // One exponential serves the whole table: T at lag m h is the m-th power of this step, starting
  // from the identity at lag 0.
  const Mat step = expm(combine(r, spacing, r, 0.0, n), n);
  Mat t = identity(n);
  for (int m = 0; m < lags; ++m) {
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) result[1 + m * n * n + i * n + j] = t(i, j);
    t = multiply(t, step, n);
  }
}

void mcRatesToEntropyCoeffs(const double* R, double* E, int n, const double* proportions) {
  if (n < 1 || n > kMarkovChainLibraryLd) return;
  // No background is named, so the rates are converted as they stand and must already form a
  // complete chain.
  const Chain c{n, -1, proportions};
  toColumns(inForm(fromColumns(R, n), MC_OPTION_ENTROPY, c), E, n);
}
