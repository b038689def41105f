#include "geom/tin/tri/TriPredicates.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "geom/tin/tri/TriExpansion.h"
#include "geom/tin/tri/TriFastPredicates.h"

using namespace tri;

namespace {

TriPredicateBounds bounds;

}  // namespace

const TriPredicateBounds& triPredicateBounds() { return bounds; }

void triInitPredicates() {
  double epsilon = 1.0;
  double split = 1.0;
  double check = 1.0;
  double lastCheck;
  bool everyOther = true;
  // Halve epsilon until 1 + epsilon rounds to 1; the splitter gains a bit every other halving.
  do {
    lastCheck = check;
    epsilon *= 0.5;
    if (everyOther) split *= 2.0;
    everyOther = !everyOther;
    check = 1.0 + epsilon;
  } while (check != 1.0 && check != lastCheck);
  splitter = split + 1.0;

  bounds.epsilon = epsilon;
  bounds.result = (3.0 + 8.0 * epsilon) * epsilon;
  bounds.orientation[0] = (3.0 + 16.0 * epsilon) * epsilon;
  bounds.orientation[1] = (2.0 + 12.0 * epsilon) * epsilon;
  bounds.orientation[2] = (9.0 + 64.0 * epsilon) * epsilon * epsilon;
  bounds.inCircle[0] = (10.0 + 96.0 * epsilon) * epsilon;
  bounds.inCircle[1] = (4.0 + 48.0 * epsilon) * epsilon;
  bounds.inCircle[2] = (44.0 + 576.0 * epsilon) * epsilon * epsilon;
}

// =====================================================================================================
// Orientation
// =====================================================================================================

double triOrientation(const double* a, const double* b, const double* c) {
  return triOrientationFiltered(a, b, c);
}

double triOrientationAdapt(const double* a, const double* b, const double* c, double detsum) {
  const double acx = a[0] - c[0];
  const double bcx = b[0] - c[0];
  const double acy = a[1] - c[1];
  const double bcy = b[1] - c[1];

  double exact[4];
  productDifference(acx, bcy, acy, bcx, exact);
  double det = triExpansionEstimate(4, exact);
  double errorBound = bounds.orientation[1] * detsum;
  if (det >= errorBound || -det >= errorBound) return det;

  const double acxTail = twoDiffTail(a[0], c[0], acx);
  const double bcxTail = twoDiffTail(b[0], c[0], bcx);
  const double acyTail = twoDiffTail(a[1], c[1], acy);
  const double bcyTail = twoDiffTail(b[1], c[1], bcy);
  if (acxTail == 0.0 && acyTail == 0.0 && bcxTail == 0.0 && bcyTail == 0.0) return det;

  errorBound = bounds.orientation[2] * detsum + bounds.result * std::fabs(det);
  det += (acx * bcyTail + bcy * acxTail) - (acy * bcxTail + bcx * acyTail);
  if (det >= errorBound || -det >= errorBound) return det;

  double term[4], c1[8], c2[12], d[16];
  productDifference(acxTail, bcy, acyTail, bcx, term);
  const int c1Length = triExpansionSum(4, exact, 4, term, c1);
  productDifference(acx, bcyTail, acy, bcxTail, term);
  const int c2Length = triExpansionSum(c1Length, c1, 4, term, c2);
  productDifference(acxTail, bcyTail, acyTail, bcxTail, term);
  const int dLength = triExpansionSum(c2Length, c2, 4, term, d);
  return d[dLength - 1];
}

// =====================================================================================================
// In-circle
// =====================================================================================================

double triInCircle(const double* a, const double* b, const double* c, const double* d) {
  return triInCircleFiltered(a, b, c, d);
}

namespace {

// An expansion with its length, in a fixed array sized for the largest value it can take.
template <int N>
struct Expansion {
  double v[N];
  int length = 0;
};

// The running total of the last stage, kept in two buffers that swap on every addition.
class Accumulator {
 public:
  explicit Accumulator(const double* e, int length) {
    for (int i = 0; i < length; ++i) buffer_[0][i] = e[i];
    length_ = length;
  }
  void add(const double* e, int length) {
    length_ = triExpansionSum(length_, buffer_[current_], length, e, buffer_[1 - current_]);
    current_ = 1 - current_;
  }
  template <int N>
  void add(const Expansion<N>& e) {
    add(e.v, e.length);
  }
  // The component that carries the sign of the whole sum.
  double mostSignificant() const { return buffer_[current_][length_ - 1]; }

