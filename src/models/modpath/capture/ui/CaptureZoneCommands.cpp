/*
 * Hooks the capture zones into the program: installing sets up their drawing and analysis and
 * binds the command that turns zones into map arcs, which is enabled only while the MODFLOW
 * container holds particles.
 */
#include "models/modpath/capture/ui/CaptureZoneCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "models/modpath/capture/CaptureZoneAnalysis.h"
#include "models/modpath/capture/CaptureZoneDrawing.h"
#include "models/modpath/capture/CaptureZones.h"
#include "models/modpath/particles/Particles.h"

namespace {

enum { CMD_CAPTURE_ZONE_TO_ARCS = 37524 };

}  // namespace

void mpInstallCaptureZoneCommands() {
  mpInstallCaptureZoneDrawing();
  mpInstallCaptureZoneAnalysis();
  cmSetCommandHandler(CMD_CAPTURE_ZONE_TO_ARCS, [] {
    mpCaptureZonesToArcs();
    // The map may have gained coverages, so the project counts as changed.
    setProjectModifiedFlags(PM_DATA, 1);
  });
  cmSetEnableRule(CMD_CAPTURE_ZONE_TO_ARCS, [] { return mpModflowParticles().GetNumParticles() > 0; });
}
