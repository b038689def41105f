/*
 * Splits a polygon's outer loop into the sides of a mesh patch and checks that they number three
 * or four. Patch options are stored per polygon in its side entries, but the code here reads them
 * from the nodes, which neighbouring polygons can share. Counting or splitting therefore first
 * copies the polygon's own options onto its nodes, overwriting what was there; options changed on
 * the nodes must be saved with meiPolygonNodeOptions before that.
 */
#include "map/features/PatchMeshing.h"

#include <algorithm>

#include "base/Messages.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"

namespace {

int optionOf(const fpointrec* node) { return node && node->info ? node->info->patchOption : PATCH_SPLIT; }

struct LoopEntry {
  farcrec* arc;
  bool reversed;  // the loop runs from the arc's end node to its start node
};

std::vector<LoopEntry> outsideLoop(const fpolyrec* polygon) {
  std::vector<LoopEntry> loop;
  for (const farcsiderec* side = polygon ? polygon->outside : nullptr; side; side = side->next)
    if (side->arc) loop.push_back({side->arc, side->direction == kSideAgainst});
  return loop;
}

// The arc's vertices from the given end node on, then its far node.
void appendArcFrom(const farcrec* arc, const fpointrec* from, std::vector<fpointrec*>& points) {
  // The from node itself is left out because the caller's list already ends with it. An arc that
  // closes on itself is taken forwards.
  if (from == arc->startNode) {
    for (const fvertexlink* v = arc->vertices; v; v = v->next) points.push_back(v->vertex);
    points.push_back(arc->endNode);
    return;
  }
  const fvertexlink* last = arc->vertices;
  while (last && last->next) last = last->next;
  for (const fvertexlink* v = last; v; v = v->prev) points.push_back(v->vertex);
  points.push_back(arc->startNode);
}

}  // namespace

void meiPolygonNodeOptions(const fpolyrec* polygon, bool save) {
  for (farcsiderec* side = polygon ? polygon->outside : nullptr; side; side = side->next) {
    farcrec* arc = side->arc;
    if (!arc) continue;
    fpointrec* ends[2] = {arc->startNode, arc->endNode};
    for (int i = 0; i < 2; ++i) {
      if (!ends[i] || !ends[i]->info) continue;
      if (save)
        side->nodeOptions[i] = ends[i]->info->patchOption;
      else
        ends[i]->info->patchOption = side->nodeOptions[i];
    }
  }
}

// In a closed loop each node ends two arcs and is met twice, hence the halves. Five arcs with one
// merged node give 0 + 5 - 1 = 4; three arcs with one degenerate node give 1 + 3 - 0 = 4.
int meiCountPatchSides(const fpolyrec* polygon) {
  meiPolygonNodeOptions(polygon, false);
  int arcs = 0, degenerate = 0, merge = 0;
  for (const LoopEntry& e : outsideLoop(polygon)) {
    ++arcs;
    for (const fpointrec* node : {e.arc->startNode, e.arc->endNode}) {
      degenerate += optionOf(node) == PATCH_DEGENERATE ? 1 : 0;
      merge += optionOf(node) == PATCH_MERGE ? 1 : 0;
    }
  }
  return degenerate / 2 + arcs - merge / 2;
}

std::vector<std::vector<fpointrec*>> mePatchSides(const fpolyrec* polygon, bool degenerateCorners, int maxSides) {
  meiPolygonNodeOptions(polygon, false);
  const std::vector<LoopEntry> loop = outsideLoop(polygon);
  std::vector<std::vector<fpointrec*>> sides;
  const int n = static_cast<int>(loop.size());
  int first = -1;
  fpointrec* start = nullptr;
  // A degenerate node is preferred as the start, since only there is a one-point side added. When
  // no wanted node exists the result is empty.
  for (int wanted : degenerateCorners ? std::vector<int>{PATCH_DEGENERATE, PATCH_SPLIT} : std::vector<int>{PATCH_SPLIT}) {
    for (int i = 0; i < n && !start; ++i)
      for (fpointrec* node : {loop[i].arc->startNode, loop[i].arc->endNode})
        if (!start && optionOf(node) == wanted) start = node, first = i;
    if (start) break;
  }
  if (!start) return sides;
  const LoopEntry& firstEntry = loop[first];
  const fpointrec* firstFrom = firstEntry.reversed ? firstEntry.arc->endNode : firstEntry.arc->startNode;
  // Adding n - 1 modulo n steps back by one: with four arcs, 0 goes to 3.
  const int step = start == firstFrom ? 1 : n - 1;  // along the loop, or back against it
  std::vector<fpointrec*> current{start};
  if (optionOf(start) == PATCH_DEGENERATE) sides.push_back(current);
  const fpointrec* at = start;
  for (int k = 0, i = first; k < n && static_cast<int>(sides.size()) < maxSides; ++k, i = (i + step) % n) {
    const farcrec* arc = loop[i].arc;
    if (at != arc->startNode && at != arc->endNode) break;  // no next arc at the node
    appendArcFrom(arc, at, current);
    at = current.back();
    const int option = optionOf(at);
    // Merge nodes do not end a side, so the arcs that meet there join into one. Coming back to the
    // start closes the last side. Neighbouring sides both contain their common corner node.
    if (option == PATCH_SPLIT || (degenerateCorners && option == PATCH_DEGENERATE) || at == start) {
      sides.push_back(current);
      current = {current.back()};
    }
  }
  return sides;
}

bool meiCheckPatch(const fpolyrec* polygon, bool report) {
  if (!polygon || !polygon->outside) return false;
  const char* fault = nullptr;
  if (polygon->insideLoops) {
    fault = "Patches may not have interior polygons.";
  } else {
    // A limit of five is enough to tell that there are more than four sides.
    const std::vector<std::vector<fpointrec*>> sides = mePatchSides(polygon, true, 5);
    std::vector<int> segments;
    // A one-point degenerate side counts as one segment.
    for (const auto& side : sides) segments.push_back(std::max<int>(1, static_cast<int>(side.size()) - 1));
    if (segments.size() != 3 && segments.size() != 4)
      fault = "Patches require 3 or 4 arcs.";
    else if (segments.size() == 3 && (segments[0] != segments[1] || segments[1] != segments[2]))
      fault = "Sides require equal number of segments for triangular patches.";
  }
  if (fault && report) utMessage(MSG_ERROR, fault);
  return fault == nullptr;
}

bool meiCheckMarkedPatches() {
  coveragerec* coverage = feGetActiveCoverage();
  // Stops at the first failing polygon, so at most one message appears; having no active coverage
  // counts as success.
  for (fpolyrec* p = coverage ? coverage->polygons.head : nullptr; p; p = p->next)
    if (p->selected && !meiCheckPatch(p, true)) return false;
  return true;
}

bool meiCanUsePatch(const fpolyrec* polygon, bool showMessage) { return meiCheckPatch(polygon, showMessage); }
