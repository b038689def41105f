#include "geom/mesh/edit/NodeDeletion.h"

#include <vector>

#include "base/progress/Progress.h"
#include "geom/mesh/edit/ElementUtilities.h"
#include "geom/mesh/edit/HoleFilling.h"
#include "geom/mesh/edit/MeshEditFinish.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/datafiles/mesh/MeshDeletion.h"
#include "platform/BusyState.h"

namespace {

std::vector<noderec*> selectedNodes(const meshrec& mesh, bool withMidside) {
  std::vector<noderec*> nodes;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if ((n->flags & NODE_SELECTED) && (withMidside || !(n->flags & NODE_MIDSIDE))) nodes.push_back(n);
  return nodes;
}

bool everyNodeSelected(const meshrec& mesh) {
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (!(n->flags & NODE_SELECTED)) return false;
  return mesh.nodes.first != nullptr;
}

}  // namespace

void meiDeleteNodes(meshrec& mesh, bool fillHoles) {
  EWaitCursor busy;
  busy.Begin();
  meForgetRememberedHandle();
  if (fillHoles) {
    for (noderec* n : selectedNodes(mesh, false)) {
      if (ouEscapePressed()) break;
      meiDeleteNodeAndFillHole(mesh, n);
    }
    meClearMeshSelections(mesh);
    return;
  }
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    e->flags &= ~ELEMENT_SELECTED;
    for (const noderec* n : e->nodes)
      if (n && (n->flags & NODE_SELECTED)) e->flags |= ELEMENT_SELECTED;
  }
  elDeleteSelectedElements(mesh, mesh.elements);
  for (noderec* n : selectedNodes(mesh, true)) noDeleteNode(&mesh.nodes, &n);
  meClearMeshSelections(mesh);
  meDeleteOrphanedMidsideNodes(mesh);
}

void meDeleteSelectedElements(meshrec& mesh) {
  EWaitCursor busy;
  busy.Begin();
  meForgetRememberedHandle();
  elDeleteSelectedElements(mesh, mesh.elements);
  meClearMeshSelections(mesh);
  meDeleteOrphanedMidsideNodes(mesh);
}

void meDelete2DNodes(bool fillHoles) {
  meshrec& mesh = me2DMesh();
  if (everyNodeSelected(mesh)) {
    daDelete2DMeshData();
    meClear2DNodeStrings();
  } else {
    meiDeleteNodes(mesh, fillHoles);
  }
  meDeleteMeshDataSets(mesh);
  meFinishMeshEdit(mesh);
}

void meDelete3DNodes() {
  meshrec& mesh = me3DMesh();
  if (everyNodeSelected(mesh))
    daDelete3DMeshData();
  else
    meiDeleteNodes(mesh, false);
  meDeleteMeshDataSets(mesh);
  meFinishMeshEdit(mesh);
}
