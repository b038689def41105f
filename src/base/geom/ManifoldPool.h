#pragma once
// Pooled manifold records. Records are carved from blocks that live until mnResetManifolds; each kind
// has its own free list, and the New routines take from it before carving, so the Voronoi-cell
// construction can create and drop thousands of records per cell without touching the heap.
#include "base/geom/Manifolds.h"

struct mnRecord {
  mnRecord* next = nullptr;  // the chain the record is on: a caller's list, a free list or a table bucket
  Manifold value;
  bool active = false;       // points: still part of the cell
  bool toCheck = false;      // points: not yet tested by mnClipPoints
  int id = 0;                // planes and points: numbered apart, from two ever-growing counters
};

// A cleared record of the kind (class set, links null; planes and points numbered, points active), or
// null after utOutOfMemory names the routine.
mnRecord* mnNewPlane();
mnRecord* mnNewLine();
mnRecord* mnNewPoint();

// Put the record on its kind's free list and null the caller's pointer (a null pointer is ignored).
void mnFreePlane(mnRecord*& plane);
void mnFreeLine(mnRecord*& line);
void mnFreePoint(mnRecord*& point);
// Put a whole chain, linked through next, on the free list.
void mnFreePlaneList(mnRecord* first);
void mnFreeLineList(mnRecord* first);
// Free every non-null entry and null it; returns the number of points freed.
int mnFreePoints(mnRecord** points, int count);

// mnMakeLine of the two points' coordinates.
Manifold mnLineThroughPoints(const mnRecord& p1, const mnRecord& p2);

// Drops every record, free list and the point table, and restarts the id counters, so that a test starts
// from an empty pool (the program keeps its records and lets the counters grow). Pointers to records are
// invalid afterwards.
void mnResetManifolds();
