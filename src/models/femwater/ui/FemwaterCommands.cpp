/*
 * Connects the FEMWATER menu commands, the mesh tools and the display settings to the functions
 * that carry them out. fwInstallFemwaterCommands is the single entry: it installs the simulation,
 * display and material pages, gives the menu commands their general enable rule, and then sets
 * handlers and the more specific rules. The boundary and well tools get the same assignment
 * functions as the menu, so both routes edit the same data. Nothing here edits a simulation until
 * one of the installed handlers is called.
 */
#include "models/femwater/ui/FemwaterCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/shell/ToolIds.h"
#include "data/materials/MaterialPageChoice.h"
#include "data/tools/items/DataSetItems.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/BoundaryNodeSelections.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/tools/EditCommands.h"
#include "display/DisplaySettingsExchange.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterBcDeletion.h"
#include "models/femwater/FemwaterBcLegend.h"
#include "models/femwater/FemwaterBcTables.h"
#include "models/femwater/FemwaterBcTexts.h"
#include "models/femwater/FemwaterDisplayOptions.h"
#include "models/femwater/FemwaterFluidProperties.h"
#include "models/femwater/FemwaterMenu.h"
#include "models/femwater/FemwaterSelectedFlux.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/WaterTableExtraction.h"
#include "models/femwater/ui/CDlgDispOptsFemwater.h"
#include "models/femwater/ui/CDlgFPropFW.h"
#include "models/femwater/ui/CDlgFWInitialConditions.h"
#include "models/femwater/ui/FemwaterMaterialPages.h"
#include "models/femwater/ui/CDlgFWIterationParam.h"
#include "models/femwater/ui/CDlgFWOutputControl.h"
#include "models/femwater/ui/CDlgFWRunOptions.h"
#include "models/femwater/ui/CDlgFWTimeControl.h"
#include "models/femwater/ui/CDlgFWTitles.h"
#include "models/femwater/ui/CDlgFWVariableBCOpts.h"
#include "models/femwater/ui/CDlgGeometryFile.h"
#include "models/femwater/ui/FemwaterBcAssignment.h"
#include "models/femwater/ui/FemwaterParticleCommands.h"
#include "models/femwater/ui/FemwaterParticlesAtWellsCommand.h"
#include "models/femwater/ui/FemwaterRunCommands.h"
#include "models/femwater/ui/FemwaterWellTool.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kModule3DMesh = 6;

// True for a selected boundary node or at least one selected boundary face; it gates both the
// attribute editor and the Delete key of the boundary tools.
bool boundaryValuesSelected() { return seGetFirstSelectedBoundaryNode() || seCountSelectedBoundaryFaces() > 0; }

// The Delete key of the boundary tools also redraws the mesh's own lists.
void deleteSelectedBcsByKey() {
  fwDeleteSelectedBcs();
  mdSet3DMeshDispAttsChanged(true);
}

// The boundary-condition tables and the model-control dialogs.
void fwInstallModelControlCommands() {
  fwSetRunOptionsEditor(fwRunOptionsDialog);
  cmSetCommandHandler(FW_CMD_ASSIGN_BC, fwAssignBoundaryBC);
  // A mesh with nodes is required first; after that a selected node, boundary face or well is
  // enough on its own.
  cmSetEnableRule(FW_CMD_POINT_SOURCE_BC, [] {
    return me3DMesh().nodes.numNodes > 0 &&
           (!fwSelectedNodes().empty() || seCountSelectedBoundaryFaces() > 0 || !fwSelectedWells().empty());
  });
  cmSetCommandHandler(FW_CMD_POINT_SOURCE_BC, [] { fwiAssignPointSourceBC(); });
  cmSetCommandHandler(FW_CMD_TITLES, [] { fwEditTitles(); });
  cmSetCommandHandler(FW_CMD_ITERATION_PARAMETERS, [] { fwEditIterationParameters(); });
  cmSetCommandHandler(FW_CMD_TIME_CONTROL, [] { fwEditTimeControl(); });
  cmSetCommandHandler(FW_CMD_OUTPUT_CONTROL, [] { fwEditOutputControl(); });
  cmSetCommandHandler(FW_CMD_VARIABLE_BC_OPTIONS, [] { fwEditVariableBcOptions(); });
  cmSetCommandHandler(FW_CMD_INITIAL_CONDITIONS, [] { fwEditInitialConditions(); });
  // Properties and a double click of the boundary and well tools open the same tables.
  for (int tool : {kToolSelect3DMeshBoundaryNodes, kToolSelect3DMeshBoundaryFaces})
    seSetToolAttributesEditor(tool, [] { return fwSimulationExists() && boundaryValuesSelected(); }, [] {
      fwAssignBoundaryBC();
      return true;
    });
  // The well tool needs a selected well, not just a selected node, although fwiAssignPointSourceBC
  // could make wells at nodes.
  seSetToolAttributesEditor(
      kToolSelect3DMeshWells, [] { return fwSimulationExists() && !fwSelectedWells().empty(); }, [] {
        fwiAssignPointSourceBC();
        return true;
      });
}

