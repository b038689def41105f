#pragma once
// Walks the straight segment between two nodes of a 2D mesh across its elements and lists the element
// edges it crosses, so that mesh generation can insert a breakline between existing nodes. Cost: the
// number of elements crossed times the nodes per element. Crossings use gmSegmentsIntersect with
// gmTolerance, so a segment through an intermediate node crosses one of the edges meeting there and the
// walk goes on from it.
#include <optional>
#include <vector>

#include "base/geom/MeshAccess.h"

// One crossed edge: its nodes in the crossed element's ring order, the crossing, and the z there on the
// segment and on the edge.
struct gmMeshCrossing {
  int firstNode = -1;
  int secondNode = -1;
  double x = 0.0;
  double y = 0.0;
  double zSegment = 0.0;
  double zEdge = 0.0;
};

// The crossings from a to b, the last crossing first; empty when the segment crosses no edge (a and b
// share an element) or leaves the mesh at once. Nothing comes back when the walk would cross an edge a
// second time, which only an inconsistent mesh makes it do.
std::optional<std::vector<gmMeshCrossing>> gmTraceSegmentThroughMesh(const gmMeshAccess& mesh, int a, int b);

// The first edge crossed, seen from a: tests in each element of a's list the edges that do not touch
// a. Returns the element, or -1 with crossing cleared (also for a missing a or b).
int gmFirstMeshCrossing(const gmMeshAccess& mesh, int a, int b, gmMeshCrossing& crossing);
// The next edge crossed in the element beyond the edge (pa, pb) just crossed. Returns that element, or
// -1 with the crossing's nodes cleared when there is none or the segment leaves it by no other edge.
int gmNextMeshCrossing(const gmMeshAccess& mesh, int pa, int pb, int a, int b, gmMeshCrossing& crossing);
