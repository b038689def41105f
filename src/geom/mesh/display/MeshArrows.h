#pragma once
// The vector arrows of the meshes: one arrow per shown node (every point of the 1D mesh) for the current step of the
// mesh's active vector dataset, kept as the mesh's arrow list until the dataset, the step or the
// options change. Out of memory is reported with the builder's name and leaves the list empty.

void arCreate1DMeshArrows();
void arCreate2DMeshArrows();
// The 3D mesh's arrows stand up toward the viewer.
void arCreate3DMeshArrows();
