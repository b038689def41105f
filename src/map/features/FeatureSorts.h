#pragma once
// Putting a coverage's lists back into id order after ids were set from outside (readers, merges,
// copies), recounting the list and, for arcs and polygons, recomputing idGap. Each costs one
// sort of packed id keys, O(n log n), and 16 bytes a record meanwhile. Out of memory is reported
// ("feSortFeatureArcs 1" ...) and leaves the list as it was; the result is then false.
struct fpointlist;
struct farclist;
struct fpolylist;

// Free points and nodes by id, vertices after them in no particular order. True at once for a
// count of 0; false when the list turns out empty.
bool feSortFeaturePoints(fpointlist* list);
// idGap: one arc, set unless its id is 1; more, set when some id exceeds its predecessor's by more
// than 1.
bool feSortFeatureArcs(farclist* list);
// As the arcs, with 0 for the single polygon's id.
bool feSortFeaturePolys(fpolylist* list);
