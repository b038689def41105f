/*
 * Describes TINs to the shared visibility commands as a record of callbacks, registered once
 * filled in. Hiding, showing and isolating work on the current TIN selection, and the visible bit
 * in the TIN's flags decides which of them apply.
 */
#include "app/tin/TinVisibility.h"

#include "data/tree/TreeKinds.h"
#include "edit/selection/TinSelections.h"
#include "edit/visibility/ObjectVisibility.h"
#include "geom/tin/Tin.h"

namespace {

constexpr int kSelectTins = 0x8102;

bool visible(const tinrec* tin) { return (tin->flags & TIN_VISIBLE) != 0; }

void hideSelected(dpHideOutcome& outcome) {
  dpHideEachSelected(seSelectedTins(), outcome, visible, [](tinrec* tin) { tnSetTinVisible(tin, false, true); });
}

// The result tells whether anything changed: with every selected TIN already visible it is false.
bool showHidden() {
  bool shown = false;
  for (tinrec* tin : seSelectedTins())
    if (!visible(tin)) tnSetTinVisible(tin, true, true), shown = true;
  return shown;
}

// Over the selected TINs, whatever the tool: Isolate needs another TIN to hide.
dpVisibilityMenu menu() {
  dpVisibilityMenu m;
  // The conditional picks which flag to set, so a selection mixing visible and hidden TINs enables
  // both Hide and Show.
  for (const tinrec* tin : seSelectedTins()) (visible(tin) ? m.hide : m.show) = true;
  m.isolate = !seSelectedTins().empty() && tnGetTinCount() >= 2;
  return m;
}

bool isolateSelected() {
  // Everything is hidden first, then the selection shown, so a selected TIN that was hidden also
  // ends up visible. The selection is read after the hiding and must outlast it.
  for (tinrec* tin : tnGetTins()) tnSetTinVisible(tin, false, true);
  for (tinrec* tin : seSelectedTins()) tnSetTinVisible(tin, true, true);
  return true;
}

}  // namespace

void tnInstallTinVisibility() {
  dpVisibilityKind tins;
  tins.order = 0;
  tins.module = MK_TIN;
  tins.hasObjects = [] { return tnGetTinCount() > 0; };
  tins.tools = {kSelectTins};
  tins.hideSelected = hideSelected;
  tins.showHidden = showHidden;
  tins.anySelected = [] { return !seSelectedTins().empty(); };
  tins.isolateSelected = isolateSelected;
  tins.isolateWithoutSelection = "You must select a tin(s) to isolate.";
  tins.menu = menu;
  tins.anyToolOfModule = true;
  dpAddVisibilityKind(std::move(tins));
}
