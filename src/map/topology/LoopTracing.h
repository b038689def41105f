#pragma once
// Finding the closed loops of a coverage's arc network for polygon building. Only selected arcs take
// part. From a start node the walk always takes the sharpest right turn, so the face it walks round
// lies on its right: inside mode ('i') traces the outer boundary of a connected group
// counter-clockwise (a hole to be), outside mode ('o') one bounded face clockwise (a polygon to be).
// A walk that cannot close or closes the wrong way round is retried from another first arc; every
// retry takes one first arc away, so every call ends. The loop found is left in the arcs' work
// flags (unwalked cleared, reversed, first) for the assembler.
#include <vector>

#include "base/geom/Point3d.h"

class coveragerec;
struct fpointrec;
struct farcrec;

// The next start node, pruning dangling arcs from the selection first; null when none is left.
// fresh is 1 for a group that has no polygon yet (trace its hole first), else 0.
fpointrec* feiFindLoopStartNode(coveragerec* coverage, int* fresh);
// 0 when a loop was found and marked, nonzero when none.
int feiTraceLoop(coveragerec* coverage, fpointrec* start, char mode);
// One step of a walk; 1 when an arc was chosen, -1 when none (the in/out values are left alone).
int feiNextLoopArc(coveragerec* coverage, fpointrec** previous, fpointrec** current, farcrec** arc, char mode,
                   bool firstStep, int* reversed, int* closed);
// The ring of the loop marked by the last trace from start (start not repeated); returns its first
// arc, null when start has none.
farcrec* feiGetLoopPoints(coveragerec* coverage, fpointrec* start, std::vector<Point3d>& ring);
// Whether another arc at the node already lies in a hole that has an arc ending at start.
bool feiHoleTouchesNode(const fpointrec* node, const farcrec* arc, const fpointrec* start);

// The counter-clockwise plan angle in [0, 2 pi) at node from from - node to to - node; 0 when either
// vector has no length.
double feiTurnAngle(const Point3d& node, const Point3d& from, const Point3d& to);
// The point of the arc next to the node (for a closed arc at its own node: the first vertex when
// reversed, else the last).
Point3d feiPointNextToNode(const farcrec* arc, const fpointrec* node, bool reversed);
