#pragma once
// 3D Mesh > 3D Mesh -> 2D Mesh: the upward-facing outer surface of the 3D mesh (its shown zones)
// becomes the 2D mesh, as triangles with the materials of their zones. The new mesh is built aside
// and replaces the 2D mesh only after the user agreed.
void me3DMeshTo2DMeshCommand();
