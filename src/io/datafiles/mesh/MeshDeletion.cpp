/*
 * Empties the project's 2D or 3D mesh, removes its tree item and flags its display attributes as
 * changed; the 2D path first forgets a remembered handle.
 */
#include "io/datafiles/mesh/MeshDeletion.h"

#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

void deleteMesh(meshrec& mesh) {
  mesh.Reset();
  mesh.DeleteTreeItem();
}

}  // namespace

void daDelete2DMeshData() {
  meForgetRememberedHandle();
  deleteMesh(me2DMesh());
  mdSet2DMeshDispAttsChanged(true);
}

void daDelete3DMeshData() {
  deleteMesh(me3DMesh());
  mdSet3DMeshDispAttsChanged(true);
}
