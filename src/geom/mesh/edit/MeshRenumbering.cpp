#include "geom/mesh/edit/MeshRenumbering.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "base/Messages.h"
#include "base/geom/Angles.h"
#include "base/progress/Progress.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/BreaklineInsertion.h"
#include "geom/mesh/edit/ElementUtilities.h"
#include "geom/mesh/edit/MeshEditDrawing.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

std::deque<noderec*>& queue() {
  static std::deque<noderec*> nodes;
  return nodes;
}

void number(noderec* node, meiNumberedRuns& runs) {
  if (node->id) return;
  node->id = ++runs.nodes.maxNodeId;
  noMoveNodeBehind(&runs.nodes, node, runs.lastNode);
  runs.lastNode = node;
}

void number(elementrec* element, meiNumberedRuns& runs) {
  if (element->id) return;
  element->id = ++runs.elements.lastId;
  elMoveElementBehind(&runs.elements, element, runs.lastElement);
  runs.lastElement = element;
}

// Every id goes back to 0, and with clearSelections every selected bit, in one pass over each list.
void resetIds(nodelistrec& nodes, elementlisttype& elements, bool clearSelections) {
  const unsigned char nodeKeep = clearSelections ? ~NODE_SELECTED : 0xFF;
  const unsigned char elementKeep = clearSelections ? ~ELEMENT_SELECTED : 0xFF;
  for (noderec* n = nodes.first.get(); n; n = n->next.get()) {
    n->id = 0, n->mark = 0;
    n->flags &= nodeKeep;
  }
  nodes.maxNodeId = 0;
  for (elementrec* e = elements.head; e; e = e->next) {
    e->id = 0;
    e->flags &= elementKeep;
  }
  elements.lastId = 0;
  meiFreeQ();
}

// Numbers what the front did not reach (all that stands behind the numbered runs) in list order, and
// warns of a disjoint mesh with those items drawn in red.
void finishNumbering(meiNumberedRuns& runs, bool is3D) {
  std::vector<noderec*> nodes;
  std::vector<elementrec*> elements;
  for (noderec* n = runs.lastNode ? runs.lastNode->next.get() : runs.nodes.first.get(); n; n = n->next.get())
    nodes.push_back(n);
  for (elementrec* e = runs.lastElement ? runs.lastElement->next : runs.elements.head; e; e = e->next)
    elements.push_back(e);
  for (noderec* n : nodes) number(n, runs);
  for (elementrec* e : elements) number(e, runs);
  if (nodes.empty() && elements.empty()) return;
  meiDrawUnvisited(nodes, elements, is3D);
  utMessage(MSG_WARNING, "Warning: the grid is disjoint, unvisited items (shown in red) were numbered arbitrarily.");
}

// An element around the node the front turns about, with the node's position and the corners before
// and after it: the turns look through the node's few elements instead of the neighbours' use lists.
struct FanElement {
  elementrec* element;
  int position;
  const noderec* before;
  const noderec* after;
};

void collectFan(const noderec* node, std::vector<FanElement>& fan) {
  fan.clear();
  for (const elementlinkrec* use = node->elementUses; use; use = use->next) {
    elementrec* e = use->element;
    const int k = elLinkSlot(e, use);
    fan.push_back({e, k, e->nodes[elPrevCorner(e, k)], e->nodes[elNextCorner(e, k)]});
  }
}

// The first element of the fan across the side of `from` that starts at the node (acrossAfter) or
// ends at it; null on the mesh boundary.
const FanElement* turnAround(const std::vector<FanElement>& fan, const FanElement& from, bool acrossAfter) {
  for (const FanElement& f : fan)
    if (acrossAfter ? f.before == from.after : f.after == from.before) return &f;
  return nullptr;
}

bool selected(const bdfacerec* face) { return face && (face->flags & BD_SELECTED); }

// A side of a selected boundary face whose neighbour across it is not selected, in the face's
// corner order.
struct BorderEdge {
  noderec* from;
  noderec* to;
};

std::vector<BorderEdge> borderEdges(const std::vector<const bdfacerec*>& faces) {
  std::vector<BorderEdge> edges;
  for (const bdfacerec* f : faces) {
    const int corners = elNumFaceNodes(f->element, f->face);
    for (int k = 0; k < corners; ++k)
      if (!selected(bdGetNeighborBoundaryFace(f, k)))
        edges.push_back({elGetFaceNode(f->element, f->face, k), elGetFaceNode(f->element, f->face, (k + 1) % corners)});
  }
  return edges;
}

