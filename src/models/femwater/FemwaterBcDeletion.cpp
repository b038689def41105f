/*
 * Removes the boundary values and wells that the selection covers, then marks the project changed
 * and asks for a redraw. Node selection is turned into marks on wells first, so one pass over the
 * well list removes both kinds.
 */
#include "models/femwater/FemwaterBcDeletion.h"

#include "core/project/ProjectState.h"
#include "edit/selection/MeshNodeSelections.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterBcLists.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool selected(const noderec* node) { return node && (node->flags & NODE_SELECTED); }

// Walks by the address of the link that leads to each well, so removing the first well needs no
// special case.
void removeSelectedWells(fwwellrec*& wells) {
  fwwellrec** link = &wells;
  while (*link) {
    fwwellrec* well = *link;
    if (!well->selected) {
      link = &well->next;
      continue;
    }
    *link = well->next;
    // meFreeWellList frees a whole chain, so the well is cut off from its successors first.
    well->next = nullptr;
    meFreeWellList(well);
  }
}

}  // namespace

void fwDeleteSelectedBcs() {
  meshrec& mesh = me3DMesh();
  for (bdnoderec* cell = mesh.boundaryNodes; cell; cell = cell->next)
    if (selected(cell->node)) cell->headBc.reset(), cell->concBc.reset();
  for (bdfacerec* face = mesh.boundaryFaces; face; face = face->next) {
    if (!(face->flags & BD_SELECTED)) continue;
    face->flags &= ~BD_SELECTED;
    face->flowBc.reset();
    face->concBc.reset();
  }
  // Only the first well of a node goes with the node: a second well there is selected on its own.
  for (noderec* node : seSelectedMeshNodes(mesh))
    for (fwwellrec* well = mesh.fwWells; well; well = well->next)
      if (well->node == node) {
        well->selected = true;
        break;
      }
  removeSelectedWells(mesh.fwWells);
  // The selection is cleared only now, since the steps above read it.
  seClearSelectedNodes(mesh, false);
  setProjectModifiedFlags(PM_FEMWATER, 1);
  fwSetDisplayAttsDirty(1);
  drRequestRedraw(0);
}
