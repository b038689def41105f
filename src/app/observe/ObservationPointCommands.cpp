/*
 * Routes the 2D and 3D scatter commands to one conversion that differs by scatter kind.
 */
#include "app/observe/ObservationPointCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "data/tree/ExplorerMenus.h"
#include "geom/scatter/ScatterSet.h"
#include "models/observations/points/ScatterToObservations.h"

// Whether the command came from a context menu is asked here, while it runs; the answer would mean
// nothing at installation time.
void mfScatterPointsToObsPts(int scatterKind) { obScatterToObservationPoints(scatterKind, ptRunningContextCommand()); }

void obInstallObservationPointCommands() {
  cmSetCommandHandler(CMD_SCAT2D_TO_OBS_PTS, [] { mfScatterPointsToObsPts(SCATTER_KIND_2D); });
  cmSetCommandHandler(CMD_SCAT3D_TO_OBS_PTS, [] { mfScatterPointsToObsPts(SCATTER_KIND_3D); });
  // The rule looks at the list's head at each call, so the command follows sets being added and
  // deleted.
  cmSetEnableRule(CMD_SCAT2D_TO_OBS_PTS, [] { return scGet2DScatterList().head != nullptr; });
  cmSetEnableRule(CMD_SCAT3D_TO_OBS_PTS, [] { return scGet3DScatterList().head != nullptr; });
}
