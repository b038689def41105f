#pragma once
// The soil and HGU materials of selected borehole regions (a region is the segment below its
// contact): the ids they share, and giving them new ones.
#include <vector>

struct contactrec;

struct bhRegionIds {
  int soil = -1;  // -1: the regions differ (or there are none)
  int hgu = -1;
};

bhRegionIds bhSharedRegionIds(const std::vector<contactrec*>& regions);
// Each id that differs from its value at start goes to every region, and to the region's lower
// contact when that is its borehole's bottom contact; the boreholes are marked for redrawing. An id
// left as it was leaves each region's own. True when anything changed.
bool bhApplyRegionIds(const std::vector<contactrec*>& regions, const bhRegionIds& atStart, const bhRegionIds& chosen);
