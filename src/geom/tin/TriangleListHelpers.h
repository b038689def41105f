#pragma once
// Whole-list helpers of triangle lists: initialise, number, release and link at the head. None of
// them allocates, reports or touches the vertices' link lists.
struct tintrianglerec;
struct trianglelistrec;

// Count 0, head null; triangles the list still held are not freed.
void trInitTriangleList(trianglelistrec& list);
// Ids 1, 2, 3 ... along the chain from the head, whatever count says; null or empty: nothing.
void trRenumberTriangles(trianglelistrec* list);
// Frees every triangle along next from the head and nulls the head; no count is touched.
void trFreeTriangleChain(tintrianglerec*& head);
// Frees the chain and zeroes the count. References to the triangles kept elsewhere (the vertices'
// links, the point-location hint) are the caller's to clear first.
void trFreeTriangleList(trianglelistrec& list);
// Links the triangle in front of the head; count is the caller's. Nothing when either is null.
void trInsertTriangleAtHead(tintrianglerec* triangle, trianglelistrec* list);
