#include "geom/mesh/edit/MeshNodeStrings.h"

std::vector<MeshNodeString>& meGet2DNodeStrings() {
  static std::vector<MeshNodeString> strings;
  return strings;
}

const MeshNodeString* meNewest2DNodeString() {
  const std::vector<MeshNodeString>& strings = meGet2DNodeStrings();
  return strings.empty() ? nullptr : &strings.front();
}

void meClear2DNodeStrings() { meGet2DNodeStrings().clear(); }

std::vector<MeshNodeString>& meGet3DNodeStrings() {
  static std::vector<MeshNodeString> strings;
  return strings;
}
