/*
 * Handles the MODPATH porosity and zone code commands. A porosity request first asks
 * materialPackage where the values are kept: an empty answer opens the array sheet, a package name
 * leads to an offer of the material editor. Array edits that report a change go through
 * arrayChanged, which outdates the pathlines, flags the project as modified and asks for a redraw.
 * Both commands are enabled only while MODPATH data exists.
 */
#include "models/modpath/data/ui/ModpathArrayCommands.h"

#include <string>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/particles/Particles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { CMD_MODPATH_POROSITY = 37530, CMD_MODPATH_ZONE_CODES = 37531 };
constexpr int kMaterialEditorAnyPage = -1;

// The package whose materials hold the porosities, or empty when the porosity array is used.
std::string materialPackage() {
  const EMfSimulation* s = mfSimulation().get();
  if (!s) return {};
  // HUF is answered before the flow record is fetched, so it needs no such record. For the other
  // packages a missing record or a zero dataArraysOrMaterials means that the porosity array is
  // used.
  if (s->UsesHUF()) return "HUF";
  const mfbcfrec* flow = mfBcfRecord().get();
  if (!flow || flow->dataArraysOrMaterials == 0) return {};
  return s->UsesLPF() ? "LPF" : "BCF";
}

void arrayChanged() {
  mpMarkPathlinesOutdated();
  setProjectModifiedFlags(PM_MODPATH, 1);
  drRequestRedraw(0);
}

}  // namespace

void mpMarkPathlinesOutdated() { mpModflowParticles().InvalidateAllPathlines(); }

void mpPorosityCommand() {
  const std::string package = materialPackage();
  if (package.empty()) {
    if (mfEditPorosityArray()) arrayChanged();
    return;
  }
  const std::string text = package == "HUF" ? "Using HUF package" : "Using material IDs in " + package + " package";
  // Starts as false, and the editor is reached only once the message has set it, so cancelling
  // leaves the materials untouched.
  bool ok = false;
  utMessageOkCancel(MSG_INFO,
                    text + ", so porosities are specifed using materials.  Select OK to open the Material Editor.",
                    &ok);
  if (ok && mlEditMaterials(kMaterialEditorAnyPage)) drRequestRedraw(0);
}

void mpZoneCodeArrayCommand() {
  if (mfEditZoneCodeArray()) arrayChanged();
}

void mpInstallModpathArrayCommands() {
  cmSetCommandHandler(CMD_MODPATH_POROSITY, mpPorosityCommand);
  cmSetEnableRule(CMD_MODPATH_POROSITY, [] { return mpModpathDataExists(); });
  cmSetCommandHandler(CMD_MODPATH_ZONE_CODES, mpZoneCodeArrayCommand);
  cmSetEnableRule(CMD_MODPATH_ZONE_CODES, [] { return mpModpathDataExists(); });
}
