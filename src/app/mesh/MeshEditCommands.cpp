/*
 * Runs the mesh editing commands in one common sequence: fetch the mesh, check or ask, confirm the
 * loss of data sets, delete them, change the mesh and close with meFinishMeshEdit. A return before
 * the deletion is what makes Cancel cost no data sets, so new checks belong above it. The
 * installer at the end ties the commands to menu ids and enable rules. Add Breaklines also depends
 * on a routine handed in from outside, which the setter and the command share.
 */
#include "app/mesh/MeshEditCommands.h"

#include <utility>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "edit/tools/DuplicateNodes.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/ElementConversion.h"
#include "geom/mesh/edit/MeshEditFinish.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/edit/MeshRenumbering.h"
#include "geom/mesh/edit/QuadSplitting.h"
#include "geom/mesh/edit/TriangleMerging.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"

namespace {

enum {
  CMD_RENUMBER_2D = 37887,
  MESH_EDIT_COMMANDS_CMD_ADD_BREAKLINES = 37888,
  CMD_MERGE_TRIANGLES = 37889,
  CMD_SPLIT_QUADRILATERALS = 37890,
  CMD_CONVERT_ELEMENTS = 37891,
  CMD_RENUMBER_3D = 37470,
  CMD_FIND_DUPLICATES_2D = 37883,
  CMD_FIND_DUPLICATES_3D = 37465,
};

// A static inside the function is built on the first call, so the routine can be set at any point
// of start-up. The reference lets the setter write the same object the command calls; until then
// it is empty and tests false.
InsertBreaklinesRoutine& insertBreaklines() {
  static InsertBreaklinesRoutine routine;
  return routine;
}

bool anyElementSelected(const meshrec& mesh) {
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->flags & ELEMENT_SELECTED) return true;
  return false;
}

bool hasElements(const meshrec& mesh) { return mesh.elements.head != nullptr; }

// 3D renumbering starts from the selected part of the boundary and runs away from the rest, so it
// needs some of the boundary faces selected, not all of them.
bool partOfBoundarySelected(const meshrec& mesh) {
  bool selected = false, unselected = false;
  for (const bdfacerec* f = mesh.boundaryFaces; f; f = f->next) {
    if (f->flags & BD_SELECTED)
      selected = true;
    else
      unselected = true;
  }
  // With 2 of 5 faces selected both flags are set and the result is true. With 0 or 5 of 5
  // selected, or no boundary faces at all, it is false.
  return selected && unselected;
}

}  // namespace

void meRenumber2DMesh() {
  meshrec& mesh = me2DMesh();
  // A mesh with subdomains skips this check because it takes the other renumbering path below.
  if (!mesh.subdomains && !meCanRenumber2DMesh(mesh.elements)) return;
  if (!meConfirmDataSetLoss(mesh, "Renumbering nodes and elements will delete all data sets.")) return;
  meDeleteMeshDataSets(mesh);
  if (mesh.subdomains)
    mesh.RenumberWithSubdomains();
  else
    meRenumberNodesAndElements(mesh.elements, mesh);
  meFinishMeshEdit(mesh);
}

void meRenumber3DMesh() {
  meshrec& mesh = me3DMesh();
  if (!meCanRenumber3DMesh(mesh)) return;
  if (!meConfirmDataSetLoss(mesh, "Renumbering mesh will delete all data sets.")) return;
  meDeleteMeshDataSets(mesh);
  meiRenumber3DNodesAndElements(mesh);
  meFinishMeshEdit(mesh);
}

void meConvertElementsCommand() {
  meshrec& mesh = me2DMesh();
  // Filled by the chooser and passed on to the conversion, so it must be read only after the
  // chooser returned true.
  int direction = 0;
  if (!meiChooseConversion(mesh, &direction)) return;
  if (!meConfirmDataSetLoss(mesh, "Converting elements will delete all data sets.")) return;
  meDeleteMeshDataSets(mesh);
  meiConvert2DElements(mesh, direction);
  meFinishMeshEdit(mesh);
}

void meSplitQuadrilateralsCommand() {
  meshrec& mesh = me2DMesh();
  if (!hasElements(mesh)) {
    utMessage(MSG_WARNING, "There are no elements to split.");
    return;
  }
  // The same split call follows with or without a selection; the answer is not passed on, so the
  // elements' selection flags alone carry the difference.
  if (!anyElementSelected(mesh)) {
    bool ok = false;
    utMessageOkCancel(MSG_QUESTION, "No elements are selected.  Do you want to split the entire mesh?", &ok);
    if (!ok) return;
  }
  if (!meConfirmDataSetLoss(mesh, "Spliting quadrilaterals will delete all data sets.")) return;
  meDeleteMeshDataSets(mesh);
  meSplitQuadrilaterals(mesh.elements.head, mesh.elements, mesh, ptGet1DMesh());
  meFinishMeshEdit(mesh);
}

