/*
 * Binds the menu command and the button command to the same wizard, with a rule that keeps both
 * enabled.
 */
#include "app/frame/ui/PlotCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "plots/factory/ui/CPshPlotWiz.h"

namespace {
constexpr int kPlotWizard = 37321, kPlotWizardButton = 32828;
}

void registerPlotCommands() {
  for (int id : {kPlotWizard, kPlotWizardButton}) {
    cmSetCommandHandler(id, [] { xyPlotWizard(); });
    cmSetEnableRule(id, [] { return true; });
  }
}

void removePlotCommands() {
  for (int id : {kPlotWizard, kPlotWizardButton}) {
    // Handler and rule were set by separate calls, so each is removed separately.
    cmRemoveCommandHandler(id);
    cmRemoveCommandRules(id);
  }
}
