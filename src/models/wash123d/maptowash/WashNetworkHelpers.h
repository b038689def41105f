#pragma once
// Small ties between the 1D coverage of the WASH123D river network and its meshes: the bank arcs of a
// river, the lake outlines and the 1D nodes of the lake points, the mesh nodes at the structure ends
// on lake outlines, and a 1D node's neighbour. Apart from their outputs they change nothing.
#include <map>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "data/NodeBuckets.h"

class coveragerec;
class ECovAtts;
struct farcrec;
struct fpolyrec;
struct noderec;

bool fmiIsGateStructure(const std::string& flowBc);

// The first "river bank" arc of the polygon on each side of the river arc (side 1, then side 2);
// true when both were found.
bool fmWashFindBankArcs(const farcrec* river, const ECovAtts& atts, const farcrec* banks[2]);
// The lake points' places in number order, and the outer loop and the first inner loop of every lake
// polygon in number order.
void fmWashLakeOutlines(const coveragerec* coverage, std::vector<std::vector<Point3d>>& outlines,
                        std::vector<Point3d>& points);
// The lake polygons by number, and each lake point's 1D node numbers (those exactly at its place).
void fmWashCollectLakes(const coveragerec* coverage, std::map<int, const fpolyrec*>& polygons,
                        std::map<int, std::vector<int>>& pointNodes);
// The nearest located nodes to the structure ends of junction sub-type 2, in structure order.
void fmWashJunctionEndNodes(const NodePointLocator& locator, std::vector<noderec*>& nodes);
// Whether, of the other arcs at the arc's start node (atStart) or end node, exactly one is "river"
// and none a gate structure.
bool fmWashArcEndJoinsOneRiver(const farcrec* arc, const ECovAtts& atts, bool atStart);
// The other node of the first 1D element that uses the node (1-based numbers); -1 when none.
int fmWash1DNodeNeighbour(int node);
