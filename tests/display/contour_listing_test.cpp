/*
 * Builds small contour lists by hand and compares the listing and summary text with exact strings.
 * A listing line holds the index of the contour value, x, y and the value, split by tabs and ended
 * by CR LF. The summary takes its object from an installed source and the current module, so both
 * are set before the call.
 */
#include <gtest/gtest.h>

#include "core/shell/CurrentModule.h"
#include "display/ContourListing.h"
#include "display/contour/ContourList.h"

namespace {

TEST(ContourListing, UnchainedSegmentsGiveOneLinePerEndInTextOrder) {
  contourlistrec list;
  list.values.resize(1);
  list.values[0].value = 5;
  list.values[0].loops.resize(1);
  list.values[0].loops[0].segments = {{{1, 0, 0}, {2, 0, 0}}, {{0, 0, 0}, {1, 0, 0}}};
  std::string text;
  // The lines are ordered as text, so the second segment's end at 0.0 comes first, and the end
  // shared at 1.0 stays listed twice.
  cnGetContourListText(text, list);
  EXPECT_EQ(text, "0\t0.0\t0.0\t5.0\r\n0\t1.0\t0.0\t5.0\r\n0\t1.0\t0.0\t5.0\r\n0\t2.0\t0.0\t5.0\r\n");
}

TEST(ContourListing, ChainedLinesGiveTheirPointsInOrderNumberedByValue) {
  contourlistrec list;
  list.sorted = true;
  list.values.resize(2);
  list.values[0].value = 1.5;
  list.values[1].value = 2.5;
  list.values[1].loops.resize(1);
  list.values[1].loops[0].points = {{3, 1, 0}, {0.25, 2, 0}};
  std::string text;
  // The first value has no loops and writes nothing, yet the second keeps its index 1.
  cnGetContourListText(text, list);
  EXPECT_EQ(text, "1\t3.0\t1.0\t2.5\r\n1\t0.25\t2.0\t2.5\r\n");
}

TEST(ContourListing, SummaryNamesTheCurrentModuleAndSaysWhenThereAreNoContours) {
  contourlistrec list;
  list.values.resize(1);
  cnSetContourListingSource([&list](int module) {
    ContourListing object;
    object.exists = module == 0 || module == 7;
    object.list = module == 7 ? &list : nullptr;
    return object;
  });
  const struct {
    int module;
    const char* text;
  } cases[] = {{0, "TIN Contours\r\nNo contours"},  // a TIN without a contour list
               {4, "2D Grid Contours\r\nNo contours"},  // no 2D grid
               {7, "3D Grid Contours\r\n"},             // a list with no lines
               {1, ""}};                                // boreholes list nothing
  for (const auto& c : cases) {
    tnSetCurrentModule(c.module);
    std::string text;
    cnGetContourSummaryText(text);
    EXPECT_EQ(text, c.text) << c.module;
  }
  tnSetCurrentModule(MODULE_TIN);
  // The source captures the local list by reference, so it must be removed before the list goes
  // out of scope.
  cnSetContourListingSource(nullptr);
}

}  // namespace
