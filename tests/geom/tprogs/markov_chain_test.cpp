// The Markov-chain library and the computations of the chain dialog.
#include <cmath>

#include "geom/borehole/tprogs/MarkovChainComputations.h"
#include "geom/borehole/tprogs/MarkovChainLibrary.h"
#include "geom/tprogs/TprogsFixture.h"

namespace {

// Lays the matrix out column by column in a 5 by 5 block whatever n is, so (i, j) lands at i + 5j:
// (0, 1) at 5, (1, 0) at 1. Entries beyond n stay 0.
std::array<double, 25> columns(const tpMatrix& m, int n) {
  std::array<double, 25> a{};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i + 5 * j] = m[i][j];
  return a;
}

}  // namespace

TEST_F(TprogsTest, EqualDiagonalEntriesAreKeptApartAroundTheLibraryCall) {
  struct Case {
    const char* name;
    int n, direction, mode;
    // Diagonal entries 0 to 2. With two materials the third slot lies outside the matrix and stays
    // 0.
    std::array<double, 3> raised;   // after the first call
    std::array<double, 3> lowered;  // after the second
  };
  // The background is the second material; the library is not called, so the second call undoes the
  // first except at the background.
  const Case cases[] = {
      {"two materials are never compared", 2, TP_VERTICAL, 1, {1, 1, 0}, {1, 1, 0}},
      {"vertical mode 1", 3, TP_VERTICAL, 1, {1.001, 1.002, 1}, {1, 1.002, 1}},
      {"vertical mode 3 lowers the background too", 3, TP_VERTICAL, 3, {1.001, 1.002, 1}, {1, 1, 1}},
      {"strike mode 0", 3, TP_STRIKE, 0, {1.00001, 1.00002, 1}, {1, 1.00002, 1}},
      {"vertical mode 4 never nudges", 3, TP_VERTICAL, 4, {1, 1, 1}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    useMaterials(c.n == 2 ? std::set<int>{1, 2} : std::set<int>{1, 2, 3});
    // The background is set by id, not by position: id 2 is index 1 in both material sets, which
    // is why 1.002 outlasts the second call in vertical mode 1.
    tpGetTprogs().background = 2;
    tpMatrix m{};
    for (int i = 0; i < c.n; ++i) m[i][i] = 1.0;
    std::array<double, 25> a = columns(m, c.n);
    // One state variable serves both calls: in the modes that nudge, the first call raises the
    // entries and the second takes them back, so their order matters.
    int state = -1;
    tpSeparateEqualRates(a.data(), state, c.direction, c.mode);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i * 6], c.raised[i], 1e-12) << c.name << " raised " << i;
    tpSeparateEqualRates(a.data(), state, c.direction, c.mode);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i * 6], c.lowered[i], 1e-12) << c.name << " lowered " << i;
  }
}

// Uniform chains: T(0) is the identity, each row of T sums to 1, and far lags reach the proportions.
TEST_F(TprogsTest, ModelProbabilitiesStartAtTheIdentityAndTendToTheProportions) {
  useMaterials({1, 2, 3});
  tpGetTprogs().background = 3;
  markovchainrec& chain = tpGetTprogs().vertical;
  // 40 / 0.5 gives 80 lags counted from 0, so the last is 39.5. By then the decaying term of this
  // chain, exp(-1.5 h), has long vanished.
  chain.maxLag = 40.0, chain.lagSpacing = 0.5;
  tpModelCurves curves;
  for (int mode : {TP_MODE_RATES, TP_MODE_EMBEDDED_TPS, TP_MODE_EMBEDDED_FREQS, TP_MODE_ENTROPY}) {
    // A copy, because the diagonal is replaced below. The chain itself is reused, so each mode
    // after the first starts from the lens lengths the previous one left.
    tpMatrix given = *chain.ModeMatrix(mode);
    if (mode != TP_MODE_RATES)
      for (int i = 0; i < 3; ++i) given[i][i] = chain.lensLengths[i];
    ASSERT_TRUE(tpComputeTransitionProbabilities(chain, TP_VERTICAL, mode, given, curves)) << mode;
    ASSERT_EQ(curves.lags.size(), 80u);
    EXPECT_EQ(curves.lags[0], 0.0);
    for (int i = 0; i < 3; ++i) {
      double rowSum = 0.0;
      for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(curves.probabilities[0][i][j], i == j ? 1.0 : 0.0, 1e-12) << mode;
        EXPECT_NEAR(curves.probabilities.back()[i][j], 1.0 / 3, 1e-6) << mode;
        rowSum += curves.probabilities[10][i][j];
      }
      EXPECT_NEAR(rowSum, 1.0, 1e-9) << mode;
      EXPECT_NEAR(chain.lensLengths[i], 1.0, 1e-2) << mode;
    }
    EXPECT_NEAR(chain.transitionRates[0][1], 0.5, 1e-12) << "the rates stay uniform";
  }
}

