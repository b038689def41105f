/*
 * Edits the lists that tie nodes, arcs, vertices and polygon sides together. An arc's node entries
 * and its two sides are members of the arc record, so linking allocates nothing, and an arc has to
 * be taken out of those lists before its record goes. Reversal is built from the unlink and link
 * steps. The index from vertex to arc is a separate map on the coverage, which look-ups try before
 * they walk the arcs.
 */
#include "map/features/TopologyLinks.h"

#include <algorithm>
#include <utility>

#include "map/features/AttributeHooks.h"
#include "map/features/FeatureRecords.h"

namespace {

// Unlinks every side of the arc from the loop that starts at head; returns whether one went.
bool removeArcSides(farcsiderec*& head, const farcrec* arc) {
  // Walking by the address of the link treats the head like any other entry. A removed side is
  // reset to its defaults only after its successor has been stored, and so no longer names an arc
  // or polygon.
  bool removed = false;
  for (farcsiderec** at = &head; *at;) {
    farcsiderec* side = *at;
    if (side->arc != arc) {
      at = &side->next;
      continue;
    }
    *at = side->next;
    *side = farcsiderec{};
    removed = true;
  }
  return removed;
}

}  // namespace

void feLinkArcToNode(fpointrec* node, farcrec* arc, int end) {
  farcnodelink& link = end == 0 ? arc->link1 : arc->link2;
  link.arc = arc;
  if (!node || !node->info) return;
  // New entries go to the front. The entry must not be in a list already: linking one that is at
  // the head would make it its own successor.
  link.next = node->info->arcLinks;
  node->info->arcLinks = &link;
}

void feLinkArcToNodes(farcrec* arc) {
  if (arc->startNode) feLinkArcToNode(arc->startNode, arc, 0);
  if (arc->endNode) feLinkArcToNode(arc->endNode, arc, 1);
}

void feUnlinkArcFromNode(fpointrec* node, farcrec* arc) {
  if (!node || !node->info) return;
  // Does not stop at the first hit, because a closed arc has two entries here. After a removal the
  // position stays, so that the entry moved up is tested too.
  for (farcnodelink** at = &node->info->arcLinks; *at;) {
    if ((*at)->arc == arc)
      *at = (*at)->next;
    else
      at = &(*at)->next;
  }
}

void feUnlinkArcFromNodes(farcrec* arc) {
  feUnlinkArcFromNode(arc->startNode, arc);
  feUnlinkArcFromNode(arc->endNode, arc);
}

void feClearNodeArcLinks(fpointlist* list) {
  for (fpointrec* r = list->head; r && r->info; r = r->next) r->info->arcLinks = nullptr;
}

void feReverseArc(farcrec* arc) {
  // The entries must leave their lists before the ends change, since link1 serves the start node
  // and link2 the end node. After reversing an arc from A to B, link1 stands in B's list and link2
  // in A's, both at the front.
  feUnlinkArcFromNodes(arc);
  std::swap(arc->startNode, arc->endNode);
  feLinkArcToNodes(arc);
  for (farcsiderec* side : {&arc->side1, &arc->side2})
    side->direction = side->direction == kSideAlong ? kSideAgainst : kSideAlong;
  fvertexlink* last = nullptr;
  for (fvertexlink* link = arc->vertices; link;) {
    // Saved before the swap, which turns the forward pointer into the backward one. Vertices 1 2 3
    // become 3 2 1, and the old tail ends up as the new head; without vertices the head stays
    // null.
    fvertexlink* next = link->next;
    std::swap(link->next, link->prev);
    last = link;
    link = next;
  }
  arc->vertices = last;
  feReverseArcAttributes(arc, arc->owner);
}

void feDeleteVertex(fpointlist* list, fpointrec*& vertex, farcrec* arc, fvertexlink* entry) {
  if (vertex->prev)
    vertex->prev->next = vertex->next;
  else if (list->head == vertex)
    list->head = vertex->next;
  if (vertex->next) vertex->next->prev = vertex->prev;
  // The entry keeps its own next and prev, so the caller can still step on from it, but its vertex
  // pointer is no longer valid after the delete below.
  if (arc && entry) {
    if (entry->prev)
      entry->prev->next = entry->next;
    else
      arc->vertices = entry->next;
    if (entry->next) entry->next->prev = entry->prev;
  }
  delete vertex;
  vertex = nullptr;
  --list->count;
}

