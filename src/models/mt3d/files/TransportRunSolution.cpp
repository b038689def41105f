/*
 * Turns the run options into a tree item, a MODFLOW solution or a set of them, and derives from it
 * whether the run is repeated and how its files are told apart. mtGetRunSolution does the lookup
 * afresh on each call, so answers change with the options, the tree and the MODFLOW simulation.
 */
#include "models/mt3d/files/TransportRunSolution.h"

#include <algorithm>
#include <cstdio>

#include "base/text/PathParts.h"
#include "data/tools/SolutionFolder.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/mt3d/files/TransportSuperFile.h"

namespace {

// Without a MODFLOW simulation the answer is false.
bool modflowStochastic() { return mfSimulation() && mfSimulation()->runFlags[2]; }

// The current MODFLOW solution's folder name: "<super file base> (MODFLOW)", "(STO)" following for
// a stochastic simulation.
ETreeItem* currentModflowSolution() {
  if (!mfSimulation()) return nullptr;
  std::string name = ouGetFileName(mfGetSuperFileName());
  const std::size_t dot = name.find_last_of('.');
  // "site.mfn" becomes "site (MODFLOW)", or "site (MODFLOW)(STO)" when stochastic.
  if (dot != std::string::npos) name.resize(dot);
  name += modflowStochastic() ? " (MODFLOW)(STO)" : " (MODFLOW)";
  ETreeItem* root = ptGetModuleRoot(kGridModule3D);
  return root ? ptFindDescendantByName(root, name) : nullptr;
}

}  // namespace

std::vector<ETreeItem*> mtGetModflowSolutions(const ETreeItem* below) {
  std::vector<ETreeItemSolution*> found;
  if (below) ptGetSolutionItems(below, "MODFLOW", found);
  return {found.begin(), found.end()};
}

void mtListRunChoices(std::vector<ETreeItem*>& solutions, std::vector<ETreeItem*>& sets) {
  solutions.clear();
  sets.clear();
  ETreeItem* root = ptGetModuleRoot(kGridModule3D);
  solutions = mtGetModflowSolutions(root);
  for (ETreeItem* solution : solutions) {
    ETreeItem* parent = ptGetParentItem(solution);
    // Solutions of one set share a parent, so the search keeps it from being listed twice.
    if (parent && parent != root && std::find(sets.begin(), sets.end(), parent) == sets.end()) sets.push_back(parent);
  }
}

ETreeItem* mtGetRunSolution() {
  const mtrunoptionsrec& options = mtRunOptions();
  ETreeItem* item = nullptr;
  if (options.option == 1 || options.option == 2)
    item = ptFindItemByPath(nullptr, options.solution);
  else if (options.option == 0)
    item = currentModflowSolution();
  // A set with no MODFLOW solution below it counts as no choice.
  if (item && options.option == 2 && mtGetModflowSolutions(item).empty()) return nullptr;
  return item;
}

bool mtIsStochasticRun() {
  const int option = mtRunOptions().option;
  return option == 2 || (option == 0 && modflowStochastic());
}

std::string mtGetRunSuffix(int run) {
  if (ETreeItem* set = mtGetRunSolution()) {
    const std::vector<ETreeItem*> solutions = mtGetModflowSolutions(set);
    if (run >= 1 && run <= static_cast<int>(solutions.size())) {
      std::string name = solutions[static_cast<std::size_t>(run - 1)]->GetName();
      // The last 10 characters are the length of " (MODFLOW)": "site012 (MODFLOW)" shrinks to
      // "site012", whose last three characters give "012". A name of 10 characters or fewer gives
      // an empty suffix.
      name.resize(name.size() > 10 ? name.size() - 10 : 0);
      return name.size() > 3 ? name.substr(name.size() - 3) : name;
    }
  }
  // Reached when there is no set or run lies outside it: run 7 gives "007".
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", run);
  return digits;
}
