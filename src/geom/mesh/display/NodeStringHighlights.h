#pragma once
// The marks of mesh node strings: a node mark, a segment between two nodes and the whole string,
// each in exclusive-or when asked, so that drawing one twice takes it off.
#include <vector>

struct noderec;

// A point at the node, three times the point size of its mesh module (the mesh record's module kind).
void dpHighlightNodeStringNode(const noderec& node, int moduleKind, bool xorFlag);
// A line between the two nodes three times as wide as the 3D mesh's element edges.
void dpHighlightNodeStringSegment(const noderec& from, const noderec& to, bool xorFlag);
void dpHighlightNodeString(const std::vector<noderec*>& string, int moduleKind, bool xorFlag);
