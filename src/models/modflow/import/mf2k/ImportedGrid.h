#pragma once
// The 3D grid once a MODFLOW-2000 import has set its axes and layer elevations.

// Takes the extents from the node coordinates, places the nodes at the layer elevations, makes the
// cell bits and pictures again (the grid may have been kept), applies the active dataset to the cells
// and fits the view.
void mfiSettleImportedGrid();