// The border turns at a node by more than 30 degrees away from straight on.
bool isCorner(const noderec* before, const noderec* at, const noderec* after) {
  constexpr double kStraight = 3.14159265358979323846, kCornerAngle = 0.52359878;
  const Point3d in{before->x - at->x, before->y - at->y, before->z - at->z};
  const Point3d out{after->x - at->x, after->y - at->y, after->z - at->z};
  return std::fabs(gmAngleBetweenVectors(in, out) - kStraight) > kCornerAngle;
}

// The border edges chained into loops, each split at its corners into straight runs; the longest
// run (the first of equally long ones) starts the renumbering.
std::vector<noderec*> longestStraightRun(const std::vector<BorderEdge>& edges) {
  std::multimap<const noderec*, size_t> startingAt;
  for (size_t i = 0; i < edges.size(); ++i) startingAt.insert({edges[i].from, i});
  std::vector<bool> used(edges.size(), false);
  std::vector<noderec*> best;
  for (size_t first = 0; first < edges.size(); ++first) {
    if (used[first]) continue;
    std::vector<noderec*> loop;
    bool closed = false;
    for (size_t e = first;;) {
      used[e] = true;
      loop.push_back(edges[e].from);
      auto [begin, end] = startingAt.equal_range(edges[e].to);
      auto next = std::find_if(begin, end, [&used](const auto& entry) { return !used[entry.second]; });
      if (next != end) {
        e = next->second;
        continue;
      }
      closed = edges[e].to == loop.front();
      if (!closed) loop.push_back(edges[e].to);
      break;
    }
    // Run ends: the corners, and for an open chain its two ends.
    const size_t n = loop.size();
    std::vector<size_t> ends;
    for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i)
      if (isCorner(loop[(i + n - 1) % n], loop[i], loop[(i + 1) % n])) ends.push_back(i);
    if (!closed) {
      ends.insert(ends.begin(), 0);
      ends.push_back(n - 1);
    } else if (ends.empty()) {
      ends = {0, n - 1};
      closed = false;
    }
    const size_t runs = closed ? ends.size() : ends.size() - 1;
    for (size_t r = 0; r < runs; ++r) {
      const size_t to = r + 1 < ends.size() ? ends[r + 1] : ends.front() + n;
      std::vector<noderec*> run;
      for (size_t i = ends[r]; i <= to; ++i) run.push_back(loop[i % n]);
      if (run.size() > best.size()) best = std::move(run);
    }
  }
  return best;
}

// The rows across the selection, from the run on: each node of the list, in order, adds the nodes
// next to it across its selected faces, turning around it from the first face of its fan. When the
// node that ends a row has had its turn, the node listed last ends the next row, and the faces of
// the finished row leave the walk. The selection itself is not changed: the walk keeps its own copy.
class SelectionRows {
 public:
  explicit SelectionRows(const std::vector<const bdfacerec*>& faces) : selected_(faces.begin(), faces.end()) {
    for (const bdfacerec* f : faces)
      for (int k = 0; k < elNumFaceNodes(f->element, f->face); ++k)
        marks_[elGetFaceNode(f->element, f->face, k)] = kOnSelection;
  }

