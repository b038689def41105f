/*
 * Builds normal probabilities in layers: a log-gamma approximation normalises a series and a
 * continued fraction, the incomplete gamma function picks one of them, and the error function and
 * normal probability rest on it. The confidence routine inverts that probability with the general
 * root finder. Diagnostics are printed without interrupting the calculation.
 */
#include "base/numerics/SpecialFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr int kMaxIterations = 1000;
constexpr double kEps = 3e-15;
constexpr double kFpMin = 1e-30;
constexpr double kConfidenceTolerance = 1.1920928955078125e-07;  // 2^-23

void say(const char* text) { std::fputs(text, stdout); }

}  // namespace

// b is the best estimate so far, a the one before it, and c a point where f has the opposite sign,
// so the root stays between b and c. d is the current step and e the one before it.
double gnZBrent(const std::function<double(double)>& f, double x1, double x2, double tolerance) {
  double a = x1, b = x2, c = x2, d = 0.0, e = 0.0;
  double fa = f(a), fb = f(b);
  if ((fa > 0.0 && fb > 0.0) || (fa < 0.0 && fb < 0.0)) say("Root must be bracketed in gnZBrent\n");
  // Giving fc the sign of fb makes the first pass set c to a and initialise d and e.
  double fc = fb;
  for (int iter = 0; iter < kMaxIterations; ++iter) {
    if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
      c = a;
      fc = fa;
      e = d = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    double tol1 = 2.0 * kEps * std::fabs(b) + 0.5 * tolerance;
    double half = 0.5 * (c - b);
    if (std::fabs(half) <= tol1 || fb == 0.0) return b;
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      double s = fb / fa, p, q;
      // With only two distinct points the step is a secant; three allow inverse quadratic
      // interpolation.
      if (a == c) {
        p = 2.0 * half * s;
        q = 1.0 - s;
      } else {
        double qa = fa / fc, r = fb / fc;
        p = s * (2.0 * half * qa * (qa - r) - (b - a) * (r - 1.0));
        q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
      }
      // Moves the sign of the step into q so that p can be compared as a magnitude.
      if (p > 0.0) q = -q;
      p = std::fabs(p);
      double min1 = 3.0 * half * q - std::fabs(tol1 * q), min2 = std::fabs(e * q);
      // Interpolation is accepted only if it stays within about three quarters of the way to c and
      // is under half the step before last; otherwise the interval is halved.
      if (2.0 * p < std::min(min1, min2)) {
        e = d;
        d = p / q;
      } else {
        d = half;
        e = d;
      }
    } else {
      d = half;
      e = d;
    }
    a = b;
    fa = fb;
    // Moves by at least tol1 towards c, so tiny steps cannot stall the search.
    b += std::fabs(d) > tol1 ? d : std::copysign(tol1, half);
    fb = f(b);
  }
  say("Maximum number of iterations exceeded in gnZBrent\n");
  return 0.0;
}

double gniGammaLn(double x) {
  static const double coef[6] = {76.18009172947146,     -86.50532032941678,    24.01409824083091,
                                 -1.231739572450155,    0.001208650973866179, -5.395239384953e-06};
  double tmp = x + 5.5;
  tmp -= (x + 0.5) * std::log(tmp);
  double ser = 1.000000000190015;
  for (int j = 0; j < 6; ++j) ser += coef[j] / (x + j + 1);
  return -tmp + std::log(2.5066282746310007 * ser / x);
}

void gniGser(double& P, double a, double x, double& gln) {
  gln = gniGammaLn(a);
  if (x <= 0.0) {
    if (x < 0.0) say("x less than 0 in gniGser\n");
    P = 0.0;
    return;
  }
  double sum = 1.0 / a, del = sum;
  for (int n = 1; n <= kMaxIterations; ++n) {
    // Each term is the previous one times x / (a + n), starting from 1 / a.
    del *= x / (a + n);
    sum += del;
    if (std::fabs(del) < std::fabs(sum) * kEps) break;
    if (n == kMaxIterations) say("a too large, BRENTITMAX too small in gniGser\n");
  }
  // Without convergence the partial sum is the best value there is.
  P = sum * std::exp(-x + a * std::log(x) - gln);
}

void gniGcf(double& Q, double a, double x, double& gln) {
  gln = gniGammaLn(a);
  double b = x + 1.0 - a, c = 1.0 / kFpMin, d = 1.0 / b, h = d;
  int i = 1;
  for (; i <= kMaxIterations; ++i) {
    double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    // Keeps the next division away from zero; c is guarded likewise.
    if (std::fabs(d) < kFpMin) d = kFpMin;
    c = b + an / c;
    if (std::fabs(c) < kFpMin) c = kFpMin;
    d = 1.0 / d;
    double del = d * c;
    h *= del;
    if (std::fabs(del - 1.0) < kEps) break;
  }
  if (i > kMaxIterations) say("a too large, BRENTITMAX too small in gniGcf\n");
  Q = std::exp(-x + a * std::log(x) - gln) * h;
}

double gnGammaP(double a, double x) {
  if (x < 0.0 || a <= 0.0) say("Invalid arguments\n");
  double gln, value;
  // The series converges quickly for x below a + 1, the fraction above it. For a = 0.5, x = 1
  // takes the series and x = 4 the fraction, whose result is the complement.
  if (x < a + 1.0) {
    gniGser(value, a, x, gln);
    return value;
  }
  gniGcf(value, a, x, gln);
  return 1.0 - value;
}

double gnErf(double x) { return x < 0.0 ? -gnGammaP(0.5, x * x) : gnGammaP(0.5, x * x); }

// x1 is the upper limit: 1 and -1 with mean 0 and sd 1 give about 0.683, and swapping them changes
// the sign.
double gnNormalProbability(double x1, double x2, double mean, double sd) {
  double scale = sd * std::sqrt(2.0);
  return 0.5 * gnErf((x1 - mean) / scale) - 0.5 * gnErf((x2 - mean) / scale);
}

double ZForConfidence(int level) {
  // Level 95 gives 0.475, whose root is about 1.96. Levels 0 to 100 give targets 0 to 0.5, which z
  // from 0 to 20 brackets.
  double target = 1.0 - (100.0 - level) / 2.0 / 100.0 - 0.5;
  return gnZBrent([target](double z) { return target - gnNormalProbability(z, 0.0, 0.0, 1.0); }, 0.0, 20.0,
                  kConfidenceTolerance);
}
