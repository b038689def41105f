/*
 * Checks how a program chooses the focus item of a dialog and changes the frame or pressed look of
 * its controls. A focus request made before the show is stored and served by wnPrepareDialogShow,
 * while a dialog already flagged WN_SHOWN acts on it at once. The tests read the outcome from the
 * dialog and control records and from what the fake controls noted.
 */
#include <gtest/gtest.h>

#include "FakeControls.h"
#include "wingui/legacy/ItemLooks.h"
#include "wingui/legacy/LegacyDialog.h"

namespace {

constexpr int kItemLooksDialog = 14;
enum { kFirstEdit = 10, kSecondEdit = 11, kCheck = 12, kCanvas = 13, kIcon = 14 };

class ItemLooksTest : public BindingTest {
 protected:
  controlrec* record(int item) { return wnDialogControl(kItemLooksDialog, item); }
  windowrec* dialog() { return wnGetWindowRecord(kItemLooksDialog, true, false); }
};

TEST_F(ItemLooksTest, AFocusRequestBeforeShowingWaitsForTheShowAndTheLatestWins) {
  FakeControl& first = add(kItemLooksDialog, kFirstEdit, LegacyClass::Edit);
  FakeControl& second = add(kItemLooksDialog, kSecondEdit, LegacyClass::Edit);
  ASSERT_EQ(wnSetFocusItem(kItemLooksDialog, kSecondEdit), 0);
  ASSERT_EQ(wnSetFocusItem(kItemLooksDialog, kFirstEdit), 0);
  EXPECT_EQ(first.focus, 0) << "nothing takes the focus before the dialog shows";

  wnPrepareDialogShow(dialog());
  EXPECT_EQ(dialog()->focusItem, kFirstEdit);
  EXPECT_EQ(first.focus, 2) << "the focus edit has all its text selected";
  EXPECT_EQ(second.focus, 0) << "an earlier request does not win over the latest";
}

TEST_F(ItemLooksTest, AShownDialogGivesTheFocusAtOnceAndOnlyEditsTakeIt) {
  FakeControl& edit = add(kItemLooksDialog, kFirstEdit, LegacyClass::Edit);
  FakeControl& check = add(kItemLooksDialog, kCheck, LegacyClass::CheckBox);
  // Setting the flag by hand puts the dialog in the shown state without running the show steps, so
  // the focus seen below comes from wnSetFocusItem alone.
  dialog()->flags |= WN_SHOWN;
  ASSERT_EQ(wnSetFocusItem(kItemLooksDialog, kFirstEdit), 0);
  EXPECT_EQ(edit.focus, 2);
  EXPECT_FALSE(record(kFirstEdit)->state & STATE_FOCUS_REQUEST);

  // A check box is refused with 1, and the refusal leaves the earlier focus item in place.
  EXPECT_EQ(wnSetFocusItem(kItemLooksDialog, kCheck), 1);
  EXPECT_EQ(check.focus, 0);
  EXPECT_EQ(dialog()->focusItem, kFirstEdit);
  EXPECT_EQ(wnSetFocusItem(kItemLooksDialog, 99), 1);
  EXPECT_EQ(wnSetFocusItem(kItemLooksDialog + 1, kFirstEdit), 1) << "a dialog without record";

  // Item -1 is no error: it clears the focus item to 0.
  ASSERT_EQ(wnSetFocusItem(kItemLooksDialog, -1), 0);
  EXPECT_EQ(dialog()->focusItem, 0);
}

TEST_F(ItemLooksTest, ClearingTheFocusItemDropsARequestNotYetServed) {
  FakeControl& edit = add(kItemLooksDialog, kFirstEdit, LegacyClass::Edit);
  ASSERT_EQ(wnSetFocusItem(kItemLooksDialog, kFirstEdit), 0);
  ASSERT_EQ(wnSetFocusItem(kItemLooksDialog, -1), 0);
  wnPrepareDialogShow(dialog());
  EXPECT_EQ(edit.focus, 0);
}

TEST_F(ItemLooksTest, ButtonLooksSetOneFrameOrThePressedLookAndRedraw) {
  // A frame look replaces the frame bits and keeps the others: a canvas with STATE_FRAME_SUNKEN
  // and STATE_MARKED given LOOK_ETCHED keeps just STATE_MARKED. A look that does not suit the
  // control's class, or an unknown one such as 7, leaves the state as it was.
  struct Case {
    LegacyClass kind;
    std::uint16_t before;
    int look;
    std::uint16_t after;
  } cases[] = {
      {LegacyClass::Canvas, STATE_MARKED, LOOK_NO_FRAME, STATE_MARKED | STATE_FRAME_NONE},
      {LegacyClass::Canvas, STATE_FRAME_NONE, LOOK_SUNKEN_TWICE, STATE_FRAME_SUNKEN_TWICE},
      {LegacyClass::Canvas, STATE_FRAME_RAISED, LOOK_SUNKEN, STATE_FRAME_SUNKEN},
      {LegacyClass::Canvas, 0, LOOK_RAISED, STATE_FRAME_RAISED},
      {LegacyClass::Canvas, STATE_FRAME_SUNKEN | STATE_MARKED, LOOK_ETCHED, STATE_MARKED},
      {LegacyClass::Canvas, STATE_FRAME_SUNKEN, LOOK_PRESSED, STATE_FRAME_SUNKEN},
      {LegacyClass::Canvas, STATE_FRAME_SUNKEN, 7, STATE_FRAME_SUNKEN},
      {LegacyClass::IconButton, STATE_OWNS_PICTURE, LOOK_PRESSED, STATE_OWNS_PICTURE | STATE_LATCHING},
      {LegacyClass::IconButton, STATE_LATCHING, LOOK_UP, 0},
      {LegacyClass::IconButton, STATE_LATCHING, LOOK_RAISED, STATE_LATCHING},
      {LegacyClass::Edit, 0, LOOK_PRESSED, 0},
  };
  for (const Case& c : cases) {
    // Set-up and tear-down run again around each case, so the single redraw expected below belongs
    // to this case.
    SetUp();
    FakeControl& control = add(kItemLooksDialog, kCanvas, c.kind);
    record(kCanvas)->state = c.before;
    EXPECT_EQ(wnSetButtonLook(kItemLooksDialog, kCanvas, c.look), 0);
    EXPECT_EQ(record(kCanvas)->state, c.after) << int(c.kind) << " look " << c.look;
    // The redraw comes even when the look changed nothing, as for the edit.
    EXPECT_EQ(control.redraws, 1) << int(c.kind) << " look " << c.look;
    TearDown();
  }
  EXPECT_EQ(wnSetButtonLook(kItemLooksDialog, kIcon, LOOK_UP), 1);
  EXPECT_EQ(wnRefreshItem(kItemLooksDialog, kIcon), 1);
}

}  // namespace
