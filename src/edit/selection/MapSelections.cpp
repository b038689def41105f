/*
 * Keeps one list of selected ids for each kind of map feature and routes every change of mark
 * through it. Single toggles and clears pair the kind's list with its highlight routine and hand
 * both to the shared id helpers, while the bulk operations on points, nodes and vertices change
 * all three lists first and then draw once. Select-all takes its ids from an installed candidate
 * source, and the collectors copy ids out, so callers hold ids rather than records.
 */
#include "edit/selection/MapSelections.h"

#include "display/SelectionHighlights.h"
#include "edit/selection/MapFeaturePicking.h"
#include "edit/selection/SelectedIds.h"
#include "edit/selection/SelectionState.h"

namespace {

// One list for each enumerator of seFeatureKind, indexed by its value; a new kind needs this count
// raised, or selectionOf would run past the array.
constexpr int kKinds = 6;
seSelectedIds selections[kKinds];
seFeatureCandidates candidates;
std::function<bool()> editedArcsReset;

seSelectedIds& selectionOf(seFeatureKind kind) { return selections[static_cast<int>(kind)]; }

// The kind's highlight routine.
seIdHighlight highlightOf(seFeatureKind kind) {
  switch (kind) {
    case seFeatureKind::Arc:
      return [](int id) { dpHighlightFeatureArc(id, true); };
    case seFeatureKind::ArcGroup:
      return [](int id) { dpHighlightArcGroup(id, true); };
    case seFeatureKind::Polygon:
      return [](int id) { dpHighlightFeaturePoly(id, true); };
    // Point, Node and Vertex share one routine. kind is captured by value because the returned
    // function outlives this call.
    default:
      return [kind](int id) { dpHighlightFeaturePoint(kind, id, true); };
  }
}

bool toggle(seFeatureKind kind, int id, bool mayUnselect) {
  return seToggleSelectedId(selectionOf(kind), id, mayUnselect, highlightOf(kind));
}

void clear(seFeatureKind kind, bool noDraw) { seClearSelectedIds(selectionOf(kind), noDraw, highlightOf(kind)); }

void selectAll(seFeatureKind kind) {
  // Calling an empty std::function throws, hence the test. The false passed below leaves ids that
  // are already selected as they are, so a select-all only adds.
  if (!candidates) return;
  for (int id : candidates(kind)) toggle(kind, id, false);
}

// The masked bit turns into a bool: with kinds 0x6, Point gives 0x6 & 0x1 = 0 (false) and Node
// gives 0x6 & 0x2 = 2 (true).
bool pointKindTaken(seFeatureKind kind, int kinds) {
  switch (kind) {
    case seFeatureKind::Point:
      return kinds & SE_FEATURE_POINTS;
    case seFeatureKind::Node:
      return kinds & SE_FEATURE_NODES;
    default:
      return kinds & SE_FEATURE_VERTICES;
  }
}

// This order fixes the order of the collected references. The values 0 to 2 of these kinds also
// index seFeaturePointIds.
constexpr seFeatureKind kPointKinds[] = {seFeatureKind::Point, seFeatureKind::Node, seFeatureKind::Vertex};

int collect(seFeatureKind kind, std::vector<int>& ids) {
  ids = selectionOf(kind).Ids();
  return static_cast<int>(ids.size());
}

}  // namespace

void seSetFeatureCandidates(seFeatureCandidates source) { candidates = std::move(source); }
void seSetEditedArcsReset(std::function<bool()> reset) { editedArcsReset = std::move(reset); }

bool seIsFeatureSelected(seFeatureKind kind, int id) { return selectionOf(kind).Contains(id); }

void seToggleFeaturePoint(seFeatureKind kind, int id) { toggle(kind, id, true); }
void seToggleFeaturePoints(const seFeaturePointIds& ids, const std::function<void()>& draw) {
  bool any = false;
  // Unlike ||, the |= evaluates its right side each time, so a change among the points does not
  // keep the nodes and vertices from being toggled.
  for (seFeatureKind kind : kPointKinds) any |= selectionOf(kind).ToggleAll(ids[static_cast<int>(kind)], true);
  if (!any) return;
  dpDrawHighlightOnWindow(draw);
  seSetSelectionChanged(1);
}
bool seToggleFeatureArc(int id, bool mayUnselect) { return toggle(seFeatureKind::Arc, id, mayUnselect); }
bool seToggleFeatureArcGroup(int id, bool mayUnselect) { return toggle(seFeatureKind::ArcGroup, id, mayUnselect); }
bool seToggleFeaturePoly(int id, bool mayUnselect) { return id > 0 && toggle(seFeatureKind::Polygon, id, mayUnselect); }

