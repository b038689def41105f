#include "geom/meshrefine/RefineRollback.h"

#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/WorldNodeHash.h"

ERefineRollback::ERefineRollback(meshrec& mesh)
    : mesh_(mesh),
      elementHead_(mesh.elements.head),
      lastElementId_(mesh.elements.lastId),
      firstNode_(mesh.nodes.first.get()),
      maxNodeId_(mesh.nodes.maxNodeId),
      hashEntries_(mriWorldHashEntryCount()) {}

ERefineRollback::~ERefineRollback() {
  if (committed_) return;
  // The hash reads its entries' nodes to find their slots: it lets go of them before they are freed.
  mriForgetWorldHashEntriesFrom(hashEntries_);
  // The step's elements are not yet in their nodes' use lists, so they leave no links behind.
  while (mesh_.elements.head && mesh_.elements.head != elementHead_) {
    elementrec* made = mesh_.elements.head;
    elDeleteElement(&mesh_.elements, &made);
  }
  mesh_.elements.lastId = lastElementId_;
  while (mesh_.nodes.first && mesh_.nodes.first.get() != firstNode_) {
    noderec* made = mesh_.nodes.first.get();
    noDeleteNode(&mesh_.nodes, &made);
  }
  mesh_.nodes.maxNodeId = maxNodeId_;
}
