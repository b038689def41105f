#pragma once
// Changing a point's role: a vertex becomes a node by splitting its arc there, a node between two
// arcs becomes a vertex by joining them; and new vertices on arcs, their z interpolated along the
// segment. Segments are numbered from 0 at the start node.
#include <vector>

#include "base/geom/Point3d.h"

class coveragerec;
struct fpointrec;
struct farcrec;
struct fvertexlink;

// Told after a conversion: 1 a vertex became a node, 0 a node became a vertex.
class feConversionObserver {
 public:
  virtual ~feConversionObserver() = default;
  virtual void PointConverted(fpointrec* point, int becameNode) = 0;
};

// Any other node (one arc, three or more, a closed arc twice) is left alone.
void feToggleNodeVertex(fpointrec* point, feConversionObserver* observer);
// Nodes where exactly two distinct arcs meet become vertices of their joined arcs, for arcs just
// made whose attribute rows still hold their defaults (node values are not carried across the
// joins): each run of arcs through such nodes becomes one arc in one pass, so the cost stays linear
// in the points. A run that closes a ring keeps its first node. Other nodes are left alone.
void feDissolveNewNodes(coveragerec* coverage, const std::vector<fpointrec*>& nodes);
void feConvertSelectedVerticesToNodes(coveragerec* coverage, feConversionObserver* observer);
void feConvertSelectedNodesToVertices(coveragerec* coverage, feConversionObserver* observer);
void feSwapSelectedNodesAndVertices(coveragerec* coverage);

// Where a vertex on segment k goes: projected onto it in plan when asked, z interpolated. The
// segment's two vertex entries go to before and after when they are given.
Point3d feiVertexOnSegment(const farcrec* arc, int segment, double x, double y, double z, bool project,
                           fvertexlink** before, fvertexlink** after);
// After the entry (at the head for a null one); the position moves to the new entry.
fpointrec* feInsertVertexAfter(coveragerec* coverage, farcrec* arc, fvertexlink*& position, double x, double y,
                               double z, bool project);
// The vertex at an end of the segment when the point falls exactly on it.
fpointrec* feInsertVertex(coveragerec* coverage, farcrec* arc, int segment, double x, double y, double z,
                          bool project);

// The arcs of a build as they were at its start; a join keeps the arc that is listed here.
void feiSnapshotArcList(coveragerec* coverage);
void feiFreeArcSnapshot();
// An arc that is deleted leaves the snapshot.
void feiForgetSnapshotArc(const farcrec* arc);
