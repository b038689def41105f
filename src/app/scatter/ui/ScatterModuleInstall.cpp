/*
 * Connects the scatter code's commands, tree items, file readers and project groups to the dialogs
 * and routines that serve them. Everything happens in one pass of install calls, which hand over
 * functions to be run later. The lower-level command code therefore receives its dialogs as
 * callbacks.
 */
#include "app/scatter/ui/ScatterModuleInstall.h"

#include <QApplication>
#include <utility>

#include "app/scatter/BoreholeSamplesToScatter.h"
#include "app/scatter/InterpolateToModflowLayers.h"
#include "app/scatter/InterpolateToTin.h"
#include "app/scatter/InterpolationCommands.h"
#include "app/scatter/InterpolationTargetExtents.h"
#include "app/scatter/KrigingCommands.h"
#include "app/scatter/ModflowLayersToScatter.h"
#include "app/scatter/ScatterCommands.h"
#include "app/scatter/ScatterConversionCommands.h"
#include "app/scatter/ScatterFileOpener.h"
#include "app/scatter/ScatterSetMarkers.h"
#include "app/scatter/ScatterVisibility.h"
#include "app/scatter/ui/DlgBhSampleDataToScatterPoints.h"
#include "app/scatter/ui/DlgDispOptsScatter.h"
#include "app/scatter/ui/DlgInterpToObject.h"
#include "app/scatter/ui/DlgJackknifeSummary.h"
#include "app/scatter/ui/DlgMapDatatoLayers.h"
#include "app/scatter/ui/DlgModflowLayersToScatter.h"
#include "app/scatter/ui/DlgObs2ScatPts.h"
#include "app/scatter/ui/DlgScatOpts.h"
#include "app/scatter/ui/DlgScatterDataColorOptions.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/prefs/ui/CDlgPreferences.h"
#include "core/prefs/ui/CDlgPrefsScat.h"
#include "data/tools/ui/DlgDataCalculator.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/tools/ui/DlgSelectScat.h"
#include "geom/scatter/ScatterDisplayLists.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/ui/DlgInterpOpts.h"
#include "geom/scatter/items/ScatterStatistics.h"
#include "geom/scatter/items/ScatterTreeItem.h"
#include "geom/scatter/kriging/ui/GaussianSimulation.h"
#include "io/project/groups/ScatterGroups.h"

namespace {

// The scatter page of the preferences.
constexpr int kScatterPreferencesPage = 5;
// Commands whose handler and enable rule are set directly in the loop below.
enum { CMD_FIND_2D_SCATTER_POINT = 37180, CMD_FIND_3D_SCATTER_POINT = 37242 };

}  // namespace

void scInstallScatterInterface() {
  scInstallScatterTreeItems();
  scInstallScatterVisibility();
  scInstallScatterSetMarkers();
  // Both dimensions share one statistics routine; the lambda fixes the kind, as the callback takes
  // no arguments.
  ptSetModuleStatistics(MK_SCAT2D, [] { dpShowScatterStatistics(MK_SCAT2D); });
  ptSetModuleStatistics(MK_SCAT3D, [] { dpShowScatterStatistics(MK_SCAT3D); });
  scInstallScatterDisplay();
  seInstallScatterSetSelectionHighlights();
  scRegisterDisplayOptionsPages();
  daInstallScatterFileReaders();
  daInstallScatterProjectGroups();
  // Filled field by field and then moved into scInstallScatterCommands, so each callback has to be
  // assigned before that call.
  ScatterCommandDialogs dialogs;
  dialogs.editDataColorOptions = scEditDataColorOptions;
  // The active window is looked up when the command runs, not now, so the preferences get the
  // parent that fits at that moment.
  dialogs.openScatterSettings = [] { EditPreferences(kScatterPreferencesPage, QApplication::activeWindow()); };
  SetScatterSetsExistQuery(
      [](bool threeD) { return (threeD ? scGet3DScatterList() : scGet2DScatterList()).head != nullptr; });
  // The calculator works on the set's own scalars, and the point count serves as both of its size
  // arguments.
  dialogs.runDataCalculator = [](scatterrec& set) {
    dsRunDataCalculator(set.treeItem, &set.points.scalars, set.points.count, set.points.count);
  };
  scInstallScatterCommands(std::move(dialogs));
  scInstallScatterConversionCommands();
  scInstallScatOptsDialog();
  scSetInterpToObjectDialog(scRunInterpToObjectDialog);
  scSetModflowLayersDialog(scRunMapDatatoLayersDialog);
  scSetModflowLayersToScatterDialog(scRunModflowLayersDialog);
  scSetSampleConversionDialog(scRunSampleConversionDialog);
  scSetObservationConversionDialog(scRunObservationConversionDialog);
  scInstallInterpolationCommands(scRunInterpOptionsDialog);
  sciInstallInterpolationTargetExtents();
  for (auto [id, dimension] :
       {std::pair{CMD_FIND_2D_SCATTER_POINT, SCATTER_KIND_2D}, {CMD_FIND_3D_SCATTER_POINT, SCATTER_KIND_3D}}) {
    // The dimension is captured by value because the handler outlives this loop. The 2D command
    // thus keeps SCATTER_KIND_2D after the loop has gone on to 3D.
    cmSetCommandHandler(id, [dimension] { seFindScatterPoint(dimension); });
    // Asks for an active set, not just a filled list, and reads the list anew at each query, so
    // the rule follows later changes of the active set.
    cmSetEnableRule(id, [dimension] { return scGetScatterList(dimension).active != nullptr; });
  }
  scInstallKrigingCommands({scShowJackknifeSummary, inGaussianSimulationOptions, inRunGaussianSimulation});
}
