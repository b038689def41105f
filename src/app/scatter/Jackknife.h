#pragma once
// The jackknife: every point of the scatter set estimated from all the others with the options the
// user would interpolate with; the estimates (and kriging's errors) become datasets of the set. Its
// summary compares two datasets of the set point by point.
#include <string>
#include <vector>

struct scatterrec;
class functionrec;

// Commands 37168 (kind 5) and 37236 (kind 8). noDialog skips the confirmation of the name.
void scJackKnife(int scatterKind, bool noDialog);

// Mean error, mean absolute error and root mean squared error of base - jackknifed over the points
// active in both (an empty activity array counts every point active).
struct scJackknifeErrors {
  int compared = 0;
  double mean = 0.0, meanAbsolute = 0.0, rootMeanSquared = 0.0;
};
scJackknifeErrors scJackknifeStatistics(const std::vector<float>& base, const std::vector<unsigned char>& baseActive,
                                        const std::vector<float>& jackknifed,
                                        const std::vector<unsigned char>& jackknifedActive);
// The summary's Done: the base dataset becomes the set's active dataset, bold in the explorer and
// applied to the points as any activation is.
void scActivateSummaryBase(scatterrec& set, functionrec* base, int scatterKind);

// The statistic as the summary shows it ("%g"); empty when no point was compared.
std::string scFormatJackknifeStatistic(const scJackknifeErrors& errors, double value);
