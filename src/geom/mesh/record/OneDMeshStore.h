#pragma once
// The project's 1D mesh: at most one, held for the 1D mesh root of the project tree (root slot 15).
#include <memory>

class E1DMesh;
class E1DMeshWASH;

// The project's 1D mesh, or null.
E1DMesh* ptGet1DMesh();
// The project's 1D mesh when it is of the river model's kind (model kind 1), else null.
E1DMeshWASH* ptGetWash1DMesh();
// Deletes the mesh held before with its root item; a new mesh is bound to the 1D mesh root, which
// is made when missing.
void meSet1DMesh(std::unique_ptr<E1DMesh> mesh);
// Deletes the project's mesh and leaves its root item to the caller: "Delete" on the root.
void meDelete1DMesh();
