/*
 * Connects the three horizon conversions to the application. It hands the wizards and a material
 * list dialog to the conversion code through setter functions, then binds a handler and an enable
 * rule to each menu command. Each rule reads the borehole menu state anew when it is asked, so no
 * copy is kept here that could go stale.
 */
#include "app/horizons/ui/HorizonsModuleInstall.h"

#include "app/borehole/BoreholeMenuState.h"
#include "app/horizons/HorizonsToHuf.h"
#include "app/horizons/HorizonsToMesh.h"
#include "app/horizons/HorizonsToSolids.h"
#include "app/horizons/ui/HorizonsWizard.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "wingui/legacy/GetData.h"
#include "wingui/legacy/ui/DlgSelectFromList.h"

namespace {

constexpr int kHorizonsToSolids = 37291;
constexpr int kHorizonsTo3DMesh = 37863;
constexpr int kHorizonsToHuf = 37290;

}  // namespace

void bhInstallHorizonsConversions() {
  bhSetSolidsWizard(bhRunSolidsWizard);
  bhSetMeshWizard(bhRunMeshWizard);
  bhSetHufWizard(bhRunHufWizard);
  // The list starts at entry 0. The caller's chosen is written only on acceptance, so a cancelled
  // dialog leaves it as it was.
  bhSetHorizonMaterialChooser([](int, const std::vector<std::string>& names, int& chosen) {
    SelectFromListRecord record;
    record.caption = "Select Material";
    record.names = names;
    record.selected = 0;
    if (!gnSelectFromList(record)) return false;
    chosen = record.selected;
    return true;
  });
  cmSetCommandHandler(kHorizonsToSolids, bhDoHorizonsToSolids);
  cmSetEnableRule(kHorizonsToSolids, [] { return bhGetBoreholeMenuState().horizonsToSolids; });
  cmSetCommandHandler(kHorizonsToHuf, bhDoHorizonsToHUF);
  cmSetEnableRule(kHorizonsToHuf, [] { return bhGetBoreholeMenuState().horizonsToHuf; });
  cmSetCommandHandler(kHorizonsTo3DMesh, bhDoHorizonsToMesh);
  cmSetEnableRule(kHorizonsTo3DMesh, [] { return bhGetBoreholeMenuState().horizonsTo3DMesh; });
}
