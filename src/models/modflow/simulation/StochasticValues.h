#pragma once
// The values of stochastic runs drawn for one parameter: independent draws, or draws by segments of
// equal probability under the normal distribution so that every segment gets its share of the runs.
#include <vector>

// Stochastic options: how the run values are drawn.
enum { kSamplingRandom = 0, kSamplingLatinHypercube = 1, kSamplingUserDefined = 2 };

// Bounds b0 = low .. bs = high such that the normal distribution of the mean and deviation, cut to
// [low, high], gives each of the segments the same probability.
void mfEqualProbabilitySegments(double mean, double deviation, double low, double high, int segments,
                                std::vector<double>& bounds);
