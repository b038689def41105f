#pragma once
// Writing the project's coverages, drawing objects and grid frame as a map file of version 5, with
// the coverage attribute file beside it.
#include <cstdio>
#include <string>

class coveragerec;

// The map file replaces a file at the path only once it is complete; false, with a message, when
// it cannot be written. The attribute file is the path with ".mapatt" for its extension.
bool feWriteMapFile(const std::string& path);
// The feature cards of one coverage. Header mode frames them in BEGCOV, COVNAME, COVELEV ... ENDCOV
// with the layer cards and without arc groups, as a borehole cross section keeps its coverage.
void feWriteCoverageCards(coveragerec* coverage, std::FILE* file, bool headerMode);
// The attribute file a map file names.
std::string feMapAttributeFilePath(const std::string& mapPath);
