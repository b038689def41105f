#pragma once
// Contours on the outside of the 3D mesh are drawn by the 2D element contouring: the shown zones'
// boundary triangle lists become a surface of 3-node elements whose nodes carry the mesh's values.
struct elementlisttype;
struct meshrec;

// Builds the surface into the element list and the node list of the mesh record that owns it (both
// expected empty), building the boundary lists first when they are stale. Points of any zones at
// one position (within the geometric tolerance) become one node.
void bdBuild3DMeshContourLists(elementlisttype& elements, meshrec& owner);
