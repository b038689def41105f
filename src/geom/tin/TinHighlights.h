#pragma once
// The highlights of TIN triangles and vertex strings (the exclusive-or look of the selection drawing).
// With the flag each routine enters the highlight state itself; without it, it draws with the state
// the caller has set up.
#include <vector>

struct tintrianglerec;
struct vertexrec;

// The filled triangle, with the line width of the triangle edges plus 2.
void dpHighlightTinTriangle(const tintrianglerec& triangle, bool xorFlag);
// A point of twice the TIN vertex size.
void dpHighlightStringVertex(const vertexrec& vertex, bool xorFlag);
// The segment with the triangle-edge line attribute in the background colour, 2 pixels wider; nothing
// while triangle edges are off.
void dpHighlightStringSegment(const vertexrec& from, const vertexrec& to, bool xorFlag);
// Its first vertex, then for each next vertex the segment to it and the vertex.
void dpHighlightVertexString(const std::vector<vertexrec*>& string, bool xorFlag);
