#pragma once
// The conceptual-model file that a map file names: "VERSION 1.0", a block per conceptual model, a
// section per coverage attribute set, and the curves the tables refer to between "BEGTS" and "LEND".
#include <cstdio>
#include <string>

// Written to a temporary file that replaces the old one only when complete; false, the old file
// untouched, when it cannot be written (the caller reports it).
bool fcWriteConceptModelFile(const std::string& path);
// Reads an open file; path names it in the warnings. False for a null file. The models join the
// tree below the map root, each set found under its coverage takes the coverage's place in the
// registry, and coverages still without a set get a default one.
bool fcReadConceptModelFile(std::FILE* file, const std::string& path);

// Other names of the same routines.
inline bool fcWriteCoverageAttsFile(const std::string& path) { return fcWriteConceptModelFile(path); }
inline bool fcReadCoverageAttsFile(std::FILE* file, const std::string& path) {
  return fcReadConceptModelFile(file, path);
}
