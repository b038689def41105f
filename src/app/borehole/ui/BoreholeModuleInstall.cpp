/*
 * Puts the borehole module together at start-up by calling the installers of its parts and passing
 * them the dialogs and callbacks they need. The lower-level code thus reaches windows through
 * functions registered here. The callbacks read the borehole list and the sample datasets when
 * they are called, not when they are installed, so they follow later changes to the project. The
 * calculator command and the menu fact about sample data are defined here as well.
 */
#include "app/borehole/ui/BoreholeModuleInstall.h"

#include "app/borehole/BoreholeCommands.h"
#include "app/borehole/BoreholeExtents.h"
#include "app/borehole/BoreholeProjectData.h"
#include "app/borehole/BoreholeVisibility.h"
#include "app/borehole/HorizonCommands.h"
#include "app/borehole/SampleDataRefresh.h"
#include "app/borehole/TprogsCommands.h"
#include "app/borehole/XSectCommands.h"
#include "app/borehole/ui/BoreholeAttributes.h"
#include "app/borehole/ui/BoreholeAutoSelectCommand.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/DataSetList.h"
#include "data/ObjectSizes.h"
#include "data/materials/MaterialClients.h"
#include "data/tools/ui/DlgDataCalculator.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "edit/selection/BoreholeSelections.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplay.h"
#include "geom/borehole/SampleData.h"
#include "geom/borehole/SampleValueTable.h"
#include "geom/borehole/horizons/ui/AutoHorWindows.h"
#include "geom/borehole/horizons/ui/CDlgHorizonsEditor.h"
#include "geom/borehole/items/BoreholeStatistics.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "geom/borehole/tprogs/ui/TprogsWindows.h"
#include "geom/borehole/ui/CDlgBhSampleDataToStratigraphy.h"
#include "geom/borehole/ui/CDlgDispOptsBorehole.h"
#include "geom/borehole/ui/CDlgImportSampleData.h"
#include "map/bhxsect/ui/BhXSectWindows.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kBoreholeDataCalculator = 37287;

// The calculator works on the sample datasets, one value per sample point of all boreholes.
void dataCalculatorCommand() {
  // The datasets hold one value per sample point, so this count is the length that the calculator
  // has to work with.
  const int values = bhCountSamplePoints(bhGetBoreholeList());
  dsRunDataCalculator(ptGetBoreholeDataFolder(), &bhGetSampleDataSets(), values, values);
  // The boreholes hold scalar arrays filled from the current dataset, so they are refilled after
  // the calculator, before anything is redrawn.
  bhFillCurrentSampleDataScalarArrays(bhGetBoreholeList());
  // Minus one sets every bit, so all parts of each borehole are built again with the new values.
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) b->rebuildFlags = -1;
  drRequestRedraw(0);
}

// The module menus learn from the boreholes whether sample data exist, after what earlier modules
// told them.
void addSampleDataFact() {
  CommandFacts facts = cmGetCommandFacts();
  // The new function captures the earlier one and calls it first, then sets only its own field.
  // Replacing it without this call would lose the facts of the modules installed before. Calling
  // this twice would merely add another layer with the same answer.
  facts.moduleMenuFacts = [earlier = facts.moduleMenuFacts] {
    ModuleMenuFacts menu = earlier ? earlier() : ModuleMenuFacts{};
    // Both are needed: sample points without a dataset, or a dataset without points, count as no
    // sample data.
    menu.boreholeSampleData = bhCountSamplePoints(bhGetBoreholeList()) > 0 && bhGetSampleDataSets().head();
    return menu;
  };
  cmSetCommandFacts(facts);
}

}  // namespace

void bhInstallBoreholeModule() {
  bhInstallBoreholeTreeItems();
  bhInstallBoreholeProjectData();
  bhInstallBoreholeCommands();
  bhInstallBoreholeAttributes();
  bhInstallBoreholeVisibility();
  bhInstallSampleValueTable();
  ptSetModuleStatistics(MK_BOREHOLE, dpShowBoreholeStatistics);
  // A material is in use when any contact of any borehole names it as its soil or its HGU; the
  // search ends at the first match.
  mlRegisterMaterialUser(ML_BOREHOLES, [](int id) {
    for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next)
      for (const contactrec* c = b->contacts; c; c = c->below)
        if (c->soilId == id || c->hguId == id) return true;
    return false;
  });
  cmSetCommandHandler(kBoreholeDataCalculator, dataCalculatorCommand);
  addSampleDataFact();
  fnSetSamplePointCounter([] { return bhCountSamplePoints(bhGetBoreholeList()); });
  bhInstallSampleDataRefresh();
  bhRegisterDisplayOptionsPage();
  bhInstallBoreholeDisplay();
  bhRegisterBoreholeExtents();
  // The menu command has no borehole of its own, so it passes null, which stands for the first
  // one.
  cmSetCommandHandler(CMD_BOREHOLE_EDITOR, [] { bhOpenBoreholeEditor(nullptr); });
  bhSetBoreholeEditorRunner(bhOpenBoreholeEditor);
  seInstallBoreholeSelections();
  bhInstallAutoSelectCommand();
  cmSetCommandHandler(CMD_SAMPLE_DATA_TO_STRATIGRAPHY, bhRunSampleDataToStratigraphy);
  cmSetEnableRule(CMD_SAMPLE_DATA_TO_STRATIGRAPHY, [] { return bhCountSamplePoints(bhGetBoreholeList()) > 0; });
  // The project is marked modified only when the dialog is accepted; a cancelled import leaves it
  // as it was.
  bhSetImportSampleDataDialog([](SampleImportLocation& location, bool depthUnitLocked) {
    if (!bhShowImportSampleDataDialog(location, depthUnitLocked)) return false;
    setProjectModifiedFlags(0x1, 1);
    return true;
  });
  // Static because the horizon commands are given the object itself and may use it long after this
  // function has returned.
  static CAutoHorWindows autoHorWindows;
  bhInstallHorizonCommands(autoHorWindows, bhRunHorizonsEditorDialog);
  bhInstallTprogsCommands(tpGetStepDialogs());
  tpInstallRunDialog();
  bxInstallBoreholeXSectCommands();
  bxInstallBoreholeXSectWindows();
}
