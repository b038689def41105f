/*
 * Hides and shows controls by dialog and item number and checks the effect on the fake controls: a
 * radio group passes the call to its buttons, and a read-only edit becomes visible again without
 * taking input.
 */
#include <gtest/gtest.h>

#include "FakeControls.h"
#include "wingui/legacy/ControlVisibility.h"

namespace {

constexpr int kDialog = 9;
enum { kEdit = 10, kFirstRadio = 20, kRadioGroup = 23 };

using ControlVisibilityTest = BindingTest;

TEST_F(ControlVisibilityTest, ARadioGroupStandsForItsButtonsAndAShadedEditShowsWithoutInput) {
  FakeControl& edit = add(kDialog, kEdit, LegacyClass::Edit);
  FakeControl* buttons[3];
  for (int i = 0; i < 3; ++i) buttons[i] = &add(kDialog, kFirstRadio + i, LegacyClass::RadioButton);
  add(kDialog, kRadioGroup, LegacyClass::RadioGroup);
  ControlBinding* group = wnControlBinding(wnDialogControl(kDialog, kRadioGroup));
  // The group finds its buttons through this inclusive range of item numbers, 20 to 22. The group
  // itself, item 23, lies outside it.
  group->groupFirst = kFirstRadio;
  group->groupLast = kFirstRadio + 2;

  EXPECT_EQ(wnHideControl(kDialog, kRadioGroup), 0);
  for (const FakeControl* b : buttons) EXPECT_FALSE(b->shown || b->usable);
  EXPECT_EQ(wnShowControl(kDialog, kRadioGroup), 0);
  for (const FakeControl* b : buttons) EXPECT_TRUE(b->shown && b->usable);

  wnControlBinding(wnDialogControl(kDialog, kEdit))->enableState = ENABLE_READ_ONLY;
  EXPECT_EQ(wnHideControls(kDialog, kEdit, kEdit), 0);
  EXPECT_EQ(wnShowControl(kDialog, kEdit), 0);
  EXPECT_TRUE(edit.shown);
  EXPECT_FALSE(edit.usable);

  // Both failures answer 1: an item missing from a known dialog, and a dialog number that has no
  // record.
  EXPECT_EQ(wnShowControl(kDialog, 99), 1);
  EXPECT_EQ(wnHideControl(55, kEdit), 1) << "a dialog without record";
}

}  // namespace
