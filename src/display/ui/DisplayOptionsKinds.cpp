/*
 * Keeps registered entries in a map by kind number, while the fixed text table decides the order
 * in which they are listed. A registered kind without a row in that table is therefore never
 * listed.
 */
#include "display/ui/DisplayOptionsKinds.h"

#include <algorithm>
#include <map>

namespace {

struct KindText {
  int kind;
  const char* text;
};

// List order: the object kinds, then the general entries. Every text begins with one blank.
constexpr KindText kKindTexts[] = {
    {kDispOptsTin, " TIN Data"},           {kDispOptsBorehole, " Borehole Data"},
    {kDispOptsSolid, " Solid Data"},       {kDispOpts1DMesh, " 1D Mesh Data"},
    {kDispOpts2DMesh, " 2D Mesh Data"},    {kDispOpts2DGrid, " 2D Grid Data"},
    {kDispOpts2DScatter, " 2D Scatter Data"}, {kDispOpts3DMesh, " 3D Mesh Data"},
    {kDispOpts3DGrid, " 3D Grid Data"},    {kDispOpts3DScatter, " 3D Scatter Data"},
    {kDispOptsMap, " Map Data"},           {kDispOptsGis, " GIS Data"},
    {kDispOptsCrossSections, " Cross Sections"}, {kDispOptsLighting, " Lighting Options"},
    {kDispOptsAxes, " Axes"},              {kDispOptsDrawingGrid, " Drawing Grid"},
};

// The map is created on first use, so registering works even during static initialisation of other
// sources.
std::map<int, DisplayOptionsKind>& registry() {
  static std::map<int, DisplayOptionsKind> kinds;
  return kinds;
}

}  // namespace

void dpRegisterDisplayOptionsKind(DisplayOptionsKind entry) { registry()[entry.kind] = std::move(entry); }

void dpRemoveDisplayOptionsKind(int kind) { registry().erase(kind); }

// An entry with no present function counts as present. The pointers refer to the map's own
// entries: they survive other registrations, but removing a kind invalidates its pointer.
std::vector<const DisplayOptionsKind*> dpPresentDisplayOptionsKinds() {
  std::vector<const DisplayOptionsKind*> present;
  for (const KindText& k : kKindTexts) {
    const auto found = registry().find(k.kind);
    if (found != registry().end() && (!found->second.present || found->second.present()))
      present.push_back(&found->second);
  }
  return present;
}

std::string dpDisplayOptionsKindText(int kind) {
  const auto* found = std::find_if(std::begin(kKindTexts), std::end(kKindTexts),
                                   [kind](const KindText& k) { return k.kind == kind; });
  return found == std::end(kKindTexts) ? std::string() : found->text;
}
