/*
 * Checks property sheets, whose pages are dialogs with records of their own that exist before any
 * page window does. A fake factory stands in for the window system and keeps what it was asked to
 * create. Sheets form a stack with the newest one current, and the notices of a page (opened,
 * applied, reset) become queued events for the application. The factory is a global pointer into
 * the fixture, so the tear-down clears it.
 */
#include "wingui/legacy/PropertySheets.h"

#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/FakeControls.h"

namespace {

struct FakeSheet : PropertySheetWindow {
  // Only notes the call and frees nothing, so a test can still look at a sheet after it was
  // destroyed.
  void destroy() override { destroyed = true; }
  bool destroyed = false;
};

struct FakeSheetFactory : PropertySheetFactory {
  PropertySheetWindow* createPropertySheet(const std::string& title, const std::vector<int>& pageNumbers, int,
                                           int) override {
    lastTitle = title;
    lastPages = pageNumbers;
    sheets.push_back(std::make_unique<FakeSheet>());
    // The factory keeps ownership. The returned pointer stays valid while the vector grows,
    // because the vector moves the unique_ptrs and not the sheets.
    return sheets.back().get();
  }
  std::string lastTitle;
  std::vector<int> lastPages;
  std::vector<std::unique_ptr<FakeSheet>> sheets;
};

class PropertySheetsTest : public BindingTest {
 protected:
  void SetUp() override {
    BindingTest::SetUp();
    wnResetPropertySheets();
    wnSetPropertySheetFactory(&sheets);
  }
  void TearDown() override {
    wnSetPropertySheetFactory(nullptr);
    wnResetPropertySheets();
    BindingTest::TearDown();
  }
  static std::vector<std::pair<int, int>> queued() {
    std::vector<std::pair<int, int>> events;
    for (const wnEvent& e : wnQueuedEvents()) events.emplace_back(e.window, e.code);
    return events;
  }
  FakeSheetFactory sheets;
  NoWindow page;  // outlives the records, which the tear-down destroys
};

TEST_F(PropertySheetsTest, PagesHaveWindowlessDialogRecordsUntilTheSheetIsDestroyed) {
  // Page 1021 becomes dialog 21, and the title of 300 characters is cut to 255.
  PropertySheetWindow* first = wnPropertySheet({1021, 22}, std::string(300, 't'), 0, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(sheets.lastTitle.size(), 255u);
  EXPECT_EQ(sheets.lastPages, (std::vector<int>{21, 22}));
  for (int number : {21, 22}) {
    const windowrec* page = wnGetWindowRecord(number, true, false);
    ASSERT_NE(page, nullptr) << number;
    // The record is there without a window; wnOpenPropertyPage fills it in when the page opens.
    EXPECT_EQ(page->window, nullptr);
    EXPECT_EQ(page->flags, WN_DIALOG);
  }
  PropertySheetWindow* second = wnPropertySheetWithHelp({23}, "Second", 0);
  EXPECT_EQ(wnCurrentPropertySheet(), second);

  // Destroying the newest sheet makes the one below current again, and a sheet goes only once.
  EXPECT_EQ(wnDestroyPropertySheet(second), 1);
  EXPECT_TRUE(sheets.sheets[1]->destroyed);
  EXPECT_EQ(wnGetWindowRecord(23, true, false), nullptr);
  EXPECT_EQ(wnCurrentPropertySheet(), first);
  // A sheet already destroyed is answered with 0, and the sheet below it stays untouched.
  EXPECT_EQ(wnDestroyPropertySheet(second), 0);
  EXPECT_EQ(wnDestroyPropertySheet(first), 1);
  EXPECT_EQ(wnGetWindowRecord(21, true, false), nullptr);
  EXPECT_EQ(wnCurrentPropertySheet(), nullptr);
}

TEST_F(PropertySheetsTest, NoSheetWithoutAFactoryOrForWindow999) {
  // One page numbered 999 refuses the whole sheet, including the valid page 21 listed before it.
  EXPECT_EQ(wnPropertySheet({21, 999}, "Pages", 0, 0), nullptr);
  EXPECT_EQ(wnGetWindowRecord(21, true, false), nullptr) << "no page record stays behind";
  wnSetPropertySheetFactory(nullptr);
  EXPECT_EQ(wnPropertySheet({21}, "Pages", 0, 0), nullptr);
  EXPECT_EQ(wnCurrentPropertySheet(), nullptr);
}

TEST_F(PropertySheetsTest, PageNoticesReachTheApplicationThreadForced) {
  ASSERT_NE(wnPropertySheet({21}, "Pages", 0, 0), nullptr);
  FakeControl& first = add(21, 1, LegacyClass::Edit);
  FakeControl& level = add(21, 10, LegacyClass::Edit);
  int value = 0;
  wnBindInt(21, 10, &value);
  wnOpenPropertyPage(21, &page);
  EXPECT_EQ(wnGetWindowRecord(21, true, false)->window, &page);
  // Opening the page puts the focus on item 1, without the 2 that stands for selected text.
  EXPECT_EQ(first.focus, 1);

  // OK while the edit still has its text: the value is committed with the OK event.
  windowrec* record = wnGetWindowRecord(21, true, false);
  record->flags |= WN_SHOWN;
  // The page is set up as if the user were still typing in edit 10, whose text has not been read
  // into the variable.
  record->focusItem = 10;
  level.content = "42";
  wnApplyPropertyPage(21);
  // Applying reads the focus edit first and then clears the focus item, so the application finds
  // 42 when it handles the event.
  EXPECT_EQ(value, 42);
  EXPECT_EQ(record->focusItem, 0);
  wnResetPropertyPage(21);
  // Nobody waits, yet every notice is queued.
  EXPECT_EQ(queued(), (std::vector<std::pair<int, int>>{{21, WN_DIALOG_START}, {21, 1}, {21, 2}}));
}

}  // namespace
