/*
 * Answers read-only questions by walking the linked lists of arcs, sides, loops and vertices, so
 * the cost of a list search grows with its length.
 */
#include "map/topology/TopologyQueries.h"

#include <algorithm>

#include "map/features/FeatureRecords.h"

int feiAssignedSides(const farcrec* arc) { return (arc->side1.polygon != nullptr) + (arc->side2.polygon != nullptr); }

bool feiArcInLoop(const farcsiderec* loop, const farcrec* arc) {
  for (const farcsiderec* side = loop; side; side = side->next)
    if (side->arc == arc) return true;
  return false;
}

// A null polygon has no holes and gives false.
bool feiArcInInsideLoop(const fpolyrec* polygon, const farcrec* arc) {
  for (const finsidelooprec* loop = polygon ? polygon->insideLoops : nullptr; loop; loop = loop->next)
    if (feiArcInLoop(loop->sides, arc)) return true;
  return false;
}

// Unlike the hole test, this needs a polygon that is not null, because its outside loop is read
// first.
bool feiPolygonHoldsArc(const fpolyrec* polygon, const farcrec* arc) {
  return feiArcInLoop(polygon->outside, arc) || feiArcInInsideLoop(polygon, arc);
}

// Null when the arc has no vertices.
fvertexlink* feiLastVertexLink(const farcrec* arc) {
  fvertexlink* last = arc->vertices;
  while (last && last->next) last = last->next;
  return last;
}

std::vector<fpointrec*> feiVerticesInWalkOrder(const farcrec* arc, bool reversed) {
  std::vector<fpointrec*> vertices;
  for (const fvertexlink* link = arc->vertices; link; link = link->next) vertices.push_back(link->vertex);
  // Only the copy is turned round; the arc's own links keep their order.
  if (reversed) std::reverse(vertices.begin(), vertices.end());
  return vertices;
}

bool feiArcExists(const coveragerec* coverage, const farcrec* arc) {
  for (const farcrec* a = coverage->arcs.head; a; a = a->next)
    if (a == arc) return true;
  return false;
}
