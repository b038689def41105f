/*
 * Connects the borehole cross sections to the rest of the program: other modules reach the section
 * list through callbacks set here, and the menu and explorer commands and the two tools act on it.
 * The commands on chosen sections get them from commandSections, which looks at where the command
 * came from. The graphics selection is kept in bit 0 of each record's selected field and read
 * through bxGetSelectedXSects. bxInstallBoreholeXSectCommands must run before any of this takes
 * effect.
 */
#include "app/borehole/XSectCommands.h"

#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "core/shell/ToolIds.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeFile.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/SceneSteps.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/AnySelection.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/SelectFromList.h"
#include "edit/tools/SelectTool.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/borehole/AttachedXSects.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/horizons/HorizonTable.h"
#include "geom/borehole/horizons/NeighbourBoreholePairs.h"
#include "geom/tin/Tin.h"
#include "map/autobuild/AutoBuildState.h"
#include "map/autobuild/BlankCrossSections.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectAutoFill.h"
#include "map/bhxsect/BhXSectChain.h"
#include "map/bhxsect/BhXSectChecks.h"
#include "map/bhxsect/BhXSectCreate.h"
#include "map/bhxsect/BhXSectDisplay.h"
#include "map/bhxsect/BhXSectEditing.h"
#include "map/bhxsect/BhXSectHorizonMarkers.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/bhxsect/BhXSectSelection.h"
#include "map/bhxsect/BhXSectSnap.h"
#include "map/bhxsect/BhXSectTreeItems.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kMenuXSect = 554, kMenuXSects = 555;

// Boreholes are matched by guid, not by address, so another copy of the same borehole record also
// counts. A section may lack a hole on either side.
bool endsAt(const bhxsectrec& r, const boreholerec& b) {
  return (r.leftHole && r.leftHole->guid == b.guid) || (r.rightHole && r.rightHole->guid == b.guid);
}

// The sections a command acts on: the explorer's chosen section nodes when the command comes from
// the explorer, else the sections selected in the graphics window.
std::vector<bhxsectrec*> commandSections() {
  // Outside an explorer command the explorer's chosen nodes are ignored, even when there are some.
  if (!ptRunningContextCommand()) return bxGetSelectedXSects();
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, TI_XSECT);
  std::vector<bhxsectrec*> records;
  // A node without a section record is left out, so the result can be shorter than the list of
  // chosen nodes.
  for (ETreeItem* item : items)
    if (bhxsectrec* r = bxGetItemXSect(item)) records.push_back(r);
  return records;
}

// The editor's item is offered while a section is chosen in the graphics window or the explorer.
bool anySectionChosen() {
  if (!bxGetSelectedXSects().empty()) return true;
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, TI_XSECT);
  return !items.empty();
}

// Describes the sections to the general select tool, which handles objects as void pointers. Each
// callback casts back to bhxsectrec, so pick must return nothing else.
SelectKind sectionKind() {
  SelectKind kind;
  kind.available = !bxGetXSectList().empty();
  kind.pick = [](int x, int y) -> void* {
    bhxsectrec* picked = nullptr;
    bool found = false;
    bxPickXSect(x, y, picked, found, false);
    return found ? picked : nullptr;
  };
  kind.isSelected = [](void* r) { return (static_cast<bhxsectrec*>(r)->selected & 1) != 0; };
  kind.toggle = [](void* r, bool mayUnselect) { bxInsertXSectIntoSelected(static_cast<bhxsectrec*>(r), mayUnselect); };
  kind.clear = bxClearSelectedXSects;
  // True means that the drag was no larger than a click and no box selection was made; false means
  // that the box has been applied.
  kind.dragSelect = [](int x, int y) {
    ScreenRect box;
    inDragRectangle(x, y, box);
    if (inIsClickRectangle(box)) return true;
    bxSelectXSectsInRect(box);
    return false;
  };
  kind.count = [] { return static_cast<int>(bxGetSelectedXSects().size()); };
  kind.menu = kMenuXSect;
  kind.menuSeveral = kMenuXSects;
  return kind;
}

