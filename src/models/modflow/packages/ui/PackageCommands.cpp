#include "models/modflow/packages/ui/PackageCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "models/modflow/packages/ui/ArealLaunchers.h"
#include "models/modflow/packages/ui/SourceSinkLaunchers.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/tree/ModflowTreeItems.h"

namespace {

// Command ids of the list packages, by type index.
constexpr int kListCommands[] = {37644, 37640, 37642, 37647, 37645, 37646};
constexpr int kRechargeCommand = 37643, kEtCommand = 37641;
constexpr int kMaxEtRateCode = -11;

}  // namespace

void mfInstallPackageCommands() {
  for (int type = 0; type < 6; ++type) {
    cmSetCommandHandler(kListCommands[type], [type] { mfEditSourceSinkPackage(type); });
    cmSetEnableRule(kListCommands[type], [] { return mfSimulation() != nullptr; });
  }
  cmSetCommandHandler(kRechargeCommand, [] { mfEditRecharge(); });
  cmSetCommandHandler(kEtCommand, [] { mfEditET(kMaxEtRateCode); });
  for (int id : {kRechargeCommand, kEtCommand}) cmSetEnableRule(id, [] { return mfSimulation() != nullptr; });
  ModflowItemEditors editors = mfModflowItemEditors();
  editors.recharge = [](int) { mfEditRecharge(); };
  editors.et = [](int code) { mfEditET(code); };
  mfSetModflowItemEditors(std::move(editors));
}
