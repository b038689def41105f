#pragma once
// A mesh made only of wedges stays one after vertical column refinement: the hexahedra that the
// transition splits leave beside a refined wedge column are cut into wedge pairs, column by column,
// along one vertical diagonal plane, so the top and bottom faces they share are cut alike.
struct elementrec;
struct noderec;

// Set by the column pass when no element of the 3D mesh is a tetrahedron, pyramid or hexahedron.
extern bool mriAllWedgesMesh;

// Every hexahedron column of the 3D mesh into wedges; a failure ends the walk (reported).
void mriSplitHexColumnsToWedges();
// The hexahedron's record becomes one wedge and a new element the other, cut along the vertical
// plane through the diagonal P-Q of its top face (top face index `top`). False on success; true, with
// the mesh as it was, for a hexahedron that is not 8-noded, a pair that is no diagonal of that face,
// or when out of memory.
bool mriSplitHexToWedges(elementrec* hexahedron, int top, const noderec* p, const noderec* q);
