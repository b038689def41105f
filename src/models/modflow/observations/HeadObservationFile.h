#pragma once
// The head-observation input of the MODFLOW-2000 observation process (".hob"), from the observation
// points of the MODFLOW conceptual models' coverages that measure "Head" (steady) or "Trans. Head"
// (an XY series of observed heads per point) and are marked for use by MODFLOW.
#include <cstdio>

// Some coverage measuring heads, marked for use (or ignoreUseMark), holds an "obs. pt" point.
bool mfCoveragesHaveHeadObservations(bool ignoreUseMark);
// Writes the whole file to the open file; evh is the head group weight. Coverages whose
// measurement does not fit the simulation's steady or transient state are left out and reported
// once.
void mfWriteHeadObservations(std::FILE* file, double evh);
