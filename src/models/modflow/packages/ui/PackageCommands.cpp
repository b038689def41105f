/*
 * Connects the package menu commands and two project tree items to the dialog launchers. One type
 * index runs through the whole list-package path: it picks the command id, the IUNIT slot and the
 * launcher in mfEditSourceSinkPackage, so the three orders must agree. Recharge and ET go to their
 * own launchers from both the menu and the tree.
 */
#include "models/modflow/packages/ui/PackageCommands.h"

#include <functional>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "models/modflow/display/ModflowCellSymbols.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/packages/ui/ArealLaunchers.h"
#include "models/modflow/packages/ui/SourceSinkLaunchers.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/tree/ModflowTreeItems.h"

namespace {

// Command ids of the list packages, by type index.
constexpr int kListCommands[] = {37644, 37640, 37642, 37647, 37645, 37646};
// Their packages' slots in the IUNIT table, in the same order.
constexpr int mfiunitslots::*kListSlots[] = {&mfiunitslots::riv1, &mfiunitslots::drn1, &mfiunitslots::ghb1,
                                             &mfiunitslots::wel1, &mfiunitslots::str1, &mfiunitslots::chd1};
constexpr int kRechargeCommand = 37643, kEtCommand = 37641;
// The menu command carries no array code, so it passes this one; a tree item passes its own.
constexpr int kMaxEtRateCode = -11;

// A package's dialog opens only while the package is switched on in the simulation.
std::function<bool()> packageOnRule(int mfiunitslots::*slot) {
  // Captures the slot and not its value, so each evaluation sees the current package switches. The
  // simulation is tested first and ends the rule when there is none.
  return [slot] { return mfSimulation() != nullptr && mfIsPackageOn(mfIunitSlots().*slot); };
}

}  // namespace

void mfInstallPackageCommands() {
  // Type 3, for example, ties command 37647 to the wel1 slot and to the well launcher.
  for (int type = 0; type < 6; ++type) {
    cmSetCommandHandler(kListCommands[type], [type] { mfEditSourceSinkPackage(type); });
    cmSetEnableRule(kListCommands[type], packageOnRule(kListSlots[type]));
  }
  cmSetCommandHandler(kRechargeCommand, [] { mfEditRecharge(); });
  cmSetCommandHandler(kEtCommand, [] { mfEditET(kMaxEtRateCode); });
  cmSetEnableRule(kRechargeCommand, packageOnRule(&mfiunitslots::rch1));
  cmSetEnableRule(kEtCommand, packageOnRule(&mfiunitslots::evt1));
  // Starts from the installed editors and replaces two of them, so the editors of the other tree
  // items survive.
  ModflowItemEditors editors = mfModflowItemEditors();
  editors.recharge = [](int) { mfEditRecharge(); };
  editors.et = [](int code) { mfEditET(code); };
  mfSetModflowItemEditors(std::move(editors));
}
