/*
 * Keeps the selection in two places that must change together: a list that holds the order, and
 * the SOLID_SELECTED bit in each record, which answers membership without a search and keeps
 * duplicates out.
 */
#include "geom/solid/records/SolidSelection.h"

#include <algorithm>

#include "geom/solid/records/Solid.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

std::vector<solidrec*>& selected() {
  static std::vector<solidrec*> solids;
  return solids;
}

}  // namespace

const std::vector<solidrec*>& seSelectedSolids() { return selected(); }

void seInsertSolidIntoSelectedSolids(solidrec* solid, bool toggle) {
  if (!solid) return;
  if (solid->selectionFlags & SOLID_SELECTED) {
    if (toggle) seRemoveSolidFromSelection(solid);
    return;
  }
  // The list grows before the mark is set, so a failed allocation leaves the solid unselected.
  selected().push_back(solid);
  solid->selectionFlags |= SOLID_SELECTED;
}

void seRemoveSolidFromSelection(solidrec* solid) {
  if (!solid) return;
  // For an unselected solid both steps do nothing, so callers need no check first.
  solid->selectionFlags &= static_cast<unsigned char>(~SOLID_SELECTED);
  std::erase(selected(), solid);
}

void seClearSelectedSolids(bool redraw) {
  // Read before the list is emptied, so clearing an empty selection asks for no redraw.
  const bool hadAny = !selected().empty();
  for (solidrec* solid : selected()) solid->selectionFlags &= static_cast<unsigned char>(~SOLID_SELECTED);
  selected().clear();
  if (redraw && hadAny) drRequestRedraw(0);
}
