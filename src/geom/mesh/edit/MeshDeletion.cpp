#include "geom/mesh/edit/MeshDeletion.h"

#include <map>

#include "base/Messages.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

std::map<std::string, std::function<void()>>& meshDeletionHooks() {
  static std::map<std::string, std::function<void()>> hooks;
  return hooks;
}

void deleteMesh(meshrec& mesh) {
  mesh.Reset();
  mesh.DeleteTreeItem();
}

}  // namespace

void daDelete2DMeshData() {
  meForgetRememberedHandle();
  deleteMesh(me2DMesh());
  md2DMeshContours().FreePlaced();
  mdSet2DMeshDispAttsChanged(true);
}

void daSet3DMeshDeletionHook(const std::string& owner, std::function<void()> hook) {
  if (hook)
    meshDeletionHooks()[owner] = std::move(hook);
  else
    meshDeletionHooks().erase(owner);
}

void daDelete3DMeshData() {
  for (const auto& [owner, hook] : meshDeletionHooks()) hook();
  deleteMesh(me3DMesh());
  mdSet3DMeshDispAttsChanged(true);
}

bool daMayReplaceMesh(bool is2D) {
  if ((is2D ? me2DMesh() : me3DMesh()).nodes.numNodes == 0) return true;
  bool ok = false;
  utMessageOkCancel(MSG_WARNING,
                    is2D ? "Only one 2D mesh can be displayed; delete existing mesh?"
                         : "Only one 3D mesh can be displayed; delete existing mesh?",
                    &ok);
  return ok;
}

meshrec& daReplaceMeshWith(bool is2D, meshrec& fresh) {
  if (is2D)
    daDelete2DMeshData();
  else
    daDelete3DMeshData();
  meshrec& mesh = is2D ? me2DMesh() : me3DMesh();
  mesh.TakeNodesAndElementsFrom(fresh);
  mesh.GetTreeItem();
  mesh.TakeSubdomainsFrom(fresh);
  return mesh;
}