// The FEMWATER display options are kept with the 3D mesh's.
void fwInstallDisplayOptions() {
  mdInstallMeshDisplay();
  fwInstallBcLegend();
  fwInstallDisplayOptionsPages();
  // The page code opens the 3D mesh's display options at the FEMWATER boundary condition page.
  cmSetCommandHandler(FW_CMD_BC_DISPLAY_OPTIONS, [] { dpDisplayOptions(kModule3DMesh, kFemwaterBcPageCode); });
  // Both exchanges get the same mode, so the mesh options and the FEMWATER options are always
  // handled in the same direction.
  dpSetDisplaySettingsExchange(DisplayCategory::Mesh3D, [](int mode) {
    mdExchange3DMeshDispOpts(mode);
    fwExchangeDisplayOptions(mode);
  });
}

}  // namespace

void fwEditMaterialProperties() {
  // The redraw is requested only when the editor reports success.
  if (mlEditMaterials(OPEN_FEMWATER_FLOW)) drRequestRedraw(0);
}

void fwInstallFemwaterCommands() {
  fwInstallFemwater();
  fwInstallDisplayOptions();
  fwRegisterMaterialPages();
  // The general rule is set before the specific ones below and in the later installers, so that
  // where a command has both, the specific rule is the one set last. The command is captured by
  // value because the loop variable is gone by the time the rule runs.
  for (int command : fwMenuCommands()) cmSetEnableRule(command, [command] { return fwIsMenuItemEnabled(command); });
  cmSetCommandHandler(FW_CMD_NEW_SIMULATION, [] { fwNewSimulation(); });
  cmSetCommandHandler(FW_CMD_DELETE_SIMULATION, [] { fwDeleteSimulation(); });
  cmSetCommandHandler(FW_CMD_RUN_OPTIONS, [] { fwEditRunOptions(); });
  cmSetCommandHandler(FW_CMD_GEOMETRY_FILE, fwGeometryFileCommand);
  // The menu command calls the deletion directly, while the Delete key goes through
  // deleteSelectedBcsByKey, which also marks the mesh display as changed.
  cmSetCommandHandler(FW_CMD_DELETE_BC, fwDeleteSelectedBcs);
  cmSetCommandHandler(FW_CMD_FLUID_PROPERTIES, [] { fwEditFluidProperties(); });
  cmSetCommandHandler(FW_CMD_MATERIAL_PROPERTIES, fwEditMaterialProperties);
  // Open without a simulation too: with no wells it says so and places no particle.
  cmSetEnableRule(FW_CMD_PARTICLES_AT_WELLS, [] { return true; });
  cmSetCommandHandler(FW_CMD_PARTICLES_AT_WELLS, fwGenerateParticlesAtWells);
  cmSetCommandHandler(CMD_DATASET_EXTRACT_WATER_TABLE, fwExtractWaterTable);
  fwInstallModelControlCommands();
  fwInstallParticleCommands();
  fwInstallRunCommands();
  fwInstallFeatureProperties();
  fwInstallWellTool();
  // Supplies two callbacks for mesh nodes: the text of a node's boundary condition and the flux of
  // the selected nodes. The first one must be given a boundary node, because it treats
  // boundaryLink as a bdnoderec and dereferences it.
  ewSetMeshNodeTexts(
      [](const noderec& node) {
        std::string text;
        gnGetDirichletBCText(*static_cast<const bdnoderec*>(node.boundaryLink), text);
        return text;
      },
      fwComputeSelectedNodeFlux);
  // The same selection test guards deletion and editing, so Delete acts in these tools only when a
  // boundary node or face is selected.
  for (int tool : {kToolSelect3DMeshBoundaryNodes, kToolSelect3DMeshBoundaryFaces})
    seSetToolSelectionDeletion(tool, boundaryValuesSelected, deleteSelectedBcsByKey);
}
