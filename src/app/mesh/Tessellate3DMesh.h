#pragma once
// 3D Mesh > Tessellate: the 3D mesh's elements replaced by the Delaunay tetrahedralization of its
// nodes, after the user agreed to lose the old elements.

// False when the user cancelled.
bool ttTessellateCommand();
