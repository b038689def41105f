/*
 * Opens the right editor for what is selected under each borehole tool.
 * bhInstallBoreholeAttributes pairs each tool with a test of whether editing is offered and a
 * function that does it. Boreholes and cross sections open the editor of the first one selected,
 * while regions and contacts are changed together. Dialogs are run through ouCallInGuiThread where
 * the calling thread may be another one.
 */
#include "app/borehole/ui/BoreholeAttributes.h"

#include <climits>
#include <vector>

#include "app/borehole/BoreholeCreation.h"
#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/shell/ToolIds.h"
#include "data/materials/MaterialList.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/tools/EditCommands.h"
#include "geom/borehole/AttachedXSects.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/RegionMaterials.h"
#include "geom/borehole/editor/ui/CDlgBoreholeEditor.h"
#include "geom/borehole/horizons/AutoAssignHorizons.h"
#include "geom/borehole/ui/CDlgGenericSoilAttributes.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectTreeItems.h"
#include "wingui/legacy/ui/DlgGetData.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool editFirstBorehole() {
  const std::vector<contactrec*>& selected = seSelectedBoreholes();
  if (selected.empty()) {
    utMessage(MSG_WARNING, "You must first select a borehole(s) in order to change its attributes.");
    return false;
  }
  // The borehole pointer is taken out first because bhOpenBoreholeEditor clears the selection that
  // this list refers to.
  boreholerec* borehole = selected.front()->borehole;
  ouCallInGuiThread([borehole] { return bhOpenBoreholeEditor(borehole); });
  return true;
}

bool editRegions() {
  if (seSelectedBhRegions().empty()) {
    utMessage(MSG_WARNING, "You must first select a borehole region in order to change its attributes.");
    return false;
  }
  return bhEditSelectedRegions(true);
}

bool editContacts() {
  if (seSelectedInterfaces().empty()) {
    utMessage(MSG_WARNING, "You must first select a borehole contact in order to change its attributes.");
    return false;
  }
  // The callback asks for one ID for all selected contacts; its mixed argument goes on to the
  // dialog. Any int is accepted.
  bhSetContactHorizonId(seSelectedInterfaces(), [](int& value, bool mixed) {
    return gnGetInt("Contact horizon ID", "Horizon ID:", value, mixed, INT_MIN, INT_MAX);
  });
  return true;
}

}  // namespace

int bhOpenBoreholeEditor(boreholerec* borehole) {
  seClearSelectedBoreholes(false);
  return bhRunBoreholeEditor(borehole);
}

namespace {

// The region dialog on the regions; true when it ended with OK.
bool runRegionDialog(const std::vector<contactrec*>& regions, bool followUp) {
  // The dialog starts from the IDs that the regions share, so one run can serve regions of
  // different materials.
  const bhRegionIds shared = bhSharedRegionIds(regions);
  bhRegionIds atStart, chosen;
  // Whichever thread asks, the dialog is made and run on the UI thread.
  const int result = ouCallInGuiThread([&] {
    CDlgGenericSoilAttributes dialog;
    mlGetMaterialNames(dialog.m_names);
    dialog.m_caption = "Borehole Region Attributes";
    dialog.m_soilId = shared.soil;
    dialog.m_hguId = shared.hgu;
    dialog.m_hguDisplay = bhGetDisplayOptions().displayByHgu != 0;
    const int answer = dialog.DoModal();
    // The IDs at the start are kept beside the chosen ones, so that applying them can compare the
    // two. Both are copied out here because the dialog ends with this lambda.
    atStart = {dialog.m_soilAtStart, dialog.m_hguAtStart};
    chosen = {dialog.m_soilId, dialog.m_hguId};
    return answer;
  });
  if (result != 1) return false;
  const bool changed = bhApplyRegionIds(regions, atStart, chosen);
  drRequestRedraw(0);
  // Without followUp, or when the IDs did not change, neither the sections nor the project's
  // modified state is touched.
  if (followUp && changed) {
    // The sections drawn through the borehole show its materials: they are built again, not dropped.
    bxMarkAttachedXSectsNotBuilt(*regions.front()->borehole);
    setProjectModifiedFlags(0x1, 1);
  }
  return true;
}

}  // namespace

// True means that there were regions to edit, even if the dialog was cancelled.
bool bhEditSelectedRegions(bool followUp) {
  const std::vector<contactrec*> regions = seSelectedBhRegions();
  if (regions.empty()) return false;
  runRegionDialog(regions, followUp);
  return true;
}

void bhInstallBoreholeAttributes() {
  // A contact inserted by Create Contact stays only when its new segment's dialog ends with OK.
  bhSetSegmentAttributesEditor([] {
    const std::vector<contactrec*> regions = seSelectedBhRegions();
    return !regions.empty() && runRegionDialog(regions, false);
  });
  // These three tools are always offered, so that with an empty selection the editor can tell the
  // user what to select.
  const auto always = [] { return true; };
  seSetToolAttributesEditor(kToolSelectBoreholes, always, editFirstBorehole);
  seSetToolAttributesEditor(kToolSelectSegments, always, editRegions);
  seSetToolAttributesEditor(kToolSelectContacts, always, editContacts);
  seSetToolAttributesEditor(
      kToolCreateContact, [] { return !seSelectedBhRegions().empty(); }, [] { return bhEditSelectedRegions(false); });
  // Offered only while a section is selected, which is what lets the editor take the front of the
  // list without a test or a message.
  seSetToolAttributesEditor(
      kToolSelectBoreholeXSects, [] { return !bxGetSelectedXSects().empty(); }, [] {
        bhxsectrec* first = bxGetSelectedXSects().front();
        ouCallInGuiThread([first] {
          bxEditXSect(first);
          return 1;
        });
        return true;
      });
}
