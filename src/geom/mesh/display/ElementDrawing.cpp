/*
 * Reads one element's nodes as world points and hands them to the drawing callbacks, either as
 * separate edge lines or as one filled facet.
 */
#include "geom/mesh/display/ElementDrawing.h"

#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementTopology2D.h"

namespace {

Point3d nodePoint(const elementrec& element, int position) {
  const noderec* node = element.nodes[static_cast<size_t>(position)];
  return {node->x, node->y, node->z};
}

}  // namespace

void dpDrawElementEdges(const elementrec& element, bool all) {
  if (!(element.flags & ELEMENT_SHOWN)) return;
  for (int i = 0; i < element.numNodes; ++i) {
    // With all unset, an edge between two elements is left out, so drawing a whole mesh this way
    // leaves its outline and the rims of its holes.
    if (!all && elGetEdgeNeighbor(&element, i)) continue;
    dpDrawLine(nodePoint(element, i), nodePoint(element, elNextNode(&element, i)));
  }
}

void dpFillElement(const elementrec& element) {
  if (!(element.flags & ELEMENT_SHOWN)) return;
  drColor color;
  dpGetColor(&color);
  std::vector<Point3d> corners;
  for (int i = 0; i < element.numNodes; ++i) corners.push_back(nodePoint(element, i));
  // The one colour passed is the colour current at the time of the call.
  dpDrawFacet(element.numNodes, corners.data(), nullptr, 1, &color, 0, 0);
}
