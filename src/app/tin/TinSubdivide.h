#pragma once
// Subdividing TINs from the TINs menu: the selections that point into the TIN go first, and every
// display list of the TIN is rebuilt afterwards.
#include <vector>

struct tinrec;

// Nothing for null. Clears the vertex, vertex-string and triangle selections, drops the cached contour
// lines, subdivides, and leaves the rebuilt elevation dataset current.
void tnSubdivideTin(tinrec* tin, int factor);
// Whether one of the TINs has more than one dataset (the user is warned before they go).
bool tnAnyTinHasSeveralDataSets(const std::vector<tinrec*>& tins);
