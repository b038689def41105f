#pragma once
// The value-table side of a vertex list (TIN vertices, scatter points): its rows and the active bit
// of the vertex a dataset value lies on. Values are indexed by vertex id - 1.
#include <vector>

#include "data/tools/DataSetObjectTable.h"

struct vertexlistrec;
struct vertexrec;

// One row per vertex in list order: the id, x, y and, with z, z.
std::vector<DataSetTableRow> vrTableRows(const vertexlistrec& list, bool withZ);

// Finds the vertex of a value index in constant time. The editors walk the values from the first
// in one pass, so the id lookup is rebuilt (one pass over the list) whenever index 0 is asked or
// the list is another one or has another count.
class EVertexIndex {
 public:
  vertexrec* Find(const vertexlistrec& list, int index);
  void Forget();

 private:
  const vertexlistrec* m_list = nullptr;
  std::vector<vertexrec*> m_byId;
};

// The table answers of a vertex list: the vertex's active bit counts and is set; no vertex: counts.
bool vrCountsValue(const vertexlistrec& list, EVertexIndex& lookup, int index);
void vrSetValueActive(const vertexlistrec& list, EVertexIndex& lookup, int index, bool active);
