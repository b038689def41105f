/*
 * Answers the mesh menus' selection commands. A find command takes its mesh, tools and warning
 * text from the module number, clears the selection, asks for an id, then selects the match or
 * reports that there is none. Handlers and enable rules read the mesh records anew at each call,
 * and nothing is kept here in between.
 */
#include "edit/tools/MeshCommands.h"

#include <string>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/MeshPicking.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/dialogs/Questions.h"
#include "wingui/draw/Primitives2D.h"

namespace {

constexpr int kModule2DMesh = 3;
constexpr int kFind2DElement = 37884, kFind2DNode = 37885, kFind3DElement = 37466, kFind3DNode = 37467;
constexpr int kSelectThinTriangles = 37882;

// The mesh is held by reference, so a const MeshKinds still lets its elements and nodes be
// changed.
struct MeshKinds {
  meshrec& mesh;
  int nodeTool, elementTool;
  const char* missing;
};

MeshKinds kindsOf(int module) {
  if (module == kModule2DMesh)
    return {me2DMesh(), kToolSelect2DMeshNodes, kToolSelect2DMeshElements, "A 2D Mesh must exist."};
  // Any number other than 3 means the 3D mesh.
  return {me3DMesh(), kToolSelect3DMeshNodes, kToolSelect3DMeshElements, "A 3D Mesh must exist."};
}

// Clears the selection and asks for an id; false when there is no mesh or the user cancels.
bool askId(const MeshKinds& kinds, bool exists, const char* prompt, const char* title, int& id) {
  // Runs before the mesh test and the prompt, so a cancelled command has already dropped the old
  // selection.
  seUnselectAll(false);
  if (!exists) {
    utMessage(MSG_WARNING, kinds.missing);
    return false;
  }
  id = 1;
  return ouAskMe(id, 0, 2147483647, prompt, title, 0);
}

// The tool of the kind is set again when it is current, so its palette state follows the selection.
void reselectTool(int tool) {
  if (tnGetCurrentTool() == tool) tnSetCurrentTool(tool);
}

}  // namespace

void seFindElementById(int module) {
  const MeshKinds kinds = kindsOf(module);
  int id = 0;
  if (!askId(kinds, kinds.mesh.elements.count > 0, "Enter the element id number:", "Find Element", id)) return;
  elementrec* element = kinds.mesh.elements.head;
  while (element && element->id != id) element = element->next;
  if (!element) {
    utMessage(MSG_INFO, "No element was found with id of " + std::to_string(id) + ".");
  } else {
    reselectTool(kinds.elementTool);
    // The two meshes select through different functions, so the mesh's address decides the branch.
    // The 3D call takes the id, not the element found above.
    if (&kinds.mesh == &me2DMesh()) {
      seClearSelected2DMeshElements(true);
      seToggle2DMeshElement(element, false);
    } else {
      seClearSelected3DMeshElements(true);
      seSelect3DMeshElementById(id);
    }
    seSetSelectionChanged(1);
  }
  ewUpdateXYZFBar();
}

void seFindNodeById(int module) {
  const MeshKinds kinds = kindsOf(module);
  int id = 0;
  if (!askId(kinds, kinds.mesh.nodes.numNodes > 0, "Enter the node id number:", "Find Node", id)) return;
  // The lookup is part of the selecting call below, so tool and selection are reset before it is
  // known whether the id exists.
  reselectTool(kinds.nodeTool);
  seClearSelectedNodes(kinds.mesh, false);
  if (!seSelectMeshNodeById(kinds.mesh, id))
    utMessage(MSG_INFO, "No node was found with id of " + std::to_string(id) + ".");
  ewUpdateXYZFBar();
}

void seSelectThinTrianglesCommand() {
  tnSetCurrentTool(kToolSelect2DMeshElements);
  seSelectThinElements();
  drFlush();
  ewUpdateXYZFBar();
}

void edInstallMeshSelectionCommands() {
  cmSetCommandHandler(kFind2DElement, [] { seFindElementById(kModule2DMesh); });
  cmSetCommandHandler(kFind2DNode, [] { seFindNodeById(kModule2DMesh); });
  cmSetCommandHandler(kFind3DElement, [] { seFindElementById(me3DMesh().moduleKind); });
  cmSetCommandHandler(kFind3DNode, [] { seFindNodeById(me3DMesh().moduleKind); });
  cmSetCommandHandler(kSelectThinTriangles, seSelectThinTrianglesCommand);
  cmSetEnableRule(kSelectThinTriangles, [] { return me2DMesh().elements.count > 0; });
  // Finding an element is also enabled by nodes: with 4 nodes and 0 elements the command can be
  // chosen, and askId then warns and stops.
  for (int id : {kFind2DElement, kFind2DNode}) cmSetEnableRule(id, [] { return me2DMesh().nodes.numNodes > 0; });
  for (int id : {kFind3DElement, kFind3DNode}) cmSetEnableRule(id, [] { return me3DMesh().nodes.numNodes > 0; });
}
