// A cell edit of the Properties sheet stores the typed text into its row within the row's bounds.
#include <gtest/gtest.h>

#include "core/properties/PropertyItem.h"

namespace {

// Each row is committed as if typed into the cell, and the returned text is what the cell shows
// afterwards. Text that gives no usable value leaves the old one standing.
TEST(PropertyItem, EditsAreClampedOrIgnoredByType) {
  struct Case {
    const char* name;
    PropertyItem item;
    const char* typed;
    const char* shown;
  };
  // With bounds 0.0 to 1.0, "5" ends at 1.0 and "-2" at 0.0, while "abc" and "nan" keep 0.5. An
  // integer without bounds still stops at the largest int.
  const Case cases[] = {
      {"real above its maximum", PropertyItem::Real("a", 0.5, "", false, 0.0, 1.0), "5", "1.0"},
      {"real below its minimum", PropertyItem::Real("a", 0.5, "", false, 0.0, 1.0), "-2", "0.0"},
      {"real that is no number", PropertyItem::Real("a", 0.5, "", false, 0.0, 1.0), "abc", "0.5"},
      {"real nan keeps the value", PropertyItem::Real("a", 0.5, "", false, 0.0, 1.0), "nan", "0.5"},
      {"integer truncated and clamped", PropertyItem::Integer("i", 3, "", false, 0, 10), "12.7", "10"},
      {"integer beyond int range", PropertyItem::Integer("i", 3, "", false), "1e30", "2147483647"},
      {"list takes the last equal entry", PropertyItem::List("l", {"a", "b", "a"}, 1, "", false), "a", "a"},
      {"list without such entry", PropertyItem::List("l", {"a", "b"}, 1, "", false), "c", "b"},
      {"text is stored", PropertyItem::Text("t", "x", "", false), "new name", "new name"},
  };
  // The case is copied because committing changes the item, while the table is const.
  for (Case c : cases) EXPECT_EQ(seCommitPropertyText(c.item, c.typed), c.shown) << c.name;

  PropertyItem list = PropertyItem::List("l", {"a", "b", "a"}, 1, "", false);
  seCommitPropertyText(list, "a");
  // The shown text "a" cannot tell entry 0 from entry 2, so the index is checked: it starts at 1
  // and must end at 2.
  EXPECT_EQ(list.intValue, 2);
}

TEST(PropertyItem, WithoutAnInstalledSheetTheAnswerIsCancel) {
  std::vector<PropertyItem> items{PropertyItem::Text("Name:", "x", "", false, true)};
  // An empty runner means that no sheet can be shown, so the call returns false at once instead of
  // waiting for a user.
  seSetPropertySheetRunner({});
  EXPECT_FALSE(seShowProperties(items, "Properties"));
}

}  // namespace
