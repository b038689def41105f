#pragma once
// The stream package file (STR) in its fixed columns: item 1 and the period headings in I10 (CONST
// F10), reach lines in I5, F15 and F10, the width, slope and roughness lines under ICALC, and per
// segment its tributaries and its upstream segment. Parameters are not supported.
#include <string>

class EMfSimulation;
struct mfnamefile;

// Writes basePath + ".str"; false when the file cannot be made. CONST follows the flow unit.
bool mfWriteStrFile(const std::string& basePath);
// Reads the name file's "STR" entry into the store; true without one. False when the file declares
// parameters and after a reported read error (a field not a number, a reach outside the grid, reaches
// out of order); the reaches read before it stay in the store.
bool ReadStrFile(const mfnamefile& table, EMfSimulation& simulation);
