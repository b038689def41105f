/*
 * Supplies the Hide, Show and Isolate behaviour of boreholes and of their cross sections, as two
 * sets of callbacks handed to the shared visibility commands. Boreholes are reached through a
 * linked list and a separate selection, sections through one list whose records carry their own
 * selected bit. The menu callbacks only read that state and say which commands apply; the others
 * change visibility and report whether they did anything. Visibility changes made here also ask
 * for the explorer tree to be updated.
 */
#include "app/borehole/BoreholeVisibility.h"

#include "core/shell/ToolIds.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/visibility/ObjectVisibility.h"
#include "geom/borehole/Borehole.h"
#include "map/bhxsect/BhXSect.h"

namespace {

constexpr int kOrderBoreholes = 10, kOrderBoreholeSections = 20;

void hideSelected(dpHideOutcome& outcome) {
  for (boreholerec* borehole : seSelectedBoreholeRecords()) {
    bhSetBoreholeVisible(borehole, false, true);
    // Set inside the loop, so an empty selection leaves the outcome as the caller passed it.
    outcome.hidden = true;
  }
  // Cleared after the loop, which still needs the selection to find its boreholes.
  seClearSelectedBoreholes(true);
}

bool showHidden() {
  bool shown = false;
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next)
    if (!b->visible) bhSetBoreholeVisible(b, true, true), shown = true;
  return shown;
}

int boreholeCount() {
  int count = 0;
  for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next) ++count;
  return count;
}

dpVisibilityMenu menu() {
  dpVisibilityMenu m;
  // One visible borehole among the selected is enough to offer Hide; a selection that is hidden
  // already offers nothing.
  for (const boreholerec* borehole : seSelectedBoreholeRecords()) m.hide = m.hide || borehole->visible;
  // Isolating needs another borehole to hide: one visible selected borehole out of two enables it,
  // but a project's single borehole does not.
  m.isolate = m.hide && boreholeCount() >= 2;
  for (const boreholerec* b = bhGetBoreholeList(); b && !m.show; b = b->next) m.show = !b->visible;
  return m;
}

bool isolateSelected() {
  // Everything is hidden first and the selected shown again afterwards. The selected boreholes are
  // in this list too, so the reverse order would leave them hidden. Something must be selected on
  // entry, or every borehole ends up hidden.
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) bhSetBoreholeVisible(b, false, true);
  for (boreholerec* borehole : seSelectedBoreholeRecords()) bhSetBoreholeVisible(borehole, true, true);
  seClearSelectedBoreholes(true);
  return true;
}

// Only the lowest bit means selected: a value of 3 counts, a value of 2 does not.
bool sectionSelected(const bhxsectrec& section) { return (section.selected & 1) != 0; }

void hideSelectedSections(dpHideOutcome& outcome) {
  for (bhxsectrec& section : bxGetXSectList()) {
    if (!sectionSelected(section)) continue;
    bxSetXSectVisible(section, false, true);
    outcome.hidden = true;
  }
}

bool showHiddenSections() {
  bool shown = false;
  for (bhxsectrec& section : bxGetXSectList())
    if (!section.visible) bxSetXSectVisible(section, true, true), shown = true;
  return shown;
}

// Each section shows exactly when it is selected; with none selected all go and nothing counts as done.
bool isolateSelectedSections() {
  bool anySelected = false;
  for (bhxsectrec& section : bxGetXSectList()) {
    // Showing and hiding happen in one pass, since the selected bit itself is the wanted
    // visibility.
    bxSetXSectVisible(section, sectionSelected(section), true);
    anySelected = anySelected || sectionSelected(section);
  }
  return anySelected;
}

// Hide with a drawn section among the selected, Isolate with any selected, Show with any hidden.
dpVisibilityMenu sectionMenu() {
  dpVisibilityMenu m;
  for (const bhxsectrec& section : bxGetXSectList()) {
    if (sectionSelected(section)) m.isolate = true, m.hide = m.hide || section.visible;
    if (!section.visible) m.show = true;
  }
  return m;
}

}  // namespace

void bhSetBoreholeVisible(boreholerec* borehole, bool visible, bool updateTree) {
  borehole->SetVisible(visible, updateTree);
}

void bhInstallBoreholeVisibility() {
  dpVisibilityKind boreholes;
  boreholes.order = kOrderBoreholes;
  boreholes.module = MK_BOREHOLE;
  boreholes.hasObjects = [] { return bhGetBoreholeList() != nullptr; };
  boreholes.tools = {kToolSelectBoreholes};
  boreholes.hideSelected = hideSelected;
  boreholes.showHidden = showHidden;
  // Lets the command find out that nothing is selected, the case the message below is worded for.
  boreholes.anySelected = [] { return !seSelectedBoreholes().empty(); };
  boreholes.isolateSelected = isolateSelected;
  boreholes.isolateWithoutSelection = "You must select a borehole(s) to isolate.";
  boreholes.menu = menu;
  dpAddVisibilityKind(std::move(boreholes));

  dpVisibilityKind sections;
  sections.order = kOrderBoreholeSections;
  sections.module = MK_BOREHOLE;
  sections.hasObjects = [] { return !bxGetXSectList().empty(); };
  sections.tools = {kToolSelectBoreholeXSects};
  sections.hideSelected = hideSelectedSections;
  sections.showHidden = showHiddenSections;
  // Sections register no selection test and no message; an empty selection shows in the false
  // result of this callback.
  sections.isolateSelected = isolateSelectedSections;
  sections.menu = sectionMenu;
  dpAddVisibilityKind(std::move(sections));
}
