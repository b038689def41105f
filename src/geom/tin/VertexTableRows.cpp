/*
 * Converts between a vertex list and the per-value rows and flags of a dataset table, pairing them
 * by vertex id and keeping no state.
 */
#include "geom/tin/VertexTableRows.h"

#include <string>

#include "geom/tin/VertexList.h"

std::vector<DataSetTableRow> vrTableRows(const vertexlistrec& list, bool withZ) {
  std::vector<DataSetTableRow> rows;
  rows.reserve(static_cast<std::size_t>(list.count));
  for (const vertexrec* v = list.head; v; v = v->next) {
    DataSetTableRow& row = rows.emplace_back();
    // Rows follow list order but values follow ids: a vertex with id 7 standing third still names
    // value 6.
    row.valueIndex = v->id - 1;
    row.id = std::to_string(v->id);
    row.coordinates = withZ ? std::vector<double>{v->x, v->y, v->z} : std::vector<double>{v->x, v->y};
  }
  return rows;
}

std::vector<bool> vrCountedValues(const vertexlistrec& list, int numValues) {
  std::vector<bool> counted = dsAllValuesCounted(numValues);
  for (const vertexrec* v = list.head; v; v = v->next)
    if (v->id >= 1 && v->id <= numValues) counted[v->id - 1] = (v->flags & VERTEX_ACTIVE) != 0;
  return counted;
}

void vrSetValuesActive(const vertexlistrec& list, const std::vector<unsigned char>& flags) {
  for (vertexrec* v = list.head; v; v = v->next) {
    // Ids outside the flags, such as the -1 of an unnumbered vertex, keep their active bit.
    if (v->id < 1 || v->id > static_cast<int>(flags.size())) continue;
    v->flags = static_cast<unsigned char>(flags[v->id - 1] ? v->flags | VERTEX_ACTIVE : v->flags & ~VERTEX_ACTIVE);
  }
}
