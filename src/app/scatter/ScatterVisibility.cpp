/*
 * Describes the 2D and the 3D scatter sets to the program's Hide, Show and Isolate commands as two
 * visibility kinds made of callbacks. The callbacks of both kinds share the helpers below, which
 * walk a set list and go by each set's selected flag. Selected points count for the menu state
 * alone; hiding, showing and isolating act on selected sets. Isolating in the 2D kind can reach
 * the 3D sets too, while the 3D kind leaves the 2D sets as they are.
 */
#include "app/scatter/ScatterVisibility.h"

#include "core/shell/ToolIds.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/TinSelections.h"
#include "edit/visibility/ObjectVisibility.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"

namespace {

// Hide's place for the sets: after every other kind, the 2D list before the 3D one.
constexpr int kOrder2DSets = 100, kOrder3DSets = 101;

// The outcome is changed when a selected set is found and otherwise left alone, so a result
// already noted in it by another kind survives.
void hideSelected(scatterlisttype& list, dpHideOutcome& outcome) {
  for (scatterrec* set = list.head; set; set = set->next)
    if (set->selected) scSetScatterSetVisible(set, false, true), outcome.hidden = true;
}

// The result tells whether a set was selected, not whether one had been hidden: a selected set
// that was already visible also gives true.
bool showSelected(scatterlisttype& list) {
  bool shown = false;
  for (scatterrec* set = list.head; set; set = set->next)
    if (set->selected) scSetScatterSetVisible(set, true, true), shown = true;
  return shown;
}

bool anySelected(const scatterlisttype& list) {
  for (const scatterrec* set = list.head; set; set = set->next)
    if (set->selected) return true;
  return false;
}

bool holdsSelectedPoint(const scatterrec& set) {
  // Saves walking the points of the sets when no vertex is selected at all; menu() asks this for
  // each unselected set.
  if (seSelectedVertices().empty()) return false;
  for (const vertexrec* point = set.points.head; point; point = point->next)
    if (point->flags & VERTEX_SELECTED) return true;
  return false;
}

// Over the selected sets and the sets of the selected points (a point is drawn with its set), whatever
// the tool: Isolate needs another set to hide. Points cannot be hidden themselves; the commands say so.
dpVisibilityMenu menu(const scatterlisttype& list) {
  dpVisibilityMenu m;
  int count = 0;
  for (const scatterrec* set = list.head; set; set = set->next) {
    ++count;
    // Hide is offered for a visible set and Show for a hidden one, and both can hold at once. With
    // three sets, one selected and visible, one selected and hidden, both are true and Isolate is
    // too; with a single set Isolate stays false.
    if (set->selected || holdsSelectedPoint(*set)) (set->visible ? m.hide : m.show) = true;
  }
  m.isolate = (m.hide || m.show) && count > 1;
  return m;
}

// Each set shown when selected and hidden when not.
void isolate(scatterlisttype& list) {
  for (scatterrec* set = list.head; set; set = set->next) scSetScatterSetVisible(set, set->selected != 0, true);
}

void isolate3DWhenSelected() {
  // Without this test an empty 3D selection would hide every 3D set, since isolate() hides
  // whatever is not selected.
  if (anySelected(scGet3DScatterList())) isolate(scGet3DScatterList());
}

}  // namespace

void scInstallScatterVisibility() {
  dpVisibilityKind sets2D;
  sets2D.order = kOrder2DSets;
  sets2D.module = MK_SCAT2D;
  sets2D.hasObjects = [] { return scGet2DScatterList().head != nullptr; };
  sets2D.tools = {kToolSelectScatterSet2D};
  sets2D.hideSelected = [](dpHideOutcome& outcome) { hideSelected(scGet2DScatterList(), outcome); };
  sets2D.showHidden = [] { return showSelected(scGet2DScatterList()); };
  sets2D.anySelected = [] { return anySelected(scGet2DScatterList()); };
  sets2D.isolateSelected = [] {
    isolate(scGet2DScatterList());
    // The 3D sets take part when at least one of them is selected; otherwise their visibility is
    // untouched.
    isolate3DWhenSelected();
    return true;
  };
  sets2D.isolateWithoutSelection = "You must select a scattered dataset(s) to isolate.";
  sets2D.menu = [] { return menu(scGet2DScatterList()); };
  sets2D.anyToolOfModule = true;
  // The description is moved from here, so it must be filled in completely before this call.
  dpAddVisibilityKind(std::move(sets2D));

  dpVisibilityKind sets3D;
  sets3D.order = kOrder3DSets;
  sets3D.module = MK_SCAT3D;
  sets3D.hasObjects = [] { return scGet3DScatterList().head != nullptr; };
  sets3D.tools = {kToolSelectScatterSets3D};
  sets3D.hideSelected = [](dpHideOutcome& outcome) { hideSelected(scGet3DScatterList(), outcome); };
  sets3D.showHidden = [] { return showSelected(scGet3DScatterList()); };
  sets3D.anySelected = [] { return anySelected(scGet3DScatterList()); };
  sets3D.isolateSelected = [] {
    isolate3DWhenSelected();
    return true;
  };
  sets3D.menu = [] { return menu(scGet3DScatterList()); };
  sets3D.anyToolOfModule = true;
  dpAddVisibilityKind(std::move(sets3D));
}
