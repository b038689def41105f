#pragma once
// Parallel copies of arcs at a plan distance to their right or left.
class coveragerec;
struct farcrec;

// Adds one copy of the arc with its own two nodes and vertices, every point moved sideways by the distance
// (the average of the two segment normals at an interior point, not scaled back to length 1); z is kept.
// A copy that cannot be completed leaves nothing behind. Returns the copy or null.
farcrec* feOffsetArc(coveragerec* coverage, const farcrec* arc, double distance, bool rightSide);
