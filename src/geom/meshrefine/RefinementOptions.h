#pragma once
// The three choices that steer 3D refinement. They keep the user's last choice for the run and are
// not stored in the project.

// 0 all 3D elements, 1 the selected 3D elements.
extern int mrElementsToRefine;
// 0 vertical column, 1 all element types to tetrahedra, 2 retain element types.
extern int mrRefinementType;
// 0 coarse, 1 fine.
extern int mrRefinementMethod;

int mrGetElementsToRefine();
void mrSetElementsToRefine(int value);
// Back to the start-up choices (a new session; tests).
void mrResetRefinementOptions();
