#pragma once
// The nodes of the 1D, 2D or 3D mesh along an arc of the WASH123D network or in a polygon, by mesh
// kind code. 1D nodes are numbered from 1 in point order; 2D and 3D nodes go by id.
#include <vector>

struct bdnoderec;
struct farcrec;
struct fpolyrec;

enum FmWashMeshKind : int { FM_MESH_1D = 11, FM_MESH_2D = 3, FM_MESH_3D = 6 };

// The plan diagonal of the 1D mesh points' extents divided by 1e8; 0 without a 1D mesh.
double fmWash1DMeshTolerance();
// Appends the mesh's nodes along the arc ordered by position (0 start node .. 1 end node). 1D: both
// nodes of an element must sit exactly on points of the arc, the position being the point's index
// over the last index; 2D: the fraction of plan length; 3D: of the nodes at one fraction the highest.
// With skipStart nothing within the tolerance of position 0 is listed.
void fmWashArcMeshNodes(int meshKind, const farcrec* arc, std::vector<int>& ids, std::vector<double>& positions,
                        bool skipStart);
// Appends the nodes of the mesh kind whose polygon test (1 inside, 0 on an edge, -1 outside) equals
// wanted: every 1D node, every 2D node, or the 3D candidates (none without them).
void fmGetMeshNodesInPolygon(const std::vector<bdnoderec*>* candidates, int meshKind, const fpolyrec* polygon,
                             std::vector<int>& nodes, int wanted);
// The upward-facing boundary nodes of the working 3D mesh (its boundary lists built again when a
// subdomain switch freed them), by ascending id.
std::vector<bdnoderec*> fmiWashTopSurfaceNodes();
// The nodes on the polygon's edge, then those inside it.
void fmiMeshNodesOnAndInPolygon(const std::vector<bdnoderec*>* candidates, int meshKind, const fpolyrec* polygon,
                                std::vector<int>& nodes);
