/*
 * Extends the current selection to matching parts, choosing segments or contacts by the active
 * tool. Each branch needs something selected to start from and otherwise only warns. The installer
 * ties the command to the borehole menu state.
 */
#include "app/borehole/ui/BoreholeAutoSelectCommand.h"

#include "app/borehole/BoreholeMenuState.h"
#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/BoreholeSegmentRuns.h"
#include "edit/selection/BoreholeSelections.h"
#include "geom/borehole/ui/CDlgSelectInterface.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kAutoSelectContactsSegments = 37293;

}  // namespace

void bhAutoSelectContactsSegments() {
  switch (tnGetCurrentTool()) {
    case kToolSelectSegments:
      if (seSelectedBhRegions().empty()) {
        utMessage(MSG_WARNING, "You must select a region first.");
        return;
      }
      seAutoSelectBhRegions(true);
      break;
    case kToolSelectContacts:
      if (seSelectedInterfaces().empty()) {
        utMessage(MSG_WARNING, "You must select a contact first.");
        return;
      }
      bhAutoSelectContacts(seSelectedInterfaces());
      break;
    default:
      // Leaving here skips the redraw, which is needed only after a selection has been extended.
      return;
  }
  drRequestRedraw(0);
}

void bhInstallAutoSelectCommand() {
  cmSetCommandHandler(kAutoSelectContactsSegments, bhAutoSelectContactsSegments);
  // The state is asked for again each time the rule runs, so the item follows the selection and
  // tool.
  cmSetEnableRule(kAutoSelectContactsSegments, [] { return bhGetBoreholeMenuState().autoSelectContactsSegments; });
}
