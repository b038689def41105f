#pragma once
// The range of a file's mapped X and Y columns, the starting rectangle of the point filter.
#include <cstdio>
#include <string>

struct ETextImportMapping;

// Sets the mapping's filter data range (and, the first time, its area) from the data lines.
void tiComputeExtents(const std::string& fileName, std::FILE* file, ETextImportMapping& mapping);
