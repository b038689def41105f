#pragma once
// The material card file: "MAT", then each material's "MN", "MS" and "MC" lines (id, name, fill pattern,
// colour) in list order, then, only while no MODFLOW simulation holds them, one block per MODFLOW property
// card with a line per material. The cards are listed once, in MaterialCards below.
#include <cstdio>
#include <string>

// Writes the global material list; failed is set (after the message) when the file cannot be opened
// or not written to its end.
void daWriteMaterialFile(const std::string& path, bool& failed);

// Reads the cards of an open material file, in any order, into the global material list: materials are
// made for ids the list lacks (except by "MLD"), and materials that existed and are named by "MN" take
// the file's order at the front of the list. A line of a known card whose values do not read is skipped;
// all such lines are reported together at the end with their line numbers. Always true; the file stays
// open.
bool daiReadMaterialData(std::FILE* file);
