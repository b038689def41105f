/*
 * Connects command ids and the two borehole mouse tools to the functions that do the work.
 * bhInstallBoreholeCommands does all the registering; afterwards the router calls the handlers and
 * rules on demand. The handlers collect the current selection at the moment they run, and most of
 * the menu's enable rules ask bhGetBoreholeMenuState afresh, so no selection or menu state is
 * stored here.
 */
#include "app/borehole/BoreholeCommands.h"

#include <set>
#include <vector>

#include "app/borehole/BoreholeCreation.h"
#include "app/borehole/BoreholeMenuState.h"
#include "app/borehole/ContactSurfaces.h"
#include "app/borehole/WaterTableScatter.h"
#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/items/BoreholeObjectCommands.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "geom/tin/TinContourLabels.h"
#include "io/datafiles/borehole/BoreholeCardFile.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// From a node's menu the explorer's borehole nodes, else the boreholes picked in the graphics window.
std::vector<boreholerec*> selectedBoreholes() {
  // The same command can come from a node's menu or the main menu, and this test decides which
  // selection it means.
  if (!ptRunningContextCommand()) return seSelectedBoreholeRecords();
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, TI_BRHOLE);
  std::vector<boreholerec*> boreholes;
  // Nodes that yield no borehole are dropped, so callers can use each pointer without a test.
  for (ETreeItem* item : items)
    if (boreholerec* b = bhGetItemBorehole(item)) boreholes.push_back(b);
  return boreholes;
}

// Runs a conversion of the selected contacts; the contacts leave the selection afterwards.
void convertSelectedContacts(void (*convert)(std::vector<contactrec*>&)) {
  // The conversion works on a local vector, so whatever it does to the list does not alter the
  // selection while it runs. The selection is cleared whether or not the conversion succeeded, as
  // convert returns nothing.
  std::vector<contactrec*> contacts = seSelectedInterfaces();
  convert(contacts);
  seClearSelectedInterfaces(false);
}

// A scatter set takes one contact per borehole: two from one borehole are refused before anything is
// asked.
void contactsToScatter() {
  const std::vector<contactrec*> contacts = seSelectedInterfaces();
  // insert reports false in second when the borehole is already in the set. For contacts on
  // boreholes A, B, A the third insert fails and the command stops with the selection untouched.
  std::set<const boreholerec*> boreholes;
  for (const contactrec* c : contacts)
    if (!boreholes.insert(c->borehole).second) {
      ouBeep();
      utMessage(MSG_ERROR,
                "There are multiple contacts selected on the same borehole.  Unable to make scatter point set.");
      return;
    }
  convertSelectedContacts([](auto& c) { bhContactsToScatter(c); });
  drRequestRedraw(0);
}

}  // namespace

void bhAddContactsToTinCommand() {
  convertSelectedContacts([](auto& c) { bhAddContactsToTin(c, 0); });
  // The TIN's contours moved with its new vertices; their labels are made afresh.
  cnFreeAllTinContourLabels();
}

// The list is taken before the first copy is made, so new duplicates are not duplicated in turn. A
// borehole without a tree item is passed a null parent. The first failure ends the loop, and
// duplicates already made stay.
void bhDuplicateSelectedCommand() {
  for (boreholerec* b : selectedBoreholes()) {
    ETreeItem* parent = b->treeItem ? ptGetParentItem(b->treeItem) : nullptr;
    if (!bhDuplicateBorehole(b, parent)) return;
  }
}

void bhExportSelectedCommand() { bhExportBoreholes("boreholes", selectedBoreholes()); }

// The borehole is created before the module changes, and the module becomes current whether or not
// one was made, since the creation call returns no result.
void bhNewBoreholeAtPopupPoint() {
  IntPoint2d at;
  edGetToolContextMenuPoint(at.x, at.y);
  bhCreateBoreholeAtPoint(at);
  tnSetCurrentModule(MK_BOREHOLE);
}

void bhInstallBoreholeCommands() {
  bhSetBoreholeCardWriter(bhWriteBoreholeFile);
  cmSetCommandHandler(CMD_NEW_BOREHOLE_AT_POINT, bhNewBoreholeAtPopupPoint);
  // One handler serves both tools. Events from a button other than 1 are ignored, and holding
  // Control during a Create Contact click lets hidden boreholes be picked too.
  edAddModuleToolHandler({kToolCreateBorehole, kToolCreateContact}, [](int tool, MouseToolEvent event, int x, int y) {
    if (event.button != 1) return;
    if (tool == kToolCreateBorehole)
      bhCreateBoreholeAtPoint(IntPoint2d{x, y});
    else
      bhCreateContactAtClick(x, y, event.control != 0);
  });
  // A toggle: the handler inverts the same flag that the check rule reads, so the menu's check
  // mark follows it without further work.
  cmSetCommandHandler(CMD_LOCK_ALL_BOREHOLES, [] { bhSetLockAllBoreholes(!bhGetLockAllBoreholes()); });
  cmSetEnableRule(CMD_LOCK_ALL_BOREHOLES, [] { return bhGetBoreholeMenuState().lockAllBoreholes; });
  cmSetCheckRule(CMD_LOCK_ALL_BOREHOLES, [] { return bhGetLockAllBoreholes(); });
  // The argument gives the direction: 0 copies soil ids to HGUs, 1 copies HGU ids to soils.
  cmSetCommandHandler(CMD_SOILS_TO_HGUS, [] { bhCopySoilAndHguIds(0); });
  cmSetEnableRule(CMD_SOILS_TO_HGUS, [] { return bhGetBoreholeMenuState().soilsToHgus; });
  cmSetCommandHandler(CMD_HGUS_TO_SOILS, [] { bhCopySoilAndHguIds(1); });
  cmSetEnableRule(CMD_HGUS_TO_SOILS, [] { return bhGetBoreholeMenuState().hgusToSoils; });
  cmSetEnableRule(CMD_BOREHOLE_EDITOR, [] { return bhGetBoreholeMenuState().boreholeEditor; });
  cmSetCommandHandler(CMD_DUPLICATE_BOREHOLES, bhDuplicateSelectedCommand);
  // Uses the same lookup as the handler, so the command is enabled exactly when there is a
  // borehole for it to duplicate.
  cmSetEnableRule(CMD_DUPLICATE_BOREHOLES, [] { return !selectedBoreholes().empty(); });
  cmSetCommandHandler(CMD_EXPORT_SELECTED_BOREHOLES, bhExportSelectedCommand);
  cmSetCommandHandler(CMD_WATERTABLE_TO_SCATTER, [] { bhWaterTableToScatter(); });
  cmSetEnableRule(CMD_WATERTABLE_TO_SCATTER, [] { return bhGetBoreholeMenuState().waterTableToScatter; });
  cmSetCommandHandler(CMD_CONTACTS_TO_TIN, [] { convertSelectedContacts([](auto& c) { bhContactsToTin(c); }); });
  cmSetCommandHandler(CMD_ADD_CONTACTS_TO_TIN, bhAddContactsToTinCommand);
  cmSetEnableRule(CMD_ADD_CONTACTS_TO_TIN, [] { return bhGetBoreholeMenuState().addContactsToTin; });
  cmSetCommandHandler(CMD_CONTACTS_TO_SCATTER, contactsToScatter);
  cmSetEnableRule(CMD_CONTACTS_TO_SCATTER, [] { return bhGetBoreholeMenuState().contactsToScatter; });
}
