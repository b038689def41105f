#pragma once
// Interpolate -> 2D Mesh and -> 3D Mesh of the scatter modules: the active dataset of the chosen set
// is interpolated to the mesh's nodes, block by block, and lands as new node datasets of the mesh.

// Commands 37173/37175 (kind 5) and 37232/37234 (kind 8); meshKind 3 (2D mesh) or 6 (3D mesh).
// "No mesh nodes defined can not continue." for a mesh without nodes. The datasets hold one value
// per node id up to the mesh's last id; they get explorer nodes when makeTreeItems is set.
void scInterpolateFromScatteredDataToNodelist(bool noDialog, int meshKind, int scatterKind, bool fromTree,
                                              bool makeTreeItems);
