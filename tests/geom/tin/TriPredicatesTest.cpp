// The exact tests against a wide-integer evaluation of the same determinants.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

#include "geom/tin/tri/TriPredicates.h"

namespace {

// A 384-bit two's-complement integer: enough for a 4th-degree determinant of 63-bit differences.
class Wide {
 public:
  explicit Wide(std::int64_t v) {
    limb_.fill(v < 0 ? 0xFFFFFFFFu : 0u);
    limb_[0] = static_cast<std::uint32_t>(v);
    limb_[1] = static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) >> 32);
  }
  Wide operator+(const Wide& o) const {
    Wide r(0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < kLimbs; ++i) {
      const std::uint64_t s = std::uint64_t{limb_[i]} + o.limb_[i] + carry;
      r.limb_[i] = static_cast<std::uint32_t>(s);
      carry = s >> 32;
    }
    return r;
  }
  Wide operator-() const {
    Wide r(0);
    for (std::size_t i = 0; i < kLimbs; ++i) r.limb_[i] = ~limb_[i];
    return r + Wide(1);
  }
  Wide operator-(const Wide& o) const { return *this + -o; }
  Wide operator*(const Wide& o) const {
    Wide r(0);
    for (std::size_t i = 0; i < kLimbs; ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; i + j < kLimbs; ++j) {
        const std::uint64_t p = std::uint64_t{limb_[i]} * o.limb_[j] + r.limb_[i + j] + carry;
        r.limb_[i + j] = static_cast<std::uint32_t>(p);
        carry = p >> 32;
      }
    }
    return r;
  }
  int sign() const {
    if (limb_[kLimbs - 1] & 0x80000000u) return -1;
    for (std::uint32_t l : limb_) {
      if (l) return 1;
    }
    return 0;
  }

 private:
  static constexpr std::size_t kLimbs = 12;
  std::array<std::uint32_t, kLimbs> limb_;
};

// Integer-valued doubles only: the tests below use coordinates that are exact 62-bit integers.
Wide wide(double v) { return Wide(static_cast<std::int64_t>(v)); }

int sign(double v) { return (v > 0) - (v < 0); }

int exactOrientation(const double* a, const double* b, const double* c) {
  return ((wide(a[0]) - wide(c[0])) * (wide(b[1]) - wide(c[1])) -
          (wide(a[1]) - wide(c[1])) * (wide(b[0]) - wide(c[0])))
      .sign();
}

