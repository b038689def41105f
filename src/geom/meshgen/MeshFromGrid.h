#pragma once
// The grids become meshes. The 2D grid becomes the 2D mesh: a mesh-centred grid gives one quadrilateral per cell over
// the grid's nodes (element ids are cell ids, node ids grid node ids); a cell-centred grid gives one node per cell
// centre and quadrilaterals joining four neighbouring centres.

// The i and j numbering of the 2D grid turns clockwise in the grid's plane.
bool bmiIs2DGridLeftHanded();
// Shows "Single row or column of cells exist.  Unable to convert to 2D mesh." and returns true for
// a grid of one row or column, which has no cell centres to join.
bool bmiSingleRowOrColumn();
// The 2D mesh is empty when they start. False when a node or element could not be made.
bool bmBuild2DMeshFromMeshCenteredGrid(bool copyDatasets);
bool bmBuild2DMeshFromCellCenteredGrid();
// The 3D grid becomes the 3D mesh of hexahedra: a mesh-centred grid one per cell over the grid's
// nodes, a cell-centred one joining eight neighbouring cell centres; the 3D mesh is empty when it
// starts. Its boundary display and selection lists are built at the end.
bool bmBuild3DMeshFromGrid();
