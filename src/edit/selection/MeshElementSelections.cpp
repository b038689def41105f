#include "edit/selection/MeshElementSelections.h"

#include "display/SelectionHighlights.h"
#include "edit/selection/SelectionState.h"
#include "geom/mesh/display/MeshHighlights.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

void highlight(const meshrec& mesh, const elementrec& element, bool xorFlag) {
  if (mesh.moduleKind == me2DMesh().moduleKind)
    dpHighlight2DElement(element, xorFlag);
  else
    dpHighlight3DElement(element, xorFlag);
}

void drawSelected(const meshrec& mesh) {
  for (const elementrec* e : seSelectedMeshElements(mesh)) highlight(mesh, *e, false);
}

}  // namespace

bool seToggleMeshElement(meshrec& mesh, elementrec* element, bool mayUnselect) {
  if (!element || !(element->flags & ELEMENT_SHOWN)) return false;
  const bool selected = element->flags & ELEMENT_SELECTED;
  if (selected && !mayUnselect) return false;
  element->flags ^= ELEMENT_SELECTED;
  dpDrawHighlightOnWindow([&mesh, element] { highlight(mesh, *element, true); });
  seSetSelectionChanged(1);
  return true;
}

void seClearSelectedElements(meshrec& mesh, bool noDraw) {
  std::vector<elementrec*> selected = seSelectedMeshElements(mesh);
  if (selected.empty()) return;
  if (!noDraw)
    dpDrawHighlightOnWindow([&mesh, &selected] {
      for (const elementrec* e : selected) highlight(mesh, *e, true);
    });
  for (elementrec* e : selected) e->flags &= ~ELEMENT_SELECTED;
  seSetSelectionChanged(1);
}

std::vector<elementrec*> seSelectedMeshElements(const meshrec& mesh) {
  std::vector<elementrec*> selected;
  for (elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->flags & ELEMENT_SELECTED) selected.push_back(e);
  return selected;
}

void seInstallMeshElementSelectionHighlights() {
  dpSetSelectionDrawing(dpSelectionKind::Mesh2DElements, [] { drawSelected(me2DMesh()); });
  dpSetSelectionDrawing(dpSelectionKind::Mesh3DElements, [] { drawSelected(me3DMesh()); });
}