int exactInCircle(const double* a, const double* b, const double* c, const double* d) {
  const Wide adx = wide(a[0]) - wide(d[0]), ady = wide(a[1]) - wide(d[1]);
  const Wide bdx = wide(b[0]) - wide(d[0]), bdy = wide(b[1]) - wide(d[1]);
  const Wide cdx = wide(c[0]) - wide(d[0]), cdy = wide(c[1]) - wide(d[1]);
  return ((adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) + (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
          (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady))
      .sign();
}

// The in-circle sign of each of the square's four rotations, and of each with its first two corners
// swapped, against exact arithmetic; the number of rotations exactly on the circle.
int expectEveryRotationsInCircleSign(const double (&p)[4][2], int trial) {
  int onCircle = 0;
  for (int first = 0; first < 4; ++first) {
    const double* a = p[first];
    const double* b = p[(first + 1) % 4];
    const double* c = p[(first + 2) % 4];
    const double* d = p[(first + 3) % 4];
    const int expected = exactInCircle(a, b, c, d);
    EXPECT_EQ(sign(triInCircle(a, b, c, d)), expected) << trial << " " << first;
    EXPECT_EQ(sign(triInCircle(b, a, c, d)), -expected) << trial << " " << first;
    EXPECT_EQ(sign(triOrientation(a, b, d)), exactOrientation(a, b, d)) << trial << " " << first;
    onCircle += expected == 0;
  }
  return onCircle;
}

class TriPredicatesTest : public ::testing::Test {
 protected:
  void SetUp() override { triInitPredicates(); }
};

TEST_F(TriPredicatesTest, ConstantsAreThoseOfIeeeDoubles) {
  const TriPredicateBounds& b = triPredicateBounds();
  EXPECT_EQ(b.epsilon, std::ldexp(1.0, -53));
  EXPECT_DOUBLE_EQ(b.result, 3.3306690738754706e-16);
  EXPECT_DOUBLE_EQ(b.orientation[0], 3.3306690738754716e-16);
  EXPECT_DOUBLE_EQ(b.orientation[1], 2.2204460492503146e-16);
  EXPECT_DOUBLE_EQ(b.orientation[2], 1.1093356479670487e-31);
  EXPECT_DOUBLE_EQ(b.inCircle[0], 1.1102230246251577e-15);
  EXPECT_DOUBLE_EQ(b.inCircle[1], 4.440892098500632e-16);
  EXPECT_DOUBLE_EQ(b.inCircle[2], 5.423418723394464e-31);
}

TEST_F(TriPredicatesTest, DegenerateCasesGiveExactZero) {
  // Collinear points whose naive determinant is not 0 in floating point.
  const double a[2] = {0.1, 0.1}, b[2] = {0.3, 0.3}, c[2] = {0.7, 0.7};
  const double naive = (a[0] - c[0]) * (b[1] - c[1]) - (a[1] - c[1]) * (b[0] - c[0]);
  EXPECT_EQ(triOrientation(a, b, c), 0.0) << "naive " << naive;
  const double p[2] = {1e-300, 3e-300}, q[2] = {2e-300, 6e-300}, r[2] = {3e-300, 9e-300};
  EXPECT_EQ(triOrientation(p, q, r), 0.0);
  // The corners of a rectangle far from the origin are cocircular.
  const double r0[2] = {1e15 + 0.5, 3.25}, r1[2] = {1e15 + 7.5, 3.25}, r2[2] = {1e15 + 7.5, 9.75},
               r3[2] = {1e15 + 0.5, 9.75};
  EXPECT_EQ(triInCircle(r0, r1, r2, r3), 0.0);
  EXPECT_EQ(triInCircle(r1, r2, r3, r0), 0.0);
}

// Points near a common line or circle, on a scale where the differences are inexact, so that every
// stage of the refinement is reached; each test must agree with the wide-integer sign, and exchanging
// two of the first three arguments must flip it.
TEST_F(TriPredicatesTest, SignsMatchExactArithmeticNearDegeneracy) {
  std::mt19937_64 random(12345);
  std::uniform_int_distribution<std::int64_t> small(-3, 3);
  const double offsets[] = {0.0, std::ldexp(1.0, 40), std::ldexp(1.0, 52), std::ldexp(1.0, 61)};
  int zeros = 0;
  for (double offset : offsets) {
    for (int trial = 0; trial < 1500; ++trial) {
      // Collinear base points scaled by a power of two, perturbed by a few units.
      const std::int64_t step = std::int64_t{1} << (trial % 40);
      const double jitter = static_cast<double>(small(random));
      const double a[2] = {offset + static_cast<double>(small(random)), offset};
      const double b[2] = {offset + static_cast<double>(step), offset + static_cast<double>(step) + jitter};
      const double c[2] = {offset + 3.0 * static_cast<double>(step), offset + 3.0 * static_cast<double>(step)};
      const int expected = exactOrientation(a, b, c);
      ASSERT_EQ(sign(triOrientation(a, b, c)), expected) << offset << " " << trial;
      ASSERT_EQ(sign(triOrientation(b, a, c)), -expected);
      zeros += expected == 0;

      // Four points near the circle through (±5s, 0) and (3s, 4s), (0, 5s) shifted by the offset.
      const double s = static_cast<double>(std::int64_t{1} << (trial % 30));
      const double p[2] = {offset - 5.0 * s, offset};
      const double q[2] = {offset + 3.0 * s + static_cast<double>(small(random)), offset - 4.0 * s};
      const double r[2] = {offset + 5.0 * s, offset + static_cast<double>(small(random))};
      const double d[2] = {offset + static_cast<double>(small(random)), offset + 5.0 * s};
      const int inside = exactInCircle(p, q, r, d);
      ASSERT_EQ(sign(triInCircle(p, q, r, d)), inside) << offset << " " << trial;
      ASSERT_EQ(sign(triInCircle(q, p, r, d)), -inside);
      ASSERT_EQ(sign(triInCircle(p, r, q, d)), -inside);
    }
  }
  EXPECT_GT(zeros, 100);
}

// Coordinates of wildly different magnitude make every difference inexact.
TEST_F(TriPredicatesTest, SignsMatchExactArithmeticWithMixedMagnitudes) {
  std::mt19937_64 random(777);
  std::uniform_int_distribution<int> exponent(0, 61);
  std::uniform_int_distribution<std::int64_t> mantissa(-(std::int64_t{1} << 20), std::int64_t{1} << 20);
  auto coordinate = [&] {
    const int e = exponent(random);
    return std::ldexp(static_cast<double>(mantissa(random)), e > 41 ? 41 : e);
  };
  for (int trial = 0; trial < 5000; ++trial) {
    double pts[4][2];
    for (auto& p : pts) p[0] = coordinate(), p[1] = coordinate();
    // A shared large coordinate makes near-degenerate configurations common.
    if (trial % 2) pts[3][0] = pts[0][0] + 1.0, pts[2][1] = pts[1][1] - 1.0;
    ASSERT_EQ(sign(triOrientation(pts[0], pts[1], pts[2])), exactOrientation(pts[0], pts[1], pts[2]));
    ASSERT_EQ(sign(triInCircle(pts[0], pts[1], pts[2], pts[3])), exactInCircle(pts[0], pts[1], pts[2], pts[3]));
  }
}

// Rectangles with small and huge sides are exactly cocircular while most coordinate differences are
// inexact, so only the last stage, with all its tail terms, decides; one corner moved by a unit makes
// the answer non-zero but still beyond the reach of the earlier stages.
TEST_F(TriPredicatesTest, SignsMatchExactArithmeticWhenOnlyTheLastStageDecides) {
  std::mt19937_64 random(99);
  std::uniform_int_distribution<std::int64_t> small(-5, 5), odd(1, 1 << 20), shift(38, 40), nudge(-1, 1);
  std::uniform_int_distribution<int> corner(0, 3);
  int zeros = 0;
  for (int trial = 0; trial < 1500; ++trial) {
    const double x1 = static_cast<double>(small(random)), y1 = static_cast<double>(small(random));
    const double x2 = std::ldexp(static_cast<double>(2 * odd(random) + 1), static_cast<int>(shift(random)));
    const double y2 = std::ldexp(static_cast<double>(2 * odd(random) + 1), static_cast<int>(shift(random)));
    double p[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    // Only a small coordinate can move by a unit and stay exact: (corner, axis).
    const int smallCoordinates[4][2] = {{0, 0}, {0, 1}, {1, 1}, {3, 0}};
    const int* moved = smallCoordinates[corner(random)];
    p[moved[0]][moved[1]] += static_cast<double>(nudge(random));
    zeros += expectEveryRotationsInCircleSign(p, trial);
    if (HasFailure()) return;
  }
  EXPECT_GT(zeros, 500);
}

// Points of the unit circle as doubles, scaled by 2^60 to integers (the few tiny coordinates rounded): every
// quadruple is cocircular to within the rounding of the sines and cosines, the differences are inexact, and
// the in-circle test is decided by the refinement, mostly before its exact expansions.
TEST_F(TriPredicatesTest, SignsMatchExactArithmeticOnARoundedCircle) {
  std::mt19937_64 random(31);
  std::uniform_real_distribution<double> angle(0.0, 2.0 * M_PI);
  std::uniform_int_distribution<int> nudge(-1, 1);
  auto point = [&](std::array<double, 2>& p) {
    const double t = angle(random);
    p = {std::nearbyint(std::ldexp(std::cos(t), 60)), std::nearbyint(std::ldexp(std::sin(t), 60))};
  };
  int zeros = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    std::array<std::array<double, 2>, 4> p;
    for (auto& q : p) point(q);
    // A unit step on a small coordinate keeps it exact and moves the point off the circle by a hair.
    if (trial % 4 == 0 && std::fabs(p[3][0]) < std::ldexp(1.0, 52)) p[3][0] += nudge(random);
    const double *a = p[0].data(), *b = p[1].data(), *c = p[2].data(), *d = p[3].data();
    const int expected = exactInCircle(a, b, c, d);
    ASSERT_EQ(sign(triInCircle(a, b, c, d)), expected) << trial;
    ASSERT_EQ(sign(triInCircle(b, a, c, d)), -expected) << trial;
    ASSERT_EQ(sign(triInCircle(d, b, c, a)), -expected) << trial;
    zeros += expected == 0;
  }
  EXPECT_LT(zeros, 100);
}

// Grid points, the usual cocircular input: rectangles and near-rectangles whose sides straddle 2^12 grid
// steps, on grids of several powers of two and far from the origin, where the exactness of the plain
// evaluation has to be proven before it can be trusted.
TEST_F(TriPredicatesTest, SignsMatchExactArithmeticOnGrids) {
  std::mt19937_64 random(4242);
  std::uniform_int_distribution<std::int64_t> side(4090, 4100), corner(-3, 3), nudge(-1, 1);
  std::uniform_int_distribution<int> power(0, 20);
  const double offsets[] = {0.0, 1e6, std::ldexp(1.0, 45)};
  int zeros = 0;
  for (double offset : offsets) {
    for (int trial = 0; trial < 2000; ++trial) {
      const double step = std::ldexp(1.0, power(random));
      const double x1 = offset + step * static_cast<double>(corner(random));
      const double y1 = offset + step * static_cast<double>(corner(random));
      const double x2 = x1 + step * static_cast<double>(side(random) / (1 + trial % 3));
      const double y2 = y1 + step * static_cast<double>(side(random) / (1 + trial % 5));
      double p[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
      p[trial % 4][trial % 2] += step * static_cast<double>(nudge(random));
      const int expected = exactInCircle(p[0], p[1], p[2], p[3]);
      ASSERT_EQ(sign(triInCircle(p[0], p[1], p[2], p[3])), expected) << offset << " " << trial;
      ASSERT_EQ(sign(triInCircle(p[1], p[0], p[2], p[3])), -expected);
      ASSERT_EQ(sign(triInCircle(p[3], p[1], p[2], p[0])), -expected);
      zeros += expected == 0;
    }
  }
  EXPECT_GT(zeros, 1000);
}

// Corners of a rectangle on a coarse power-of-two grid with one coordinate moved by its last bit: the
// differences to a far corner round back onto the grid, so the rounded differences are exactly cocircular
// while the points are not, and only their tails give the sign.
TEST_F(TriPredicatesTest, SignsMatchExactArithmeticWhenDifferencesRoundOntoTheGrid) {
  std::mt19937_64 random(2027);
  std::uniform_int_distribution<int> power(53, 58), multiple(1, 7), corner(0, 3), axis(0, 1), up(0, 1);
  int nonZero = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    const double grid = std::ldexp(1.0, power(random));
    int low = multiple(random), high = multiple(random);
    if (low == high) ++high;
    if (low > high) std::swap(low, high);
    const double x1 = grid * low, x2 = grid * high;
    const double y1 = grid * multiple(random), y2 = y1 + (x2 - x1);
    double p[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    double& moved = p[corner(random)][axis(random)];
    moved = std::nextafter(moved, up(random) ? INFINITY : -INFINITY);
    nonZero += 4 - expectEveryRotationsInCircleSign(p, trial);
    if (HasFailure()) return;
  }
  // A moved corner leaves the circle of the other three.
  EXPECT_GT(nonZero, 10000);
}

}  // namespace
