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
  CDlgFlowBudget dialog(function);
  dialog.DoModal();
}

void mfInstallFlowBudgetCommand() { cmSetCommandHandler(kFlowBudget, mfShowFlowBudget); }
