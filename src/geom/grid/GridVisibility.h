#pragma once
// The hide and show edits around a node: the visible bit of the cells that touch it, and the
// visible and active bits of the nodes those cells touch.

// Clear (hide) or set (show) the visible bit of every cell around the node; the count of cells.
int geHide2DNodeCells(int nodeId);
int geShow2DNodeCells(int nodeId);
int geHide3DNodeCells(int nodeId);
int geShow3DNodeCells(int nodeId);
// For every cell around the node and every corner of that cell: the corner loses its visible
// (active) bit when no cell around it is visible (active).
void geHide2DNodesWithoutVisibleCells(int nodeId);
void geClear2DNodeActiveFlagsAround(int nodeId);
void geHide3DNodesWithoutVisibleCells(int nodeId);
void geClear3DNodeActiveFlagsAround(int nodeId);

// The 3D grid node (id from 1) against a set of material ids: every cell around it has one of them
// (true for a node without cells), or at least one does.
bool dpNodeWithinMaterials(int nodeId, const int* materials, int count);
bool dpNodeTouchesMaterials(int nodeId, const int* materials, int count);
