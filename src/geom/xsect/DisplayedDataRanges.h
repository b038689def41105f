#pragma once
// The common range of the datasets on view: the active scalar datasets of the objects whose contours
// are displayed, or the active vector datasets of those whose vectors are, the cross sections cut
// through the 3D mesh and the 3D grid included. A range that no dataset gives is 0 to 1.

// Module kind -1 takes every object, 0 the TINs, 3 the 2D mesh, 4 the 2D grid, 6 the 3D mesh and 7 the
// 3D grid alone; the sections' contour switches admit their mesh or grid whatever the kind. A 3D grid
// whose layer contours show a model's input array gives that array's range in place of its dataset's. With
// currentStepOnly each dataset gives its current step's range, else its whole range. False when some
// dataset gave the range; true, with 1 and 0, when none did.
bool fnGetDataRange(double& maximum, double& minimum, int moduleKind, bool currentStepOnly);
// The same over the vector datasets of the TINs, the 1D, 2D and 3D meshes and the 2D and 3D grids.
bool fnGetVectorDataRange(double& minimum, double& maximum, bool currentStepOnly);
