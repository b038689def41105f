#pragma once
// The consistency checker of a tetrahedralization, for tests and debug builds.
#include <string>
#include <vector>

struct tetralistrec;

// Every fault found, one line each: a tetrahedron of non-positive volume, a neighbour that does not
// point back or does not share the face the other way round, a tetrahedron not reached around one of
// its vertices, or a count that does not match the list. Empty when the tetrahedralization is sound.
std::vector<std::string> taCheckTetrahedralization(const tetralistrec& tetras);

// The interior faces whose far vertex lies strictly inside the circumsphere of the tetrahedron on this
// side, by the exact test: none in a Delaunay tetrahedralization. Each face is counted from both sides.
long long taCountNonDelaunayFaces(const tetralistrec& tetras);
// The edges between two hull faces at which the hull folds inwards, by the exact side test: the far
// corner of one face strictly beyond the other's plane (or the turn about the edge breaks off). None
// when the tetrahedra fill the convex hull. Each edge is counted from both faces.
long long taCountReflexHullEdges(const tetralistrec& tetras);
