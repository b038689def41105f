/*
 * Holds the selection flags in file-level variables whose setters only store, so the code that
 * unselects a member must itself clear the matching all-selected flag.
 */
#include "edit/selection/SelectionState.h"

namespace {

unsigned char selectionChanged = 0;
bool allVerticesSelected = false;
bool allTrianglesSelected = false;
bool allMeshNodesSelected = false;

}  // namespace

void seSetSelectionChanged(unsigned char value) { selectionChanged = value; }
unsigned char seGetSelectionChanged() { return selectionChanged; }

void seSetAllVerticesSelected(bool on) { allVerticesSelected = on; }
bool seGetAllVerticesSelected() { return allVerticesSelected; }
void seSetAllTrianglesSelected(bool on) { allTrianglesSelected = on; }
bool seGetAllTrianglesSelected() { return allTrianglesSelected; }
void seSetAllMeshNodesSelected(bool on) { allMeshNodesSelected = on; }
bool seGetAllMeshNodesSelected() { return allMeshNodesSelected; }

// Resets the flags only; selection lists and marks are untouched. A flag added above must be reset
// here too.
void seResetSelectionState() {
  selectionChanged = 0;
  allVerticesSelected = false;
  allTrianglesSelected = false;
  allMeshNodesSelected = false;
}
