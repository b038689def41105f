#pragma once
// The MODFLOW-2000 HUF file of an imported simulation read into HUF data. A file this program wrote
// (its header comment says so) names each unit's material in its parameter names; any other file
// gives every unit a material of its own, which takes the unit's constant properties.
#include <string>

struct mfhufrec;
struct mfnamefile;
struct mfnamefileentry;

// Reads the entry's open file into the record; false after a warning naming what could not be read.
bool hufReadFile(mfhufrec& huf, const mfnamefile& table, const mfnamefileentry& entry);
