#include "app/mesh/ConvertTinTo2DMesh.h"

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshgen/MeshFromTin.h"
#include "geom/tin/Tin.h"
#include "wingui/redraw/RedrawRequests.h"

void meConvertTinTo2DMesh() {
  tinrec* selected = nullptr;
  int count = 0;
  for (tinrec* tin : tnGetTins())
    if (tin->flags & TIN_SELECTED) selected = tin, ++count;
  // With none selected the only TIN is meant.
  if (count == 0 && tnGetTins().size() == 1) selected = tnGetTins().front(), count = 1;
  if (count != 1) return utMessage(MSG_WARNING, "You can only have one TIN selected to convert it to a 2D mesh.");
  if (me2DMesh().nodes.numNodes > 0) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Only one 2D mesh can be defined at one time.  Delete existing mesh?", &ok);
    if (!ok) return;
  }
  daDelete2DMeshData();
  bmBuild2DMeshFromTin(*selected, true, true);
  mdSet2DMeshDispAttsChanged(true);
  setProjectModifiedFlags(1, 1);
  drRequestRedraw(0);
}
