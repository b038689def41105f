#pragma once
// Filling the hole a deleted 2D node leaves. The elements around the node form one or more fans; the
// corners of each fan, in counter-clockwise order, form a loop (closed when the fan goes all the way
// round). A closed loop is cut into ear triangles and made Delaunay by edge swaps; an open loop,
// which ends on the mesh boundary, gets triangles only where its chain turns convex. The loops'
// nodes never leave the mesh's node list, so a failed fill loses nothing but the rest of the hole.
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/mesh/ElementRecords.h"

struct meshrec;

using MeshLoop = std::vector<noderec*>;

// One loop per fan of elements around the node; closed when a single fan closes around it.
bool meiMakeNodeListsFromElements(const noderec* node, std::vector<MeshLoop>& loops, bool* closed);
void meiFreeLoops(std::vector<MeshLoop>& loops);
// Deletes every element around the node and the midside nodes they leave without elements.
void meiDeleteElementsAroundNode(meshrec& mesh, noderec* node);
// Deletes the node and its elements and fills the hole; false, before anything is deleted, when the
// loops cannot be built. With draw the window shows the change at once.
bool meiDeleteNodeAndFillHole(meshrec& mesh, noderec* node, bool draw);

// Ear tests on a counter-clockwise loop: the corner at next is convex when afterNext lies left of
// the line from s to next; an ear is empty when no other loop node lies inside or on it.
bool meiIsConvexCorner(const noderec* s, const noderec* next, const noderec* afterNext);
bool meiPointInTriangle(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& p);
bool meiIsEmptyEar(const noderec* s, const noderec* next, const noderec* afterNext, const MeshLoop& loop);
bool meiIsEmptyEarOpen(const MeshLoop& chain, size_t at);
// The triangle (s, next, afterNext) of the default material, quadratic with shared or new midside
// nodes when asked; linked, its material zone registered. Null when it cannot be made.
elementrec* meiAddEarTriangle(meshrec& mesh, elementlisttype& made, noderec* s, noderec* next, noderec* afterNext,
                              bool quadratic);
// Cuts ears off the closed loop until two nodes remain, or until a full turn finds no ear (the rest
// of the hole stays open); false when a triangle could not be made.
bool meiTriangulateLoop(meshrec& mesh, MeshLoop loop, elementlisttype& made, bool quadratic);
// With draw the new triangles are drawn once the swaps are done; an open chain's edges are drawn
// first, since erasing the old elements took them off the window.
bool meiFillClosedLoop(meshrec& mesh, const MeshLoop& loop, bool quadratic, bool draw);
bool meiFillOpenLoop(meshrec& mesh, MeshLoop chain, bool quadratic, bool draw);
bool meiFillOpenLoops(meshrec& mesh, const std::vector<MeshLoop>& loops, bool quadratic, bool draw);
