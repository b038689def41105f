#pragma once
// Walking a loop that the tracer has marked: from the start node along the arc marked first, at
// each node on to the walked arc of the sharpest right turn, until the start node comes back. The
// ring collection and the assembler both walk this way, so the points and the sides agree.
#include <functional>

class coveragerec;
struct fpointrec;
struct farcrec;

// visit(arc, reversed, node the arc is entered from); marks each arc collected.
void feiWalkMarkedLoop(const fpointrec* start, farcrec* first,
                       const std::function<void(farcrec*, bool, const fpointrec*)>& visit);
// The arc at the node marked first by the last trace.
farcrec* feiFindFirstArcAt(const fpointrec* node);
void feiClearCollectedMarks(coveragerec* coverage);
