#pragma once
// Small questions about arcs, sides and loops that the builder, the tracer and the clean-up share.
#include <vector>

class coveragerec;
struct fpointrec;
struct farcrec;
struct farcsiderec;
struct fpolyrec;
struct fvertexlink;

// 0 free, 1 half assigned, 2 fully assigned.
int feiAssignedSides(const farcrec* arc);
bool feiArcInLoop(const farcsiderec* loop, const farcrec* arc);
bool feiArcInInsideLoop(const fpolyrec* polygon, const farcrec* arc);
// Whether any loop of the polygon holds the arc.
bool feiPolygonHoldsArc(const fpolyrec* polygon, const farcrec* arc);
fvertexlink* feiLastVertexLink(const farcrec* arc);
std::vector<fpointrec*> feiVerticesInWalkOrder(const farcrec* arc, bool reversed);
// The arc is in the coverage's arc list; the arc itself is not read, so it may be a freed one.
bool feiArcExists(const coveragerec* coverage, const farcrec* arc);
