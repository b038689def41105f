#pragma once
// The grids are drawn by their material zones. Each zone of the 3D grid owns a triangle list of the
// visible surface of its cells: the exposed cell faces (on the outside, next to a hidden cell, or
// between an active and an inactive cell), two triangles each. Zone ids: a material id, -1 the
// inactive cells, -5 the texture-mapped top faces. Each list carries the grid node behind every
// point (elementIds), the nodes' scalar values and vectors when the grid has datasets, and the map
// from triangle index to cell id (idMap). The 2D grid's zones only order and colour its cell edges.
#include <functional>

#include "base/geom/Point3d.h"

struct gridrec;
struct gridcellrec;
struct trilistrec;

inline constexpr int kInactiveZone = -1;
inline constexpr int kTextureZone = -5;

// Rebuilds the 3D grid's zone lists; false (lists untouched) without cells, or when memory runs out
// (reported; the zones are emptied so nothing half-built is drawn). Sets boundaryListsCurrent and
// tells the observer below that the lists are made anew.
bool gdBuildAllGridBoundaryTrilists();
// What is drawn from the zone lists and must be made again with them (the iso-surfaces, which the
// iso module installs at start-up).
void gdSetZoneListsRebuiltObserver(std::function<void()> observer);
// Adds the 2D grid's missing zones, one per material of its cells and the inactive zone when a cell
// is inactive, and sets its boundaryListsCurrent. They carry no lists: the cells are drawn directly.
void gdBuildAll2DGridZones();
// The four corner node ids of face 0..5 of a 3D cell, winding around the face's outward direction.
void geGet3DCellFaceNodeIds(const gridcellrec* cell, int face, int ids[4]);
// Whether the i, j, k directions form a right-handed frame in the world.
bool geIsRightHandedOrder(const gridrec& grid);
// With the top-face switch on: the face is the top face of an active cell of the top layer.
bool gdiIsTopFace(const gridcellrec* cell, int face);
extern bool gdTopFaceSwitch;
// The six outward unit face normals of the 3D grid's cells, rotated with the grid.
void gdiInitFaceNormals(Point3d normals[6]);
// The smallest prime not below n (n itself for n <= 2).
int gdiNextPrime(int n);
void gdiMarkFaceDone(gridcellrec* cell, int face);
// Marks the face of the neighbour that looks back across face.
void gdiMarkOppositeFaceDone(int face, gridcellrec* neighbour);
void gdiClearFaceDoneFlags(int numCells);
// Frees the grid's zones with their lists.
void gdiFreeGridZoneList(gridrec& grid);
