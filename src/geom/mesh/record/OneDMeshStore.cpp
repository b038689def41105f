/*
 * Owns the single 1D mesh through a function-local unique_ptr, which the other functions reach by
 * projectMesh(). Pointers handed out are borrowed and end with the next meSet1DMesh or
 * meDelete1DMesh.
 */
#include "geom/mesh/record/OneDMeshStore.h"

#include "data/tree/TreeServices.h"
#include "geom/mesh/record/E1DMesh.h"

namespace {

constexpr int k1DMeshRootSlot = 15;

std::unique_ptr<E1DMesh>& projectMesh() {
  static std::unique_ptr<E1DMesh> mesh;
  return mesh;
}

}  // namespace

E1DMesh* ptGet1DMesh() { return projectMesh().get(); }

E1DMeshWASH* ptGetWash1DMesh() {
  E1DMesh* mesh = ptGet1DMesh();
  return mesh && mesh->modelKind == 1 ? dynamic_cast<E1DMeshWASH*>(mesh) : nullptr;
}

void meSet1DMesh(std::unique_ptr<E1DMesh> mesh) {
  // The old root item is deleted before the assignment below replaces the mesh, and a null
  // argument then leaves neither mesh nor new root.
  if (projectMesh() && ptRootItemExists(k1DMeshRootSlot)) {
    ETreeItem* root = ptGetRootItem(k1DMeshRootSlot);
    ptDeleteItem(root, true);
  }
  projectMesh() = std::move(mesh);
  if (!projectMesh()) return;
  // The new root's check box starts as the mesh's Visible flag, which it then controls.
  projectMesh()->SetTreeItem(ptGetOrCreateRootItem(k1DMeshRootSlot));
  projectMesh()->SetVisible(projectMesh()->visible != 0, true);
}

void meDelete1DMesh() { projectMesh().reset(); }
