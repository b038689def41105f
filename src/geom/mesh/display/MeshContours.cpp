#include "geom/mesh/display/MeshContours.h"

#include "display/ColorFill.h"
#include "display/contour/ContourLines.h"
#include "platform/BusyState.h"

namespace {

bool takesPart(const elementrec* e) {
  return (e->flags & ELEMENT_SHOWN) && (e->flags & ELEMENT_ACTIVE) && e->numNodes >= 3 &&
         e->numNodes <= kMaxElementNodes;
}

}  // namespace

void cnDrawElementContours(const elementrec* element, contourlistrec* record) {
  if (!element || element->numNodes < 3 || element->numNodes > kMaxElementNodes) return;
  const int n = element->numNodes;
  Point3d corners[kMaxElementNodes];
  double values[kMaxElementNodes];
  for (int k = 0; k < n; ++k) {
    const noderec* node = element->nodes[static_cast<std::size_t>(k)];
    if (!node) return;
    corners[k] = {node->x, node->y, node->z};
    values[k] = node->value;
  }
  if (!record) {
    cnContourMeshElement(n, corners, values, nullptr, true);
    return;
  }
  Point3d centre;
  double centreValue = 0.0;
  for (int k = 0; k < n; ++k) {
    centre = {centre.x + corners[k].x / n, centre.y + corners[k].y / n, centre.z + corners[k].z / n};
    centreValue += values[k] / n;
  }
  for (int k = 0; k < n; ++k) {
    const int next = (k + 1) % n;
    cnContourTriangle(record, corners[k], corners[next], centre, values[k], values[next], centreValue);
  }
}

void mdCreate2DMeshContours(const elementlisttype& list, contourlistrec* record, bool* aborted) {
  *aborted = false;
  for (const elementrec* e = list.head; e && !*aborted; e = e->next) {
    if (!takesPart(e)) continue;
    cnDrawElementContours(e, record);
    *aborted = ouEscapePressed() != 0;
  }
}

bool mdDrawMeshContours(const elementlisttype& list, ContourListPtr& cached, ContourLabelSink* labels, bool* aborted) {
  *aborted = false;
  if (!cached) {
    ContourListPtr made;
    if (!cnNewContourListRecord(made)) return false;
    mdCreate2DMeshContours(list, made.get(), aborted);
    if (*aborted) return false;
    cnSortContours(made.get(), 0.0, 0.0);
    cached = std::move(made);
  }
  cnDrawContourLines(cached.get(), labels);
  return true;
}

bool mdFillMeshContours(const elementlisttype& list) {
  cnBeginColorFill();
  bool stopped = false;
  for (const elementrec* e = list.head; e && !stopped; e = e->next) {
    if (!takesPart(e)) continue;
    cnDrawElementContours(e, nullptr);
    stopped = ouEscapePressed() != 0;
  }
  cnEndColorFill(stopped);
  return stopped;
}
