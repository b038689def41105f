#pragma once
// The world-node hash of one refinement pass: every new point (edge midpoint, face centre, centroid)
// is looked up by location, so elements that share an edge or a face get the same node for it. A
// location already held by a mesh node, or made earlier in the pass, yields that node; any other
// yields a new node at the head of the mesh's node list. The hash keeps no copy of the locations: it
// compares against its nodes, so a pass moves no hashed node until the hash is freed.
#include "base/geom/Point3d.h"

struct noderec;
struct nodelistrec;

// Sizes the table from the mesh (or from the selection when the selected elements are refined) and
// takes the box of the mesh's nodes. 0, or 1 after an out-of-memory report.
int mriSetUpWorldNodesHashing(bool is3D);
// nodes[i] becomes the node of points[i]; new nodes get ids in the order of the points. All or
// nothing: on failure (1, reported) the nodes made by this call are gone again.
int mriHashNewPoints(noderec** nodes, const Point3d* points, int n, bool is3D);
// Asks ahead for the slots where the points will be looked up: a pass names the next element's new
// points while it splits the current one, so that their slots have come from memory by then.
void mriPrefetchHashSlots(const Point3d* points, int n);
// Sets up the hash for the 3D mesh and enters every 3D node. 0, or 1 after a report.
int mriHashMeshNodes();
int mriFreeWorldNodesHashing();

// Enters an existing node; a location held already keeps its first node. 1 when out of memory
// (unreported: the caller names itself).
int mriEnterNodeInWorldHash(noderec* node);
// Enters every node of the list in list order, as one call each would. 1 when out of memory
// (unreported).
int mriEnterNodeListInWorldHash(const nodelistrec& list);
// Entries made so far, and taking back the newest ones (a failed template); the hash reads their
// nodes to do so, so it comes before those nodes are freed.
int mriWorldHashEntryCount();
void mriForgetWorldHashEntriesFrom(int count);
