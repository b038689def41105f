/*
 * Turns the mesh selection into node, face and edge sets of the one ADH simulation, and turns sets
 * back into selections or highlights. The sets hold mesh ids rather than pointers, so showing one
 * looks its members up again in the current mesh. Face sets have a second list in faceSetFaceLists
 * that must stay in step, and edge sets share the list of edges already taken. The per-node flag
 * bytes are read and written here as well.
 */
#include "models/adh/AdhSets.h"

#include <algorithm>

#include "display/SelectionHighlights.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/NodeStrings.h"
#include "geom/mesh/display/NodeStringHighlights.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

// Kept as given, without a range check; adCurrentEdgeSet checks it against the list at each
// reading, as deletions can shorten the list.
int currentEdgeSet = -1;

// Ids 1, 2 and 5 give 6, not the free 3; an empty list gives 1.
template <class Set>
int nextId(const std::vector<Set>& sets) {
  int largest = 0;
  for (const Set& s : sets) largest = std::max(largest, s.id);
  return largest + 1;
}

// The result tells adDeleteFaceSet whether a set went, so that it removes the partner list at the
// same index and no other.
template <class Set>
bool eraseAt(std::vector<Set>& sets, int index) {
  if (index < 0 || index >= static_cast<int>(sets.size())) return false;
  sets.erase(sets.begin() + index);
  return true;
}

}  // namespace

int adNextNodeSetId() { return nextId(adSimulation().nodeSets); }
int adNextFaceSetId() { return nextId(adSimulation().faceSets); }
int adNextEdgeSetId() { return nextId(adSimulation().edgeSets); }

void adCreateNodeSet(const std::string& name) {
  adhnodesetrec set;
  for (const noderec* node : seSelectedMeshNodes(me3DMesh())) set.nodes.push_back(node->id);
  set.id = adNextNodeSetId();
  set.name = name;
  adSimulation().nodeSets.push_back(std::move(set));
}

void adCreateFaceSet(const std::string& name) {
  adhsimrec& sim = adSimulation();
  adhfacesetrec set;
  std::vector<std::pair<int, int>> faces;
  for (const bdfacerec* face = me3DMesh().boundaryFaces; face; face = face->next) {
    // A face without an element has no element id to store, so it is left out even when selected.
    if (!(face->flags & BD_SELECTED) || !face->element) continue;
    set.elements.push_back(face->element->id);
    set.faces.push_back(face->face);
    faces.emplace_back(face->element->id, face->face);
  }
  set.id = adNextFaceSetId();
  set.name = name;
  sim.faceSets.push_back(std::move(set));
  // Pushed together with the set, so that index k means the same face set in both lists.
  sim.faceSetFaceLists.push_back(std::move(faces));
}

std::vector<std::pair<int, int>>& adKnownEdges() {
  static std::vector<std::pair<int, int>> edges;
  return edges;
}

void adCreateEdgeSet(const std::string& name) {
  std::vector<std::pair<int, int>>& known = adKnownEdges();
  // The new edges are appended to the known list and their number is returned, so the set is the
  // tail of that list. With 10 edges known and 3 added, it takes those at 10 to 12; with none
  // added the set is created empty.
  const int added = seCollectNodeStringEdges(known);
  adhedgesetrec set;
  set.edges.assign(known.end() - added, known.end());
  set.id = adNextEdgeSetId();
  set.name = name;
  adSimulation().edgeSets.push_back(std::move(set));
}

void adDeleteNodeSet(int index) { eraseAt(adSimulation().nodeSets, index); }

void adDeleteFaceSet(int index) {
  adhsimrec& sim = adSimulation();
  if (eraseAt(sim.faceSets, index)) eraseAt(sim.faceSetFaceLists, index);
}

// The set's edges stay in adKnownEdges, so deleting it does not free them for a later set.
void adDeleteEdgeSet(int index) { eraseAt(adSimulation().edgeSets, index); }

int adCurrentEdgeSet() {
  return currentEdgeSet >= 0 && currentEdgeSet < static_cast<int>(adSimulation().edgeSets.size()) ? currentEdgeSet
                                                                                                   : -1;
}

void adSetCurrentEdgeSet(int index) { currentEdgeSet = index; }

void adSelectNodeSet(const adhnodesetrec& set) {
  for (int id : set.nodes) seSelectMeshNodeById(me3DMesh(), id);
}

void adSelectFaceSet(const adhfacesetrec& set) {
  meshrec& mesh = me3DMesh();
  // The two lists are parallel; if their lengths differ, the unpaired rest is ignored.
  const std::size_t count = std::min(set.faces.size(), set.elements.size());
  for (std::size_t k = 0; k < count; ++k)
    if (elementrec* element = elFindElementById(&mesh.elements, set.elements[k]))
      seSelectBoundaryFace(element, set.faces[k]);
}

void adClearNodeSelection() { seClearSelectedNodes(me3DMesh(), false); }
void adClearFaceSelection() { seClearSelectedBoundaryFaces(false); }

void adDrawEdgeSetHighlight(int index) {
  const std::vector<adhedgesetrec>& sets = adSimulation().edgeSets;
  if (index < 0 || index >= static_cast<int>(sets.size())) return;
  const meshrec& mesh = me3DMesh();
  const auto& edges = sets[index].edges;
  dpDrawHighlightOnWindow([&] {
    for (std::size_t i = 0; i < edges.size(); ++i) {
      const noderec* first = noFindNodeById(&mesh.nodes, edges[i].first);
      const noderec* second = noFindNodeById(&mesh.nodes, edges[i].second);
      if (!first || !second) continue;
      dpHighlightNodeStringNode(*first, mesh.moduleKind, true);
      // Marks go to first nodes because a mark drawn twice in exclusive-or would vanish. For edges
      // (1,2) and (2,3), nodes 1 and 2 are marked as first nodes and node 3 here, once each.
      if (i + 1 == edges.size()) dpHighlightNodeStringNode(*second, mesh.moduleKind, true);
      dpHighlightNodeStringSegment(*first, *second, true);
    }
  });
}

// The old set must be drawn before the index changes, as this second drawing is what erases it. It
// relies on the current set's highlight being on the screen.
void adMoveEdgeHighlight(int index) {
  adDrawEdgeSetHighlight(adCurrentEdgeSet());
  adSetCurrentEdgeSet(index);
  adDrawEdgeSetHighlight(index);
}

unsigned char adGetNodeFlags(int nodeId) {
  const auto& flags = adSimulation().nodeFlags;
  if (!flags || nodeId < 1 || nodeId > static_cast<int>(flags->size())) return 0;
  return (*flags)[nodeId - 1];
}

bool adSetNodeFlags(int nodeId, unsigned char value) {
  if (nodeId < 1) return false;
  auto& flags = adSimulation().nodeFlags;
  const int count = me3DMesh().nodes.numNodes;
  if (!flags && count <= 0) return false;
  if (!flags) flags.emplace();
  // Growing keeps the bytes already stored. With 8 bytes and a mesh of 10 nodes, id 9 grows the
  // array to 10 and writes index 8; id 11 grows it too but is then refused.
  if (nodeId > static_cast<int>(flags->size()) && count > static_cast<int>(flags->size()))
    flags->resize(static_cast<std::size_t>(count), 0);
  if (nodeId > static_cast<int>(flags->size())) return false;
  (*flags)[nodeId - 1] = value;
  return true;
}
