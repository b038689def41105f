#pragma once
// Adaptive tessellation and what finishes every tessellated or paved polygon: the foreground grid of
// points at the maximum size, refined once where the size function is small; the meshing polygons
// turned into node strings of the scratch mesh; the deletion of the elements outside the boundary
// strings; and the improvement by swaps and relaxation passes.
#include <memory>
#include <vector>

#include "base/geom/Point3d.h"
#include "base/numerics/HashTables.h"
#include "geom/mesh/edit/MeshNodeStrings.h"

struct meshrec;
struct noderec;
struct MeshingPolygon;

// The point-binning table: one entry per distinct place within its tolerance.
struct PointBins {
  std::unique_ptr<utHashTable> table;
  std::vector<Point3d> points;
  std::vector<noderec*> nodes;  // the node made for each point
  double width = 1.0, height = 1.0, x0 = 0.0, y0 = 0.0;
};
// The index of a held point within the table's tolerance of (x, y) (found set), else of the point
// newly added; -1 when out of memory.
int binFindOrAddPoint(PointBins& bins, double x, double y, double z, bool& found);

// The point hash over the bounds with half the minimum size as tolerance; false when out of memory.
bool myiHashTable(bool create);
// The scratch nodes at the grid points over the bounds grown by 10 % on each side.
bool myiMakeForegroundGrid(meshrec& scratch);
// The node made at (x, y, 0), or null when the hash already holds a point there.
noderec* myiAddHashedNode(meshrec& scratch, double x, double y);
// Every grid cell refined once where the size function asks for it; false when Escape stopped it.
bool myiMakeForegroundMesh(meshrec& scratch);
void myiRefineForegroundCell(meshrec& scratch, double x0, double x1, double y0, double y1);
// Deletes every scratch node within half the minimum size of an earlier one and numbers the others
// 1, 2, 3 ... in list order; false when out of memory.
bool myiDuplicateNodeCheck(meshrec& scratch);
// Deletes the grid or paving nodes nearer than half the local size to a segment of a meshing polygon:
// such a node would make slivers along the boundary that no swap may remove.
void myiRemoveNodesNearPolygons(meshrec& scratch);

// A node string per meshing polygon, each point a node: a node already at the place (within the
// merge tolerance) is reused, else one is made and retriangulate is set. A closed polygon's string
// ends on its first node. With a progress text the steps of the run show their progress under it.
std::vector<MeshNodeString> myiForcePolygonsIntoMesh(std::vector<MeshingPolygon>& polygons, meshrec& scratch,
                                                     bool& abort, bool& retriangulate,
                                                     const char* progressText = nullptr);
// Deletes the elements that the boundary strings do not enclose.
void myiDeleteOutsideElements(const std::vector<MeshNodeString>& boundary, meshrec& scratch);
// Swap sweeps restoring the Delaunay property on every edge that no string holds.
void myiSwapSweeps(meshrec& scratch, const std::vector<MeshNodeString>& kept);
// Swaps, merges and relaxation passes by the meshing type; the string nodes stay. False on Escape.
bool myiImproveMesh(const std::vector<MeshNodeString>& boundary, const std::vector<MeshNodeString>& interior,
                    bool final, meshrec& scratch);
