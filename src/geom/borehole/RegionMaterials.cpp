/*
 * Reads and writes the soil and HGU ids of a set of regions, with one pair of helpers serving both
 * ids through a member pointer.
 */
#include "geom/borehole/RegionMaterials.h"

#include "geom/borehole/Borehole.h"

namespace {

int shared(const std::vector<contactrec*>& regions, int contactrec::*id) {
  if (regions.empty()) return -1;
  const int first = regions.front()->*id;
  for (const contactrec* region : regions)
    if (region->*id != first) return -1;
  return first;
}

bool apply(const std::vector<contactrec*>& regions, int contactrec::*id, int atStart, int chosen) {
  // Regions that differ start at -1, so a choice still at -1 keeps their own ids. With soils 3 and
  // 5, choosing 7 sets both to 7.
  if (chosen == atStart) return false;
  for (contactrec* region : regions) {
    region->*id = chosen;
    // The bottom contact carries the material of the last segment, which it closes.
    if (contactrec* lower = region->below; lower && !lower->below) lower->*id = chosen;
    region->borehole->rebuildFlags = BH_REBUILD_ALL;
  }
  return true;
}

}  // namespace

bhRegionIds bhSharedRegionIds(const std::vector<contactrec*>& regions) {
  return {shared(regions, &contactrec::soilId), shared(regions, &contactrec::hguId)};
}

bool bhApplyRegionIds(const std::vector<contactrec*>& regions, const bhRegionIds& atStart, const bhRegionIds& chosen) {
  // Both calls finish before their results are combined; inside the || a changed HGU id would skip
  // the soil id.
  const bool hgu = apply(regions, &contactrec::hguId, atStart.hgu, chosen.hgu);
  const bool soil = apply(regions, &contactrec::soilId, atStart.soil, chosen.soil);
  return hgu || soil;
}
