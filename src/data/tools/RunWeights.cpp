/*
 * Scales each run's distance from the mean sswr by the standard deviation and uses it as the
 * exponent of factor, then normalises the powers. The report writer takes the same sswr vector and
 * the finished weighting, so run r is at index r in both.
 */
#include "data/tools/RunWeights.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "base/io/FileNames.h"
#include "base/text/FormatReal.h"

void fnVectorMean(const double* first, const double* last, double& mean) {
  mean = 0.0;
  if (first == last) return;
  for (const double* p = first; p != last; ++p) mean += *p;
  mean /= static_cast<double>(last - first);
}

// Calls fnVectorMean first and then makes a second pass for the squares. The early return for n
// below 2 keeps n - 1 from being zero.
void fnVectorStdDev(const double* first, const double* last, double& sd) {
  sd = 0.0;
  const auto n = last - first;
  if (n < 2) return;
  double mean = 0.0;
  fnVectorMean(first, last, mean);
  double sum = 0.0;
  for (const double* p = first; p != last; ++p) sum += (mean - *p) * (mean - *p);
  sd = std::sqrt(sum / static_cast<double>(n - 1));
}

// With sswr 10, 20, 30 and factor 2, the mean is 20 and sd is 10, so the exponents are 1, 0, -1.
// The raw weights 2, 1, 0.5 sum to 3.5 and become about 0.571, 0.286 and 0.143.
RunWeighting fnComputeRunWeights(const std::vector<double>& sswr, double factor) {
  RunWeighting w;
  const double* first = sswr.data();
  const double* last = first + sswr.size();
  fnVectorMean(first, last, w.mean);
  fnVectorStdDev(first, last, w.sd);
  double total = 0.0;
  for (double s : sswr) {
    // Without spread there is no better or worse run: all weigh the same.
    const double raw = w.sd > 0.0 ? std::pow(factor, (w.mean - s) / w.sd) : 1.0;
    w.weights.push_back(raw);
    total += raw;
  }
  // For empty input total stays 0, but there is then no weight to divide.
  for (double& weight : w.weights) weight /= total;
  return w;
}

bool fnWriteWeightingReport(const std::string& path, const std::vector<double>& sswr, const RunWeighting& weighting) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "w"), &std::fclose);
  if (!file) return false;
  std::fprintf(file.get(), "Weighting results\n");
  std::fprintf(file.get(), "Mean Error for all sswr - %s\n", ouFormatReal(weighting.mean, 6, 15, 0).c_str());
  std::fprintf(file.get(), "Standard Deviation for all sswr - %s\n", ouFormatReal(weighting.sd, 6, 15, 0).c_str());
  std::fprintf(file.get(), "Run\tsswr\tweight\n");
  // Stops at the shorter of the two vectors, so a weighting of another length is not read past its
  // end.
  for (std::size_t r = 0; r < sswr.size() && r < weighting.weights.size(); ++r) {
    std::fprintf(file.get(), "%d\t%s\t%s\n", static_cast<int>(r + 1), ouFormatReal(sswr[r], -1, 15, 0).c_str(),
                 ouFormatReal(weighting.weights[r], -1, 15, 0).c_str());
  }
  return std::ferror(file.get()) == 0;
}

std::string fnWeightingReportPath(const std::string& projectPath) {
  std::string path = projectPath.empty() ? std::string("untitled.kvj") : projectPath;
  ioRemoveExtension(path);
  return path + "_wt.txt";
}
