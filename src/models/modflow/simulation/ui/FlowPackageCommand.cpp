/*
 * Picks the flow package dialog that fits the simulation and connects the dialogs to the menu
 * command and the project tree. Both ways in end in the same runners; the menu passes layer 1, the
 * tree its own layer.
 */
#include "models/modflow/simulation/ui/FlowPackageCommand.h"

#include <QApplication>
#include <utility>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/ui/DlgMf2kLPF.h"
#include "models/modflow/simulation/ui/DlgMf2khuf.h"
#include "models/modflow/simulation/ui/Mf2kBCF.h"
#include "models/modflow/tree/ModflowTreeItems.h"

namespace {

enum { CMD_FLOW_PACKAGE = 37483 };

void flowPackage() {
  const EMfSimulation* simulation = mfSimulation().get();
  if (simulation && simulation->UsesLPF())
    mfLPFPackage(1);
  else if (simulation && simulation->UsesHUF())
    mfHUFPackage(1);
  else
    mfBCFPackage(1);
}

}  // namespace

// Needs both the record and the simulation, whose steady-state flag the dialog takes; without
// either it does nothing. A result other than 1 leaves the record as it was.
void mfEditLPF(int layer) {
  const std::unique_ptr<mfbcfrec>& record = mfBcfRecord();
  if (!record || !mfSimulation()) return;
  CDlgMf2kLPF dialog(*record, layer, mfSimulation()->steadyState != 0, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return;
  mfStoreLPFDialog(dialog, *record);
  setProjectModifiedFlags(PM_MODFLOW, 1);
  ptBuildModflowItems();
}

void mfInstallFlowPackageCommand() {
  // The package nodes of the project tree open the same dialogs at the layer they ask for.
  ModflowItemEditors editors = mfModflowItemEditors();
  // Only these three entries are replaced in the set fetched above, so editors registered earlier
  // stay in it.
  editors.lpf = mfEditLPF;
  editors.huf = mfEditHUFPackage;
  editors.bcf = mfEditBCFPackage;
  mfSetModflowItemEditors(std::move(editors));
  cmSetCommandHandler(CMD_FLOW_PACKAGE, flowPackage);
  cmSetEnableRule(CMD_FLOW_PACKAGE, [] { return mfSimulation() != nullptr; });
}
