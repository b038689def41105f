/*
 * Connects the solid commands to the code that carries them out and decides when their menu items
 * are enabled. soInstallSolidCommands hands the router a handler and, for most commands, an enable
 * rule; the rules call soGetSolidMenuState or its TIN counterpart afresh on each query, so no flag
 * is cached here. The handlers are thin: they call the primitive, conversion or export code and,
 * where the picture has to change, request a redraw. Cube, sphere and cylinder also fit the view
 * to all data first.
 */
#include "app/solid/SolidCommands.h"

#include <utility>

#include "app/solid/FillBetweenTins.h"
#include "app/solid/SetOperationsCommand.h"
#include "app/solid/SolidPrimitives.h"
#include "app/solid/TinExtrusion.h"
#include "app/tin/TinCommands.h"
#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/shell/ToolIds.h"
#include "core/view/DataExtents.h"
#include "data/tree/ExplorerMenus.h"
#include "edit/tools/EditCommands.h"
#include "geom/solid/items/SolidProperties.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/solid/convert/ClassifyElements.h"
#include "geom/solid/convert/LayeredMesh.h"
#include "geom/solid/items/SolidExport.h"
#include "geom/solid/items/SolidTreeItem.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/solids/SolidsToHuf.h"
#include "models/modflow/solids/SolidsToModflow.h"
#include "wingui/redraw/RedrawRequests.h"

// Works the flags out from the current selection, solids, grid, mesh and simulation. The
// primitives and the materials need no existing data, so their flags are set unconditionally.
SolidMenuState soGetSolidMenuState() {
  SolidMenuState state;
  state.setOperations = seSelectedSolids().size() >= 2;
  state.cube = state.sphere = state.cylinder = state.prism = state.materialProperties = true;
  const EMfSimulation* simulation = mfSimulation().get();
  state.solidsToModflow = soGetSolidCount() > 0 && !ge3DGrid().cells.empty() && simulation;
  // solidsToModflow already requires a simulation, so the short-circuit keeps the null pointer
  // from being dereferenced. With solids and a grid but no simulation both flags are false and
  // UsesHUF is not called.
  state.solidsToHuf = state.solidsToModflow && simulation->UsesHUF();
  state.solidsToLayeredMesh = soGetSolidCount() > 0 && me2DMesh().nodes.numNodes > 0;
  return state;
}

namespace {

void fitAllAndRedraw() {
  FrameAllData(0, 0);
  drRequestRedraw(0);
}

}  // namespace

// spCreateCube does not report whether the dialog was accepted, so the view is fitted and redrawn
// after a cancel as well; soSphere and soCylinder behave the same way.
void soCube() {
  spCreateCube();
  fitAllAndRedraw();
}

void soSphere() {
  spCreateSphere();
  fitAllAndRedraw();
}

void soCylinder() {
  spCreateCylinder();
  fitAllAndRedraw();
}

bool soCanClassifyElements() { return soGetSolidCount() > 0 && me3DMesh().elements.count > 0; }

void soSetOperations() { soSetOperationsCommand(); }

// From a node's menu the explorer's solid nodes, else the solids picked in the graphics window.
void soExportSelectedSolidsCommand() {
  soExportSolids("solids", ptRunningContextCommand() ? soGetSelectedItemSolids() : seSelectedSolids());
}

// Takes the materials editor by value and moves it into its handler, so editMaterials must not be
// used after that registration.
void soInstallSolidCommands(std::function<void()> editMaterials) {
  cmSetCommandHandler(CMD_SOLID_CUBE, soCube);
  // Properties... under Select Solids: with none selected nothing opens and nothing is said.
  seSetToolAttributesEditor(kToolSelectSolids, [] { return !seSelectedSolids().empty(); }, [] {
    // The first callback has already ruled out an empty selection, so this branch means two or
    // more solids. Past it, front() is the one selected solid.
    if (seSelectedSolids().size() != 1) {
      utMessage(MSG_WARNING, "You must select only one solid to change the properties");
      return false;
    }
    soEditSolidProperties(seSelectedSolids().front());
    return true;
  });
  cmSetCommandHandler(CMD_SOLID_SPHERE, soSphere);
  cmSetCommandHandler(CMD_SOLID_SET_OPERATIONS, soSetOperations);
  cmSetEnableRule(CMD_SOLID_SET_OPERATIONS, [] { return soGetSolidMenuState().setOperations; });
  cmSetCommandHandler(CMD_SOLID_CYLINDER, soCylinder);
  // The prism redraws without fitting the view, unlike the other primitives, and skips the redraw
  // when spMakeAPrism reports a failure.
  cmSetCommandHandler(CMD_SOLID_PRISM, [] {
    bool failed = false;
    spMakeAPrism(failed);
    if (!failed) drRequestRedraw(0);
  });
  cmSetCommandHandler(CMD_SOLID_MATERIALS, std::move(editMaterials));
  cmSetCommandHandler(CMD_SOLID_EXPORT, soExportSelectedSolidsCommand);
  cmSetCommandHandler(CMD_TIN_TO_EXTRUDED_SOLID, spExtrudeTinsCommand);
  // The two TIN conversions start from TINs, so their rules ask the TIN menu state and not the
  // solid one.
  cmSetEnableRule(CMD_TIN_TO_EXTRUDED_SOLID, [] { return tnGetTinMenuState().tinToExtrudedSolid; });
  cmSetCommandHandler(CMD_FILL_BETWEEN_TINS_TO_SOLID, spFillBetweenTinsCommand);
  cmSetEnableRule(CMD_FILL_BETWEEN_TINS_TO_SOLID, [] { return tnGetTinMenuState().fillBetweenTinsToSolid; });
  cmSetEnableRule(CMD_SOLID_CUBE, [] { return soGetSolidMenuState().cube; });
  cmSetEnableRule(CMD_SOLID_SPHERE, [] { return soGetSolidMenuState().sphere; });
  cmSetEnableRule(CMD_SOLID_CYLINDER, [] { return soGetSolidMenuState().cylinder; });
  cmSetEnableRule(CMD_SOLID_PRISM, [] { return soGetSolidMenuState().prism; });
  cmSetEnableRule(CMD_SOLID_MATERIALS, [] { return soGetSolidMenuState().materialProperties; });
  cmSetCommandHandler(CMD_SOLIDS_TO_LAYERED_MESH, [] { goSolidToFemwater(); });
  cmSetEnableRule(CMD_SOLIDS_TO_LAYERED_MESH, [] { return soGetSolidMenuState().solidsToLayeredMesh; });
  cmSetCommandHandler(CMD_SOLIDS_TO_MODFLOW, [] {
    goSolidsToModflow();
    drRequestRedraw(0);
  });
  cmSetEnableRule(CMD_SOLIDS_TO_MODFLOW, [] { return soGetSolidMenuState().solidsToModflow; });
  cmSetCommandHandler(CMD_SOLIDS_TO_HUF, [] { goDoSolidsToHUF(1, 1); });
  cmSetEnableRule(CMD_SOLIDS_TO_HUF, [] { return soGetSolidMenuState().solidsToHuf; });
  cmSetCommandHandler(CMD_CLASSIFY_ELEMENTS, goClassifyMeshElements);
  // This command belongs to another menu and has no flag in SolidMenuState, so its rule is the
  // predicate itself.
  cmSetEnableRule(CMD_CLASSIFY_ELEMENTS, soCanClassifyElements);
}
