#pragma once
// New polygon meshes put into an old mesh in place of the old elements they cover: the polygon arcs
// get a vertex where the old mesh boundary crosses them, the polygon boundaries are forced into the
// old mesh as chains of edges, the old elements inside are removed and the new ones added. The nodes
// the two meshes then have at the same places are merged by the driver's duplicate-node step.
#include <vector>

#include "geom/mesh/edit/MeshNodeStrings.h"

struct elementlisttype;
struct farcrec;
struct fpolyrec;
struct meshrec;

// The type of polygon that takes no part in an insertion.
inline constexpr int MESH_NOT_INSERTED = 7;

void meiCheckBoundaries(fpolyrec* polygon, meshrec& mesh);
// The plan extent of the polygon's arcs and the mesh nodes, padded by 5 % on every side unless both
// sizes are at most 1e-6.
void meiPolygonMeshExtents(const fpolyrec* polygon, const meshrec& mesh, double& xmin, double& xmax, double& ymin,
                           double& ymax);
// A vertex at the point on the first arc segment within the merge tolerance of it; nothing when a
// feature node or point of the arc's coverage already stands there or no segment is that close.
void meiInsertArcVertexAt(double x, double y, double z, farcrec* arc);
void meiForcePolygonIntoMesh(fpolyrec* polygon, meshrec& mesh);
// The mesh nodes at the arc's points, in order; with add a point without a node gets one (splitting
// the triangle that holds it, or a free node outside every element).
MeshNodeString meiArcNodesInMesh(farcrec* arc, meshrec& mesh, bool add);
// For each polygon given: the old elements it covers (inside its outer loop, outside its holes) and
// the nodes only they used are deleted; then every new element is copied into the mesh on nodes of
// its own.
bool meiInsertIntoOldMesh(meshrec& mesh, const elementlisttype& newElements, const std::vector<fpolyrec*>& polygons);
// Mark 2 spreads from every element so marked to its unmarked neighbours; mark 1 stops it.
void meiSpreadElementMarks(elementlisttype& elements);
