#pragma once
// The coverage's Map To commands on the meshes: the visible elements of the 3D or 2D mesh inside a
// polygon take its "Material" (of overlapping polygons the later one), and the 2D mesh nodes on an arc
// take the arc's elevation there (of two arcs the later one). A failed check shows its warning and
// changes nothing.
class coveragerec;

void fmMapToVisible3DElements(const coveragerec* coverage);
void fmMapToVisible2DElements(const coveragerec* coverage);
void fmMapTo2DMeshElevations(const coveragerec* coverage);
