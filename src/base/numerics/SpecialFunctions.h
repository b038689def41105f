#pragma once
// Brent's root finder, ln Gamma (Lanczos), the regularised incomplete gamma function (series and
// modified Lentz continued fraction), the error function and normal probabilities built on it. The
// routines never stop: their diagnostics go to standard output and the computation goes on.
#include <functional>

// A root of f between x1 and x2 (Brent: inverse quadratic interpolation with bisection fallback); 0
// after 1000 iterations without convergence.
double gnZBrent(const std::function<double(double)>& f, double x1, double x2, double tolerance);
// ln Gamma(x) for x > 0.
double gniGammaLn(double x);
// P(a, x) by its series (0 for x <= 0); gln receives ln Gamma(a).
void gniGser(double& P, double a, double x, double& gln);
// Q(a, x) = 1 - P(a, x) by its continued fraction; gln receives ln Gamma(a).
void gniGcf(double& Q, double a, double x, double& gln);
// The regularised lower incomplete gamma function P(a, x).
double gnGammaP(double a, double x);
double gnErf(double x);
// Probability that a normal value with the given mean and standard deviation lies between x2 and x1.
double gnNormalProbability(double x1, double x2, double mean, double sd);
// z of the two-sided confidence level in percent: P(0 < Z < z) = level / 200.
double ZForConfidence(int level);
