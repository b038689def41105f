/*
 * Draws marks for single nodes and segments, and composes the mark of a whole string from those
 * same two functions. Each function opens a highlight scope of its own before it sets a size or
 * width and draws.
 */
#include "geom/mesh/display/NodeStringHighlights.h"

#include "core/drawing/DrawCallbacks.h"
#include "data/NodeList.h"
#include "display/HighlightDrawing.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "wingui/draw/Attributes.h"

namespace {

// Three times the size of the nodes and edges, so a string stands out from selected nodes.
constexpr int kStringScale = 3;
constexpr int kPointMarkerStyle = 1;

}  // namespace

void dpHighlightNodeStringNode(const noderec& node, int moduleKind, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  drSetPointSize(kStringScale * dpGetModulePointSize(moduleKind));
  dpDrawPoint(node.x, node.y, node.z, kPointMarkerStyle);
}

void dpHighlightNodeStringSegment(const noderec& from, const noderec& to, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  // The width comes from the 3D mesh options whatever mesh the string belongs to: an element width
  // of 2 gives 6.
  dpSetLineStyle(0, kStringScale * mdGet3DMeshDispOpts().meshElement.width);
  dpDrawLine({from.x, from.y, from.z}, {to.x, to.y, to.z});
}

void dpHighlightNodeString(const std::vector<noderec*>& string, int moduleKind, bool xorFlag) {
  if (string.empty()) return;
  // This scope carries the exclusive-or for the whole string, so the calls inside it pass false.
  dpHighlightScope highlight(xorFlag);
  dpHighlightNodeStringNode(*string.front(), moduleKind, false);
  // Each place in the string is drawn once, since a repeat in exclusive-or would erase it. Three
  // nodes give node, segment, node, segment, node.
  for (std::size_t i = 1; i < string.size(); ++i) {
    dpHighlightNodeStringSegment(*string[i - 1], *string[i], false);
    dpHighlightNodeStringNode(*string[i], moduleKind, false);
  }
}