void meMergeTrianglesCommand() {
  meshrec& mesh = me2DMesh();
  if (!meConfirmMergeTriangles(mesh.elements, true)) return;
  if (!meConfirmDataSetLoss(mesh, "Merging triangles will delete all data sets.")) return;
  meDeleteMeshDataSets(mesh);
  meMergeTriangles(mesh.elements, mesh, false);
  meFinishMeshEdit(mesh);
}

void meAddBreaklinesCommand() {
  meshrec& mesh = me2DMesh();
  // Only the first element is tested, which relies on the mesh not mixing linear and quadratic
  // elements. A mesh without elements passes.
  if (mesh.elements.head && !elIsLinear2D(mesh.elements.head)) {
    utMessage(MSG_WARNING, "This feature is not implemented for quadratic elements");
    return;
  }
  if (!meNewest2DNodeString()) {
    utMessage(MSG_WARNING, "You must enter some node strings first.");
    return;
  }
  // Must come before the data sets are deleted: calling an empty std::function throws, and by then
  // they would be gone.
  if (!insertBreaklines()) {
    utMessage(MSG_WARNING, "Breakline insertion is not available.");
    return;
  }
  if (!meConfirmDataSetLoss(mesh, "Adding breaklines will delete all data sets.")) return;
  meDeleteMeshDataSets(mesh);
  // The braces make a list of one, a copy of the newest node string, so earlier strings are not
  // inserted by this command. The null test above makes the dereference valid.
  const bool inserted = insertBreaklines()({*meNewest2DNodeString()}, mesh.elements, mesh);
  meClearMeshSelections(mesh);
  meFinishMeshEdit(mesh);
  // A segment left across the elements would otherwise pass for a breakline.
  if (!inserted) utMessage(MSG_WARNING, "Some breakline segments could not be made element edges.");
}

// Replaces any routine set before; an empty one brings back the "not available" answer.
void meSetInsertBreaklinesRoutine(InsertBreaklinesRoutine routine) { insertBreaklines() = std::move(routine); }

void meInstallMeshEditCommands() {
  // Looks at nodes only, so commands that need more must test it themselves, as Split
  // Quadrilaterals does for elements.
  const auto has2DMesh = [] { return me2DMesh().nodes.numNodes > 0; };
  cmSetCommandHandler(CMD_RENUMBER_2D, meRenumber2DMesh);
  cmSetEnableRule(CMD_RENUMBER_2D, has2DMesh);
  cmSetCommandHandler(CMD_RENUMBER_3D, meRenumber3DMesh);
  // The node count comes first, so the walk over the boundary faces is skipped for an empty mesh.
  cmSetEnableRule(CMD_RENUMBER_3D, [] { return me3DMesh().nodes.numNodes > 0 && partOfBoundarySelected(me3DMesh()); });
  cmSetCommandHandler(MESH_EDIT_COMMANDS_CMD_ADD_BREAKLINES, meAddBreaklinesCommand);
  cmSetEnableRule(MESH_EDIT_COMMANDS_CMD_ADD_BREAKLINES, has2DMesh);
  cmSetCommandHandler(CMD_MERGE_TRIANGLES, meMergeTrianglesCommand);
  cmSetEnableRule(CMD_MERGE_TRIANGLES, has2DMesh);
  cmSetCommandHandler(CMD_SPLIT_QUADRILATERALS, meSplitQuadrilateralsCommand);
  cmSetEnableRule(CMD_SPLIT_QUADRILATERALS, has2DMesh);
  cmSetCommandHandler(CMD_CONVERT_ELEMENTS, meConvertElementsCommand);
  cmSetEnableRule(CMD_CONVERT_ELEMENTS, has2DMesh);
  cmSetCommandHandler(CMD_FIND_DUPLICATES_2D, [] { cmFindDuplicateNodes(me2DMesh(), me2DMesh().elements, 3, false); });
  cmSetEnableRule(CMD_FIND_DUPLICATES_2D, has2DMesh);
  cmSetCommandHandler(CMD_FIND_DUPLICATES_3D, [] { cmFindDuplicateNodes(me3DMesh(), me3DMesh().elements, 9, false); });
  cmSetEnableRule(CMD_FIND_DUPLICATES_3D, [] { return me3DMesh().nodes.numNodes > 0; });
}