 private:
  double buffer_[2][1152];
  int length_ = 0;
  int current_ = 0;
};

template <int N, int M>
void scale(const Expansion<M>& e, double b, Expansion<N>& h) {
  static_assert(N >= 2 * M);
  h.length = triScaleExpansion(e.length, e.v, b, h.v);
}

template <int N, int M, int K>
void sum(const Expansion<M>& e, const Expansion<K>& f, Expansion<N>& h) {
  static_assert(N >= M + K);
  h.length = triExpansionSum(e.length, e.v, f.length, f.v, h.v);
}

// The exact x^2 + y^2 of one corner relative to d, as four components.
Expansion<4> exactLift(double x, double y) {
  double xx1, xx0, yy1, yy0;
  square(x, xx1, xx0);
  square(y, yy1, yy0);
  Expansion<4> lift;
  twoTwoSum(xx1, xx0, yy1, yy0, lift.v);
  lift.length = 4;
  return lift;
}

// The exact 2x2 minor x1 * y2 - x2 * y1 of the determinant.
Expansion<4> exactMinor(double x1, double y2, double x2, double y1) {
  Expansion<4> minor;
  productDifference(x1, y2, x2, y1, minor.v);
  minor.length = 4;
  return minor;
}

// One corner's term of the determinant, (dx^2 + dy^2) * minor, exactly.
Expansion<32> liftedMinor(const Expansion<4>& minor, double dx, double dy) {
  Expansion<8> xMinor, yMinor;
  Expansion<16> xxMinor, yyMinor;
  scale(minor, dx, xMinor);
  scale(xMinor, dx, xxMinor);
  scale(minor, dy, yMinor);
  scale(yMinor, dy, yyMinor);
  Expansion<32> result;
  sum(xxMinor, yyMinor, result);
  return result;
}

// First-order tail term of one coordinate: tail * (2 head * minor + lift1 * f1 + lift2 * f2).
// The product tail * minor is kept for the second-order terms.
void addFirstOrderTail(Accumulator& total, double tail, double head, const Expansion<4>& minor,
                       const Expansion<4>& lift1, double factor1, const Expansion<4>& lift2, double factor2,
                       Expansion<8>& tailMinor) {
  Expansion<16> a, b, c;
  Expansion<8> t;
  scale(minor, tail, tailMinor);
  scale(tailMinor, 2.0 * head, a);
  scale(lift1, tail, t);
  scale(t, factor1, b);
  scale(lift2, tail, t);
  scale(t, factor2, c);
  Expansion<32> ab;
  Expansion<48> abc;
  sum(a, b, ab);
  sum(c, ab, abc);
  total.add(abc);
}

// Second-order tail terms of one coordinate: tail^2 * minor + (2 head tail + tail^2) * (minorTail +
// minorTailTail), given tailMinor = tail * minor.
void addSecondOrderTail(Accumulator& total, double tail, double head, const Expansion<8>& tailMinor,
                        const Expansion<8>& minorTail, const Expansion<4>& minorTailTail) {
  Expansion<16> a;
  Expansion<16> tailMinorTail;
  Expansion<32> b;
  Expansion<48> ab;
  scale(tailMinor, tail, a);
  scale(minorTail, tail, tailMinorTail);
  scale(tailMinorTail, 2.0 * head, b);
  sum(a, b, ab);
  total.add(ab);

  Expansion<32> c;
  Expansion<8> tailMinorTailTail;
  Expansion<16> d, e;
  Expansion<32> de;
  Expansion<64> cde;
  scale(tailMinorTail, tail, c);
  scale(minorTailTail, tail, tailMinorTailTail);
  scale(tailMinorTailTail, 2.0 * head, d);
  scale(tailMinorTailTail, tail, e);
  sum(d, e, de);
  sum(c, de, cde);
  total.add(cde);
}

// lift * tail1 * tail2, the cross term of two tails of different corners.
void addTailProduct(Accumulator& total, const Expansion<4>& lift, double tail1, double tail2) {
  Expansion<8> t;
  Expansion<16> u;
  scale(lift, tail1, t);
  scale(t, tail2, u);
  total.add(u);
}

// The first- and second-order parts of a minor whose corners have tails:
// minor = (x1 + x1t)(y2 + y2t) - (x2 + x2t)(y1 + y1t) = heads + minorTail + minorTailTail.
void minorTails(double x1, double x1t, double y2, double y2t, double x2, double x2t, double y1, double y1t,
                Expansion<8>& minorTail, Expansion<4>& minorTailTail) {
  double i1, i0, j1, j0;
  Expansion<4> u, v;
  twoProduct(x1t, y2, i1, i0);
  twoProduct(x1, y2t, j1, j0);
  twoTwoSum(i1, i0, j1, j0, u.v);
  u.length = 4;
  twoProduct(x2t, -y1, i1, i0);
  twoProduct(x2, -y1t, j1, j0);
  twoTwoSum(i1, i0, j1, j0, v.v);
  v.length = 4;
  sum(u, v, minorTail);
  productDifference(x1t, y2t, x2t, y1t, minorTailTail.v);
  minorTailTail.length = 4;
}

// True when the differences of a, b, c to d are moderate (0 or of magnitude in [2^-200, 2^200]) and every
// difference, product, lift and sum of the plain evaluation is free of rounding error; det is then the
// determinant itself. Points on a common grid, integer coordinates say, are often exactly cocircular and
// pass this for a fraction of the cost of the exact expansions. Within the moderate range nothing can
// underflow or overflow, which the error-free transformations below rely on.
bool plainEvaluationIsExact(const double* a, const double* b, const double* c, const double* d, double& det) {
  const double adx = a[0] - d[0];
  const double bdx = b[0] - d[0];
  const double cdx = c[0] - d[0];
  const double ady = a[1] - d[1];
  const double bdy = b[1] - d[1];
  const double cdy = c[1] - d[1];
  const auto moderate = [](double x) {
    const double m = std::fabs(x);
    return x == 0.0 || (m >= 0x1p-200 && m <= 0x1p200);
  };
  if (!(moderate(adx) & moderate(bdx) & moderate(cdx) & moderate(ady) & moderate(bdy) & moderate(cdy))) return false;

  // A difference that was rounded is not the one of the points: the determinant of the rounded differences
  // can then be 0, or of the other sign, while the points' is not, so only exact differences may go on.
  if ((twoDiffTail(a[0], d[0], adx) != 0.0) | (twoDiffTail(b[0], d[0], bdx) != 0.0) |
      (twoDiffTail(c[0], d[0], cdx) != 0.0) | (twoDiffTail(a[1], d[1], ady) != 0.0) |
      (twoDiffTail(b[1], d[1], bdy) != 0.0) | (twoDiffTail(c[1], d[1], cdy) != 0.0)) {
    return false;
  }

  // The common case first: differences that are integer multiples k 2^e of one power of two with
  // |k| < 2^12 keep every intermediate an integer multiple of 2^4e below 2^52 2^4e, hence exact.
  // Scaled by a power of two so that the largest is below 2^12, each must then be an integer.
  const double largest = std::fmax(std::fmax(std::fmax(std::fabs(adx), std::fabs(bdx)), std::fabs(cdx)),
                                   std::fmax(std::fmax(std::fabs(ady), std::fabs(bdy)), std::fabs(cdy)));
  if (largest == 0.0) {
    det = 0.0;
    return true;
  }
  const std::uint64_t exponentField = (std::bit_cast<std::uint64_t>(largest) >> 52) & 0x7ff;
  const double scale = std::bit_cast<double>((2057 - exponentField) << 52);  // 2^(12 - 1 - floor(log2 largest))
  constexpr double roundingShift = 0x1.8p52;  // adding and removing it rounds |x| < 2^51 to an integer
  const auto integral = [scale](double x) {
    const double scaled = x * scale;
    return (scaled + roundingShift) - roundingShift == scaled;
  };
  if (integral(adx) & integral(bdx) & integral(cdx) & integral(ady) & integral(bdy) & integral(cdy)) {
    det = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) + (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
          (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
    return true;
  }

  bool inexact = false;
  const auto product = [&inexact](double x, double y) {
    double p, error;
    twoProduct(x, y, p, error);
    inexact |= error != 0.0;
    return p;
  };
  const auto difference = [&inexact](double x, double y) {
    const double r = x - y;
    inexact |= twoDiffTail(x, y, r) != 0.0;
    return r;
  };
  const auto total = [&inexact](double x, double y) {
    double r, error;
    twoSum(x, y, r, error);
    inexact |= error != 0.0;
    return r;
  };
  const auto lift = [&](double x, double y) {
    double xx, yy, error;
    square(x, xx, error);
    inexact |= error != 0.0;
    square(y, yy, error);
    inexact |= error != 0.0;
    return total(xx, yy);
  };

  const double bc = difference(product(bdx, cdy), product(cdx, bdy));
  const double ca = difference(product(cdx, ady), product(adx, cdy));
  const double ab = difference(product(adx, bdy), product(bdx, ady));
  if (inexact) return false;
  const double aTerm = product(lift(adx, ady), bc);
  const double bTerm = product(lift(bdx, bdy), ca);
  const double cTerm = product(lift(cdx, cdy), ab);
  det = total(total(aTerm, bTerm), cTerm);
  return !inexact;
}

// The first-order part of the determinant in the rounding errors (tails) of the differences, in plain
// floating point.
double firstOrderTailTerms(double adx, double ady, double bdx, double bdy, double cdx, double cdy, double adxTail,
                           double adyTail, double bdxTail, double bdyTail, double cdxTail, double cdyTail) {
  return ((adx * adx + ady * ady) * ((bdx * cdyTail + cdy * bdxTail) - (bdy * cdxTail + cdx * bdyTail)) +
          2.0 * (adx * adxTail + ady * adyTail) * (bdx * cdy - bdy * cdx)) +
         ((bdx * bdx + bdy * bdy) * ((cdx * adyTail + ady * cdxTail) - (cdy * adxTail + adx * cdyTail)) +
          2.0 * (bdx * bdxTail + bdy * bdyTail) * (cdx * ady - cdy * adx)) +
         ((cdx * cdx + cdy * cdy) * ((adx * bdyTail + bdy * adxTail) - (ady * bdxTail + bdx * adyTail)) +
          2.0 * (cdx * cdxTail + cdy * cdyTail) * (adx * bdy - ady * bdx));
}

// x1 y2 - x2 y1 as head + tail: the products exact, their tails summed in floating point. Within 3.01 eps^2 Q
// of the minor, Q = |x1 y2| + |x2 y1|, with |tail| <= 2.01 eps Q.
void doubleDoubleMinor(double x1, double y2, double x2, double y1, double& head, double& tail) {
  double p1, e1, p2, e2, difference;
  twoProduct(x1, y2, p1, e1);
  twoProduct(x2, y1, p2, e2);
  twoDiff(p1, p2, head, difference);
  tail = (e1 - e2) + difference;
}

// x^2 + y^2 as head + tail, within 3.01 eps^2 of it, with |tail| <= 2.01 eps (x^2 + y^2).
void doubleDoubleLift(double x, double y, double& head, double& tail) {
  double xx, xxTail, yy, yyTail, sumTail;
  square(x, xx, xxTail);
  square(y, yy, yyTail);
  twoSum(xx, yy, head, sumTail);
  tail = (xxTail + yyTail) + sumTail;
}

// (lift * minor) as head + tail from their double-double forms, the product of the tails dropped: within
// 22.1 eps^2 L Q of the exact product of the lift L and the minor, with |tail| <= 5.03 eps L Q.
void doubleDoubleTerm(double liftHead, double liftTail, double minorHead, double minorTail, double& head,
                      double& tail) {
  double productTail;
  twoProduct(liftHead, minorHead, head, productTail);
  tail = (productTail + liftHead * minorTail) + liftTail * minorHead;
}

// The determinant of the rounded differences in double-double arithmetic, and in error a bound on its
// distance from the exact value: the three terms' heads summed exactly and everything else in floating
// point, within 50.3 eps^2 P + 1.01 eps |result| for the exact permanent P, which the computed one
// underestimates by less than a factor 1 + 8 eps.
double roundedDifferencesDeterminant(double adx, double ady, double bdx, double bdy, double cdx, double cdy,
                                     double permanent, double& error) {
  double lift[3][2], minor[3][2], term[3][2];
  doubleDoubleLift(adx, ady, lift[0][0], lift[0][1]);
  doubleDoubleLift(bdx, bdy, lift[1][0], lift[1][1]);
  doubleDoubleLift(cdx, cdy, lift[2][0], lift[2][1]);
  doubleDoubleMinor(bdx, cdy, cdx, bdy, minor[0][0], minor[0][1]);
  doubleDoubleMinor(cdx, ady, adx, cdy, minor[1][0], minor[1][1]);
  doubleDoubleMinor(adx, bdy, bdx, ady, minor[2][0], minor[2][1]);
  for (int i = 0; i < 3; ++i) {
    doubleDoubleTerm(lift[i][0], lift[i][1], minor[i][0], minor[i][1], term[i][0], term[i][1]);
  }
  double partial, partialTail, head, headTail;
  twoSum(term[0][0], term[1][0], partial, partialTail);
  twoSum(partial, term[2][0], head, headTail);
  const double tail = (((partialTail + headTail) + term[0][1]) + term[1][1]) + term[2][1];
  const double det = head + tail;
  const double epsilon = bounds.epsilon;
  error = 64.0 * epsilon * epsilon * permanent + 2.0 * epsilon * std::fabs(det);
  return det;
}

}  // namespace

double triInCircleAdapt(const double* a, const double* b, const double* c, const double* d, double permanent) {
  const double adx = a[0] - d[0];
  const double bdx = b[0] - d[0];
  const double cdx = c[0] - d[0];
  const double ady = a[1] - d[1];
  const double bdy = b[1] - d[1];
  const double cdy = c[1] - d[1];

  double plain;
  if (plainEvaluationIsExact(a, b, c, d, plain)) return plain;

  const double adxTail = twoDiffTail(a[0], d[0], adx);
  const double adyTail = twoDiffTail(a[1], d[1], ady);
  const double bdxTail = twoDiffTail(b[0], d[0], bdx);
  const double bdyTail = twoDiffTail(b[1], d[1], bdy);
  const double cdxTail = twoDiffTail(c[0], d[0], cdx);
  const double cdyTail = twoDiffTail(c[1], d[1], cdy);
  const bool exactDifferences = adxTail == 0.0 && bdxTail == 0.0 && cdxTail == 0.0 && adyTail == 0.0 &&
                                bdyTail == 0.0 && cdyTail == 0.0;

  // Stages 2 and 3 first with the determinant of the rounded differences in double-double arithmetic, which
  // decides nearly every test of points near a common circle for a tenth of the cost of its exact
  // expansion; its error bound widens both stages' bounds.
  {
    double error;
    const double approximate = roundedDifferencesDeterminant(adx, ady, bdx, bdy, cdx, cdy, permanent, error);
    if (exactDifferences) {
      if (approximate > error || -approximate > error) return approximate;
    } else {
      double bound = bounds.inCircle[1] * permanent + error;
      if (approximate > bound || -approximate > bound) return approximate;
      const double corrected = approximate + firstOrderTailTerms(adx, ady, bdx, bdy, cdx, cdy, adxTail, adyTail,
                                                                 bdxTail, bdyTail, cdxTail, cdyTail);
      // The exact stage 3 bound, its result term taken on the approximation, widened by the approximation's
      // error and by the rounding of the sum.
      bound = bounds.inCircle[2] * permanent + (bounds.result + 2.0 * bounds.epsilon) * std::fabs(approximate) +
              4.0 * bounds.epsilon * std::fabs(corrected) + 2.0 * error;
      if (corrected > bound || -corrected > bound) return corrected;
    }
  }

  // Stage 2: the determinant of the rounded differences, exactly.
  const Expansion<4> bc = exactMinor(bdx, cdy, cdx, bdy);
  const Expansion<4> ca = exactMinor(cdx, ady, adx, cdy);
  const Expansion<4> ab = exactMinor(adx, bdy, bdx, ady);
  const Expansion<32> aDet = liftedMinor(bc, adx, ady);
  const Expansion<32> bDet = liftedMinor(ca, bdx, bdy);
  const Expansion<32> cDet = liftedMinor(ab, cdx, cdy);
  Expansion<64> abDet;
  sum(aDet, bDet, abDet);
  Expansion<96> stage2;
  sum(abDet, cDet, stage2);

  double det = triExpansionEstimate(stage2.length, stage2.v);
  double errorBound = bounds.inCircle[1] * permanent;
  if (det >= errorBound || -det >= errorBound) return det;

  // Stage 3: first-order correction by the rounding errors of the differences.
  if (adxTail == 0.0 && bdxTail == 0.0 && cdxTail == 0.0 && adyTail == 0.0 && bdyTail == 0.0 &&
      cdyTail == 0.0) {
    return det;
  }

  errorBound = bounds.inCircle[2] * permanent + bounds.result * std::fabs(det);
  det += firstOrderTailTerms(adx, ady, bdx, bdy, cdx, cdy, adxTail, adyTail, bdxTail, bdyTail, cdxTail, cdyTail);
  if (det >= errorBound || -det >= errorBound) return det;

  // Stage 4: every tail term, exactly.
  const bool aHasTail = adxTail != 0.0 || adyTail != 0.0;
  const bool bHasTail = bdxTail != 0.0 || bdyTail != 0.0;
  const bool cHasTail = cdxTail != 0.0 || cdyTail != 0.0;
  Expansion<4> aa, bb, cc;
  if (bHasTail || cHasTail) aa = exactLift(adx, ady);
  if (cHasTail || aHasTail) bb = exactLift(bdx, bdy);
  if (aHasTail || bHasTail) cc = exactLift(cdx, cdy);

  Accumulator total(stage2.v, stage2.length);
  Expansion<8> axtbc, aytbc, bxtca, bytca, cxtab, cytab;
  if (adxTail != 0.0) addFirstOrderTail(total, adxTail, adx, bc, cc, bdy, bb, -cdy, axtbc);
  if (adyTail != 0.0) addFirstOrderTail(total, adyTail, ady, bc, bb, cdx, cc, -bdx, aytbc);
  if (bdxTail != 0.0) addFirstOrderTail(total, bdxTail, bdx, ca, aa, cdy, cc, -ady, bxtca);
  if (bdyTail != 0.0) addFirstOrderTail(total, bdyTail, bdy, ca, cc, adx, aa, -cdx, bytca);
  if (cdxTail != 0.0) addFirstOrderTail(total, cdxTail, cdx, ab, bb, ady, aa, -bdy, cxtab);
  if (cdyTail != 0.0) addFirstOrderTail(total, cdyTail, cdy, ab, aa, bdx, bb, -adx, cytab);

  Expansion<8> minorTail;
  Expansion<4> minorTailTail;
  if (aHasTail) {
    if (bHasTail || cHasTail) {
      minorTails(bdx, bdxTail, cdy, cdyTail, cdx, cdxTail, bdy, bdyTail, minorTail, minorTailTail);
    } else {
      minorTail = {{0.0}, 1};
      minorTailTail = {{0.0}, 1};
    }
    if (adxTail != 0.0) {
      if (bdyTail != 0.0) addTailProduct(total, cc, adxTail, bdyTail);
      if (cdyTail != 0.0) addTailProduct(total, bb, -adxTail, cdyTail);
      addSecondOrderTail(total, adxTail, adx, axtbc, minorTail, minorTailTail);
    }
    if (adyTail != 0.0) addSecondOrderTail(total, adyTail, ady, aytbc, minorTail, minorTailTail);
  }
  if (bHasTail) {
    if (cHasTail || aHasTail) {
      minorTails(cdx, cdxTail, ady, adyTail, adx, adxTail, cdy, cdyTail, minorTail, minorTailTail);
    } else {
      minorTail = {{0.0}, 1};
      minorTailTail = {{0.0}, 1};
    }
    if (bdxTail != 0.0) {
      if (cdyTail != 0.0) addTailProduct(total, aa, bdxTail, cdyTail);
      if (adyTail != 0.0) addTailProduct(total, cc, -bdxTail, adyTail);
      addSecondOrderTail(total, bdxTail, bdx, bxtca, minorTail, minorTailTail);
    }
    if (bdyTail != 0.0) addSecondOrderTail(total, bdyTail, bdy, bytca, minorTail, minorTailTail);
  }
  if (cHasTail) {
    if (aHasTail || bHasTail) {
      minorTails(adx, adxTail, bdy, bdyTail, bdx, bdxTail, ady, adyTail, minorTail, minorTailTail);
    } else {
      minorTail = {{0.0}, 1};
      minorTailTail = {{0.0}, 1};
    }
    if (cdxTail != 0.0) {
      if (adyTail != 0.0) addTailProduct(total, bb, cdxTail, adyTail);
      if (bdyTail != 0.0) addTailProduct(total, aa, -cdxTail, bdyTail);
      addSecondOrderTail(total, cdxTail, cdx, cxtab, minorTail, minorTailTail);
    }
    if (cdyTail != 0.0) addSecondOrderTail(total, cdyTail, cdy, cytab, minorTail, minorTailTail);
  }
  return total.mostSignificant();
}
