#include "geom/tin/VertexTableRows.h"

#include <string>

#include "geom/tin/VertexList.h"

std::vector<DataSetTableRow> vrTableRows(const vertexlistrec& list, bool withZ) {
  std::vector<DataSetTableRow> rows;
  rows.reserve(static_cast<std::size_t>(list.count));
  for (const vertexrec* v = list.head; v; v = v->next) {
    DataSetTableRow& row = rows.emplace_back();
    row.valueIndex = v->id - 1;
    row.id = std::to_string(v->id);
    row.coordinates = withZ ? std::vector<double>{v->x, v->y, v->z} : std::vector<double>{v->x, v->y};
  }
  return rows;
}

vertexrec* EVertexIndex::Find(const vertexlistrec& list, int index) {
  if (index == 0 || m_list != &list || m_byId.size() != static_cast<std::size_t>(list.count)) {
    m_list = &list;
    m_byId.assign(static_cast<std::size_t>(list.count), nullptr);
    for (vertexrec* v = list.head; v; v = v->next)
      if (v->id >= 1 && v->id <= list.count) m_byId[v->id - 1] = v;
  }
  return index >= 0 && index < static_cast<int>(m_byId.size()) ? m_byId[index] : nullptr;
}

void EVertexIndex::Forget() {
  m_list = nullptr;
  m_byId.clear();
}

bool vrCountsValue(const vertexlistrec& list, EVertexIndex& lookup, int index) {
  const vertexrec* v = lookup.Find(list, index);
  return !v || (v->flags & VERTEX_ACTIVE) != 0;
}

void vrSetValueActive(const vertexlistrec& list, EVertexIndex& lookup, int index, bool active) {
  vertexrec* v = lookup.Find(list, index);
  if (!v) return;
  v->flags = static_cast<unsigned char>(active ? v->flags | VERTEX_ACTIVE : v->flags & ~VERTEX_ACTIVE);
}
