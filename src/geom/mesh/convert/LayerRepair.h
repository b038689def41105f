#pragma once
// A 3D mesh built by stacking copies of the 2D mesh's nodes (one node layer per surface, wedges
// between consecutive layers) gets elements of zero thickness wherever two layers meet. The repair
// removes the upper node at every such place: the elements around it take the lower node instead,
// and an element that held both loses a corner (wedge to pyramid, pyramid to tetrahedron; a
// tetrahedron goes).
#include <vector>

struct noderec;

// layers: node layers from the top, all of one length, node j of a layer above node j of the next.
// Removed nodes are deleted from the 3D mesh and their entries set to null. False after an
// out-of-memory report; the places repaired so far stay repaired. Shows "Extruding Solids..." from
// 0.7 to 0.8.
bool bhiRepairMesh(std::vector<std::vector<noderec*>>& layers);
