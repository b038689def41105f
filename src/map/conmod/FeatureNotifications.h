#pragma once
// How a coverage's attribute rows follow the edits of its features: one row per free point, arc,
// arc group and polygon (but the universal polygon). Each call finds the coverage's attribute set
// and does nothing when the coverage, the feature or the set is missing. Nodes and vertices have
// no rows; the values of an arc's end nodes sit in its row and move with splits, joins and
// reversals.
class coveragerec;
struct fnodeinforec;
struct fpointrec;
struct farcrec;
struct farcgrouprec;
struct fpolyrec;

// type 'p' free point; nodes and vertices add no row.
void fcOnPointCreated(coveragerec* coverage, const fnodeinforec* info, unsigned char type);
void fcOnArcCreated(coveragerec* coverage, const farcrec* arc);
void fcOnArcGroupCreated(coveragerec* coverage, const farcgrouprec* group);
void fcOnPolygonCreated(coveragerec* coverage, const fpolyrec* polygon);
void fcOnPointDeleted(coveragerec* coverage, const fnodeinforec* info, unsigned char type);
void fcOnArcDeleted(coveragerec* coverage, const farcrec* arc);
void fcOnArcGroupDeleted(coveragerec* coverage, const farcgrouprec* group);
void fcOnPolygonDeleted(coveragerec* coverage, const fpolyrec* polygon);
// The target takes the source's values but its id; the two may lie in different coverages.
void fcOnPointCopied(const fpointrec* target, const fpointrec* source);
void fcOnArcCopied(const farcrec* target, const farcrec* source);
void fcOnArcGroupCopied(const farcgrouprec* target, const farcgrouprec* source);
void fcOnPolygonCopied(const fpolyrec* target, const fpolyrec* source);
// A was split at the node, at fraction x of its old length, into A and B (from the node on).
void fcOnArcSplit(const farcrec* a, const farcrec* b, const fpointrec* node, double x);
// A's end endA was joined to B, whose far end endB it now is; B is deleted afterwards.
void fcOnArcsJoined(const farcrec* a, int endA, const farcrec* b, int endB);
// In the arc's row, each "Node1" column and a "Node2" column right after it exchange their values.
void fcSwapArcNodeAttributes(const farcrec* arc);
