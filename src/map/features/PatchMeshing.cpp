#include "map/features/PatchMeshing.h"

#include <algorithm>
#include <vector>

#include "base/Messages.h"
#include "map/features/FeatureRecords.h"

namespace {

int segmentCount(const farcrec* arc) {
  int segments = 1;
  for (const fvertexlink* v = arc->vertices; v; v = v->next) ++segments;
  return segments;
}

}  // namespace

bool meiCanUsePatch(const fpolyrec* polygon, bool showMessage) {
  if (!polygon || !polygon->outside) return false;
  std::vector<int> sides;
  for (const farcsiderec* side = polygon->outside; side; side = side->next)
    if (side->arc) sides.push_back(segmentCount(side->arc));
  const char* fault = nullptr;
  if (polygon->insideLoops)
    fault = "A polygon with holes can not use the \"Patch\" meshing option.";
  else if (sides.size() != 3 && sides.size() != 4)
    fault = "Only a polygon of three or four sides can use the \"Patch\" meshing option.";
  else if (sides.size() == 3 && std::adjacent_find(sides.begin(), sides.end(), std::not_equal_to<>()) != sides.end())
    fault = "The three sides of a \"Patch\" polygon must have the same number of segments.";
  if (fault && showMessage) utMessage(MSG_WARNING, fault);
  return fault == nullptr;
}
