#pragma once
// The meshes' part of the data-set plots: for the 2D, 3D and 1D meshes' node selection tools, the
// selected nodes with the active dataset's values over its steps; and the reaches of the 1D mesh
// through its selected nodes with the node values along them.
void meInstallMeshTimeSeriesSources();
