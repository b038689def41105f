#pragma once
// The UTM zone list of the coordinate-system page: which zones it offers and how each reads.
#include <string>

// The zones a page lists: the first one's index (zone - 1) and the last index.
struct csUtmZoneRange {
  int offset = 0;
  int lastIndex = 59;
};

// The zone range for a UTM kind (5-8). With limitToData the data's x extents are longitudes (made
// negative when west is set, positive otherwise) and only the zones they cover are listed. UTM NAD 27
// and NAD 83 (kinds 6, 7) offer zones 3 to 20 only. False when no zone is left to list.
bool csUtmZoneListRange(int kind, bool limitToData, double xmin, double xmax, bool west, csUtmZoneRange& range);
// "14  102W to  96W", "31    0E to   6E".
std::string csUtmZoneLabel(int zone);
