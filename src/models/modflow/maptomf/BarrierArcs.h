#pragma once
// "barrier" arcs become horizontal flow barriers: the arc, re-spaced finely, is followed by a path
// along the grid lines of the 3D grid's node lattice, and every grid edge the path steps along puts
// a barrier between the two cells beside it on each layer of the arc's range, once per cell pair.
#include <string>
#include <vector>

class ECovAtts;
class coveragerec;
struct farcrec;
struct gridcellrec;
struct Point3d;

void mfiMapBarrierArcs(const coveragerec& coverage, const ECovAtts& atts);
void mfiAddMODFLOWBarrierToCell(const farcrec& arc, const ECovAtts& atts, const gridcellrec& firstCell,
                                const std::string& key);
// Of the four nodes of the cell's face 5, the one nearest in 3D to the point; the first on ties.
int mfiFindStartGridNode(const gridcellrec& cell, const Point3d& at);
// The next node of the path from its last node along the segment: the nearest horizontal neighbour
// in plan (not the node before it), unless the last node itself lies strictly nearer.
int mfiStepGridNode(const Point3d& start, const Point3d& end, const std::vector<int>& path);
