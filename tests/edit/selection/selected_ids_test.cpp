// The selection by id: marks and order agree after single and many toggles, for small, large and
// negative ids alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "edit/selection/SelectedIds.h"

namespace {

// Each row fills a fresh selection in a given order, toggles a batch of ids at once, and compares
// the resulting order and the membership test with the expected list. Clear must then drop both,
// and a second Clear reports that there was nothing to do.
TEST(SelectedIdsTest, ManyTogglesKeepTheOrderOfSelectionAndDropTheUnselected) {
  struct Case {
    const char* name;
    std::vector<int> before, toggled;
    bool mayUnselect;
    std::vector<int> after;
  };
  const Case cases[] = {
      {"new ids go to the end", {3, 1}, {7, 2}, true, {3, 1, 7, 2}},
      {"selected ones leave", {3, 1, 7}, {1, 9}, true, {3, 7, 9}},
      {"kept without unselect", {3, 1, 7}, {1, 9}, false, {3, 1, 7, 9}},
      {"far and negative ids", {-5, 1 << 28}, {-5, 4, 1 << 28, -6}, true, {4, -6}},
  };
  for (const Case& c : cases) {
    seSelectedIds ids;
    for (int id : c.before) ids.Add(id);
    EXPECT_TRUE(ids.ToggleAll(c.toggled, c.mayUnselect)) << c.name;
    EXPECT_EQ(ids.Ids(), c.after) << c.name;
    // Membership has to agree with the list: after {3, 1, 7} toggled with {1, 9}, id 1 is gone
    // while 3 and 7 remain.
    for (int id : c.before) EXPECT_EQ(ids.Contains(id), std::count(c.after.begin(), c.after.end(), id) == 1) << c.name;
    EXPECT_TRUE(ids.Clear());
    for (int id : c.after) EXPECT_FALSE(ids.Contains(id)) << c.name << " after Clear";
    EXPECT_FALSE(ids.Clear());
  }
  seSelectedIds ids;
  // An empty batch changes nothing and so returns false, even with leave to unselect.
  EXPECT_FALSE(ids.ToggleAll({}, true));
  ids.Add(2);
  EXPECT_FALSE(ids.ToggleAll({2}, false)) << "nothing changed";
  EXPECT_TRUE(ids.Toggle(2, true));
  EXPECT_FALSE(ids.Contains(2));
}

}  // namespace
