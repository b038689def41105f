/*
 * Supplies the solid-specific callbacks for the shared Hide, Show and Isolate commands.
 * soInstallSolidVisibility gathers them in one dpVisibilityKind and registers it; they read the
 * selection and the solid list when called, so nothing is remembered between commands.
 */
#include "app/solid/SolidVisibility.h"

#include "core/shell/ToolIds.h"
#include "data/tree/TreeKinds.h"
#include "edit/visibility/ObjectVisibility.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"

namespace {

constexpr int kOrderSolids = 30;

void hideSelected(dpHideOutcome& outcome) {
  dpHideEachSelected(
      seSelectedSolids(), outcome, [](const solidrec* solid) { return solid->visible != 0; },
      [](solidrec* solid) { soSetSolidVisible(solid, false, true); });
}

// With no solid selected every solid is shown, which counts as done whatever changed.
bool showHidden() {
  if (seSelectedSolids().empty()) {
    for (solidrec* solid : soGetSolids()) soSetSolidVisible(solid, true, true);
    return true;
  }
  bool shown = false;
  // Only selected solids that are hidden are touched, and the answer is true only if there was at
  // least one.
  for (solidrec* solid : seSelectedSolids())
    if (!solid->visible) soSetSolidVisible(solid, true, true), shown = true;
  return shown;
}

dpVisibilityMenu menu() {
  dpVisibilityMenu m;
  // Hide needs a visible solid in the selection, whereas Show below needs a hidden solid anywhere,
  // selected or not.
  for (const solidrec* solid : seSelectedSolids()) m.hide = m.hide || solid->visible;
  m.isolate = soGetSolidCount() >= 2;
  for (const solidrec* solid : soGetSolids()) m.show = m.show || !solid->visible;
  return m;
}

bool isolateSelected() {
  // Everything is hidden before the selection is shown again; the other order would hide the
  // selected solids too.
  for (solidrec* solid : soGetSolids()) soSetSolidVisible(solid, false, true);
  for (solidrec* solid : seSelectedSolids()) soSetSolidVisible(solid, true, true);
  return true;
}

}  // namespace

void soInstallSolidVisibility() {
  dpVisibilityKind solids;
  solids.order = kOrderSolids;
  solids.module = MK_SOLID;
  solids.hasObjects = [] { return soGetSolidCount() > 0; };
  solids.tools = {kToolSelectSolids};
  solids.hideSelected = hideSelected;
  solids.showHidden = showHidden;
  solids.anySelected = [] { return !seSelectedSolids().empty(); };
  solids.isolateSelected = isolateSelected;
  solids.isolateWithoutSelection = "You must select a solid(s) to isolate.";
  solids.menu = menu;
  dpAddVisibilityKind(std::move(solids));
}
