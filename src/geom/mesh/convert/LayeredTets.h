#pragma once
// A 3D mesh of tetrahedra over a 2D mesh of linear triangles, between a top and a bottom elevation
// given per 2D node. Each triangle becomes a column of wedges; a node's column has its own number of
// layers, and the layers it does not need collapse onto the top surface. The collapsed places are
// repaired, and every element is then cut into tetrahedra without new nodes (coarse refinement).
#include <map>
#include <vector>

struct meshrec;

// One layer count per 2D node, in list order, for layers distributed by depth: with t the node's
// thickness (top - bottom, at least 0) and the maximum layer thicknesses of the materials around it,
// n = (t / min(t, thicknesses) + t / max(thicknesses)) / 2 layers, rounded up unless n is whole
// within single precision. A node of zero thickness or without elements gets one layer. Elevations
// are indexed by node id - 1; a material without an entry gets a maximum thickness of 1.
std::vector<int> meLayerCountsByDepth(const meshrec& mesh2D, const std::vector<float>& top,
                                      const std::vector<float>& bottom, const std::map<int, double>& maxThickness);

// Builds the tetrahedral mesh into the project's 3D mesh, which must be empty; counts as above (one
// per 2D node). Without elevations (either vector empty) the layers keep placeholder elevations. An
// allocation failure ends the building, and the mesh is finished on what was built. The 2D mesh must
// be numbered without gaps and hold triangles only.
void meBuildLayeredTetMesh(const meshrec& mesh2D, const std::vector<int>& counts, const std::vector<float>& top,
                           const std::vector<float>& bottom);
