#pragma once
// Whether anything at all is selected, and the cross sections counted from the project tree or the project.

// True at the first selection of any kind that is not empty: TIN vertices, triangles and TINs,
// boreholes with their contacts and segments, solids, cross sections, 3D-mesh boundary faces, wells,
// mesh nodes and elements, material zones, scatter sets, grid cells and nodes, the active coverage's
// feature objects, drawing objects, the grid frame, and last the items selected in the project tree.
bool seAnythingSelected();
// The tree's selected cross-section items with fromTree, else every cross section of the project.
int seCountSelectedXSectionsEx(bool fromTree);
