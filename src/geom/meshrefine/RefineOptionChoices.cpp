/*
 * Keeps the refinement options consistent with each other and with the mesh while the user
 * chooses. Open checks whether the selection, and then the whole mesh, stands in vertical columns,
 * and stores both answers and both column lists. The handlers for single choices use those answers
 * to enable controls and to move the global settings off combinations that cannot be carried out.
 * Accept hands the matching column list to the column pass, and Cancel clears the selection and
 * the transition array. The lists hold plain element pointers, so no element may be deleted
 * between Open and Accept.
 */
#include "geom/meshrefine/RefineOptionChoices.h"

#include <new>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/RefinementOptions.h"
#include "geom/meshrefine/TransitionArray.h"
#include "geom/meshrefine/VerticalColumns.h"

namespace {

// Clearing the visit byte in the same walk lets the next column search start with no element
// visited.
void setSelectedAndVisit(bool selected) {
  for (elementrec* e = me3DMesh().elements.head; e; e = e->next) {
    e->mark = 0;
    if (selected)
      e->flags |= ELEMENT_SELECTED;
    else
      e->flags &= static_cast<unsigned char>(~ELEMENT_SELECTED);
  }
}

}  // namespace

void ERefineOptionChoices::EnableMethods(bool enable) {
  Enable(kCoarse, enable);
  Enable(kFine, enable);
}

void ERefineOptionChoices::Open() {
  EWaitCursor busy;
  busy.Begin();
  meshrec& mesh = me3DMesh();
  mriColumnElementList().clear();
  mriEmptyTransitionArray();
  openedSelection_.clear();
  // The selection is saved here because the check of the whole mesh below overwrites every
  // element's flag.
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    e->mark = 0;
    if (e->flags & ELEMENT_SELECTED) openedSelection_.push_back(e);
  }
  selectedColumns_.clear();
  selectionFormsColumns_ = false;
  if (!openedSelection_.empty()) {
    mrElementsToRefine = 1;
    Enable(kRefineSelected, true);
    if (mrRefinementType == 1) {
      Enable(kCoarse, false);
      Enable(kFine, true);
      mrRefinementMethod = 1;
    } else {
      EnableMethods(false);
    }
    mriClearRefinementMarks(mesh.nodes);
    // Must run while only the user's elements are selected; its transition array and node marks
    // are kept for Accept.
    selectionFormsColumns_ = mriFindVerticalColumns(selectedColumns_);
  } else {
    mrElementsToRefine = 0;
  }
  // Every element is selected for the moment so that the second search covers the whole mesh; the
  // saved selection is put back afterwards.
  setSelectedAndVisit(true);
  allFormColumns_ = mriFindVerticalColumns(allColumns_);
  const bool columnsPossible = openedSelection_.empty() ? allFormColumns_ : selectionFormsColumns_;
  Enable(kVerticalColumn, columnsPossible);
  // Type 0, vertical columns, cannot stay without columns. With a selection it becomes 1, all to
  // tetrahedra; with none, the next test turns it into 2.
  if (!columnsPossible && mrRefinementType == 0) mrRefinementType = 1;
  // Refining all of a mesh that stands in no columns opens on keeping the element types.
  if (openedSelection_.empty() && !allFormColumns_) mrRefinementType = 2;
  setSelectedAndVisit(false);
  for (elementrec* e : openedSelection_) e->flags |= ELEMENT_SELECTED;

  if (mrRefinementType == 1) {
    EnableMethods(true);
    if (!openedSelection_.empty() && mrRefinementMethod == 1) {
      Enable(kRefineSelected, true);
      Enable(kCoarse, false);
    } else {
      Enable(kRefineSelected, false);
      mrElementsToRefine = 0;
    }
  } else {
    EnableMethods(false);
    // Type 0 is still set only if columns were found for the scope in use. A selection in columns
    // inside a mesh that is not keeps the scope at 1; with no selection, selectionFormsColumns_ is
    // false and the scope becomes 0.
    if (mrRefinementType == 0) {
      if (allFormColumns_)
        Enable(kRefineAll, true);
      else
        mrElementsToRefine = 1;
      if (!selectionFormsColumns_) {
        mrElementsToRefine = 0;
        Enable(kRefineSelected, false);
      }
    }
  }
  Enable(kRetainTypes, true);
}

void ERefineOptionChoices::RefineAll() {
  mrElementsToRefine = 0;
  Enable(kVerticalColumn, allFormColumns_);
  // Going over to the whole mesh can lose the columns the selection had; the choice then falls
  // back to keeping element types.
  if (!allFormColumns_ && mrRefinementType == 0) mrRefinementType = 2;
  EnableMethods(mrRefinementType == 1);
}

void ERefineOptionChoices::RefineSelected() {
  mrElementsToRefine = 1;
  Enable(kVerticalColumn, selectionFormsColumns_);
  if (!selectionFormsColumns_ && mrRefinementType == 0) mrRefinementType = 2;
  // A selection is turned into tetrahedra by method 1 only, so the coarse choice is closed and the
  // method forced.
  if (mrRefinementType == 1) {
    Enable(kFine, true);
    Enable(kCoarse, false);
    mrRefinementMethod = 1;
  } else {
    EnableMethods(false);
  }
}

void ERefineOptionChoices::VerticalColumn() {
  mrRefinementType = 0;
  EnableMethods(false);
}

void ERefineOptionChoices::AllToTets() {
  mrRefinementType = 1;
  if (mrElementsToRefine == 1) {
    Enable(kFine, true);
    Enable(kCoarse, false);
    mrRefinementMethod = 1;
  } else {
    EnableMethods(true);
  }
}

void ERefineOptionChoices::RetainTypes() {
  mrRefinementType = 2;
  EnableMethods(false);
}

void ERefineOptionChoices::ChooseMethod(int method) { mrRefinementMethod = method; }

bool ERefineOptionChoices::Accept() {
  std::vector<elementrec*>& columns = mriColumnElementList();
  columns.clear();
  // An empty column list goes with the other types; the transition entries left by the search in
  // Open are dropped too, as they belong to a column pass.
  if (mrRefinementType != 0) {
    mriEmptyTransitionArray();
    return true;
  }
  try {
    if (mrElementsToRefine == 0) {
      for (elementrec* e = me3DMesh().elements.head; e; e = e->next) e->flags |= ELEMENT_SELECTED;
      columns = allColumns_;
      mriEmptyTransitionArray();
    } else {
      // The transition array and node marks of the selection's check stay for the column pass.
      columns = selectedColumns_;
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("CDlgmr3DMRefineOpt::OnOK");
    return false;
  }
  return true;
}

void ERefineOptionChoices::Cancel() {
  // Ends with no element selected, including those that were selected at Open.
  setSelectedAndVisit(false);
  mriEmptyTransitionArray();
}
