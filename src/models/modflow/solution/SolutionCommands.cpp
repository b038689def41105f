#include "models/modflow/solution/SolutionCommands.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/tools/items/CcfItems.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/solution/CcfFunction.h"
#include "models/modflow/solution/CcfVectors.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/solution/SolutionReader.h"

namespace {

constexpr int CMD_READ_SOLUTION = 37492;

// Each selected CCF node, indexed first when needed.
void generateVectors() {
  const gridrec& grid = ge3DGrid();
  const int before = grid.vectorData.count() + grid.scalarData.count();
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  for (ETreeItem* item : selected) {
    auto* node = dynamic_cast<ETreeItemCcfFunc*>(item);
    auto* record = node ? dynamic_cast<ECcfFunction*>(node->GetRecord()) : nullptr;
    if (!record) continue;
    if (!record->IsRead()) record->Read();
    // Indexing drops a function whose file does not match.
    for (const auto& listed : ge3DGrid().ccfData)
      if (listed.get() == record && record->IsRead()) mfGenerateCCFVectors(false, *record);
  }
  // The flow vectors and their magnitudes are datasets of the project, saved with it.
  if (grid.vectorData.count() + grid.scalarData.count() != before) setProjectModifiedFlags(PM_DATA, 1);
}

}  // namespace

void mfInstallSolutionCommands() {
  fnSetCcfStore(&mfCcfStore());
  cmSetCommandHandler(CMD_READ_SOLUTION, [] { mfReadSolution(""); });
  cmSetEnableRule(CMD_READ_SOLUTION, [] { return ge3DGrid().exists() && mfSimulation() != nullptr; });
  cmSetCommandHandler(CMD_CCF_GENERATE_VECTORS, generateVectors);
}
