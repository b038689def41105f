#include "edit/selection/NodeStrings.h"

#include <algorithm>
#include <new>
#include <set>

#include "base/Messages.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/MeshPicking.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/StringSteps.h"
#include "edit/selection/VertexStrings.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/display/NodeStringHighlights.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kMeshCode2D = 2;

// The list whose newest string is open; null when none is.
std::vector<MeshNodeString>* openList = nullptr;

meshrec& meshOf(const std::vector<MeshNodeString>& list) {
  return &list == &meGet2DNodeStrings() ? me2DMesh() : me3DMesh();
}

StringMarks<noderec> marksOf(const meshrec& mesh) {
  const int kind = mesh.moduleKind;
  return {[kind](const noderec& node) { dpHighlightNodeStringNode(node, kind, true); },
          [](const noderec& from, const noderec& to) { dpHighlightNodeStringSegment(from, to, true); }};
}

// Appends the boundary nodes after the end, along the boundary, up to the node; stops when the walk
// comes back to where it started.
void followBoundary(MeshNodeString& string, noderec* node, const StringMarks<noderec>& marks) {
  const noderec* start = string.back();
  for (noderec* next = elGetNextBoundaryNode(start); next && next != start; next = elGetNextBoundaryNode(next)) {
    if (!seiExtendString(string, next, marks)) {
      utOutOfMemory("seUpdateNodeStringSelection");
      return;
    }
    if (next == node) return;
  }
}

void click(std::vector<MeshNodeString>& list, int meshCode, const MouseToolEvent& event, int x, int y) {
  meshrec& mesh = meshCode == kMeshCode2D ? me2DMesh() : me3DMesh();
  bool found = false;
  noderec* node = seFindClosestMeshNode(x, y, &found, mesh);
  if (!found) return;
  const bool open = openList == &list;
  if (open && list.front().back() == node) {
    if (event.doubleClick) openList = nullptr;
    drFlush();
    return;
  }
  try {
    if (!open) list.insert(list.begin(), MeshNodeString{});
  } catch (const std::bad_alloc&) {
    utOutOfMemory("seUpdateNodeStringSelection");
    return;
  }
  MeshNodeString& string = list.front();
  const StringMarks<noderec> marks = marksOf(mesh);
  if (open && event.control && meshCode == kMeshCode2D && elIsBoundaryNode(string.back()) && elIsBoundaryNode(node)) {
    followBoundary(string, node, marks);
  } else if (!seiExtendString(string, node, marks)) {
    if (!open) list.erase(list.begin());
    utOutOfMemory("seUpdateNodeStringSelection");
    return;
  }
  openList = &list;
  seSetSelectionChanged(1);
  drFlush();
}

void backUp(std::vector<MeshNodeString>& list) {
  if (openList != &list) return;
  if (seiShortenString(list.front(), marksOf(meshOf(list)))) {
    list.erase(list.begin());
    openList = nullptr;
  }
  seSetSelectionChanged(1);
  drFlush();
}

}  // namespace

void seUpdateNodeStringSelection(std::vector<MeshNodeString>& list, int meshCode, int action,
                                 const MouseToolEvent& event, int x, int y) {
  switch (action) {
    case SE_STRING_CLICK:
      click(list, meshCode, event, x, y);
      break;
    case SE_STRING_END:
      if (openList == &list) openList = nullptr;
      break;
    case SE_STRING_BACK_UP:
    case SE_STRING_BACK_UP_KEY:
      backUp(list);
      break;
    case SE_STRING_CLEAR:
      seClearNodeStrings(&list, false);
      drFlush();
      drRequestRedraw(0);
      break;
    default:
      break;
  }
}

void seClearNodeStrings(std::vector<MeshNodeString>* list, bool noDraw) {
  if (!list) return;
  seFreeNodeStrings(*list, noDraw);
  openList = nullptr;
  seSetSelectionChanged(1);
}

void seFreeNodeStrings(std::vector<MeshNodeString>& list, bool noDraw) {
  if (!noDraw && !list.empty()) {
    const int kind = meshOf(list).moduleKind;
    dpDrawHighlightOnWindow([&list, kind] {
      for (const MeshNodeString& string : list) dpHighlightNodeString(string, kind, true);
    });
  }
  list.clear();
}

int seAddNodeToNodeString(MeshNodeString& string, noderec* node) {
  try {
    string.push_back(node);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("seAddNodeToNodeString");
    return 1;
  }
  return 0;
}

void seRemoveNodeFromNodeString(MeshNodeString& string, const noderec* node) {
  const auto found = std::find(string.begin(), string.end(), node);
  if (found != string.end()) string.erase(found);
}

bool seIsNodeStringOpen() { return openList != nullptr; }

int seCollectNodeStringEdges(std::vector<std::pair<int, int>>& edges) {
  std::set<std::pair<int, int>> present(edges.begin(), edges.end());
  const std::size_t before = edges.size();
  for (const MeshNodeString& string : meGet3DNodeStrings())
    for (std::size_t i = 1; i < string.size(); ++i) {
      const std::pair<int, int> edge{string[i - 1]->id, string[i]->id};
      if (present.insert(edge).second) edges.push_back(edge);
    }
  return static_cast<int>(edges.size() - before);
}

int seCountSelectedEdges() {
  std::vector<std::pair<int, int>> edges;
  return seCollectNodeStringEdges(edges);
}

void seInstallNodeStringHighlights() {
  dpSetSelectionDrawing(dpSelectionKind::NodeStrings, [] {
    for (std::vector<MeshNodeString>* list : {&meGet2DNodeStrings(), &meGet3DNodeStrings()})
      for (const MeshNodeString& string : *list) dpHighlightNodeString(string, meshOf(*list).moduleKind, false);
  });
}
