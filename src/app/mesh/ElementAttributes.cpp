#include "app/mesh/ElementAttributes.h"

#include "app/project/ProjectState.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/ToolIds.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MaterialZoneUpdate.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

meshrec* meshOfTool(int tool) {
  if (tool == kToolSelect2DMeshElements) return &me2DMesh();
  if (tool == kToolSelect3DMeshElements) return &me3DMesh();
  return nullptr;
}

}  // namespace

ElementAttributesTarget mdElementAttributesTarget(int tool) {
  ElementAttributesTarget target;
  meshrec* mesh = meshOfTool(tool);
  if (!mesh) return target;
  const elementrec* first = seGetFirstSelectedElement(mesh->elements);
  if (!first) return target;
  target.valid = true;
  target.title = tool == kToolSelect2DMeshElements ? "2D Mesh Element Attributes" : "3D Mesh Element Attributes";
  target.label = "Element Id:";
  target.idText = std::to_string(first->id) + " ";
  target.material = first->material;
  return target;
}

void mdApplyElementMaterial(int tool, int material) {
  meshrec* mesh = meshOfTool(tool);
  if (!mesh) return;
  const bool is2D = tool == kToolSelect2DMeshElements;
  for (elementrec* e : is2D ? seGetSelected2DMeshElements() : seGetSelected3DMeshElements()) e->material = material;
  mlNewMaterialzone(mesh->materialZones, mesh->numMaterialZones, material);
  mlUpdateMaterialzones(*mesh);
  if (is2D) {
    seClearSelected2DMeshElements(true);
    mesh->cellDisplay = false;
    mdSet2DMeshDispAttsChanged(true);
  } else {
    seClearSelected3DMeshElements(true);
    mesh->boundaryListsCurrent = false;
    mesh->shellListCurrent = false;
    mdSet3DMeshDispAttsChanged(true);
  }
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(0);
}
