#pragma once
// The stochastic results file (".mfo", first line "KVX STOCHASTIC RESULTS") of a finished stochastic
// run, and the sums of squared weighted residuals of its realisations.
#include <string>
#include <vector>

class EMfSimulation;

// One sum per realisation file: the squares of the weighted residuals of the file's "._w" file
// (its path without extension + "._w"), leaving out observations named "no_...". A realisation
// whose file does not open keeps 0.0; a line that does not read ends that file's sum, with a
// warning naming the file unless the line is blank.
void mfSumSquaredWeightedResiduals(const std::vector<std::string>& realisationFiles, std::vector<double>& sums);
// The parameters a stochastic run reports (EMfSimulation::CollectArrayParameters) and, for each
// realisation from 0, each one's text: its run value, or for a "Mult. Arrays" one the name of the
// data set the realisation uses.
void mfReportedParameterTexts(const EMfSimulation& simulation, int runs, std::vector<std::string>& names,
                              std::vector<std::vector<std::string>>& texts);
