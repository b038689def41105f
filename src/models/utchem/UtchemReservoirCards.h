#pragma once
// The reservoir description of the UTCHEM input file, its first six sections in the order the input
// file takes them: the comment header with run number and title, the simulation flags, the grid
// block sizes, the components, the output options and the reservoir properties. Each appends its
// lines to the open file; nothing is converted (values stand in the unit system IUNIT names).
#include <cstdio>

#include "models/utchem/UtchemRecord.h"

void chiWriteHeader(std::FILE* file, chsimrec& sim);
void chiWriteSimulationFlags(std::FILE* file, chsimrec& sim);
// DX, DY and DZ from the 3D grid's cells, ten values a line; DZ lists the last layer first.
void chiWriteGridBlocks(std::FILE* file, chsimrec& sim);
void chiWriteComponents(std::FILE* file, chsimrec& sim);
void chiWriteOutputOptions(std::FILE* file, chsimrec& sim);
// Fits the reservoir arrays to the grid first; without grid cells it says so and writes empty arrays.
void chiWriteReservoirProperties(std::FILE* file, chsimrec& sim);
// One component's initial aqueous concentration; an array not yet sized stands for the component's
// default (1 for water, 0.009 for chloride and calcium, else 0).
void chiWriteInitialAqueousConc(std::FILE* file, const chspeciesrec& component);

// 1 when the standard gas component (kind 7) is used, else 0; the gas cards of every section follow it.
int chGasFlag(const chsimrec& sim);
