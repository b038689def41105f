#pragma once
// Weights of the runs of a stochastic simulation from how well each run fits the observations: its
// sum of squared weighted residuals (sswr). A run whose sswr lies one standard deviation below the
// mean weighs factor times as much as an average run; the weights sum to 1.
#include <string>
#include <vector>

// Mean of the values; 0 for none.
void fnVectorMean(const double* first, const double* last, double& mean);
// Sample standard deviation, sqrt(sum (mean - x)^2 / (n - 1)); 0 for fewer than two values.
void fnVectorStdDev(const double* first, const double* last, double& sd);

struct RunWeighting {
  double mean = 0.0;
  double sd = 0.0;
  std::vector<double> weights;  // per run, in run order
};

// factor ^ ((mean - sswr) / sd) per run, normalised. With sd 0 (one run, or all sswr equal) every
// run weighs 1 / R.
RunWeighting fnComputeRunWeights(const std::vector<double>& sswr, double factor);

// The report "<project path without extension>_wt.txt" of the weighting: a title, the mean and the
// standard deviation, then one line per run (number from 1, sswr, weight). False when the file
// cannot be written; the caller goes on without it.
bool fnWriteWeightingReport(const std::string& path, const std::vector<double>& sswr, const RunWeighting& weighting);
// The report's file name for a project file ("untitled.kvj" when the project is not saved yet).
std::string fnWeightingReportPath(const std::string& projectPath);
