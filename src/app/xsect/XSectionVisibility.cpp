/*
 * Registers three visibility kinds, one for each source a section can be cut through. All sections
 * share one linked list, so the callbacks walk it and filter by sourceKind, and selection is a
 * flag on the record. Show and Isolate finish by calling the kind's changed function, which marks
 * the source's display where that is needed.
 */
#include "app/xsect/XSectionVisibility.h"

#include <functional>

#include "core/shell/ToolIds.h"
#include "data/tree/TreeKinds.h"
#include "edit/visibility/ObjectVisibility.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/xsect/records/XSectSelection.h"
#include "geom/xsect/records/XSection.h"

namespace {

constexpr int kOrderXSections = 40;

bool selected(const xsectrec* section) { return (section->flags & XSECT_SELECTED) != 0; }

// Hide takes every selected section, whatever it was cut through.
void hideSelected(dpHideOutcome& outcome) {
  dpHideEachSelected(
      seSelectedXSects(), outcome, [](const xsectrec* section) { return section->visible != 0; },
      [](xsectrec* section) { xsSetXSectionVisible(section, 0, 0); });
}

bool anySelectedOf(int sourceKind) {
  for (const xsectrec* s = xsGetFirstXSection(); s; s = s->next)
    if (s->sourceKind == sourceKind && selected(s)) return true;
  return false;
}

// The selected hidden sections of the kind; with none of the kind selected, every section of the
// kind.
void showOf(int sourceKind) {
  // Settled before the loop starts. With five sections of the kind and two selected, those two are
  // set visible; with none selected, all five are.
  const bool all = !anySelectedOf(sourceKind);
  for (xsectrec* s = xsGetFirstXSection(); s; s = s->next)
    if (s->sourceKind == sourceKind && (all || selected(s))) xsSetXSectionVisible(s, 1, 0);
}

// Writes visibility both ways: selected sections of the kind are shown even if they were hidden,
// and the others are hidden. Without a selection this would hide the whole kind, so one has to
// exist first; sections of other kinds keep their state.
void isolateOf(int sourceKind) {
  for (xsectrec* s = xsGetFirstXSection(); s; s = s->next)
    if (s->sourceKind == sourceKind) xsSetXSectionVisible(s, selected(s) ? 1 : 0, 0);
}

bool anyOf(int sourceKind) {
  for (const xsectrec* s = xsGetFirstXSection(); s; s = s->next)
    if (s->sourceKind == sourceKind) return true;
  return false;
}

// The same for the sections of every source: Isolate needs another section of the source to hide.
dpVisibilityMenu menuOf(int sourceKind) {
  dpVisibilityMenu m;
  int count = 0;
  for (const xsectrec* s = xsGetFirstXSection(); s; s = s->next) {
    if (s->sourceKind != sourceKind) continue;
    // Hide needs a section that is both shown and selected, Show needs one hidden section whether
    // selected or not, and the count alone decides Isolate.
    ++count;
    if (s->visible && selected(s)) m.hide = true;
    if (!s->visible) m.show = true;
  }
  m.isolate = count >= 2;
  return m;
}

// The lambdas stored in the record run after this call has returned, so they capture sourceKind
// and changed by value; capturing the reference would leave it dangling.
void addKind(int order, int module, int tool, int sourceKind, const std::function<void()>& changed) {
  dpVisibilityKind sections;
  sections.order = order;
  sections.module = module;
  sections.hasObjects = [sourceKind] { return anyOf(sourceKind); };
  sections.tools = {tool};
  // Hide is attached to the solid kind alone because hideSelected already covers the selected
  // sections of every source. Attaching it to the other kinds would handle the same selection
  // repeatedly.
  if (sourceKind == XSECT_SOLID) sections.hideSelected = hideSelected;
  // Show counts as done whatever changed.
  sections.showHidden = [sourceKind, changed] {
    showOf(sourceKind);
    changed();
    return true;
  };
  sections.anySelected = [sourceKind] { return anySelectedOf(sourceKind); };
  sections.isolateSelected = [sourceKind, changed] {
    isolateOf(sourceKind);
    changed();
    return true;
  };
  sections.isolateWithoutSelection = "You must select a cross section(s) to isolate.";
  sections.menu = [sourceKind] { return menuOf(sourceKind); };
  dpAddVisibilityKind(std::move(sections));
}

}  // namespace

void xsInstallXSectionVisibility() {
  // Solids get order 40, the mesh 41 and the grid 42. Changed mesh sections flag the mesh display
  // attributes, changed grid sections set every dirty bit of the grid, and solids need no extra
  // step.
  addKind(kOrderXSections, MK_SOLID, kToolSelectSolidXSections, XSECT_SOLID, [] {});
  addKind(kOrderXSections + 1, MK_MESH3D, kToolSelectMeshXSections, XSECT_MESH, [] { mdSet3DMeshDispAttsChanged(true); });
  addKind(kOrderXSections + 2, MK_GRID3D, kToolSelectGridXSections, XSECT_GRID, [] { ge3DGrid().displayDirty = ~0u; });
}
