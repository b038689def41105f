#pragma once
// Reading the cell arrays of the UTCHEM property cards by the simulator's array options: 0 a
// constant, 1 one value per layer, 2 one value per cell (layer outermost, then row, column fastest,
// the writer's order); and the block modifications of porosity, permeability and water saturation.
#include <cstdio>
#include <string>

#include "models/utchem/UtchemRecord.h"

// Skips the card's three lines and reads the array by option, shaped to the 3D grid. A repeat group
// of option 2 fills every remaining cell. False on a missing line or value and on other options.
bool chiReadArrayByOption(std::FILE* file, chcellarray& array, int option);
bool chiReadArrayConstant(std::FILE* file, chcellarray& array);
bool chiReadArrayByLayer(std::FILE* file, chcellarray& array);
bool chiReadArrayByCell(std::FILE* file, chcellarray& array);
// Three arrays of one card family under one option: a card each for options 1 and 2; with option 0
// one card header and a line for each, its first number taken.
bool chiReadArrayTriple(std::FILE* file, chcellarray& a, chcellarray& b, chcellarray& c, int option);
// The line "first last column, first last row, first last layer, operation, value" (1-based,
// inclusive): 1 sets, 2 multiplies, 3 adds; other operations and cells outside change nothing.
// False when the line holds fewer than eight values.
bool chiModifyCellArray(std::string line, chcellarray& array);
// Empties the array when it is uniform at the kind's default initial concentration (1.0 water,
// 0.009 chloride and calcium, 0 any other kind), so that the writer writes its default again.
void chiEmptyDefaultArray(chcellarray& array, int kind);
