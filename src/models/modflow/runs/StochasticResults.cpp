/*
 * Squares and adds up the weighted residuals of each realisation, then writes them to a text
 * report with one row per run. WriteStochasticResults takes the sums from
 * mfSumSquaredWeightedResiduals and, in the parameter method, the value columns from
 * mfReportedParameterTexts. Both index runs from 0, as do the convergence flags, so that shared
 * index is what holds a row together. Names and texts are built from one list of reported
 * parameters, which keeps header and columns in the same order.
 */
#include "models/modflow/runs/StochasticResults.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/FormatReal.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "data/tree/TreeKinds.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

enum { kStochasticResultsParameterRandomization = 0 };

std::string stochasticResultsReal(double value) { return ouFormatReal(value, -1, 15, 0); }

bool isBlank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// Residuals 2, -3 and 1, the last one named "no_x", give 4 + 9 = 13. When the file does not open,
// the first getline fails and the sum stays 0.0.
double sumOfFile(const std::string& path) {
  std::ifstream in(path);
  double sum = 0.0;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    double residual = 0.0;
    int plotSymbol = 0;
    std::string name;
    // All three fields have to read, because the name decides whether the residual counts. Further
    // text on the line is ignored.
    if (!(fields >> residual >> plotSymbol >> name)) {
      if (!isBlank(line)) utMessage(2, "Unexpected line in the weighted residuals file " + path + ".");
      break;
    }
    if (name.rfind("no_", 0) != 0) sum += residual * residual;
  }
  return sum;
}

// A parameter reported in the results file and, for a "Mult. Arrays" one, the data sets of its folder.
struct reported {
  const EMf2kParam* parameter;
  int row;  // its row of the run-value table
  bool arrays;
  std::vector<std::string> dataSets;
};

std::vector<reported> reportedParameters(const EMfSimulation& s) {
  std::vector<const EMf2kParam*> collected;
  s.CollectArrayParameters(collected);
  std::vector<reported> list;
  for (const EMf2kParam* p : collected) {
    int row = 0;
    // The row is the parameter's position in s.parameters, found by address and not by name: the
    // third parameter gets row 2. The stored pointer is valid only while that vector stays
    // unchanged.
    for (const EMf2kParam& q : s.parameters) {
      if (&q == p) break;
      ++row;
    }
    reported r{p, row, p->GetEffectiveArrayType(s.runMethod) == kArrayTypeMultiple, {}};
    if (r.arrays)
      for (const ETreeItem* set : p->GetRealizationDataSets()) r.dataSets.push_back(set->GetName());
    list.push_back(std::move(r));
  }
  return list;
}

// Gives a text for every parameter and run, so each row has as many entries as there are names. A
// run past the last data set gives an empty text, and one outside the value table gives the start
// value.
std::string valueOf(const EMfSimulation& s, const reported& r, int run) {
  if (r.arrays)
    return run < static_cast<int>(r.dataSets.size()) ? r.dataSets[run] : std::string();
  const auto& table = s.runValues;
  const bool held = r.row < static_cast<int>(table.size()) && run < static_cast<int>(table[r.row].size());
  return stochasticResultsReal(held ? table[r.row][run] : r.parameter->startValue);
}

const char* convergence(int flag) { return flag ? "converged " : "failed "; }

}  // namespace

void mfReportedParameterTexts(const EMfSimulation& simulation, int runs, std::vector<std::string>& names,
                              std::vector<std::vector<std::string>>& texts) {
  const std::vector<reported> parameters = reportedParameters(simulation);
  names.clear();
  for (const reported& r : parameters) names.push_back(r.parameter->name);
  // A negative run count becomes 0 here; converted to an unsigned size it would ask for an
  // enormous vector.
  texts.assign(std::max(runs, 0), {});
  for (int run = 0; run < runs; ++run)
    for (const reported& r : parameters) texts[run].push_back(valueOf(simulation, r, run));
}

void mfSumSquaredWeightedResiduals(const std::vector<std::string>& realisationFiles, std::vector<double>& sums) {
  sums.assign(realisationFiles.size(), 0.0);
  for (size_t r = 0; r < realisationFiles.size(); ++r) {
    // A copy is needed because ioRemoveExtension changes its argument: "a001.mfs" becomes "a001",
    // and "a001._w" is read.
    std::string path = realisationFiles[r];
    ioRemoveExtension(path);
    // A realisation without its file keeps 0.0 alone; the later ones are still summed.
    sums[r] = sumOfFile(path + "._w");
  }
}

bool EMfSimulation::WriteStochasticResults(std::vector<int>& convergedFlags, const std::string& elapsed) {
  std::vector<double> sums;
  mfSumSquaredWeightedResiduals(stochasticRun.realisationFiles, sums);
  // The base path has no extension: a dot in it belongs to the simulation's name.
  const std::string path = GetBasePath() + ".mfo";
  // The deleter closes the file on every way out, and unique_ptr does not call it for a null
  // pointer.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "w"), &std::fclose);
  if (!file) {
    // A results file that cannot be made is said, not passed over.
    utMessage(2, "Unable to create the stochastic results file " + path + ".");
    convergedFlags.clear();
    return false;
  }
  std::FILE* f = file.get();
  // There is one sum per realisation file, while the parameter method counts its runs from the
  // value table, so a run may have no sum and then reports 0.
  auto sumOf = [&](size_t r) { return r < sums.size() ? sums[r] : 0.0; };
  std::fprintf(f, "KVX STOCHASTIC RESULTS\n");
  if (sto1 == kStochasticResultsParameterRandomization) {
    const size_t runs = runValues.empty() ? 0 : runValues.front().size();
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> texts;
    mfReportedParameterTexts(*this, static_cast<int>(runs), names, texts);
    std::fprintf(f, "NUMSIMS %d\n", static_cast<int>(runs));
    std::fprintf(f, "SEED %s\n", stochasticResultsReal(stochasticRun.seed).c_str());
    std::fprintf(f, "%s\n", elapsed.c_str());
    std::fprintf(f, "RUN CONVERGED ");
    for (const std::string& name : names) std::fprintf(f, "%s ", name.c_str());
    std::fprintf(f, "SUM_SQR_WT_RESIDUALS\n");
    for (size_t run = 0; run < runs; ++run) {
      // A run without a flag is reported as failed.
      const int flag = run < convergedFlags.size() ? convergedFlags[run] : 0;
      std::fprintf(f, "Run%d %s", static_cast<int>(run), convergence(flag));
      for (const std::string& text : texts[run]) std::fprintf(f, "%s ", text.c_str());
      std::fprintf(f, "%s \n", stochasticResultsReal(sumOf(run)).c_str());
    }
  } else {
    const size_t runs = stochasticRun.realisationFiles.size();
    std::fprintf(f, "NUMSIMS %d\n", static_cast<int>(runs));
    std::fprintf(f, "%s\n", elapsed.c_str());
    std::fprintf(f, "RUN CONVERGED RMS RESIDUALS\n");
    for (size_t run = 0; run < runs; ++run) {
      const int flag = run < convergedFlags.size() ? convergedFlags[run] : 0;
      std::fprintf(f, "Run%d %s%lf \n", static_cast<int>(run), convergence(flag), sumOf(run));
    }
  }
  convergedFlags.clear();
  // Flushing here lets a failed write reach the caller; the result of the later fclose is dropped.
  return std::fflush(f) == 0;
}
