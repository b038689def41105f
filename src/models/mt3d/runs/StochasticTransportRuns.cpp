/*
 * Derives a run's file names from the MODFLOW solution it reads and has the run's super files
 * written.
 */
#include "models/mt3d/runs/StochasticTransportRuns.h"

#include "base/io/FileNames.h"
#include "data/tools/SolutionFolder.h"
#include "models/mt3d/files/TransportSuperFile.h"

namespace {

// Swaps the extension of the solution's path: "a/flow.hed" with ".hff" gives "a/flow.hff". Without
// a solution record the result is empty.
std::string solutionFile(const ETreeItem* solution, const char* extension) {
  const solutionrec* record = solution ? fnGetSolutionRecord(solution) : nullptr;
  if (!record) return {};
  std::string path = record->filePath;
  ioRemoveExtension(path);
  return path + extension;
}

}  // namespace

std::string mtGetRunName(const ETreeItem* modflowSolution) { return solutionFile(modflowSolution, ".dss"); }

bool mtWriteStochasticRun(int run, const ETreeItem* modflowSolution) {
  const std::string flowFile = solutionFile(modflowSolution, ".hff");
  return mtWriteModel(3, 0, run, flowFile.c_str());
}
