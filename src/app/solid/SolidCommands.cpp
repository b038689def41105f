#include "app/solid/SolidCommands.h"

#include <utility>

#include "app/commands/CommandRouter.h"
#include "app/commands/UpdateRules.h"
#include "app/solid/SolidPrimitives.h"
#include "app/solid/TinExtrusion.h"
#include "app/tin/TinCommands.h"
#include "app/view/DataExtents.h"
#include "geom/solid/items/SolidExport.h"
#include "geom/solid/items/SolidTreeItem.h"
#include "wingui/redraw/RedrawRequests.h"

SolidMenuState soGetSolidMenuState() {
  SolidMenuState state;
  state.cube = state.sphere = state.cylinder = state.prism = state.materialProperties = true;
  return state;
}

namespace {

void fitAllAndRedraw() {
  FrameAllData(0, 0);
  drRequestRedraw(0);
}

}  // namespace

void soCube() {
  spCreateCube();
  fitAllAndRedraw();
}

void soSphere() {
  spCreateSphere();
  fitAllAndRedraw();
}

void soCylinder() {
  spCreateCylinder();
  fitAllAndRedraw();
}

void soExportSelectedSolidsCommand() { soExportSolids("solids", soGetSelectedItemSolids()); }

void soInstallSolidCommands(std::function<void()> editMaterials) {
  cmSetCommandHandler(CMD_SOLID_CUBE, soCube);
  cmSetCommandHandler(CMD_SOLID_SPHERE, soSphere);
  cmSetCommandHandler(CMD_SOLID_CYLINDER, soCylinder);
  cmSetCommandHandler(CMD_SOLID_PRISM, [] {
    bool failed = false;
    spMakeAPrism(failed);
    if (!failed) drRequestRedraw(0);
  });
  cmSetCommandHandler(CMD_SOLID_MATERIALS, std::move(editMaterials));
  cmSetCommandHandler(CMD_SOLID_EXPORT, soExportSelectedSolidsCommand);
  cmSetCommandHandler(CMD_TIN_TO_EXTRUDED_SOLID, spExtrudeTinsCommand);
  cmSetEnableRule(CMD_TIN_TO_EXTRUDED_SOLID, [] { return tnGetTinMenuState().tinToExtrudedSolid; });
  cmSetEnableRule(CMD_SOLID_CUBE, [] { return soGetSolidMenuState().cube; });
  cmSetEnableRule(CMD_SOLID_SPHERE, [] { return soGetSolidMenuState().sphere; });
  cmSetEnableRule(CMD_SOLID_CYLINDER, [] { return soGetSolidMenuState().cylinder; });
  cmSetEnableRule(CMD_SOLID_PRISM, [] { return soGetSolidMenuState().prism; });
  cmSetEnableRule(CMD_SOLID_MATERIALS, [] { return soGetSolidMenuState().materialProperties; });
}
