/*
 * Asks before existing elements are lost, then discards the flow observation files, marks the
 * display and project changed and lets ttTesselateMeshNodes make the new elements.
 */
#include "app/mesh/Tessellate3DMesh.h"

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "geom/mesh/convert/MeshTessellation.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/observations/FlowObservationFiles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr unsigned kMeshGeometryModified = 32;

}  // namespace

bool ttTessellateCommand() {
  // A mesh without elements has nothing to lose, so it is tessellated unasked.
  if (me3DMesh().elements.head) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Tesselating will delete all current elements. Continue with tesselation?", &ok);
    if (!ok) return false;
  }
  obDeleteFlowObsFiles();
  mdSet3DMeshDispAttsChanged(true);
  setProjectModifiedFlags(kMeshGeometryModified, 1);
  ttTesselateMeshNodes();
  drRequestRedraw(0);
  return true;
}
