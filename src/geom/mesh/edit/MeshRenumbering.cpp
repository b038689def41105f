#include "geom/mesh/edit/MeshRenumbering.h"

#include <deque>
#include <set>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/ElementUtilities.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshIdSorts.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

std::deque<noderec*>& queue() {
  static std::deque<noderec*> nodes;
  return nodes;
}

void number(noderec* node, nodelistrec& nodes) {
  if (!node->id) node->id = ++nodes.maxNodeId;
}

void resetIds(nodelistrec& nodes, elementlisttype& elements) {
  for (noderec* n = nodes.first.get(); n; n = n->next.get()) n->id = 0, n->mark = 0;
  nodes.maxNodeId = 0;
  for (elementrec* e = elements.head; e; e = e->next) e->id = 0;
  elements.lastId = 0;
  meiFreeQ();
}

// Numbers what the front did not reach, relinks both lists in id order and warns of a disjoint mesh.
void finishNumbering(nodelistrec& nodes, elementlisttype& elements) {
  bool disjoint = false;
  for (noderec* n = nodes.first.get(); n; n = n->next.get())
    if (!n->id) number(n, nodes), disjoint = true;
  for (elementrec* e = elements.head; e; e = e->next)
    if (!e->id) e->id = ++elements.lastId, disjoint = true;
  bool failed = false;
  daSortNodesById(nodes, &failed);
  daSortElementsById(elements, &failed);
  if (failed) utOutOfMemory("meRenumberNodesAndElements");
  if (disjoint)
    utMessage(MSG_WARNING, "Warning: the grid is disjoint, unvisited items (shown in red) were numbered arbitrarily.");
}

bool selected(const bdfacerec* face) { return face && (face->flags & BD_SELECTED); }

}  // namespace

bool meiEnQ(noderec* node) {
  if (!node || node->mark) return true;
  node->mark = 1;
  queue().push_back(node);
  return true;
}

void meiFreeQ() { queue().clear(); }

bool meiRenumber2DFromQueue(int direction, nodelistrec& nodes, elementlisttype& elements) {
  const auto after = meiElementAcrossEdgeAfterNode, before = meiElementAcrossEdgeBeforeNode;
  const auto backward = direction == 0 ? after : before;
  const auto forward = direction == 0 ? before : after;
  const int step = direction == 0 ? 1 : -1;
  while (!queue().empty()) {
    noderec* n = queue().front();
    queue().pop_front();
    for (const elementlinkrec* use = n->elementUses; use; use = use->next) {
      elementrec* e = use->element;
      if (e->id) continue;
      elementrec* s = e;
      for (elementrec* b = backward(s, n); b && !b->id && b != e; b = backward(s, n)) s = b;
      while (s && !s->id) {
        s->id = ++elements.lastId;
        const int k = elGetNodeIndex(s, n), count = s->numNodes;
        for (int i = 0; i < count; ++i) {
          noderec* visited = s->nodes[((k + i * step) % count + count) % count];
          number(visited, nodes);
          if (!(visited->flags & NODE_MIDSIDE)) meiEnQ(visited);
        }
        s = forward(s, n);
      }
    }
  }
  return true;
}

bool meiRenumber3DFromQueue(nodelistrec& nodes, elementlisttype& elements) {
  while (!queue().empty()) {
    noderec* n = queue().front();
    queue().pop_front();
    for (const elementlinkrec* use = n->elementUses; use; use = use->next) {
      elementrec* e = use->element;
      if (!e->id) e->id = ++elements.lastId;
      noderec* adjacent[4] = {};
      int count = 0;
      if (!elGetNodesAdjacentToNode(e, n, &adjacent[0], &adjacent[1], &adjacent[2], &adjacent[3], &count)) continue;
      for (int i = 0; i < count; ++i) {
        if (adjacent[i]->id) continue;
        number(adjacent[i], nodes);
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
  if (!meCanRenumber2DMesh(elements)) return false;
  const MeshNodeString string = *meNewest2DNodeString();
  resetIds(mesh.nodes, elements);
  int direction = 0;
  if (string.size() >= 2) {
    const noderec* probe = (string[1]->flags & NODE_MIDSIDE) && string.size() >= 3 ? string[2] : string[1];
    if (elIsBoundaryNode(string[0]) && elIsBoundaryNode(string[1]) && !elFindElementWithPrevCorner(string[0], probe))
      direction = 1;
  }
  // Linear elements number the string first; quadratic ones number it as the front reaches it.
  const bool linear = elIsLinear2D(mesh.elements.head);
  for (noderec* n : string) {
    if (!n->elementUses) continue;
    meiEnQ(n);
    if (linear) number(n, mesh.nodes);
  }
  meiRenumber2DFromQueue(direction, mesh.nodes, elements);
  meiFreeQ();
  finishNumbering(mesh.nodes, elements);
  meClearMeshSelections(mesh);
  return true;
}

std::vector<noderec*> meiCreate3dNodeStringFromBoundaryFaces(meshrec& mesh) {
  std::vector<noderec*> border, inside;
  std::set<const noderec*> listed;
  bool anySelected = false;
  for (bdfacerec* f = mesh.boundaryFaces; f; f = f->next) {
    if (!selected(f)) continue;
    anySelected = true;
    const int corners = elNumFaceNodes(f->element, f->face);
    for (int k = 0; k < corners; ++k) {
      if (selected(bdGetNeighborBoundaryFace(f, k))) continue;
      noderec* ends[2] = {elGetFaceNode(f->element, f->face, k), elGetFaceNode(f->element, f->face, (k + 1) % corners)};
      for (noderec* n : ends)
        if (listed.insert(n).second) border.push_back(n);
    }
  }
  if (!anySelected) {
    utMessage(MSG_WARNING,
              "Renumbering cannot be done.  At least one boundary face must be selected.  Select some boundary "
              "faces and retry.");
    return {};
  }
  if (border.empty()) {
    utMessage(MSG_WARNING,
              "Renumbering cannot be done if all boundary faces are selected.  Unselect some of the boundary faces "
              "and retry.");
    return {};
  }
  for (bdfacerec* f = mesh.boundaryFaces; f; f = f->next) {
    if (!selected(f)) continue;
    for (int k = 0; k < elNumFaceNodes(f->element, f->face); ++k) {
      noderec* n = elGetFaceNode(f->element, f->face, k);
      if (listed.insert(n).second) inside.push_back(n);
    }
  }
  border.insert(border.end(), inside.begin(), inside.end());
  return border;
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
  resetIds(mesh.nodes, mesh.elements);
  for (noderec* n : start) {
    meiEnQ(n);
    number(n, mesh.nodes);
  }
  meiRenumber3DFromQueue(mesh.nodes, mesh.elements);
  meiFreeQ();
  finishNumbering(mesh.nodes, mesh.elements);
}
