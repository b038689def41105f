/*
 * Turns a contour list into tab-separated text for the current module. The summary routine picks a
 * heading, asks the installed source for the module's list and passes it on to the listing
 * routine, which formats points through one helper. Both append to the caller's string and keep
 * what it already holds.
 */
#include "display/ContourListing.h"

#include <algorithm>
#include <vector>

#include "base/text/FormatReal.h"
#include "core/shell/CurrentModule.h"
#include "display/contour/ContourList.h"

namespace {

ContourListingSource source;

std::string pointLine(int index, const Point3d& p, double value) {
  auto number = [](double v) { return ouFormatReal(v, -1, 15, 0); };
  return std::to_string(index) + "\t" + number(p.x) + "\t" + number(p.y) + "\t" + number(value) + "\r\n";
}

const char* heading(int module) {
  switch (module) {
    case 0: return "TIN Contours\r\n";
    case 3: return "2D Mesh Contours\r\n";
    case 4: return "2D Grid Contours\r\n";
    case 6: return "3D Mesh Contours\r\n";
    case 7: return "3D Grid Contours\r\n";
    default: return nullptr;
  }
}

}  // namespace

void cnGetContourListText(std::string& text, const contourlistrec& list) {
  std::vector<std::string> unsorted;
  for (int i = 0; i < list.count(); ++i) {
    const contourvalueentry& entry = list.values[i];
    for (const contourlooprec& line : entry.loops) {
      if (list.sorted) {
        for (const Point3d& p : line.points) text += pointLine(i, p, entry.value);
        continue;
      }
      for (const contoursegmentrec& s : line.segments) {
        unsorted.push_back(pointLine(i, s.start, entry.value));
        unsorted.push_back(pointLine(i, s.end, entry.value));
      }
    }
  }
  // Text order is not numeric order: contour 10 comes before contour 2, because '1' sorts before
  // '2'. The two ends of a segment may land apart, and end points that segments share stay as
  // repeated lines.
  std::sort(unsorted.begin(), unsorted.end());
  for (const std::string& line : unsorted) text += line;
}

void cnSetContourListingSource(ContourListingSource newSource) { source = std::move(newSource); }

void cnGetContourSummaryText(std::string& text) {
  const int module = tnGetCurrentModule();
  const char* title = heading(module);
  // Leaves before the source is asked, so text stays untouched.
  if (!title) return;
  text += title;
  const ContourListing object = source ? source(module) : ContourListing{};
  if (!object.exists || !object.list) {
    text += "No contours";
    return;
  }
  cnGetContourListText(text, *object.list);
}
