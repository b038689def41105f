#pragma once
// The curtain of 3D element faces that a discharge cross-section arc cuts: the faces with at least
// three corners on the arc, each taken once, from the element on the arc's left.
#include <vector>

#include "base/geom/Point3d.h"

struct elementrec;
struct farcrec;
struct noderec;

// The 3D mesh nodes on the arc in node-list order (plan test, upward-facing boundary nodes or inner
// nodes only).
void fmWash3DNodesOnArc(std::vector<noderec*>& nodes, const farcrec* arc);
// The elements on the arc's left and the index of the face of each that lies along the arc, in
// element-id order.
void fmWashArcSideFaces(const farcrec* arc, std::vector<elementrec*>& elements, std::vector<int>& faces);
// Whether the element lies left of the first segment of the points whose line passes near the
// face's plan centroid; false when none does, or when the element's centre lies on that line.
bool fmWashElementLeftOfArc(int face, const std::vector<Point3d>& arcPoints, const elementrec* element);
