#pragma once
// A 2D scatter set of a given name with points along the x axis, for the pilot points of a parameter;
// the test deletes the sets when it ends (scDeleteAllScatterSets).
#include <string>

#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"

inline scatterrec* makePilotPointSet(const std::string& name, int points) {
  scatterrec* set = scCreateScatterSet(scGet2DScatterList(), false);
  scSetScatterSetName(set, name);
  for (int n = 0; n < points; ++n) {
    vertexrec* v = nullptr;
    vrAddVertex(set->points, v, true);
    v->x = n;
  }
  vrNumberVertices(set->points);
  return set;
}
