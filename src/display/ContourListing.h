#pragma once
// The contour lines of the current module as text, one line per contour point: the contour's
// number, the point's x and y and the value, tab-separated, ready to paste into a spreadsheet.
#include <functional>
#include <string>

struct contourlistrec;

// Appends the lines of one contour list: chained lines point by point in order; unchained
// segments one line per end point, all of them sorted as text.
void cnGetContourListText(std::string& text, const contourlistrec& list);

// The contoured object of a module kind: whether it exists, and its contour list (null for none).
struct ContourListing {
  bool exists = false;
  const contourlistrec* list = nullptr;
};
using ContourListingSource = std::function<ContourListing(int module)>;
// The modules install how their object's contour list is found; without a source no object exists.
void cnSetContourListingSource(ContourListingSource source);

// Appends the listing of the current module: a heading for the TIN, 2D and 3D mesh and grid
// modules, then the list or "No contours"; nothing for the other modules.
void cnGetContourSummaryText(std::string& text);
