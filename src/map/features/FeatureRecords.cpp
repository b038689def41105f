/*
 * Computes a coverage's bounding box and passes changes of its visibility and name on to its tree
 * item.
 */
#include "map/features/FeatureRecords.h"

#include <algorithm>
#include <cfloat>

#include "data/tree/TreeServices.h"

coveragerec::coveragerec() : guid(newGuid()) {}

// Records still in the lists are not freed here.
coveragerec::~coveragerec() { delete vertexArcIndex; }

bool coveragerec::GetExtents(Point3d& min, Point3d& max) const {
  if (!points.head && !nodes.head) return false;
  // The box starts inverted, so the first point sets both corners; an empty coverage has already
  // returned.
  min = {DBL_MAX, DBL_MAX, DBL_MAX};
  max = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
  for (const fpointlist* list : {&points, &nodes})
    for (const fpointrec* p = list->head; p; p = p->next) {
      min = {std::min(min.x, p->x), std::min(min.y, p->y), std::min(min.z, p->z)};
      max = {std::max(max.x, p->x), std::max(max.y, p->y), std::max(max.z, p->z)};
    }
  return true;
}

void coveragerec::SetVisible(unsigned char on, bool updateTree) {
  visible = on;
  if (updateTree && treeItem && ptGetItemCheck(treeItem) != -1) ptSetItemCheck(treeItem, on ? 1 : 0);
}

void coveragerec::SetName(const std::string& text) {
  name = text;
  if (treeItem) ptRenameItem(treeItem, text);
}
