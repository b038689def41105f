/*
 * Builds the project's 2D mesh from one TIN: it settles which TIN is meant, updates the
 * elevations, clears the old mesh with the user's consent, builds, and marks display and project
 * as changed.
 */
#include "app/mesh/ConvertTinTo2DMesh.h"

#include <vector>

#include "app/tin/TinCommands.h"
#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/tools/ElevationUpdates.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshgen/MeshFromTin.h"
#include "geom/tin/Tin.h"
#include "wingui/redraw/RedrawRequests.h"

void meConvertTinTo2DMesh() {
  // The selected TINs, or the active one when none is selected.
  const std::vector<tinrec*> tins = tnGetTinsToActOn();
  if (tins.size() > 1) return utMessage(MSG_ERROR, "You can only have one TIN selected to convert it to a 2D mesh.");
  // With no TIN to act on the command ends without a message, before anything is changed.
  if (tins.empty()) return;
  fnUpdateElevationFunctions();
  if (me2DMesh().nodes.numNodes > 0) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Only one 2D mesh can be defined at one time.  Delete existing mesh?", &ok);
    if (!ok) return;
  }
  daDelete2DMeshData();
  bmBuild2DMeshFromTin(*tins.front(), true, true);
  mdSet2DMeshDispAttsChanged(true);
  setProjectModifiedFlags(1, 1);
  drRequestRedraw(0);
}
