#pragma once
// The links between the WASH123D meshes that the simulator needs: which 2D or 3D nodes lie beside
// the 1D nodes of every river arc (CO1, CO4), the 3D top-surface node and element under every 2D
// node and element (CO2, CO3), the nodes of every lake and lake point (CO5, CO7), the node pairs of
// the lakes' free edges (CO6) and the overland node beyond every river dead end (CO8, CO9). The
// builders gather the links over every subdomain pass; the driver writes them to the link file.
#include <hdf5.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/NodeBuckets.h"
#include "models/wash123d/WashLinkCards.h"

class ECovAtts;
class ETreeItem;
class coveragerec;
struct bdnoderec;
struct farcrec;
struct noderec;

using FmWashRiverLinks = std::map<int, EWsRiverLink>;           // by river arc id
using FmWashJunctionLinks = std::map<int, std::vector<int>>;    // by lake or lake-point number
using FmWashDeadEndPairs = std::map<int, int>;                  // 1D node number -> overland node id
using FmWashDeadEndMarks = std::map<std::pair<int, int>, int>;  // (arc id, end 0 or 1) -> 1 failed, 0 paired
// For each 2D node (index id - 1), the 3D top-surface node found under it in this pass.
using FmWashSurfaceMap = std::vector<const noderec*>;

// Links the meshes asked for into a new link file at the path. False, with no file, without a 1D
// mesh when 1D is asked for, or, with a warning, when the 2D and 3D subdomain names differ; false
// also when a builder or a junction table fails. The subdomain activation is restored however it
// ends. The conceptual model's first "1D" coverage gives the river network; without one there are
// no 1D links.
bool fmWashLinkMeshes(const std::string& path, ETreeItem* modelItem, bool link1D, bool link2D, bool link3D);

// CO1 (mesh kind 3) and CO4 (kind 6): the four node lists of every river arc with two bank arcs. A
// bank arc drawn against the river is turned round in the coverage. The arcs without two banks are
// named in one warning.
bool fmiWashRiverLinks(const coveragerec* coverage, int meshKind, FmWashRiverLinks& links);
// The warning naming the river arcs that could not be linked; nothing for none.
void fmiWarnUnlinkedArcs(const std::vector<int>& arcs);
// CO2: the nearest top-surface node of every 2D node into the surface map; a column for each 2D node
// not linked in an earlier pass. False when a write failed.
bool fmiWashSurfaceNodeLinks(const NodePointLocator& top, FmWashSurfaceMap& surface, hid_t group,
                             std::vector<bool>& linkedNodes);
// CO3: for each 2D element the first 3D element at the 3D node under its first node that holds the
// 3D nodes under all of its nodes; an element without one is left out.
bool fmiWashSurfaceElementLinks(const FmWashSurfaceMap& surface, hid_t group);
// CO5 (kind 6, among the candidates) and CO7 (kind 3): the mesh nodes inside each lake and the
// located nodes at the structure ends on its outline, then the node at each lake point; a node goes
// to the first junction that takes it. False when a lake has no polygon.
bool fmiWashLakeNodeLinks(const coveragerec* coverage, int meshKind, const NodePointLocator& grid,
                          std::set<int>& assigned, FmWashJunctionLinks& links,
                          const std::vector<bdnoderec*>* candidates);
// CO6: for each lake, the located 2D nodes at both ends of every segment of its free arcs (arcs
// meeting no river or gate structure), each arc for one lake only.
bool fmiWashLakeEdgeLinks(const coveragerec* coverage, const NodePointLocator& grid, std::set<int>& assignedArcs,
                          FmWashJunctionLinks& links);
// CO8 (kind 3) and CO9 (kind 6): the dead ends of every river arc paired with their overland nodes.
bool fmiWashDeadEndLinks(const coveragerec* coverage, int meshKind, FmWashDeadEndPairs& pairs,
                         FmWashDeadEndMarks& marks, const std::vector<bdnoderec*>* candidates);

// The 1D nodes at the arc's "dead end" ends paired with the overland node of each end; an end
// without one is marked 1 unless it has a mark. False without the attributes, the arc or a 1D mesh.
bool fmiWashDeadEndPairs(const ECovAtts* atts, const farcrec* arc, int meshKind, FmWashDeadEndPairs& pairs,
                         FmWashDeadEndMarks& marks, const std::vector<bdnoderec*>* candidates);
// The overland node (2D node, or 3D candidate's node for kind 6) at the far node of the first other
// arc leaving the river arc's end that ends neither there nor at a bank arc's end; -1 when none.
int fmWashDeadEndOverlandNode(int end, const ECovAtts& atts, const farcrec* arc, int meshKind,
                              const std::vector<bdnoderec*>* candidates);