void seClearSelectedFeaturePoints(bool noDraw) {
  // Has to be filled before the lists are cleared, since afterwards the ids to draw off are gone;
  // with noDraw it stays empty and unused.
  std::vector<seFeatureRef> refs;
  // The records are looked up only to draw their highlights off.
  if (!noDraw) seGetSelectedFeaturePoints(refs, SE_FEATURE_POINTS | SE_FEATURE_NODES | SE_FEATURE_VERTICES);
  bool any = false;
  for (seFeatureKind kind : kPointKinds) any |= selectionOf(kind).Clear();
  if (!any) return;
  if (!noDraw) dpDrawHighlightOnWindow([&refs] { dpHighlightFeaturePoints(refs); });
  seSetSelectionChanged(1);
}
void seClearSelectedFeatureArcs(bool noDraw) {
  clear(seFeatureKind::Arc, noDraw);
  // Runs even when no arc was selected, so ending an arc's editing state alone still raises the
  // changed flag.
  if (editedArcsReset && editedArcsReset()) seSetSelectionChanged(1);
}
void seClearSelectedFeatureArcGroups(bool noDraw) { clear(seFeatureKind::ArcGroup, noDraw); }
void seClearSelectedFeaturePolys(bool noDraw) { clear(seFeatureKind::Polygon, noDraw); }
void seClearSelectedFeatures(bool noDraw) {
  seClearSelectedFeaturePoints(noDraw);
  seClearSelectedFeatureArcs(noDraw);
  seClearSelectedFeatureArcGroups(noDraw);
  seClearSelectedFeaturePolys(noDraw);
}

void seSelectAllFeaturePoints(int mode) {
  if (mode != 1) selectAll(seFeatureKind::Point), selectAll(seFeatureKind::Node);
  if (mode != 0) selectAll(seFeatureKind::Vertex);
}
void seSelectAllFeatureArcs() { selectAll(seFeatureKind::Arc); }
void seSelectAllFeatureArcGroups() { selectAll(seFeatureKind::ArcGroup); }
void seSelectAllFeaturePolys() { selectAll(seFeatureKind::Polygon); }

int seCountSelectedFeaturePoints(int kinds) {
  int count = 0;
  for (seFeatureKind kind : kPointKinds)
    if (pointKindTaken(kind, kinds)) count += selectionOf(kind).Count();
  return count;
}

int seGetSelectedFeaturePoints(std::vector<seFeatureRef>& selected, int kinds) {
  selected.clear();
  for (seFeatureKind kind : kPointKinds)
    if (pointKindTaken(kind, kinds))
      for (int id : selectionOf(kind).Ids()) selected.push_back({kind, id});
  return static_cast<int>(selected.size());
}

int seCountSelectedFeatureArcs() { return selectionOf(seFeatureKind::Arc).Count(); }
bool seAnyFeatureArcSelected() { return seCountSelectedFeatureArcs() > 0; }
std::vector<int> seGetSelectedFeatureArcs() { return selectionOf(seFeatureKind::Arc).Ids(); }
int seCollectSelectedFeatureArcs(std::vector<int>& arcs) { return collect(seFeatureKind::Arc, arcs); }
int seCountSelectedFeatureArcGroups() { return selectionOf(seFeatureKind::ArcGroup).Count(); }
std::vector<int> seGetSelectedFeatureArcGroups() { return selectionOf(seFeatureKind::ArcGroup).Ids(); }
int seCollectSelectedFeatureArcGroups(std::vector<int>& groups) { return collect(seFeatureKind::ArcGroup, groups); }
int seCountSelectedFeaturePolys() { return selectionOf(seFeatureKind::Polygon).Count(); }
std::vector<int> seGetSelectedFeaturePolys() { return selectionOf(seFeatureKind::Polygon).Ids(); }
int seCollectSelectedFeaturePolys(std::vector<int>& polygons) { return collect(seFeatureKind::Polygon, polygons); }