// Material 3 is the background; its row and column are left 0 in the input and must be derived.
// Row 0 needs 1 - 0.25 = 0.75 towards it. Balance of column 0 reads -0.1 + 0.0375 + 0.5 r20 = 0,
// so the rate from the background to material 1 is 0.125.
TEST_F(TprogsTest, RatesFromEmbeddedProbabilitiesCompleteTheBackground) {
  useMaterials({1, 2, 3});
  tpGetTprogs().background = 3;
  markovchainrec& chain = tpGetTprogs().vertical;
  chain.proportions = {0.2, 0.3, 0.5};
  tpMatrix given{};
  given[0][0] = 2.0, given[1][1] = 4.0;  // lens lengths
  given[0][1] = 0.25, given[1][0] = 0.5;
  tpModelCurves curves;
  ASSERT_TRUE(tpComputeTransitionProbabilities(chain, TP_VERTICAL, TP_MODE_EMBEDDED_TPS, given, curves));
  const tpMatrix& pi = chain.embeddedTPs;
  EXPECT_NEAR(pi[0][1] + pi[0][2], 1.0, 1e-12) << "embedded rows sum to 1";
  EXPECT_NEAR(pi[2][0] + pi[2][1], 1.0, 1e-12);
  // Volume balance: the background's lens length follows from the proportions.
  const double r20 = pi[2][0] / chain.lensLengths[2];
  EXPECT_NEAR(0.2 * (-1.0 / 2.0) + 0.3 * (0.5 / 4.0) + 0.5 * r20, 0.0, 1e-12);
}

TEST_F(TprogsTest, UniformRatesHaveEntropyFactorsOfOne) {
  useMaterials({1, 2, 3, 4});
  markovchainrec& chain = tpGetTprogs().vertical;
  // With equal rates no neighbour is preferred over another, so the factors are 1, diagonal
  // included.
  tpComputeEntropyFactors(chain);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(chain.entropyFactors[i][j], 1.0, 1e-9) << i << j;
}

TEST_F(TprogsTest, AFitToAMeasuredLagReproducesItsProbabilities) {
  useMaterials({1, 2});
  markovchainrec& chain = tpGetTprogs().vertical;
  // 2 / 0.5 gives the lags 0, 0.5, 1 and 1.5, so index 2 of the curves is the fitted lag 1.
  chain.lagSpacing = 0.5, chain.maxLag = 2.0;
  // The measured matrix is exp(R h) of a known chain at h = 1.
  const double a = 0.5, b = 1.0, e = std::exp(-(a + b));
  tpMatrix t{};
  // Closed form for two states: e = exp(-1.5) = 0.2231, so t[0][1] = 0.5 * 0.7769 / 1.5 = 0.2590
  // and t[0][0] = 0.7410.
  t[0][0] = (b + a * e) / (a + b), t[0][1] = a * (1 - e) / (a + b);
  t[1][0] = b * (1 - e) / (a + b), t[1][1] = (a + b * e) / (a + b);
  chain.measuredLags = {0.5, 1.0, 1.5};
  // The neighbouring lags hold zero matrices, so the rates come back right only if the fit uses
  // the entry discreteLag points at, counted from 0.
  chain.measuredTPs = {tpMatrix{}, t, tpMatrix{}};
  chain.discreteLag = 1;
  tpModelCurves curves;
  ASSERT_TRUE(tpComputeTransitionProbabilities(chain, TP_VERTICAL, TP_MODE_RATIO, chain.ratioRates, curves));
  EXPECT_NEAR(chain.ratioRates[0][1], a, 1e-9);
  EXPECT_NEAR(chain.ratioRates[1][0], b, 1e-9);
  EXPECT_NEAR(curves.probabilities[2][0][1], t[0][1], 1e-9);
  EXPECT_NEAR(chain.lensRatios[0], 1 / a, 1e-9) << "the fitted lens lengths";
}

