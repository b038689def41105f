#pragma once
// Making coverages and feature objects, and freeing a coverage's objects in bulk. The allocators
// link each new record into its coverage, give it its feature id and tell the attribute hooks:
//   - free points and nodes take the next value of the program-wide counter feNodeIdCounter;
//   - arcs and arc groups are numbered from 1 and polygons from 0 per coverage; while a list's idGap
//     is set the lowest hole is filled first, else the id goes one past the end.
// Out of memory gives the warning "Out of memory in <routine>" and a null result; nothing else
// changes and the caller gives up its operation.
#include <cstdint>

#include "base/geom/Point3d.h"

class ETreeItem;
class coveragerec;
struct fcoveragelist;
struct fpointlist;
struct fpointrec;
struct farcrec;
struct fpolyrec;
struct farcgrouprec;

// A coverage named "new coverage" with its universal polygon. With a list it gets a number unique
// there and is appended; with withTreeItem its item goes under the parent (null: the map root).
void feNewFeatureCoverage(coveragerec** out, fcoveragelist* list, bool withTreeItem, ETreeItem* parent);
// type 'p' free point, 'n' node, anything else a vertex; at the position, or the origin for null.
void feNewFeaturePoint(coveragerec* coverage, fpointrec** out, unsigned char type, const Point3d* position);
void feNewFeaturePointByRef(coveragerec*& coverage, fpointrec** out, unsigned char type, const Point3d* position);
// Turns the record (in the list or in no list) into a free point or node ('p', 'n': it gets a new id
// and goes to the front of the list, its type byte left at 'n') or into a vertex (anything else: its
// feature data go, it stays where it is). Counts are the caller's. False, with the record unchanged,
// when memory runs out.
bool feSetFeaturePointType(fpointlist* list, fpointrec* record, unsigned char type);
// The conversions' name for the same change of a point's kind within the coverage's node list.
inline bool feSetPointKind(fpointlist* list, fpointrec* record, unsigned char kind) {
  return feSetFeaturePointType(list, record, kind);
}
// An arc with no ends, no vertices and both sides free.
void feNewFeatureArc(coveragerec* coverage, farcrec** out);
// A polygon without loops; returns the coverage's new polygon count.
std::int32_t feNewFeaturePoly(coveragerec* coverage, fpolyrec** out);
// A group of the coverage's selected arcs.
void feNewFeatureArcGroup(coveragerec* coverage, farcgrouprec** out);

// Frees every record of the list with its feature data ('p' removes the free points' attribute rows).
// Vertices of arcs that still exist must not be freed this way before their arcs.
void feFreePointList(fpointlist* list, unsigned char type);
// Frees every arc with its vertex links and property arrays; the vertex records, the node links and
// the polygon loops are left to the caller.
void feFreeAllArcs(coveragerec* coverage);
// Empties the polygon list without freeing a polygon and makes a new universal polygon.
void feResetPolygonList(coveragerec* coverage);
void feClearPointListHeader(fpointlist* list);
void feClearArcListHeader(coveragerec* coverage);
