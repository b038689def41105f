#pragma once
// Iso-surfaces of the 3D grid's node values: every edge of every contributing cell is hashed once,
// each crossed edge gets one point and one interpolated gradient as its normal, and the crossings of
// a cell are joined by walking from face to face around it. Cells sharing a face share its points,
// so the surface has no cracks.
struct isoedgelist;
struct isoedgerec;
struct trilistrec;

// Rebuilds the flagged iso-surfaces (and caps) of the 3D grid while its iso-surfaces are shown and
// the grid is not in ortho mode.
void isCreateGridIsoSurfaces();
// The node values copied by id with their range, the node locations, and the merging box of the
// grid's boundary lists; false (reported) when memory runs out or the grid has no boundary lists.
bool isiLoadGridNodeData();
// The cell table, hash and pool of the contributing cells; material -1 takes every material.
bool isiHashGridCellEdges(int material);
// One unit gradient per node from its six neighbours; inactive nodes get the zero vector.
bool isiEstimateGradientsAtIsosurfaceCellNodes();
void isiEstimateGradientAtCellNode(int nodeId);
int isiComputeCellEdgeCrossings(trilistrec* surface, double iso);
bool isiCellEdgeCross(isoedgerec& edge, trilistrec* surface, double iso);
bool isiContourCell(const isoedgelist& entry, trilistrec* surface);
// One surface from the current cell table and gradients; null when nothing crosses.
trilistrec* isiIsoSurfaceFromGrid(double iso);
