#pragma once
// The cells of the ortho slice drawn as lines: the grid lines of the slice cut into maximal straight
// runs, each coloured by one cell (its material, or as inactive). The list lives in the 3D grid's
// edgeList; boundaryListsCurrent says it matches the grid, the direction and the slice.
struct Point3d;
struct gridcellrec;

// Rebuilds the list for the current direction and slice (empty for an empty grid; an allocation
// failure is reported and leaves no list).
void orBuildEdgeList();
void orFreeEdgeList();
// Places the centre of every material zone of the grid in the slice: the middle of the box of the
// centroids of the zone's cells there, or (-82769, -82769, -82769) when the slice holds none. The
// zones are made first (in reverse material order) when the grid has none. ci, cj, ck are the
// grid's counts with the direction's own one replaced by the slice.
void orComputeZoneCentres(int ci, int cj, int ck, int direction);
// The middle of the slab between p and q: z in plan view, else x and y.
void oriMidSlicePoint(Point3d* p, const Point3d& q);
// Ends the open item at the centre of the slice's cell (a, b) and opens the next there, coloured by
// the given cell (null: as inactive); a true-layer line steps so between two elevations.
void oriAddEdgeStep(int a, int b, gridcellrec* colourCell);
// Doubles the list's room; the new items start without flags.
void oriGrowEdgeList();
// Mode bits: low byte set draws in colour; 0 passes both ends of every run to the data extents.
// kEdgeListMarkTop marks, under true layers in a row or column view, the layer-line runs that
// start or end on the top of a column's first active cell; kEdgeListWaterTable draws only the
// marked runs, in the MODFLOW "Water Table" attribute. Rebuilds a stale list first. False when
// Escape stopped the drawing.
enum : int { kEdgeListMarkTop = 0x2, kEdgeListWaterTable = 0x4 };
bool orDrawEdgeList(int mode);
