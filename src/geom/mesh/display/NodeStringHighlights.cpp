#include "geom/mesh/display/NodeStringHighlights.h"

#include "core/drawing/DrawCallbacks.h"
#include "data/NodeList.h"
#include "display/HighlightDrawing.h"

namespace {

constexpr int kSegmentWidth = 3;

}  // namespace

void dpHighlightNodeStringNode(const noderec& node, int moduleKind, bool xorFlag) {
  dpHighlightPoint(node.x, node.y, node.z, xorFlag, moduleKind);
}

void dpHighlightNodeStringSegment(const noderec& from, const noderec& to, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  dpSetLineStyle(0, kSegmentWidth);
  dpDrawLine({from.x, from.y, from.z}, {to.x, to.y, to.z});
}

void dpHighlightNodeString(const std::vector<noderec*>& string, int moduleKind, bool xorFlag) {
  if (string.empty()) return;
  dpHighlightScope highlight(xorFlag);
  dpHighlightNodeStringNode(*string.front(), moduleKind, false);
  for (std::size_t i = 1; i < string.size(); ++i) {
    dpHighlightNodeStringSegment(*string[i - 1], *string[i], false);
    dpHighlightNodeStringNode(*string[i], moduleKind, false);
  }
}
