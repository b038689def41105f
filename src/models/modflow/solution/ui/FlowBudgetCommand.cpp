#include "models/modflow/solution/ui/FlowBudgetCommand.h"

#include "core/commands/CommandRouter.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/solution/CcfFunction.h"
#include "models/modflow/solution/ui/CDlgFlowBudget.h"

namespace {

constexpr int kFlowBudget = 37196;

}  // namespace

void mfShowFlowBudget() {
  auto* function = dynamic_cast<ECcfFunction*>(ge3DGrid().currentCcf);
  if (!function) return;
  if (!function->IsRead()) {
    function->Read();
    // The reader drops a record whose file does not fit the grid or the solution, and says why.
    if (ge3DGrid().currentCcf != function) return;
  }
  CDlgFlowBudget dialog(function);
  dialog.DoModal();
}

void mfInstallFlowBudgetCommand() { cmSetCommandHandler(kFlowBudget, mfShowFlowBudget); }
