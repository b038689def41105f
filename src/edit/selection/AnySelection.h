#pragma once
// Whether anything at all is selected, and the cross sections counted from the project tree or the project.
#include <functional>

// True at the first selection of any kind that is not empty: TIN vertices, triangles and TINs,
// boreholes with their contacts and segments, solids, cross sections, 3D-mesh boundary faces, wells,
// mesh nodes and elements, material zones, scatter sets, grid cells and nodes, vertex and node
// strings, 1D-mesh nodes and elements, the active coverage's feature objects (vertices too), drawing
// objects, the grid frame, the selections the modules above add, and last the items selected in the
// project tree.
bool seAnythingSelected();
// A selection kept by a module above this layer (the borehole cross sections, the particles' starting
// locations, the GIS features): true when it is not empty.
void seAddSelectionPresence(std::function<bool()> anySelected);
// The tree's selected cross-section items with fromTree, else every cross section of the project.
int seCountSelectedXSectionsEx(bool fromTree);