int feGetArcsAtNode(const farcrec* skip, std::vector<farcrec*>& arcs, const fpointrec* node) {
  arcs.clear();
  if (!node || !node->info) return 0;
  // The search through the result drops the second entry of a closed arc.
  for (const farcnodelink* link = node->info->arcLinks; link; link = link->next)
    if (link->arc != skip && std::find(arcs.begin(), arcs.end(), link->arc) == arcs.end()) arcs.push_back(link->arc);
  return static_cast<int>(arcs.size());
}

farcrec* feFindArcBetweenNodes(const fpointrec* a, const fpointrec* b) {
  if (!a || !a->info) return nullptr;
  for (const farcnodelink* link = a->info->arcLinks; link; link = link->next) {
    farcrec* arc = link->arc;
    // For a closed arc both ends are a, so asking with b equal to a finds such an arc.
    const fpointrec* other = arc->startNode == a ? arc->endNode : arc->startNode;
    if (other == b) return arc;
  }
  return nullptr;
}

bool feNodeIsNotArcStart(const farcrec* arc, const fpointrec* node) { return arc->startNode != node; }

void feRemoveArcFromPolygon(fpolyrec* polygon, farcrec* arc) {
  removeArcSides(polygon->outside, arc);
  for (finsidelooprec** at = &polygon->insideLoops; *at;) {
    finsidelooprec* loop = *at;
    // Freed only when this call took out the last side; a hole that had no sides before stays.
    // After freeing, the position already points to the next hole.
    if (removeArcSides(loop->sides, arc) && !loop->sides) {
      *at = loop->next;
      delete loop;
    } else {
      at = &loop->next;
    }
  }
}

void feDetachArcsFromUniversalPolygon(coveragerec* coverage) {
  // When both sides lie in the universal polygon's loops, the first removal resets both, and the
  // test for a null polygon then passes over the second.
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    for (const farcsiderec* side : {&arc->side1, &arc->side2})
      if (side->polygon && side->polygon->id == 0) feRemoveArcFromPolygon(side->polygon, arc);
}

void feBuildVertexArcIndex(coveragerec* coverage) {
  feDropVertexArcIndex(coverage);
  coverage->vertexArcIndex = new fvertexarcindex;
  // emplace keeps the first arc for a vertex record met twice, which matches what a walk from the
  // head of the arc list finds. feIndexVertex overwrites instead.
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    for (const fvertexlink* link = arc->vertices; link; link = link->next)
      coverage->vertexArcIndex->emplace(link->vertex, arc);
}

void feDropVertexArcIndex(coveragerec* coverage) {
  delete coverage->vertexArcIndex;
  coverage->vertexArcIndex = nullptr;
}

void feIndexArcVertices(coveragerec* coverage, farcrec* arc) {
  for (const fvertexlink* link = arc->vertices; link; link = link->next) feIndexVertex(coverage, link->vertex, arc);
}

void feIndexVertex(coveragerec* coverage, const fpointrec* vertex, farcrec* arc) {
  (*coverage->vertexArcIndex)[vertex] = arc;
}

farcrec* feLookUpVertexArc(const coveragerec* coverage, const fpointrec* vertex) {
  if (!coverage->vertexArcIndex) return nullptr;
  const auto found = coverage->vertexArcIndex->find(vertex);
  return found == coverage->vertexArcIndex->end() ? nullptr : found->second;
}

farcrec* feFindArcOfVertex(farcrec* first, const fpointrec* vertex, bool skipIndex) {
  // A hit in the index is returned even if its arc does not come after first in the list. A vertex
  // missing from the index is still searched for in the walk.
  if (!skipIndex && vertex->owner)
    if (farcrec* indexed = feLookUpVertexArc(vertex->owner, vertex)) return indexed;
  for (farcrec* arc = first; arc; arc = arc->next)
    for (const fvertexlink* link = arc->vertices; link; link = link->next)
      if (link->vertex == vertex) return arc;
  return nullptr;
}