// Input the computation refuses: it reports and changes nothing.
TEST_F(TprogsTest, ComputationsRefuseAZeroSpacingAndALagBeyondTheMeasuredOnes) {
  useMaterials({1, 2});
  markovchainrec& chain = tpGetTprogs().vertical;
  tpModelCurves curves;
  curves.lags = {7.0};
  chain.lagSpacing = 0.0;
  const markovchainrec before = chain;
  EXPECT_FALSE(tpComputeTransitionProbabilities(chain, TP_VERTICAL, TP_MODE_RATES, chain.transitionRates, curves));
  // The spacing is valid again, so the next refusal comes from the lag number: with two measured
  // lags, 0 and 1 are valid and 2 is just past the end.
  chain.lagSpacing = 0.5;
  chain.measuredLags = {0.5, 1.0};
  chain.measuredTPs.assign(2, {});
  chain.discreteLag = 2;
  EXPECT_FALSE(tpComputeTransitionProbabilities(chain, TP_VERTICAL, TP_MODE_RATIO, chain.ratioRates, curves));
  EXPECT_EQ(chain.ratioRates, before.ratioRates);
  EXPECT_EQ(curves.lags, std::vector<double>{7.0});
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "The lag spacing must be greater than 0.");
  EXPECT_EQ(ui.messages[1].text, "The lag number lies beyond the measured lags.");

  chain.maxLag = 0.2;  // below the spacing: no lags at all
  // 0.2 / 0.5 rounds down to no lags: the call still succeeds and empties the list, including the
  // 7.0 put there as a marker.
  ASSERT_TRUE(tpComputeTransitionProbabilities(chain, TP_VERTICAL, TP_MODE_RATES, chain.transitionRates, curves));
  EXPECT_TRUE(curves.lags.empty());
}

TEST_F(TprogsTest, LateralDefaultsDeriveFromTheVerticalChain) {
  useMaterials({1, 2});
  tprogsrec& tp = tpGetTprogs();
  tp.vertical.proportions = {0.25, 0.75};
  tp.vertical.lensLengths = {2.0, 4.0};
  tp.vertical.transitionRates = {};
  tp.vertical.transitionRates[0][1] = 0.5, tp.vertical.transitionRates[1][0] = 0.2;
  markovchainrec strike;
  EXPECT_EQ(tpInitLateralDefaults(strike), TP_MODE_RATIO);
  EXPECT_EQ(strike.lensLengths[1], 40.0);
  EXPECT_EQ(strike.ratioRates[1][1], -1.0 / 40.0);
  // The vertical rates give two estimates of the rate from material 2 to 1: 0.2 directly and 0.5 *
  // 0.25 / 0.75 = 0.1667 from volume balance. Their mean is divided by 10, as the lens lengths are
  // multiplied by 10, giving 0.01833. The reverse rate 0.055 keeps the balance 0.25 * 0.055 = 0.75
  // * 0.01833.
  const double c = (0.5 * 0.25 / 0.75 + 0.2) / 20.0;
  EXPECT_DOUBLE_EQ(strike.ratioRates[1][0], c);
  EXPECT_DOUBLE_EQ(strike.ratioRates[0][1], c * 0.75 / 0.25);
}
