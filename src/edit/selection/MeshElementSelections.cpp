/*
 * Marks, unmarks, lists and draws selected mesh elements by the ELEMENT_SELECTED bit each element
 * carries. The 2D and 3D entry points share the same helpers and differ in the mesh they pass and
 * the highlight function they hand over. A single change goes through toggle, a full unselect
 * through clear. Queries walk the element list afresh each time, so there is no second record to
 * keep in step with the mesh.
 */
#include "edit/selection/MeshElementSelections.h"

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "geom/mesh/display/MeshHighlights.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

using Highlight = void (*)(const elementrec&, bool);

std::vector<elementrec*> selectedOf(const elementlisttype& elements) {
  std::vector<elementrec*> selected;
  for (elementrec* e = elements.head; e; e = e->next)
    if (e->flags & ELEMENT_SELECTED) selected.push_back(e);
  return selected;
}

// Null and hidden elements are refused before any state changes, so false means that neither the
// bit, the window nor the changed flag was touched. A hidden element can't be unselected here
// either, even with mayUnselect.
bool toggle(elementrec* element, bool mayUnselect, Highlight highlight) {
  if (!element || !(element->flags & ELEMENT_SHOWN)) return false;
  const bool selected = element->flags & ELEMENT_SELECTED;
  if (selected && !mayUnselect) return false;
  element->flags ^= ELEMENT_SELECTED;
  // The same exclusive-or call puts the highlight on after the bit was set and takes it off after
  // it was cleared. It has to run once per flip, or the window and the bit disagree.
  dpDrawHighlightOnWindow([element, highlight] { highlight(*element, true); });
  seSetSelectionChanged(1);
  return true;
}

void clear(const meshrec& mesh, bool noDraw, Highlight highlight) {
  // Collected up front so that the drawing and the unmarking work on the same set. An empty set
  // returns without raising the changed flag.
  std::vector<elementrec*> selected = selectedOf(mesh.elements);
  if (selected.empty()) return;
  if (!noDraw)
    dpDrawHighlightOnWindow([&selected, highlight] {
      for (const elementrec* e : selected) highlight(*e, true);
    });
  for (elementrec* e : selected) e->flags &= ~ELEMENT_SELECTED;
  seSetSelectionChanged(1);
}

// onlyShown: a hidden element (its material switched off) may stay selected but shows no highlight.
void drawSelected(const meshrec& mesh, Highlight highlight, bool onlyShown) {
  for (const elementrec* e : selectedOf(mesh.elements))
    if (!onlyShown || (e->flags & ELEMENT_SHOWN)) highlight(*e, false);
}

bool toolSelects2DElements() { return tnGetCurrentTool() == kToolSelect2DMeshElements; }

}  // namespace

bool seToggle2DMeshElement(elementrec* element, bool mayUnselect) {
  return toggle(element, mayUnselect, dpHighlightMeshElement2D);
}

bool seToggle3DMeshElement(elementrec* element, bool mayUnselect) {
  return toggle(element, mayUnselect, dpHighlightMeshElement3D);
}

void seClearSelected2DMeshElements(bool noDraw) { clear(me2DMesh(), noDraw, dpHighlightMeshElement2D); }
void seClearSelected3DMeshElements(bool noDraw) { clear(me3DMesh(), noDraw, dpHighlightMeshElement3D); }

std::vector<elementrec*> seGetSelected2DMeshElements() { return selectedOf(me2DMesh().elements); }
std::vector<elementrec*> seGetSelected3DMeshElements() { return selectedOf(me3DMesh().elements); }

elementrec* seGetFirstSelectedElement(const elementlisttype& elements) {
  for (elementrec* e = elements.head; e; e = e->next)
    if (e->flags & ELEMENT_SELECTED) return e;
  return nullptr;
}

int seCountSelectedElements(const elementlisttype& elements) {
  int count = 0;
  for (const elementrec* e = elements.head; e; e = e->next) count += (e->flags & ELEMENT_SELECTED) ? 1 : 0;
  return count;
}

elementrec* seGetFirstSelected3DMeshElement() { return seGetFirstSelectedElement(me3DMesh().elements); }

// Goes on from the first selected element to look for a second and stops there, without counting
// the rest.
elementrec* seGetOnlySelected3DMeshElement() {
  elementrec* first = seGetFirstSelected3DMeshElement();
  if (!first) return nullptr;
  for (elementrec* e = first->next; e; e = e->next)
    if (e->flags & ELEMENT_SELECTED) return nullptr;
  return first;
}

int seCountSelected3DMeshElements() { return seCountSelectedElements(me3DMesh().elements); }

// True means that a shown element with this id exists, not that the selection changed: one already
// selected stays as it is.
bool seSelect3DMeshElementById(int id) {
  for (elementrec* e = me3DMesh().elements.head; e; e = e->next)
    if (e->id == id && (e->flags & ELEMENT_SHOWN)) {
      seToggle3DMeshElement(e, false);
      return true;
    }
  return false;
}

void seSelectAllMeshElements() {
  const bool is2D = toolSelects2DElements();
  // Hidden elements reach the toggle too and are refused there. The info bar is refreshed once,
  // after the loop.
  for (elementrec* e = (is2D ? me2DMesh() : me3DMesh()).elements.head; e; e = e->next)
    if (!(e->flags & ELEMENT_SELECTED)) is2D ? seToggle2DMeshElement(e, false) : seToggle3DMeshElement(e, false);
  ewUpdateXYZFBar();
}

void seMarkAllMeshElements() {
  for (elementrec* e = (toolSelects2DElements() ? me2DMesh() : me3DMesh()).elements.head; e; e = e->next)
    e->flags |= ELEMENT_SELECTED;
}

void seInstallMeshElementSelectionHighlights() {
  // Only the 3D drawing passes over hidden elements; the 2D one highlights every selected element.
  dpSetSelectionDrawing(dpSelectionKind::Mesh2DElements,
                        [] { drawSelected(me2DMesh(), dpHighlightMeshElement2D, false); });
  dpSetSelectionDrawing(dpSelectionKind::Mesh3DElements,
                        [] { drawSelected(me3DMesh(), dpHighlightMeshElement3D, true); });
}