  std::vector<noderec*> From(std::vector<noderec*> list, const meshrec& mesh) {
    for (noderec* n : list) marks_[n] |= kListed;
    if (!list.empty()) marks_[list.back()] |= kRowEnd;
    size_t rowFirst = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      noderec* a = list[i];
      if (bdfacerec* first = FirstOfFan(a)) AddAround(a, first, list);
      if (!(marks_[a] & kRowEnd)) continue;
      marks_[list.back()] |= kRowEnd;
      for (size_t j = rowFirst; j <= i; ++j)
        for (bdfacerec* f : FacesAt(list[j])) selected_.erase(f);
      rowFirst = i + 1;
      scratch_.clear();
    }
    for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
      if (const auto m = marks_.find(n); m != marks_.end() && (m->second & (kOnSelection | kListed)) == kOnSelection) {
        marks_[n] |= kListed;
        list.push_back(n);
      }
    return list;
  }

 private:
  static constexpr int kListed = 1, kRowEnd = 2, kOnSelection = 4;

  static std::vector<bdfacerec*> FacesAt(const noderec* node) {
    std::vector<bdfacerec*> faces;
    const auto* record = static_cast<const bdnoderec*>(node->boundaryLink);
    for (const bdfacelink* link = record ? record->faces : nullptr; link; link = link->next) faces.push_back(link->face);
    return faces;
  }
  bool IsSelected(const bdfacerec* f) const { return f && selected_.count(f); }
  static noderec* Before(const bdfacerec* f, const noderec* node) {
    const int n = elNumFaceNodes(f->element, f->face);
    return elGetFaceNode(f->element, f->face, (elGetNodePositionInFace(f->element, f->face, node) + n - 1) % n);
  }

  // The node's first selected face, turned back while the face before it is selected; a fan of
  // selected faces that closes around the node stops where it began.
  bdfacerec* FirstOfFan(const noderec* node) {
    bdfacerec* start = nullptr;
    for (bdfacerec* f : FacesAt(node))
      if (IsSelected(f)) {
        start = f;
        break;
      }
    if (!start) return nullptr;
    bdfacerec* f = start;
    for (bdfacerec* b; (b = bdGetNeighborBoundaryFaceBefore(f, node)) && IsSelected(b) && b != start;) f = b;
    return f;
  }

  // Turning forwards around a from the face, the node before a in each face joins the list while it
  // lies on the selection and is not listed; the faces at it that reach a listed node are passed
  // over from then on.
  void AddAround(noderec* a, bdfacerec* f, std::vector<noderec*>& list) {
    const size_t turns = FacesAt(a).size();
    for (size_t turned = 0; f && turned <= turns; f = bdGetNeighborBoundaryFaceAfter(f, a), ++turned) {
      if (scratch_.count(f)) continue;
      noderec* p = Before(f, a);
      if ((marks_[p] & (kOnSelection | kListed)) != kOnSelection) break;
      list.push_back(p);
      marks_[p] |= kListed;
      for (bdfacerec* g : FacesAt(p))
        if (IsSelected(g) && ReachesAnotherListed(g, p)) scratch_.insert(g);
    }
    for (bdfacerec* g : FacesAt(a))
      if (IsSelected(g)) scratch_.insert(g);
  }

  bool ReachesAnotherListed(const bdfacerec* f, const noderec* p) {
    for (int k = 0; k < elNumFaceNodes(f->element, f->face); ++k) {
      const noderec* c = elGetFaceNode(f->element, f->face, k);
      if (c != p && (marks_[c] & kListed)) return true;
    }
    return false;
  }

  std::set<const bdfacerec*> selected_;
  std::set<const bdfacerec*> scratch_;
  std::map<const noderec*, int> marks_;
};

}  // namespace

bool meiEnQ(noderec* node) {
  if (!node || node->mark) return true;
  node->mark = 1;
  queue().push_back(node);
  return true;
}

void meiFreeQ() { queue().clear(); }

bool meiRenumber2DFromQueue(int direction, meiNumberedRuns& runs) {
  constexpr std::size_t kPrefetchDistance = 8;
  const bool turnAfterFirst = direction == 0;
  const int step = direction == 0 ? 1 : -1;
  std::deque<noderec*>& waiting = queue();
  std::vector<FanElement> fan;
  while (!waiting.empty()) {
    noderec* n = waiting.front();
    waiting.pop_front();
    // The use lists thread through other elements' records: asking early for the list of a node a
    // few places back hides most of the wait for its first cell.
    if (waiting.size() > kPrefetchDistance) __builtin_prefetch(waiting[kPrefetchDistance]->elementUses);
    collectFan(n, fan);
    for (const FanElement& first : fan) {
      if (first.element->id) continue;
      const FanElement* s = &first;
      for (const FanElement* b;
           (b = turnAround(fan, *s, turnAfterFirst)) && !b->element->id && b->element != first.element;)
        s = b;
      for (; s && !s->element->id; s = turnAround(fan, *s, !turnAfterFirst)) {
        elementrec* e = s->element;
        number(e, runs);
        const int count = e->numNodes;
        for (int i = 0; i < count; ++i) {
          noderec* visited = e->nodes[((s->position + i * step) % count + count) % count];
          number(visited, runs);
          if (!(visited->flags & NODE_MIDSIDE)) meiEnQ(visited);
        }
      }
    }
  }
  return true;
}

bool meiRenumber3DFromQueue(meiNumberedRuns& runs) {
  while (!queue().empty()) {
    noderec* n = queue().front();
    queue().pop_front();
    for (const elementlinkrec* use = n->elementUses; use; use = use->next) {
      elementrec* e = use->element;
      number(e, runs);
      noderec* adjacent[4] = {};
      int count = 0;
      if (!elGetNodesAdjacentToNode(e, n, &adjacent[0], &adjacent[1], &adjacent[2], &adjacent[3], &count)) continue;
      for (int i = 0; i < count; ++i) {
        if (adjacent[i]->id) continue;
        number(adjacent[i], runs);
        meiEnQ(adjacent[i]);
      }
    }
  }
  return true;
}

