#pragma once
// The block of one TIN in a TIN card file ("BEGT" .. "ENDT"); the file around the blocks is written
// and read by the object data files (io/datafiles/TinCardFile.h).
#include <cstdio>

struct tinrec;

// Writes the TIN's block with the given ID (its 1-based place in the file). Sorts the vertex list by
// id and numbers the triangles 1..m; makes some TIN active when none is. Triangle lines name their
// corners by the 1-based place of the corner's vertex line.
void tnWriteTinCards(tinrec* tin, std::FILE* file, int id);
