#pragma once
// The observation section of the simulation file: the coverage's points with the weight of each
// measurement and, per point, the observed values of the species at each observation time.
#include <cstdio>

class coveragerec;
struct artSimulationRecord;

// Writes "NOBS", "WEIGHT" with one line per point, and one OBS block per point. A species without a
// measurement gets weight 0.0 (with a warning per point) and -999.0 where nothing is observed.
void artWriteObservationSection(std::FILE* f, const coveragerec& coverage, const artSimulationRecord& s);
