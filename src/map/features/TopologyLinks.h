#pragma once
// Making and breaking the intrusive links of a coverage consistently: arcs in their nodes' lists,
// vertices in their arcs, sides in polygon loops; reversing an arc; the adjacency questions of the
// builders and editors; and the optional index from vertex record to arc, built on demand and kept
// current only by the operations that say so (while it is absent every look-up walks the arcs).
#include <vector>

class coveragerec;
struct fpointlist;
struct fpointrec;
struct farcrec;
struct fpolyrec;
struct fvertexlink;

// Hangs the arc's entry for that end (0 start, 1 end) into the node's list; a null node only sets
// the entry's arc.
void feLinkArcToNode(fpointrec* node, farcrec* arc, int end);
// Both ends, each when its node is set; a closed arc stands twice in its node's list.
void feLinkArcToNodes(farcrec* arc);
// Removes every entry of the arc from the node's list.
void feUnlinkArcFromNode(fpointrec* node, farcrec* arc);
void feUnlinkArcFromNodes(farcrec* arc);
// Clears the arc lists of the records from the head up to the first one without feature data.
void feClearNodeArcLinks(fpointlist* list);

// Swaps the ends and reverses the vertex list; the sides keep their polygons, their directions flip
// (a free side becomes 0); the node values of its attribute row change ends with it.
void feReverseArc(farcrec* arc);
// Takes the vertex out of the list (and, given both, its entry out of the arc), frees the record,
// nulls the reference and lowers the count. The entry is the caller's to free.
void feDeleteVertex(fpointlist* list, fpointrec*& vertex, farcrec* arc, fvertexlink* entry);

// The distinct arcs at the node in list order, without skip.
int feGetArcsAtNode(const farcrec* skip, std::vector<farcrec*>& arcs, const fpointrec* node);
// The first arc of a's list whose other end is b.
farcrec* feFindArcBetweenNodes(const fpointrec* a, const fpointrec* b);
bool feNodeIsNotArcStart(const farcrec* arc, const fpointrec* node);

// Takes every side of the arc out of the polygon's loops (an emptied hole is freed).
void feRemoveArcFromPolygon(fpolyrec* polygon, farcrec* arc);
// The same for every side that borders the universal polygon.
void feDetachArcsFromUniversalPolygon(coveragerec* coverage);

void feBuildVertexArcIndex(coveragerec* coverage);
void feDropVertexArcIndex(coveragerec* coverage);
// The coverage must have an index.
void feIndexArcVertices(coveragerec* coverage, farcrec* arc);
void feIndexVertex(coveragerec* coverage, const fpointrec* vertex, farcrec* arc);
farcrec* feLookUpVertexArc(const coveragerec* coverage, const fpointrec* vertex);
// The index entry (unless skipIndex), else the first arc from the given one that holds the vertex.
farcrec* feFindArcOfVertex(farcrec* first, const fpointrec* vertex, bool skipIndex);
