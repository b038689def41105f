/*
 * Connects four commands to the options and volumes dialogs, one pair for the grid and one for the
 * mesh. Accepted options go into the shared isIsoOptions, after which the surfaces are rebuilt and
 * a redraw is requested; the volumes dialog changes no options.
 */
#include "geom/iso/ui/IsoSurfaceCommands.h"

#include <QApplication>

#include "core/commands/CommandRouter.h"
#include "core/project/ProjectState.h"
#include "geom/iso/GridIsoSurfaces.h"
#include "geom/iso/IsoToXSection.h"
#include "geom/iso/MeshIsoSurfaces.h"
#include "geom/iso/ui/CDlgIsoSurfaceOpts.h"
#include "geom/iso/ui/CDlgIsoSurfaceVolumes.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  CMD_GRID_ISO_OPTIONS = 37198,
  CMD_GRID_ISO_VOLUMES = 37199,
  CMD_MESH_ISO_OPTIONS = 37221,
  CMD_MESH_ISO_VOLUMES = 37222,
};
constexpr unsigned kIsoModified = 0x1;

}  // namespace

void isIsoSurfaceOptions(int module) {
  CDlgIsoSurfaceOpts dialog(isIsoOptions, module, QApplication::activeWindow());
  // Any other result leaves the options, the surfaces and the project's modified flags as they
  // were.
  if (dialog.DoModal() != IDC_KIT_OK) return;
  isIsoOptions = dialog.m_options;
  if (module == kIsoModuleMesh)
    isCreateIsoSurfaces();
  else
    isCreateGridIsoSurfaces();
  // Comes after the rebuild so that the new surfaces are converted, and is skipped when the
  // rebuild left none.
  if (isIsoOptions.defineAsCrossSection && isAnyIsoSurfaceExists()) isiConvertIsoSurfaceToXSection();
  drRequestRedraw(0);
  setProjectModifiedFlags(kIsoModified, 1);
}

void isIsoSurfaceVolumes(int module) {
  CDlgIsoSurfaceVolumes dialog(module, QApplication::activeWindow());
  dialog.DoModal();
}

void isInstallIsoSurfaceCommands() {
  // The handlers take no arguments, so each lambda fixes the module.
  cmSetCommandHandler(CMD_GRID_ISO_OPTIONS, [] { isIsoSurfaceOptions(kIsoModuleGrid); });
  cmSetCommandHandler(CMD_MESH_ISO_OPTIONS, [] { isIsoSurfaceOptions(kIsoModuleMesh); });
  cmSetCommandHandler(CMD_GRID_ISO_VOLUMES, [] { isIsoSurfaceVolumes(kIsoModuleGrid); });
  cmSetCommandHandler(CMD_MESH_ISO_VOLUMES, [] { isIsoSurfaceVolumes(kIsoModuleMesh); });
}
