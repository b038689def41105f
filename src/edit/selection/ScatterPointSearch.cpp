#include "edit/selection/ScatterPointSearch.h"

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/TinSelections.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"

namespace {

template <class Match>
vertexrec* firstWhere(int dimension, Match match) {
  const scatterrec* set = scGetScatterList(dimension).active;
  if (!set) return nullptr;
  for (vertexrec* v = set->points.head; v; v = v->next)
    if (match(*v)) return v;
  return nullptr;
}

}  // namespace

vertexrec* seFindScatterPointById(int dimension, int id) {
  return firstWhere(dimension, [id](const vertexrec& v) { return v.id == id; });
}

vertexrec* seFindScatterPointByLabel(int dimension, const std::string& label) {
  return firstWhere(dimension, [&label](const vertexrec& v) { return !v.name.empty() && v.name == label; });
}

void seSelectFoundScatterPoint(int dimension, vertexrec* point) {
  const int tool = dimension == SCATTER_KIND_2D ? kToolSelectScatterPoints2D : kToolSelectScatterPoints3D;
  if (tnGetCurrentTool() == tool) tnSetCurrentTool(tool);
  seClearSelectedVertices(false);
  seInsertVertexIntoSelectedVertices(point, 0);
}
