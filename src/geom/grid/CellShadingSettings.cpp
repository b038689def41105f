/*
 * Moves the global cell shading options to or from the settings store through one routine, so
 * reading and writing use the same keys in the same order.
 */
#include "geom/grid/CellShadingSettings.h"

#include <string>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "geom/grid/CellShading.h"
#include "geom/grid/DataSource.h"
#include "wingui/draw/Attributes.h"

namespace {

const char* const kSection = "Cell Shading Options";
constexpr int kCellShadingSettingsBlack = 1;
constexpr int kDefaultFont = 2;

void setDefaults(cellshadingrec& o) {
  o.source = datasourcerec{};
  o.ranges = shaderangesrec{};
  o.legend.SetAllFormat(0, drGetStandardColorPacked(kCellShadingSettingsBlack), kDefaultFont, 0, 0, 0, 0, nullptr);
}

std::string numbered(const char* key, int n) { return key + std::to_string(n); }

}  // namespace

void gdExchangeCellShadingOptions(int mode) {
  cellshadingrec& o = gdCellShadingOpts;
  if (mode == 0 || mode == 2) setDefaults(o);
  if (mode != 0 && mode != 1) return;
  const auto m = static_cast<unsigned char>(mode);
  if (mode == 1) stBeginSection(kSection);
  gdExchangeDataSourceKeys(kSection, o.source, m);
  o.legend.Exchange(kSection, "Display Legend", mode);
  shaderangesrec& r = o.ranges;
  stExchangeChar(kSection, "Auto-compute", &r.autoCompute, m, 0);
  stExchangeInt(kSection, "Number of Ranges", &r.numRanges, m, 0);
  // There is one cutoff more than there are ranges, as the cutoffs bound the ranges on both sides.
  // Keys count from 1 and the array from 0, so "Cutoff Value #1" is cutoffs[0].
  for (int n = 1; n <= kMaxShadeRanges + 1; ++n)
    stExchangeDouble(kSection, numbered("Cutoff Value #", n), &r.cutoffs[n - 1], m, 0);
  for (int n = 1; n <= kMaxShadeRanges; ++n)
    stExchangeDrawColor(kSection, numbered("Range Color #", n), &r.colors[n - 1], m, 0);
  // Only a read needs this: a stored count of 0 or 25 becomes 1, which keeps later indexing by the
  // count inside the fixed arrays.
  if (mode == 0) {
    if (r.numRanges < 1 || r.numRanges > kMaxShadeRanges) r.numRanges = 1;
    r.discrete = 0;
  }
}
