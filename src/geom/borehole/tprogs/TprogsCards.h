#pragma once
// The T-PROGS block at the end of the borehole card file ("BEGTPROGS" .. "ENDTPROGS"): the
// materials, the run settings and the three Markov chains. Blocks without the "NEWFORMAT" line are
// read in the older positional layout.
#include <cstdio>
#include <string>

// Writes the block; a null file writes nothing and reports that the file could not be opened.
void tpWriteCards(std::FILE* file, const std::string& fileName);
// Reads a block whose "BEGTPROGS" line was just read, replacing the current simulation. Returns after
// "ENDTPROGS" (the simulation then exists), at the end of the file, or after the older layout.
void tpReadCards(std::FILE* file);
void tpiReadOldCards(std::FILE* file);