bool meCanRenumber2DMesh(const elementlisttype& elements) {
  if (!elements.head) {
    utMessage(MSG_ERROR, "Error: this renumbering option only works when elements exist.");
    return false;
  }
  const MeshNodeString* string = meNewest2DNodeString();
  if (!string || string->empty()) {
    utMessage(MSG_WARNING, "You must select a string first.");
    return false;
  }
  if (string->front()->flags & NODE_MIDSIDE) {
    utMessage(MSG_ERROR, "ERROR: Renumbering cannot begin on a midside node.");
    return false;
  }
  if (std::set<const noderec*>(string->begin(), string->end()).size() != string->size()) {
    utMessage(MSG_ERROR, "ERROR: Duplicate nodes in the node string.");
    return false;
  }
  return true;
}

bool meRenumberNodesAndElements(elementlisttype& elements, meshrec& mesh) {
  // A mesh made from the map has no string of the user's: its front starts at its first node.
  const bool fromMap = meiIsMeshingFromMap() && mesh.nodes.first;
  if (fromMap) meGet2DNodeStrings().insert(meGet2DNodeStrings().begin(), MeshNodeString{mesh.nodes.first.get()});
  if (!meCanRenumber2DMesh(elements)) {
    if (fromMap) meGet2DNodeStrings().erase(meGet2DNodeStrings().begin());
    return false;
  }
  const MeshNodeString string = *meNewest2DNodeString();
  resetIds(mesh.nodes, elements, true);
  int direction = 0;
  if (string.size() >= 2) {
    const noderec* probe = (string[1]->flags & NODE_MIDSIDE) && string.size() >= 3 ? string[2] : string[1];
    if (elIsBoundaryNode(string[0]) && elIsBoundaryNode(string[1]) && !elFindElementWithPrevCorner(string[0], probe))
      direction = 1;
  }
  // Linear elements number the string first; quadratic ones number it as the front reaches it.
  const bool linear = elIsLinear2D(mesh.elements.head);
  meiNumberedRuns runs{mesh.nodes, elements};
  for (noderec* n : string) {
    if (!n->elementUses) continue;
    meiEnQ(n);
    if (linear) number(n, runs);
  }
  meiRenumber2DFromQueue(direction, runs);
  meiFreeQ();
  finishNumbering(runs, false);
  meClear2DNodeStrings();
  return true;
}

void meRenumberMesh(meshrec* mesh) {
  if (!mesh) return;
  if (mesh->subdomains)
    mesh->RenumberWithSubdomains();
  else
    meRenumberNodesAndElements(mesh->elements, *mesh);
}

std::vector<noderec*> meiCreate3dNodeStringFromBoundaryFaces(meshrec& mesh) {
  std::vector<const bdfacerec*> faces;
  for (const bdfacerec* f = mesh.boundaryFaces; f; f = f->next)
    if (selected(f)) faces.push_back(f);
  if (faces.empty()) {
    utMessage(MSG_WARNING,
              "Renumbering cannot be done.  At least one boundary face must be selected.  Select some boundary "
              "faces and retry.");
    return {};
  }
  const std::vector<BorderEdge> border = borderEdges(faces);
  if (border.empty()) {
    utMessage(MSG_WARNING,
              "Renumbering cannot be done if all boundary faces are selected.  Unselect some of the boundary faces "
              "and retry.");
    return {};
  }
  return SelectionRows(faces).From(longestStraightRun(border), mesh);
}

bool meCanRenumber3DMesh(meshrec& mesh) {
  if (!mesh.elements.head) {
    utMessage(MSG_ERROR, "Error: this renumbering option only works when 3D elements exist.");
    return false;
  }
  return !meiCreate3dNodeStringFromBoundaryFaces(mesh).empty();
}

void meiRenumber3DNodesAndElements(meshrec& mesh) {
  if (!mesh.elements.head) {
    utMessage(MSG_ERROR, "Error: this renumbering option only works when 3D elements exist.");
    return;
  }
  EWaitCursor busy;
  busy.Begin();
  const std::vector<noderec*> start = meiCreate3dNodeStringFromBoundaryFaces(mesh);
  if (start.empty()) return;
  resetIds(mesh.nodes, mesh.elements, false);
  meiNumberedRuns runs{mesh.nodes, mesh.elements};
  for (noderec* n : start) {
    meiEnQ(n);
    number(n, runs);
  }
  meiRenumber3DFromQueue(runs);
  meiFreeQ();
  finishNumbering(runs, true);
}
