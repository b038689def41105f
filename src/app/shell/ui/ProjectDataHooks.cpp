#include "app/shell/ui/ProjectDataHooks.h"

#include <QApplication>

#include "core/commands/CommandRouter.h"
#include "core/drawing/DispAtt.h"
#include "core/prefs/SettingsLoader.h"
#include "core/prefs/ui/CDlgPreferences.h"
#include "core/project/DeleteAllData.h"
#include "core/settings/SettingsStore.h"
#include "core/view/DataExtents.h"
#include "data/DataSetRange.h"
#include "data/NodeBuckets.h"
#include "data/LeftOutDataSets.h"
#include "data/UnreadableDataSets.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialSettings.h"
#include "data/tools/DataSetFileCommands.h"
#include "data/tools/items/DataSetItemCommands.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"
#include "data/tree/ExplorerActions.h"
#include "data/tree/TreeKinds.h"
#include "display/Palettes.h"
#include "display/VectorFont.h"
#include "display/contour/ContourListOwners.h"
#include "edit/selection/SelectionInfo.h"
#include "geom/scatter/interp/CurrentInterpOptions.h"
#include "geom/scatter/interp/NaturalNeighborScheme.h"
#include "geom/scatter/kriging/KrigingGroups.h"
#include "geom/scatter/kriging/KrigingOptions.h"
#include "geom/scatter/kriging/KrigingScheme.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "io/datafiles/variogram/VariogramSectionInstall.h"
#include "io/project/ProjectReader.h"
#include "io/project/groups/DatasetGroups.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "plots/series/XYSeries.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/ui/PlotWindows.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The page the explorer's "Preferences..." opens.
constexpr int kExplorerPreferencesPage = 2;

void registerDeletions() {
  // The plot windows and the series they show belong to the UI thread.
  daRegisterDeletion(DeletionStep::Plots, [](int) {
    ouRunInGuiThread([] {
      plCloseAllPlots("Plots All");
      plCloseAllPlotWindows();  // and the windows no plot owns
      xyDeleteAllSeries();
    });
  });
  // The grids outlive a new project as empty records: their labels would come back with the next grid.
  daRegisterDeletion(DeletionStep::ContourLabelsAndPalettes, [](int) {
    cnFreeAllContourLabels();
    paDeleteAllPalettes();
  });
  daRegisterDeletion(DeletionStep::SettingsTable, [](int) { stClearSettings(); });
  daRegisterDeletion(DeletionStep::Meshes, [](int) { noResetNodeBuckets(); });
  daRegisterDeletion(DeletionStep::ProjectTree, [](int) {
    fnResetUnreadableDataSets();
    fnResetLeftOutDataSets();
  });
  daRegisterDeletion(DeletionStep::ScatterSets, [](int) { krResetKrigingData(); });
  daRegisterDeletion(DeletionStep::MaterialsAndTprogs, [](int) { mlDeleteAllMaterials(); });
  daRegisterDeletion(DeletionStep::DrawingObjects, [](int) { ftiFreeCharacterBase(); });
  // A read replaces the MODFLOW, MODPATH and MT3D data: their checker's lines would name stale cells.
  daAddProjectReadStartHook([] {
    for (int model : {1, 3, 4}) mcCloseModelChecker(model);
  });
}

void installDataSetCommands() {
  fnInstallDataSetFileCommands();
  for (int id : {int(CMD_DATASET_EXPORT), CMD_IMPORT_DATASET}) cmSetCommandHandler(id, [id] { fnRunDataSetItemCommand(id); });
  // Datasets found unreadable since the last redraw are told of before the next one.
  DataSetItemServices services = fnGetDataSetItemServices();
  services.requestRedraw = [] {
    fnReportUnreadableDataSets();
    drRequestRedraw(0);
  };
  services.discardContourLabels = cnFreeAllContourLabels;
  // A selected node's or cell's value shown in the coordinate bar is the new active dataset's.
  services.refreshCoordinateBar = ewRefreshXYZFBarValues;
  // Edited values move points only where the points stand on them: a TIN's elevation dataset moves
  // the TIN that owns it, the 2D mesh's active dataset its nodes; any other dataset's are only values.
  // Either is drawn again at once at its new heights, even when Data Set Info is then cancelled; the
  // mesh is refreshed as on activation, which brings its node values too.
  services.applyEditedValues = [](functionrec& dataset, int moduleKind) {
    if (moduleKind == MK_TIN) {
      for (tinrec* tin : tnGetTins())
        if (tin->vertices.scalars.secondActive() == &dataset) {
          tnApplyElevationDataset(&dataset, tin);
          tin->rebuildFlags = TIN_REBUILD_ALL;
          drRequestRedraw(0);
        }
    } else if (moduleKind == MK_MESH2D && me2DMesh().nodes.scalarDataSets.GetActive(false) == &dataset) {
      fnRefreshActiveFunction(false, MK_MESH2D);
    }
  };
  fnSetDataSetItemServices(std::move(services));
  ptSetExplorerAction("Preferences...", [](const std::vector<ETreeItem*>&) {
    EditPreferences(kExplorerPreferencesPage, QApplication::activeWindow());
  });
}

}  // namespace

void daInstallProjectDataHooks() {
  static const bool installed = [] {
    registerDeletions();
    // The data tolerance of the range updates follows the z tolerance of each extents computation.
    maSetExtentsComputedHook([] { fnSetDataTolerance(gmToleranceZ); });
    maSetPlanViewSwitchHook(cnFreeAllContourLabels);
    maSetRebuildDisplayHook([] { dpSetRebuildAll(1); });
    paInstallPaletteSource();
    SetSettingsGroupExchange(SettingsGroup::Materials, mlMaterialSettings);
    SetSettingsGroupExchange(SettingsGroup::Interpolation, [](int mode) {
      inExchange2DInterpolationSettings(mode);
      inExchange3DInterpolationSettings(mode);
    });
    inInstallNaturalNeighborScheme();
    krInstallKriging();
    daSetScalarDatasetGroupExtras({daiWriteHdf5DatasetKrigingOptions, daiReadHdf5DatasetKrigingOptions});
    daInstallVariogramSections();
    SetSettingsGroupExchange(SettingsGroup::Kriging, krExchangeKrigingSettings);
    return true;
  }();
  (void)installed;
  installDataSetCommands();
}
