/*
 * Holds the three refinement choices as plain globals and restores their start-up values of 0, 0
 * and 1.
 */
#include "geom/meshrefine/RefinementOptions.h"

int mrElementsToRefine = 0;
int mrRefinementType = 0;
int mrRefinementMethod = 1;

int mrGetElementsToRefine() { return mrElementsToRefine; }

void mrSetElementsToRefine(int value) { mrElementsToRefine = value; }

void mrResetRefinementOptions() {
  mrElementsToRefine = 0;
  mrRefinementType = 0;
  mrRefinementMethod = 1;
}
