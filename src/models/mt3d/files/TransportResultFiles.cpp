/*
 * Writes two small text indexes of a transport run's results: the result super file and, for a set
 * of runs, the table of which runs converged. mtWriteResultSuperFile asks TransportRunSolution for
 * the kind of run and the run suffixes, so the names written here follow the current run options.
 */
#include "models/mt3d/files/TransportResultFiles.h"

#include <cctype>
#include <cstdio>
#include <memory>

#include "base/io/FileNames.h"
#include "base/io/FinishWriting.h"
#include "base/text/PathParts.h"
#include "models/mt3d/files/TransportRunSolution.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The pointer is null when the file cannot be created; both callers test it before they print.
FilePtr create(const std::string& path) { return {std::fopen(path.c_str(), "w"), std::fclose}; }

}  // namespace

bool mtWriteResultSuperFile(const std::string& basePath, int runIndex) {
  const std::string baseName = ouGetFileName(basePath);
  const bool stochastic = mtIsStochasticRun();
  // Only one run of a set gets a suffix; the set's own file and a single run keep the bare base
  // name.
  const std::string suffix = stochastic && runIndex >= 0 ? mtGetRunSuffix(runIndex) : std::string();
  FilePtr file = create(basePath + suffix + ".mtr");
  if (!file) return false;
  std::fprintf(file.get(), "KVX RESULT FILE\n");
  if (stochastic && runIndex < 0) {
    ETreeItem* set = mtGetRunSolution();
    // Without a set to count, one run is listed.
    const int runs = set ? static_cast<int>(mtGetModflowSolutions(set).size()) : 1;
    for (int run = 1; run <= runs; ++run)
      std::fprintf(file.get(), "RSL \"%s%s.mtr\"\n", baseName.c_str(), mtGetRunSuffix(run).c_str());
    std::fprintf(file.get(), "MTO \"%s.mto\"\n", baseName.c_str());
  } else {
    std::fprintf(file.get(), "DSS \"%s%s.dss\"\n", baseName.c_str(), suffix.c_str());
  }
  // release hands the file over for closing, so that the smart pointer does not close it a second
  // time.
  return ioCloseWrittenFile(file.release());
}

bool mtWriteStochasticResults(const std::vector<unsigned char>& converged, const std::string& elapsed,
                              const std::vector<std::string>& runNames, const std::string& superFile) {
  std::string path = superFile;
  ioRemoveExtension(path);
  FilePtr file = create(path + ".mto");
  if (!file) return false;
  std::string upper = elapsed;
  // toupper needs a value in the unsigned char range, hence the cast of a possibly negative char.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::fprintf(file.get(), "KVX STOCHASTIC RESULTS\nNUMSIMS %d\n%s\nRUN CONVERGED\n", static_cast<int>(runNames.size()),
               upper.c_str());
  // A run beyond the end of converged counts as failed.
  for (std::size_t k = 0; k < runNames.size(); ++k)
    std::fprintf(file.get(), "Run%d %s\n", static_cast<int>(k),
                 k < converged.size() && converged[k] ? "converged " : "failed ");
  return ioCloseWrittenFile(file.release());
}