// Sets the callbacks through which the borehole, display, selection and horizon code works with
// the sections. Several of these calls add to a list instead of setting one value, so this must
// run only once.
void installServices() {
  bhAttachedXSectsSource source;
  source.hasAttached = [](const boreholerec& b) {
    for (const bhxsectrec& r : bxGetXSectList())
      if (endsAt(r, b)) return true;
    return false;
  };
  // Clearing facesValid drops the claim that the panel's faces are current, and the dirty bits ask
  // for every part to be rebuilt.
  source.markNotBuilt = [](const boreholerec& b) {
    for (bhxsectrec& r : bxGetXSectList())
      if (endsAt(r, b)) r.facesValid = 0, r.dirtyBits = BX_REBUILD_ALL;
  };
  source.deleteAttached = [](const boreholerec& b, const std::string& prefix, bool quiet) {
    return bxDeleteBoreholeXSects(b.guid, prefix, quiet);
  };
  source.markAllNotBuilt = [] {
    for (bhxsectrec& r : bxGetXSectList()) r.dirtyBits = BX_REBUILD_ALL;
  };
  // Here the ends are compared by address, unlike in endsAt: only pointers to that very record are
  // moved. Both ends are tested separately, since either may refer to it.
  source.retarget = [](const boreholerec& from, boreholerec& to) {
    for (bhxsectrec& r : bxGetXSectList()) {
      if (r.leftHole == &from) r.leftHole = &to;
      if (r.rightHole == &from) r.rightHole = &to;
    }
  };
  bhSetAttachedXSectsSource(std::move(source));
  dpAddSceneStep(dpSceneStep::BoreholeSections, bxDrawAllXSects);
  dpAddSceneStep(dpSceneStep::HorizonMarkers, [](unsigned char) { dpDrawHorizonMarkers(); });
  dpSetSelectionDrawing(dpSelectionKind::BoreholeSections, [] {
    for (bhxsectrec* r : bxGetSelectedXSects()) bxDrawHighlighted(*r, false);
  });
  seSetBoreholeXSectDeletion([] { return !bxGetSelectedXSects().empty(); }, bxDeleteSelectedXSects);
  seAddSelectionPresence([] { return !bxGetSelectedXSects().empty(); });
  // Unselect All takes the sections too; with none selected nothing is redrawn.
  seAddSelectionClearer([] {
    if (!bxGetSelectedXSects().empty()) bxClearSelectedXSects();
  });
  seSetBoreholeXSectSelectAll([] { return !bxGetXSectList().empty(); }, bxSelectAllXSects);
  ewAddSelectionInfoBuilder(bxXSectSelectionInfo);
  // The polygon arrives as a bare pointer and count and is copied into the vector that the lasso
  // selection takes.
  seSetPolySelection(kToolSelectBoreholeXSects, [](const IntPoint2d* polygon, int count) {
    bxSelectXSectsInLasso(std::vector<IntPoint2d>(polygon, polygon + count));
  });
  bxSetSnapAfterCommit(bhSnapCrossSectionsToTIN);
  bhXSectHorizonSource horizons;
  horizons.exist = [] { return !bxGetXSectList().empty(); };
  horizons.check = bxCheckXSects;
  // Stops at the first section that cannot be grouped; the groups may by then hold contacts from
  // the sections before it, so a false result means they are incomplete.
  horizons.group = [](std::vector<std::set<contactrec*>>& groups) {
    for (const bhxsectrec& r : bxGetXSectList())
      if (!bxGroupConnectedContacts(r, groups)) return false;
    return true;
  };
  bhSetXSectHorizonSource(std::move(horizons));
  // Adds a pair to the caller's list for each neighbouring pair found for the folder; entries
  // already there are kept.
  abSetNeighbourBoreholePairs([](const ETreeItem* folder, std::vector<EAutoHorPair>& pairs) {
    std::vector<EBoreholePair> neighbours;
    fcGetBoreholeNeighbourPairs(neighbours, folder);
    for (const EBoreholePair& n : neighbours) {
      EAutoHorPair& pair = pairs.emplace_back();
      pair.boreholeA = n.first;
      pair.boreholeB = n.second;
      // The distance is measured in plan, without the elevations: tops at (0, 0) and (3, 4) are 5
      // apart whatever their z.
      pair.distance = std::hypot(n.first->top.x - n.second->top.x, n.first->top.y - n.second->top.y);
    }
  });
}

}  // namespace

