/*
 * Empties the project's 2D or 3D mesh and tells the dependents that were registered through
 * callbacks. A dependent model is called first, while the nodes and elements still exist; then
 * node strings, mesh contents and tree item go, followed by derived data and the display flag.
 * Replacing a mesh runs this same deletion before it takes over the new contents.
 */
#include "geom/mesh/edit/MeshDeletion.h"

#include <utility>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/xsect/records/XSection.h"

namespace {

// The static is created at the first call, so a callback can be installed at any time, even during
// program start-up.
std::function<void()>& meshDeletionFollower() {
  static std::function<void()> follower;
  return follower;
}

std::function<void()>& mesh3DDeletionFollower() {
  static std::function<void()> follower;
  return follower;
}

std::function<void()>& isoSurfaceClearing() {
  static std::function<void()> clearing;
  return clearing;
}

std::function<void()>& flowObsFilesDeletion() {
  static std::function<void()> deletion;
  return deletion;
}

// The mesh's node strings name the nodes that go with it.
void deleteMesh(meshrec& mesh) {
  (mesh.moduleKind == 3 ? meGet2DNodeStrings() : meGet3DNodeStrings()).clear();
  mesh.Reset();
  mesh.DeleteTreeItem();
}

}  // namespace

void daSet2DMeshDeletionFollower(std::function<void()> follower) { meshDeletionFollower() = std::move(follower); }

void daDelete2DMeshData() {
  EWaitCursor busy;
  busy.Begin();
  // An empty function must not be called, hence the test before the call.
  if (meshDeletionFollower()) meshDeletionFollower()();
  // Dropped before the elements go, so that the handle never refers to a deleted one.
  meForgetRememberedHandle();
  deleteMesh(me2DMesh());
  md2DMeshContours().FreePlaced();
  mdSet2DMeshDispAttsChanged(true);
}

void daSet3DMeshDeletionFollower(std::function<void()> follower) { mesh3DDeletionFollower() = std::move(follower); }

void daSet3DMeshIsoSurfaceClearing(std::function<void()> clearing) { isoSurfaceClearing() = std::move(clearing); }

void daSetFlowObsFilesDeletion(std::function<void()> deletion) { flowObsFilesDeletion() = std::move(deletion); }

void daDelete3DMeshData() {
  EWaitCursor busy;
  busy.Begin();
  if (mesh3DDeletionFollower()) mesh3DDeletionFollower()();
  // Only a mesh with nodes can have had surfaces cut from it.
  const bool hadNodes = me3DMesh().nodes.numNodes > 0;
  deleteMesh(me3DMesh());
  xsDeleteXSectionsOfKind(XSECT_MESH);
  // Relies on the node count taken before the deletion, since by now the mesh is empty.
  if (hadNodes && isoSurfaceClearing()) isoSurfaceClearing()();
  mdSet3DMeshDispAttsChanged(true);
  if (flowObsFilesDeletion()) flowObsFilesDeletion()();
}

bool daMayReplaceMesh(bool is2D) {
  if ((is2D ? me2DMesh() : me3DMesh()).nodes.numNodes == 0) return true;
  // Starts as a refusal, so only a confirmed answer lets the mesh be replaced.
  bool ok = false;
  utMessageOkCancel(MSG_WARNING,
                    is2D ? "Only one 2D mesh can be displayed; delete existing mesh?"
                         : "Only one 3D mesh can be displayed; delete existing mesh?",
                    &ok);
  return ok;
}

// The fresh record must not be the project's own mesh, which is emptied before anything is taken
// from it.
meshrec& daReplaceMeshWith(bool is2D, meshrec& fresh) {
  if (is2D)
    daDelete2DMeshData();
  else
    daDelete3DMeshData();
  meshrec& mesh = is2D ? me2DMesh() : me3DMesh();
  mesh.TakeNodesAndElementsFrom(fresh);
  // The deletion removed the tree item, so it is requested again for the new contents.
  mesh.GetTreeItem();
  mesh.TakeSubdomainsFrom(fresh);
  return mesh;
}
