#include "models/modflow/solution/ui/FlowBudgetCommand.h"

#include "core/commands/CommandRouter.h"
#include "data/tools/items/CcfItems.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/solution/CcfFunction.h"
#include "models/modflow/solution/ui/CDlgFlowBudget.h"

namespace {

constexpr int kFlowBudget = 37196;

}  // namespace

void mfShowFlowBudget() {
  auto* function = dynamic_cast<ECcfFunction*>(ge3DGrid().currentCcf);
  // The node's read tells whether the record outlived it: the reader drops a record whose file does
  // not fit the grid or the solution, and says why.
  if (!function || (function->treeItem && !function->treeItem->ReadRecord())) return;
  CDlgFlowBudget dialog(function);
  dialog.DoModal();
}

void mfInstallFlowBudgetCommand() { cmSetCommandHandler(kFlowBudget, mfShowFlowBudget); }
