#pragma once
// The value-table side of a vertex list (TIN vertices, scatter points): its rows and the active bit
// of the vertex a dataset value lies on. Values are indexed by vertex id - 1.
#include <vector>

#include "data/tools/DataSetObjectTable.h"

struct vertexlistrec;
struct vertexrec;

// One row per vertex in list order: the id, x, y and, with z, z.
std::vector<DataSetTableRow> vrTableRows(const vertexlistrec& list, bool withZ);

// The table answers of a vertex list, in one pass over it: a value counts by its vertex's active bit
// (a value with no vertex counts), and the flags set or clear the bits of the vertices they lie on.
std::vector<bool> vrCountedValues(const vertexlistrec& list, int numValues);
void vrSetValuesActive(const vertexlistrec& list, const std::vector<unsigned char>& flags);