// Each section gets a new blank panel, which is then normalized and flagged for a full rebuild.
// The project is marked modified inside the loop, so clearing with nothing chosen leaves it
// unmodified.
void bxClearXSectsCommand() {
  for (bhxsectrec* r : commandSections()) {
    bxRebuildBlankPanel(*r);
    bxNormalizeXSect(*r);
    r->dirtyBits = BX_REBUILD_ALL;
    setProjectModifiedFlags(PM_DATA, 1);
  }
  drRequestRedraw(0);
}

void bxCrossSectionEditorCommand() {
  const std::vector<bhxsectrec*> chosen = commandSections();
  // No section at all is refused with the same message as several. The enable rule only asks for
  // at least one, so the exact count has to be tested here.
  if (chosen.size() != 1) {
    utMessage(MSG_ERROR, "You can only select one cross section to enter Cross Section Editor.");
    return;
  }
  bxEditXSect(chosen.front());
}

void bxInstallBoreholeXSectCommands() {
  // The static's initializer runs on the first call only, which keeps the services from being
  // added twice. The registrations below it run on every call.
  static const bool installed = [] {
    installServices();
    return true;
  }();
  (void)installed;
  const auto anySections = [] { return !bxGetXSectList().empty(); };
  ptSetTreeFolderMaker(TI_BHXSECTFOLDER, bxGetXSectFolder);
  cmSetCommandHandler(CMD_XSECT_EDITOR, bxCrossSectionEditorCommand);
  cmSetEnableRule(CMD_XSECT_EDITOR, anySectionChosen);
  cmSetCommandHandler(CMD_AUTO_CREATE_XSECTS, [] { bxAutoCreateXSects(); });
  cmSetEnableRule(CMD_AUTO_CREATE_XSECTS, [] { return true; });
  // Works on all sections, whatever is selected; the pointers are gathered because the fill takes
  // a list of records.
  cmSetCommandHandler(CMD_AUTO_FILL_XSECTS, [] {
    std::vector<bhxsectrec*> all;
    for (bhxsectrec& r : bxGetXSectList()) all.push_back(&r);
    bhAutoFillBlankCrossSections(all);
  });
  cmSetEnableRule(CMD_AUTO_FILL_XSECTS, anySections);
  cmSetCommandHandler(CMD_AUTO_FILL_SELECTED_XSECTS, [] { bhAutoFillBlankCrossSections(commandSections()); });
  cmSetCommandHandler(CMD_CLEAR_XSECTS, bxClearXSectsCommand);
  cmSetCommandHandler(CMD_SNAP_XSECTS_TO_TIN, bhSnapCrossSectionsToTIN);
  cmSetEnableRule(CMD_SNAP_XSECTS_TO_TIN, [] { return tnGetTinCount() > 0; });
  edSetSelectToolLister(kToolSelectBoreholeXSects, [] {
    std::vector<ListedObject> objects;
    // Each listed object carries its own action, which toggles that one section. The action holds
    // the record's address, so the list must not be used after a section has been deleted.
    for (bhxsectrec& r : bxGetXSectList())
      objects.push_back({r.name, (r.selected & 1) != 0, [record = &r] { bxInsertXSectIntoSelected(record, true); }});
    return objects;
  });
  // One handler serves both tools. The select tool passes every event on to the general select
  // code, while the create tool reacts only to button 1, which starts bxGetPolygon at the cursor.
  edAddModuleToolHandler({kToolSelectBoreholeXSects, kToolCreateBoreholeXSects},
                         [](int tool, MouseToolEvent event, int x, int y) {
                           if (tool == kToolSelectBoreholeXSects) return edRunSelectTool(sectionKind(), event, x, y);
                           if (event.button == 1) bxGetPolygon(x, y);
                         });
}
