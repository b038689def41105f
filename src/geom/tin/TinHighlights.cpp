/*
 * Draws the highlight of a triangle, a vertex, a segment or a whole vertex string, with sizes
 * derived from the TIN display options. The string routine is composed of the vertex and segment
 * ones and holds the highlight state for all of them.
 */
#include "geom/tin/TinHighlights.h"

#include "core/drawing/DrawCallbacks.h"
#include "display/HighlightDrawing.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "wingui/draw/Attributes.h"

namespace {

constexpr int kTinModule = 0;

Point3d positionOf(const vertexrec& vertex) { return {vertex.x, vertex.y, vertex.z}; }

}  // namespace

void dpHighlightTinTriangle(const tintrianglerec& triangle, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  const Point3d corners[3] = {positionOf(*triangle.corner[0]), positionOf(*triangle.corner[1]),
                              positionOf(*triangle.corner[2])};
  dpSetLineStyle(0, tnGetDisplayOptions().triangles.width + 2);
  dpDrawFacet(3, corners, nullptr, 0, nullptr, 0, 1);
}

void dpHighlightStringVertex(const vertexrec& vertex, bool xorFlag) {
  dpHighlightPoint(vertex.x, vertex.y, vertex.z, xorFlag, kTinModule);
}

void dpHighlightStringSegment(const vertexrec& from, const vertexrec& to, bool xorFlag) {
  EDispAttLine edges = tnGetDisplayOptions().triangles;
  if (!edges.IsOn()) return;
  dpHighlightScope highlight(xorFlag);
  drColor background;
  drGetBackgroundColor(&background);
  // The attribute is a local copy, so the new colour and width do not reach the display options. A
  // triangle edge width of 1 gives a line of 3 and a point size of 4.
  edges.SetColor(background);
  edges.width += 2;
  dpSetDispAtt(edges);
  drSetPointSize(edges.width + 1);
  dpDrawLine(positionOf(from), positionOf(to));
}

void dpHighlightVertexString(const std::vector<vertexrec*>& string, bool xorFlag) {
  if (string.empty()) return;
  dpHighlightScope highlight(xorFlag);
  // The pieces get false because the scope above already covers them. Each position in the string
  // is drawn once; under exclusive-or a second drawing would cancel the first.
  dpHighlightStringVertex(*string.front(), false);
  for (size_t i = 1; i < string.size(); ++i) {
    dpHighlightStringSegment(*string[i - 1], *string[i], false);
    dpHighlightStringVertex(*string[i], false);
  }
}
