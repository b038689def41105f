/*
 * Reads and changes the material of the elements or grid cells selected with the current tool. The
 * tool id decides the path: meshOfTool yields a mesh for the two element tools, and the remaining
 * accepted tools lead to the 2D grid. mdElementAttributesTarget describes the first selected item,
 * and mdApplyElementMaterial writes the chosen material to the whole selection.
 */
#include "app/mesh/ElementAttributes.h"

#include "core/project/ProjectState.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MeshElementSelections.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MaterialZoneCentroids.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Null means that the tool does not select mesh elements; the callers use this to tell the grid
// cell tools from the mesh tools.
meshrec* meshOfTool(int tool) {
  if (tool == kToolSelect2DMeshElements) return &me2DMesh();
  if (tool == kToolSelect3DMeshElements) return &me3DMesh();
  return nullptr;
}

// With no cell selected the target goes back with valid still false.
ElementAttributesTarget gridCellTarget() {
  ElementAttributesTarget target;
  const gridcellrec* first = seGetFirstSelected2DGridCell();
  if (!first) return target;
  target.valid = true;
  target.title = "2D Grid Cell Properties";
  target.label = "Cell Index:";
  target.idText = std::to_string(first->id()) + " ";
  target.material = first->material;
  return target;
}

void applyElementMaterial(meshrec& mesh, bool is2D, int material) {
  // The selection is read here and cleared further down; clearing it first would leave nothing to
  // assign to.
  for (elementrec* e : is2D ? seGetSelected2DMeshElements() : seGetSelected3DMeshElements()) e->material = material;
  mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, material);
  // The centroids depend on which elements carry which material, so they are worked out after the
  // assignment and after the new zone exists.
  mlComputeMaterialzoneCentroids(mesh.elements, mesh.materialZones, mesh.numMaterialZones);
  if (is2D) {
    seClearSelected2DMeshElements(true);
    mesh.cellDisplay = false;
    mdSet2DMeshDispAttsChanged(true);
  } else {
    seClearSelected3DMeshElements(true);
    // The lists are marked as out of date, not rebuilt here.
    mesh.boundaryListsCurrent = false;
    mesh.shellListCurrent = false;
    mdSet3DMeshDispAttsChanged(true);
  }
}

// The cells' material fill and outlines are drawn again from the new materials.
void applyGridCellMaterial(int material) {
  gridrec& grid = ge2DGrid();
  for (gridcellrec* cell : seGetSelected2DGridCells()) cell->material = material;
  mlNewMaterialzone(grid.materialZones, grid.numMaterialZones, material);
  seClearSelected2DGridCells();
  grid.displayDirty |= kGridListCells | kGridListFaces;
}

}  // namespace

bool mdIsElementAttributesTool(int tool) {
  return meshOfTool(tool) || tool == kToolSelect2DGridCells || tool == kToolSelect2DGridI || tool == kToolSelect2DGridJ;
}

ElementAttributesTarget mdElementAttributesTarget(int tool) {
  // A tool that is accepted but has no mesh must be one of the three grid cell tools.
  if (mdIsElementAttributesTool(tool) && !meshOfTool(tool)) return gridCellTarget();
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
  // This test must come first, as the else branch below takes a tool without a mesh for a grid
  // cell tool.
  if (!mdIsElementAttributesTool(tool)) return;
  if (meshrec* mesh = meshOfTool(tool))
    applyElementMaterial(*mesh, tool == kToolSelect2DMeshElements, material);
  else
    applyGridCellMaterial(material);
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(0);
}
