/*
 * Connects the interpolation menu items of both scatter modules to their handlers and enabling
 * rules. scInstallInterpolationCommands runs one loop over the two scatter kinds and, inside it,
 * one over a table of mesh and grid targets, so a single set of lambdas serves all of them. The
 * lambdas capture only the kind and target numbers and look up sets, meshes and grids when called,
 * so they follow later changes to the project. The options dialog is kept in a static and
 * consulted each time the options are edited.
 */
#include "app/scatter/InterpolationCommands.h"

#include <utility>

#include "app/scatter/InterpolateToGrid.h"
#include "app/scatter/InterpolateToMesh.h"
#include "app/scatter/InterpolateToTin.h"
#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/tree/ExplorerMenus.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/tin/Tin.h"

namespace {

enum {
  CMD_SCAT2D_INTERP_OPTIONS = 37169, CMD_SCAT2D_INTERP_TO_TIN = 37177, CMD_SCAT3D_INTERP_TO_TIN = 37235,
  CMD_SCAT3D_INTERP_OPTIONS = 37237, CMD_SCAT3D_READ_SCRIPT = 37238,
};

// Interpolate -> 2D Mesh, 2D Grid, 3D Mesh, 3D Grid of each module, with the target's module kind.
struct ObjectCommand {
  int ids[2];  // 2D scatter, 3D scatter
  int targetKind;
};
// One row per target: the command ids for a 2D and a 3D scatter source, then the module kind. The
// first row says that 37173 interpolates 2D scatter, and 37232 3D scatter, to the mesh of kind 3.
constexpr ObjectCommand kObjectCommands[] = {
    {{37173, 37232}, 3}, {{37172, 37231}, 4}, {{37175, 37234}, 6}, {{37174, 37233}, 7}};

// A mesh counts as present once it has nodes. Kinds other than 3 and 6 are taken as grids, and
// among those any that is not kGridModule2D asks the 3D grid.
bool targetExists(int targetKind) {
  switch (targetKind) {
    case 3: return me2DMesh().nodes.numNodes > 0;
    case 6: return me3DMesh().nodes.numNodes > 0;
    default: return geGrid(targetKind == kGridModule2D).exists();
  }
}

void interpolateToObject(int targetKind, int scatterKind) {
  // Asked while the command runs, because the same id can come from the module menu or the
  // explorer menu and the source set is chosen differently for each.
  const bool fromTree = ptRunningContextCommand();
  if (targetKind == 3 || targetKind == 6)
    scInterpolateFromScatteredDataToNodelist(false, targetKind, scatterKind, fromTree, true);
  else
    scInterpolateFromScatteredDataToGrid(false, targetKind, scatterKind, fromTree, nullptr);
}

InterpOptionsDialog& optionsDialog() {
  static InterpOptionsDialog dialog;
  return dialog;
}

// The result tells whether there was anything to edit, not whether the user accepted: Cancel also
// returns 1, and 0 means only that the list is empty.
int editInterpolationOptions(int kind, EInterpOptions* options) {
  if (!scGetScatterList(kind).head) {
    utMessage(MSG_WARNING, "No scatter points defined!");
    return 0;
  }
  EInterpOptions& record = options ? *options : (kind == SCATTER_KIND_2D ? gInterpOptions2D() : gInterpOptions3D());
  // The names are cleared only in the module's own record; a record passed by the caller keeps the
  // set and dataset it names.
  if (!options) {
    record.SetScatterSetName("");
    record.SetDataSetName("");
  }
  // The dialog works on a copy, which is written back on OK only, so a cancelled edit neither
  // changes the settings nor marks the project modified.
  EInterpOptions edited = record;
  if (optionsDialog() && optionsDialog()(edited)) {
    setProjectModifiedFlags(0x1, 1);
    record = edited;
  }
  return 1;
}

}  // namespace

void scSetInterpolationRule(int id, std::function<bool()> rule, std::function<std::string()> explorerText) {
  // The rule is needed twice, so it is copied here and moved on the next line. Moving it first
  // would leave the explorer item with an empty rule.
  ptSetContextCommandState(id, {rule, std::move(explorerText)});
  cmSetEnableRule(id, std::move(rule));
}

// Also false when there is no active set, so rules built on it can be evaluated on an empty
// project.
bool scActiveSetHasDataSets(int scatterKind) {
  const scatterrec* set = scGetActiveScatterSet(scGetScatterList(scatterKind));
  return set && set->points.scalars.count() > 0;
}

int scEdit2DInterpolationOptions(EInterpOptions* options) {
  return editInterpolationOptions(SCATTER_KIND_2D, options);
}
int scEdit3DInterpolationOptions(EInterpOptions* options) {
  return editInterpolationOptions(SCATTER_KIND_3D, options);
}

void scInterpolationOptions() { scEdit2DInterpolationOptions(nullptr); }
void scInterpolationOptions3D() { scEdit3DInterpolationOptions(nullptr); }

void scInterpolateToActiveTIN(bool noDialog, int scatterKind) {
  scInterpolateToActiveTin(noDialog, scatterKind, ptRunningContextCommand());
}

void scInstallInterpolationCommands(InterpOptionsDialog editOptions) {
  optionsDialog() = std::move(editOptions);
  for (const int kind : {SCATTER_KIND_2D, SCATTER_KIND_3D}) {
    const bool is2D = kind == SCATTER_KIND_2D;
    const int options = is2D ? CMD_SCAT2D_INTERP_OPTIONS : CMD_SCAT3D_INTERP_OPTIONS;
    const int toTin = is2D ? CMD_SCAT2D_INTERP_TO_TIN : CMD_SCAT3D_INTERP_TO_TIN;
    cmSetCommandHandler(options, is2D ? scInterpolationOptions : scInterpolationOptions3D);
    cmSetEnableRule(options, [kind] { return scActiveSetHasDataSets(kind); });
    cmSetCommandHandler(toTin, [kind] { scInterpolateToActiveTIN(false, kind); });
    // The handler would do nothing without a TIN, so the item is disabled until both the data and
    // the TIN exist.
    scSetInterpolationRule(toTin, [kind] { return scActiveSetHasDataSets(kind) && tnGetActiveTin() != nullptr; });
    for (const ObjectCommand& command : kObjectCommands) {
      // Plain copies are taken for the lambdas to capture by value, since they outlive this loop.
      const int id = command.ids[is2D ? 0 : 1], target = command.targetKind;
      cmSetCommandHandler(id, [target, kind] { interpolateToObject(target, kind); });
      scSetInterpolationRule(id, [target, kind] { return scActiveSetHasDataSets(kind) && targetExists(target); });
    }
  }
  // The item has no command of its own; it is offered as the other interpolation items are.
  cmSetEnableRule(CMD_SCAT3D_READ_SCRIPT, [] { return scActiveSetHasDataSets(SCATTER_KIND_3D); });
}
